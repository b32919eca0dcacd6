// Stand-in: the system object (replaced by the application frame's own code). Only the
// fields the party panels draw are here.
#pragma once

class CSystem {
public:
    int mFigure[10] = {};
    int mSlash = 0;
};
