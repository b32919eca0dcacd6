#include "platform/kit.h"
#include "app/version.h"

int main() {
    SetWindowCaption(QUARROWEN_CAPTION);
    if (InitPlatform() == -1) return -1;
    ShutdownPlatform();
    return 0;
}
