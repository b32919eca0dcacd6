// PNG files in and out (libpng's simplified interface: no long jumps on bad files).
#include <png.h>

#include <cstring>

#include "platform/kit_internal.h"

namespace kit {

// Deflate packs at most 1,032 bytes into one; every pixel takes at least one bit.
constexpr uint64_t kMaxInflation = 1032;
constexpr size_t kMaxPngBytes = 64u << 20;

bool LoadPngPixels(const std::string& utf8Path, int* w, int* h, Pixels* argb, int* cause) {
    int unused;
    if (!cause) cause = &unused;
    std::vector<uint8_t> file;
    if (!ReadRegularFile(utf8Path, kMaxPngBytes, &file, cause)) return false;
    *cause = kFileDamaged;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
    const uint64_t pixels = static_cast<uint64_t>(image.width) * image.height;
    if (image.width == 0 || image.height == 0) {
        png_image_free(&image);
        return false;
    }
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide || pixels / 8 > kMaxInflation * file.size()) {
        png_image_free(&image);
        *cause = kPictureTooLarge;
        return false;
    }
    image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
    // Decoded into the caller's buffer, whose storage a caller may reuse from load to load;
    // its new pixels are not zeroed first: the decoder writes every one.
    argb->resize(static_cast<size_t>(pixels));
    if (!png_image_finish_read(&image, nullptr, argb->data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    *w = static_cast<int>(image.width);
    *h = static_cast<int>(image.height);
    return true;
}

bool SavePng(const std::string& utf8Path, int w, int h, const uint32_t* argb) {
    if (w <= 0 || h <= 0 || !argb) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&image, utf8Path.c_str(), 0, argb, 0, nullptr) != 0;
}

bool SaveScreenPng(const std::string& utf8Path) {
    std::vector<uint32_t> px(FrameBuffer(), FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT);
    for (auto& p : px) p |= 0xFF000000u;
    return SavePng(utf8Path, SCREEN_WIDTH, SCREEN_HEIGHT, px.data());
}

}  // namespace kit
