// Stand-in: the shared system object (replaced by the application frame's own code).
#pragma once

class CSystem {
public:
    int balloon = 0;
};
