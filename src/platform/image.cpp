// Pictures: PNG loading, strips, cuts, blank pictures, capture. (stand-in; being built)
#include "platform/kit_internal.h"

namespace kit {
int LiveImageCount() { return 0; }
int ImageFromPixels(int, int, const uint32_t*) { return -1; }
const uint32_t* ImagePixels(int, int*, int*) { return nullptr; }
}  // namespace kit

int LoadImageFile(const char*, int) { return -1; }
int LoadImageStrip(const char*, int count, int, int, int, int, int* handles, int) {
    for (int i = 0; i < count; ++i) handles[i] = -1;
    return -1;
}
int CutSubImage(int, int, int, int, int) { return -1; }
int CreateBlankImage(int, int, int) { return -1; }
int GetImageSize(int, int* w, int* h) {
    if (w) *w = 0;
    if (h) *h = 0;
    return -1;
}
int ReleaseImage(int, int) { return 0; }
int CaptureScreenToImage(int, int, int, int, int, int) { return 0; }
