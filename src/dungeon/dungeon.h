// Stand-in: the dungeon scene (replaced by the dungeon's own code).
#pragma once

enum { DUNGEON_IDLE = 0, DUNGEON_MOVING = 1, DUNGEON_TP_CHECK = 3, DUNGEON_MINIMAP = 4 };

class CDungeon {
public:
    int activeFlag = 0;
    int state = DUNGEON_IDLE;
    int moveFrame = 0;
    int floor = 0;
};
