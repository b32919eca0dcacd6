// Text through FreeType and fontconfig. (stand-in; being built)
#include "platform/kit_internal.h"

int SetDefaultFontStyle(int) { return 0; }
int SetDefaultFontWeight(int) { return 0; }
int SetDefaultFontSize(int) { return 0; }
int SetDefaultFontFace(const char*, int) { return 0; }
int DrawFormattedText(int, int, unsigned, const char*, ...) { return 0; }
