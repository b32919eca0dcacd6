// Fuzz target: a picture file, loaded whole and as a strip, then cut and drawn every way
// the game draws pictures.
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartHeadlessKit();
    const std::string path = fuzz::Scratch() + "/picture.png";
    fuzz::WriteFile(path, data, size);
    // A handle above zero is a loaded picture; after a failed load the drawing is skipped and only
    // the strip load below reads the file.
    const int h = LoadImageFile(path.c_str(), 0);
    if (h > 0) {
        int w = 0, ht = 0;
        GetImageSize(h, &w, &ht);
        // Drawn at minus half its size, so the picture hangs over the top and left edges.
        DrawImage(-w / 2, -ht / 2, h, 1);
        DrawImage(100, 100, h, 0);
        SetBlendMode(BLEND_ADD, 200);
        DrawImageRotated(320, 240, 1.5, 0.7, h, 1, 0);
        SetBlendMode(BLEND_MULTIPLY, 255);
        DrawImageStretched(600, 10, 20, 400, h, 1);
        SetBlendMode(BLEND_NONE, 0);
        // The third and fourth values are never zero: a 1 x 1 picture gives (0, 0, 1, 1), a 10 x
        // 10 one (3, 3, 6, 6).
        const int cut = CutSubImage(w / 3, ht / 3, w / 2 + 1, ht / 2 + 1, h);
        ReleaseImage(h, 0);
        DrawImageQuad(10, 10, 300, 40, 280, 300, 20, 260, cut, 1);
        ReleaseImage(cut, 0);
    }
    int cells[4];
    if (LoadImageStrip(path.c_str(), 4, 2, 2, 16, 16, cells, 0) == 0)
        for (int c : cells) {
            DrawImageMirrored(5, 5, c, 1);
            ReleaseImage(c, 0);
        }
    return 0;
}
