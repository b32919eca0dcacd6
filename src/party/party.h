// Stand-in: the party database (replaced by the party's own code).
#pragma once

class CSystem;
class CEquip;

class CParty {
public:
    CSystem* system = nullptr;
    CEquip* equip = nullptr;
    int playFrames = 0;
    int playSeconds = 0;

    void SetSystem(CSystem* s) { system = s; }
    void SetEquip(CEquip* e) { equip = e; }
    void LoadImages() {}
    void Load(int slot) { (void)slot; }
};
