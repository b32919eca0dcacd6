// Code page 932 (Shift-JIS as Windows writes it) to Unicode, through iconv.
#include <iconv.h>

#include <cstring>

#include "platform/kit_internal.h"

bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

namespace {
// Converts one character (1 or 2 bytes) to a code point; 0xFFFD when it has none.
char32_t DecodeOne(iconv_t cd, const char* p, size_t len) {
    char in[2] = {p[0], len > 1 ? p[1] : '\0'};
    char32_t out = 0;
    char* inp = in;
    size_t inLeft = len;
    char* outp = reinterpret_cast<char*>(&out);
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1) || outLeft != 0)
        return 0xFFFD;
    return out;
}

void AppendUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::u32string Cp932ToCodePoints(const char* s) {
    std::u32string out;
    if (!s) return out;
    // An iconv descriptor keeps conversion state, so every thread that draws or converts
    // text (the asset tool writes pictures on several) has its own.
    struct Converter {
        iconv_t cd = iconv_open("UTF-32LE", "CP932");
        ~Converter() {
            if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
        }
    };
    thread_local Converter converter;
    const iconv_t cd = converter.cd;
    const size_t n = std::strlen(s);
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char32_t>(c);
            ++i;
        } else if (IsCp932LeadByte(c) && i + 1 < n) {
            out += cd == reinterpret_cast<iconv_t>(-1) ? U'\uFFFD' : DecodeOne(cd, s + i, 2);
            i += 2;
        } else if (c >= 0xA1 && c <= 0xDF) {  // half-width katakana
            out += static_cast<char32_t>(0xFF61 + (c - 0xA1));
            ++i;
        } else {
            out += U'\uFFFD';
            ++i;
        }
    }
    return out;
}

std::string Cp932ToUtf8(const char* s) { return kit::CodePointsToUtf8(Cp932ToCodePoints(s)); }

std::string kit::CodePointsToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}
