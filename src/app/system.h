// Stand-in: the shared system object (replaced by the application frame's own code).
#pragma once

class CSystem {
public:
    int mFigure[10] = {};
    int mSlash = 0;
    int balloon = 0;
};
