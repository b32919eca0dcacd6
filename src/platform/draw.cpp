// The software renderer. (stand-in; being built)
#include "platform/kit_internal.h"

namespace kit {
namespace {
uint32_t g_frame[SCREEN_WIDTH * SCREEN_HEIGHT];
int g_blend = BLEND_NONE, g_param = 0, g_r = 255, g_g = 255, g_b = 255;
bool g_raster = true;
long g_calls = 0;
}  // namespace
uint32_t* FrameBuffer() { return g_frame; }
void SetRasterizer(bool on) { g_raster = on; }
bool RasterizerOn() { return g_raster; }
long DrawCallCount() { return g_calls; }
int CurrentBlendMode() { return g_blend; }
int CurrentBlendParam() { return g_param; }
void CurrentTint(int* r, int* g, int* b) {
    *r = g_r;
    *g = g_g;
    *b = g_b;
}
}  // namespace kit

using namespace kit;
int SetFilterMode(int) { return 0; }
int ClearDrawTarget() {
    for (auto& p : g_frame) p = 0;
    return 0;
}
int DrawImage(int, int, int, int) { ++g_calls; return 0; }
int DrawImageMirrored(int, int, int, int) { ++g_calls; return 0; }
int DrawImageRotated(int, int, double, double, int, int, int) { ++g_calls; return 0; }
int DrawImageRotatedAt(int, int, int, int, double, double, int, int, int) { ++g_calls; return 0; }
int DrawImageStretched(int, int, int, int, int, int) { ++g_calls; return 0; }
int DrawImageQuad(int, int, int, int, int, int, int, int, int, int) { ++g_calls; return 0; }
int DrawRect(int, int, int, int, unsigned, int) { ++g_calls; return 0; }
int DrawLineSegment(int, int, int, int, unsigned, int) { ++g_calls; return 0; }
unsigned PackColor(int r, int g, int b) {
    return (static_cast<unsigned>(r & 255) << 16) | (static_cast<unsigned>(g & 255) << 8) |
           static_cast<unsigned>(b & 255);
}
int SetBlendMode(int mode, int param) {
    g_blend = mode;
    g_param = param < 0 ? 0 : (param > 255 ? 255 : param);
    return 0;
}
int SetDrawTint(int r, int g, int b) {
    g_r = r;
    g_g = g;
    g_b = b;
    return 0;
}
