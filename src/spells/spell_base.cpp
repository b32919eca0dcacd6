// The action base class: its parameter row, the work area and the handles it releases.
#include "platform/kit.h"
#include "spells/spell.h"

CSpell::CSpell() : work(new int[SPELL_WORK_SIZE]()) {}

CSpell::~CSpell() {
    // Only what the loaders stored: the last indexes never pass the table.
    for (int k = 0; k <= lastImage && k < SPELL_HANDLES; ++k) ReleaseImage(image[k], 0);
    for (int k = 0; k <= lastSound && k < SPELL_HANDLES; ++k) ReleaseSound(sound[k]);
    delete[] work;
}

void CSpell::Setup(CBattle* b, const char* displayName, const SpellParams& p) {
    battle = b;
    name = displayName;
    static_cast<SpellParams&>(*this) = p;
    statusSpare = 0;
}

int CSpell::LoadPicture(const char* path) {
    if (lastImage + 1 >= SPELL_HANDLES) return -1;
    image[++lastImage] = LoadImageFile(path, 0);
    return lastImage;
}

int CSpell::CutPicture(int source, int x, int y, int w, int h) {
    if (lastImage + 1 >= SPELL_HANDLES) return -1;
    const int from = source >= 0 && source <= lastImage ? image[source] : -1;
    image[++lastImage] = CutSubImage(x, y, w, h, from);
    return lastImage;
}

int CSpell::BlankPicture(int w, int h) {
    if (lastImage + 1 >= SPELL_HANDLES) return -1;
    image[++lastImage] = CreateBlankImage(w, h, 0);
    return lastImage;
}

int CSpell::LoadSoundFile(const char* path) {
    if (lastSound + 1 >= SPELL_HANDLES) return -1;
    sound[++lastSound] = LoadSound(path, 3, -1);
    return lastSound;
}
