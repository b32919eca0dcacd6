// Text: code page 932 decoded to code points, glyphs from FreeType, fonts found through
// fontconfig. Whatever face the game asks for, the installed Japanese fonts serve it, in
// this order: Motoya L Maruberi, VL Gothic, then any font that covers Japanese. A glyph
// missing from one face is looked up in the next. A bold weight (7 and up) draws with the
// bold face of each family where one is installed, else with its regular face.
//
// A line is laid out into a coverage buffer first, its edge (the coverage grown by one
// pixel) is worked out there, and the line is blended onto the screen in one pass, so
// the edge of one letter never covers its neighbour.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "platform/render_internal.h"

namespace kit {
namespace {

struct FontSettings {
    int size = 15;
    int weight = 4;
    int style = 3;
    std::string face;
};
FontSettings g_font;

struct Glyph {
    int left = 0, top = 0, w = 0, h = 0, advance = 0;
    bool drawn = false;  // false: no face has it
    std::vector<uint8_t> coverage;
};

struct Fonts {
    bool tried = false;
    FT_Library lib = nullptr;
    std::vector<FT_Face> faces;
    std::vector<FT_Face> boldFaces;  // beside each face, its family's bold face or null
    int sizeSet = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
};
Fonts g_fonts;

// Family names under which the preferred fonts are installed.
const char* const kPreferredFamilies[][3] = {
    {"Motoya L Maruberi", "MotoyaLMaru", "\xE3\x83\xA2\xE3\x83\x88\xE3\x83\xA4L\xE3\x83\x9E\xE3\x83\xAB"
                                         "\xE3\x83\x99\xE3\x83\xAA" "3\xE7\xAD\x89\xE5\xB9\x85"},
    {"VL Gothic", "VL \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", nullptr},
};

struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
    int weight = FC_WEIGHT_REGULAR;
    bool upright = true;
};

// Font files matching the pattern, sorted by path so the choice does not depend on the
// order fontconfig lists them in.
std::vector<FontFile> ListFonts(FcPattern* pat) {
    std::vector<FontFile> out;
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_OUTLINE, FC_FAMILY, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pat, os);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
            FcBool outline = FcTrue;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            FcPatternGetBool(set->fonts[i], FC_OUTLINE, 0, &outline);
            FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
            FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
            if (!outline) continue;
            out.push_back({reinterpret_cast<const char*>(file), index,
                           family ? reinterpret_cast<const char*>(family) : "", weight, slant == FC_SLANT_ROMAN});
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(os);
    std::sort(out.begin(), out.end(), [](const FontFile& a, const FontFile& b) {
        return a.path != b.path ? a.path < b.path : a.index < b.index;
    });
    return out;
}

// Of the files of `family` (any family when empty), the regular one (the weight nearest
// regular), or the bold one (the weight nearest bold of those that are bold at least);
// upright before slanted, the first by path of equals; null when there is none.
const FontFile* PickFont(const std::vector<FontFile>& files, const std::string& family, bool bold) {
    const FontFile* best = nullptr;
    const int aim = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    auto distance = [&](const FontFile& f) { return std::abs(f.weight - aim) + (f.upright ? 0 : 1000); };
    for (const FontFile& f : files) {
        if ((!family.empty() && f.family != family) || (bold && f.weight < FC_WEIGHT_BOLD)) continue;
        if (!best || distance(f) < distance(*best)) best = &f;
    }
    return best;
}

FT_Face OpenFace(const FontFile* f) {
    FT_Face face = nullptr;
    if (!f || FT_New_Face(g_fonts.lib, f->path.c_str(), f->index, &face) != 0) return nullptr;
    if (!face->charmap) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

// The regular face among the files and the bold face of its family.
bool AddFace(const std::vector<FontFile>& files) {
    const FontFile* regular = PickFont(files, "", false);
    FT_Face face = OpenFace(regular);
    if (!face) return false;
    g_fonts.faces.push_back(face);
    g_fonts.boldFaces.push_back(OpenFace(PickFont(files, regular->family, true)));
    return true;
}

void LoadFonts() {
    g_fonts.tried = true;
    if (!FcInit() || FT_Init_FreeType(&g_fonts.lib) != 0) return;
    for (const auto& names : kPreferredFamilies) {
        for (const char* name : names) {
            if (!name) continue;
            FcPattern* pat = FcPatternCreate();
            FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
            const auto files = ListFonts(pat);
            FcPatternDestroy(pat);
            if (AddFace(files)) break;
        }
    }
    FcPattern* pat = FcPatternCreate();
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pat, FC_LANG, langs);
    const auto files = ListFonts(pat);
    FcLangSetDestroy(langs);
    FcPatternDestroy(pat);
    AddFace(files);
}

bool EnsureFonts() {
    if (!g_fonts.tried) LoadFonts();
    if (g_fonts.faces.empty()) return false;
    if (g_fonts.sizeSet != g_font.size) {
        for (FT_Face f : g_fonts.faces) FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(g_font.size));
        for (FT_Face f : g_fonts.boldFaces)
            if (f) FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(g_font.size));
        g_fonts.sizeSet = g_font.size;
    }
    return true;
}

// Style bits: 1 = a one-pixel black edge, 2 = antialiased (3 = both).
bool Antialiased() { return (g_font.style & 2) != 0; }
bool Edged() { return (g_font.style & 1) != 0; }
bool Bold() { return g_font.weight >= 7; }

const Glyph& GetGlyph(char32_t cp) {
    const uint64_t key = static_cast<uint64_t>(cp) | (static_cast<uint64_t>(g_font.size) << 32) |
                         (static_cast<uint64_t>(Antialiased()) << 48) | (static_cast<uint64_t>(Bold()) << 49);
    auto it = g_fonts.glyphs.find(key);
    if (it != g_fonts.glyphs.end()) return it->second;
    Glyph& g = g_fonts.glyphs[key];
    for (size_t k = 0; k < g_fonts.faces.size(); ++k) {
        FT_Face face = Bold() && g_fonts.boldFaces[k] ? g_fonts.boldFaces[k] : g_fonts.faces[k];
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (index == 0) continue;
        const FT_Int32 flags = Antialiased() ? (FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL)
                                             : (FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO);
        if (FT_Load_Glyph(face, index, flags) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        if (FT_Render_Glyph(slot, Antialiased() ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
            continue;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.w = static_cast<int>(bm.width);
        g.h = static_cast<int>(bm.rows);
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.drawn = true;
        g.coverage.assign(static_cast<size_t>(g.w) * g.h, 0);
        for (int y = 0; y < g.h; ++y) {
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < g.w; ++x) {
                uint8_t v;
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                    v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                    v = bm.num_grays == 256 ? row[x] : static_cast<uint8_t>(row[x] * 255 / std::max(1, bm.num_grays - 1));
                else
                    v = 0;
                g.coverage[static_cast<size_t>(y) * g.w + x] = v;
            }
        }
        break;
    }
    return g;
}

// Code page 932 bytes to code points; two-byte codes are decoded once and remembered.
std::u32string Decode(const char* s) {
    static std::vector<char32_t> pairs(65536, 0);
    std::u32string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p;) {
        if (IsCp932LeadByte(*p) && p[1]) {
            char32_t& cp = pairs[(p[0] << 8) | p[1]];
            if (cp == 0) {
                const char pair[3] = {static_cast<char>(p[0]), static_cast<char>(p[1]), 0};
                const std::u32string one = Cp932ToCodePoints(pair);
                cp = one.empty() ? U'\uFFFD' : one[0];
            }
            out += cp;
            p += 2;
        } else if (*p < 0x80) {
            out += static_cast<char32_t>(*p++);
        } else {
            const char single[2] = {static_cast<char>(*p), 0};
            const std::u32string one = Cp932ToCodePoints(single);
            out += one.empty() ? U'\uFFFD' : one[0];
            ++p;
        }
    }
    return out;
}

struct Placed {
    const Glyph* glyph;
    int x, y;  // top-left of the glyph's bitmap, relative to the line's origin
};

// Lays out and blends one line with its top-left at (x, y).
void DrawLine(long long x, long long y, const std::u32string& text, size_t from, size_t to, uint32_t colour,
              int ascent) {
    if (y > SCREEN_HEIGHT + 2 || y + 4LL * g_font.size < -2) return;  // the line is above or below the screen
    static std::vector<Placed> placed;
    placed.clear();
    long long pen = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (size_t i = from; i < to; ++i) {
        if (text[i] < 0x20) continue;
        if (x + pen > SCREEN_WIDTH + 64) break;  // the rest of the line is off screen
        const Glyph& g = GetGlyph(text[i]);
        const long long screenX = x + pen + g.left;
        if (g.drawn && g.w > 0 && g.h > 0 && screenX + g.w + 1 >= 0) {
            const int gx = static_cast<int>(pen) + g.left, gy = ascent - g.top;
            placed.push_back({&g, gx, gy});
            if (!any) {
                minX = gx;
                minY = gy;
                maxX = gx + g.w;
                maxY = gy + g.h;
                any = true;
            } else {
                minX = std::min(minX, gx);
                minY = std::min(minY, gy);
                maxX = std::max(maxX, gx + g.w);
                maxY = std::max(maxY, gy + g.h);
            }
        }
        pen += g.advance;
    }
    if (!any) return;
    const int pad = Edged() ? 1 : 0;
    minX -= pad;
    minY -= pad;
    maxX += pad;
    maxY += pad;
    // The part of the line's box that is on screen.
    const long long sx0 = std::max<long long>(x + minX, 0), sx1 = std::min<long long>(x + maxX, SCREEN_WIDTH);
    const long long sy0 = std::max<long long>(y + minY, 0), sy1 = std::min<long long>(y + maxY, SCREEN_HEIGHT);
    if (sx0 >= sx1 || sy0 >= sy1) return;

    const int bw = maxX - minX, bh = maxY - minY;
    static std::vector<uint8_t> cover, edge;
    static std::vector<uint32_t> box;
    cover.assign(static_cast<size_t>(bw) * bh, 0);
    for (const Placed& p : placed) {
        const Glyph& g = *p.glyph;
        for (int gy = 0; gy < g.h; ++gy) {
            uint8_t* to = &cover[static_cast<size_t>(p.y - minY + gy) * bw + (p.x - minX)];
            const uint8_t* from = &g.coverage[static_cast<size_t>(gy) * g.w];
            for (int gx = 0; gx < g.w; ++gx) to[gx] = std::max(to[gx], from[gx]);
        }
    }
    if (pad) {
        // The edge: the largest coverage among each pixel's eight neighbours and itself.
        static std::vector<uint8_t> across;
        across.assign(cover.size(), 0);
        for (int yy = 0; yy < bh; ++yy) {
            const uint8_t* c = &cover[static_cast<size_t>(yy) * bw];
            uint8_t* a = &across[static_cast<size_t>(yy) * bw];
            for (int xx = 0; xx < bw; ++xx) {
                uint8_t m = c[xx];
                if (xx > 0) m = std::max(m, c[xx - 1]);
                if (xx + 1 < bw) m = std::max(m, c[xx + 1]);
                a[xx] = m;
            }
        }
        edge.assign(cover.size(), 0);
        for (int yy = 0; yy < bh; ++yy) {
            uint8_t* e = &edge[static_cast<size_t>(yy) * bw];
            const uint8_t* a = &across[static_cast<size_t>(yy) * bw];
            const uint8_t* up = yy > 0 ? a - bw : a;
            const uint8_t* down = yy + 1 < bh ? a + bw : a;
            for (int xx = 0; xx < bw; ++xx) e[xx] = std::max({a[xx], up[xx], down[xx]});
        }
    }
    const uint32_t cr = (colour >> 16) & 255, cg = (colour >> 8) & 255, cb = colour & 255;
    const int n = static_cast<int>(sx1 - sx0);
    box.resize(static_cast<size_t>(n) * static_cast<size_t>(sy1 - sy0));
    uint32_t* out = box.data();
    for (long long sy = sy0; sy < sy1; ++sy, out += n) {
        const size_t base = static_cast<size_t>(sy - y - minY) * bw + static_cast<size_t>(sx0 - x - minX);
        for (int i = 0; i < n; ++i) {
            const uint32_t g = cover[base + i];
            // The letter over its black edge, premultiplied.
            const uint32_t a = pad ? g + Div255(edge[base + i] * (255 - g)) : g;
            out[i] = (a << 24) | (Div255(cr * g) << 16) | (Div255(cg * g) << 8) | Div255(cb * g);
        }
    }
    BlendPixels(sx0, sy0, n, static_cast<int>(sy1 - sy0), box.data());
}

}  // namespace
}  // namespace kit

using namespace kit;

int SetDefaultFontStyle(int style) {
    g_font.style = style;
    return 0;
}
namespace kit {
int DefaultFontSize() { return g_font.size; }
int DefaultFontWeight() { return g_font.weight; }
int DefaultFontStyle() { return g_font.style; }
}  // namespace kit

int SetDefaultFontWeight(int weight) {
    g_font.weight = weight;
    return 0;
}
int SetDefaultFontSize(int size) {
    g_font.size = std::clamp(size, 1, 256);
    return 0;
}
int SetDefaultFontFace(const char* face, int) {
    g_font.face = face ? face : "";
    // The fonts are found and opened now, at start-up, rather than on the first text drawn.
    EnsureFonts();
    return 0;
}

int DrawFormattedText(int x, int y, unsigned colour, const char* format, ...) {
    CountDrawCall();
    if (!format) return -1;
    const DrawState& st = CurrentDrawState();
    if (!st.raster) return 0;
    if (st.param == 0 && (st.mode == BLEND_ALPHA || st.mode == BLEND_ADD || st.mode == BLEND_INVERT)) return 0;
    char small[512];
    std::vector<char> big;
    const char* text = small;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int len = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (len < 0) {
        va_end(again);
        return -1;
    }
    if (static_cast<size_t>(len) >= sizeof small) {
        big.resize(static_cast<size_t>(len) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        text = big.data();
    }
    va_end(again);
    if (!EnsureFonts()) return 0;  // no font: no text, the game goes on
    const std::u32string cps = Decode(text);
    const FT_Size_Metrics& metrics = g_fonts.faces.front()->size->metrics;
    const int ascent = static_cast<int>((metrics.ascender + 63) >> 6);
    const int lineHeight = std::max(g_font.size, static_cast<int>((metrics.height + 63) >> 6));
    size_t start = 0;
    long long lineY = y;
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == U'\n') {
            DrawLine(x, lineY, cps, start, i, colour & 0x00FFFFFFu, ascent);
            start = i + 1;
            lineY += lineHeight;
        }
    }
    return 0;
}

int MeasureText(const char* text) {
    if (!text || !EnsureFonts()) return 0;
    const std::u32string cps = Decode(text);
    const int pad = Edged() ? 1 : 0;
    long long widest = 0, pen = 0, right = 0;
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == U'\n') {
            widest = std::max(widest, std::max(pen, right));
            pen = right = 0;
            continue;
        }
        if (cps[i] < 0x20) continue;
        const Glyph& g = GetGlyph(cps[i]);
        if (g.drawn && g.w > 0) right = std::max(right, pen + g.left + g.w + pad);
        pen += g.advance;
    }
    return static_cast<int>(std::min<long long>(widest, 1 << 20));
}
