// Stand-in: the equipment table (replaced by the party's own code).
#pragma once

class CEquip {
public:
};
