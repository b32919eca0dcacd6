// The town's event classes: the prologue (0), the first visits of the shrine (1), the
// library (2), the mansion (3) and the records house (5), and the two town-map scenes (6, 7).
#pragma once

#include "events/event_list.h"

#define QUARROWEN_TOWN_EVENT(N)                     \
    class CEvent##N : public CEvent {               \
    public:                                         \
        explicit CEvent##N(CEventList* owner);      \
        int Update() override;                      \
    }

QUARROWEN_TOWN_EVENT(0);
QUARROWEN_TOWN_EVENT(1);
QUARROWEN_TOWN_EVENT(2);
QUARROWEN_TOWN_EVENT(3);
QUARROWEN_TOWN_EVENT(5);
QUARROWEN_TOWN_EVENT(6);
QUARROWEN_TOWN_EVENT(7);

#undef QUARROWEN_TOWN_EVENT
