/*
 * Exposes the caption macro as a function returning it.
 */
#include "app/version.h"
const char* GameCaption() { return QUARROWEN_CAPTION; }
