/*
 * Reads and writes per-event states in the event list, guarding against a missing list and ids out
 * of range. It also builds the fixed base event set at compile time from inclusive id ranges.
 * ArmBaseEventSet and ArmLocked move locked events to armed and return how many changed. CountDone
 * and AllDone test a list of ids for EVENT_DONE.
 */
#include "events/kinds/states.h"

namespace ev {

namespace {

bool ValidId(int id) { return id >= 0 && id < EVENT_ID_COUNT; }

}  // namespace

int StateOf(const CEvent& e, int id) {
    // Without a list, or for an id out of range, the state reads as EVENT_LOCKED, so such ids
    // never count as done.
    return e.eventList && ValidId(id) ? e.eventList->state[id] : EVENT_LOCKED;
}

void SetState(CEvent& e, int id, int state) {
    // Writes are dropped in the same cases.
    if (e.eventList && ValidId(id)) e.eventList->state[id] = state;
}

namespace {

// Each pair is an inclusive first and last id; for example, {114, 123} contributes ten ids.
constexpr int kBaseEventRanges[][2] = {
    {111, 111},   {114, 123},   {131, 132},   {200, 205},   {213, 214},   {216, 220},
    {222, 223},   {226, 226},   {300, 302},   {304, 307},   {309, 311},   {315, 321},
    {323, 324},   {400, 404},   {406, 406},   {414, 414},   {417, 425},   {427, 427},
    {500, 502},   {504, 510},   {512, 521},   {526, 526},   {600, 613},   {615, 616},
    {618, 618},   {700, 702},   {704, 760},   {762, 763},   {765, 771},   {773, 774},
    {800, 802},   {807, 809},   {812, 814},   {900, 902},   {904, 904},   {907, 915},
    {917, 917},   {1000, 1001},
};

struct BaseSet {
    int id[BASE_EVENT_SET_SIZE] = {};
    // The constexpr constructor expands the ranges in table order into id.
    constexpr BaseSet() {
        int n = 0;
        for (const auto& r : kBaseEventRanges)
            for (int v = r[0]; v <= r[1]; ++v) id[n++] = v;
    }
};
constexpr int BaseSetSize() {
    int n = 0;
    for (const auto& r : kBaseEventRanges) n += r[1] - r[0] + 1;
    return n;
}
// Adding or removing a range without changing BASE_EVENT_SET_SIZE to match stops compilation.
static_assert(BaseSetSize() == BASE_EVENT_SET_SIZE, "the base event set has 199 ids");
constexpr BaseSet kBase{};

}  // namespace

// The macros copy the compile-time ids into a plain array: nineteen blocks of ten (indices 0 to
// 189), then indices 190 to 198 one by one.
const int kBaseEventSet[BASE_EVENT_SET_SIZE] = {
#define EV_B(i) kBase.id[i]
#define EV_B10(i) EV_B(i), EV_B(i + 1), EV_B(i + 2), EV_B(i + 3), EV_B(i + 4), EV_B(i + 5), \
                  EV_B(i + 6), EV_B(i + 7), EV_B(i + 8), EV_B(i + 9)
    EV_B10(0),   EV_B10(10),  EV_B10(20),  EV_B10(30),  EV_B10(40),  EV_B10(50),  EV_B10(60),
    EV_B10(70),  EV_B10(80),  EV_B10(90),  EV_B10(100), EV_B10(110), EV_B10(120), EV_B10(130),
    EV_B10(140), EV_B10(150), EV_B10(160), EV_B10(170), EV_B10(180), EV_B(190), EV_B(191),
    EV_B(192),   EV_B(193),   EV_B(194),   EV_B(195),   EV_B(196),   EV_B(197),   EV_B(198),
#undef EV_B10
#undef EV_B
};

int ArmBaseEventSet(CEventList* list) {
    if (!list) return 0;
    int armed = 0;
    for (int id : kBaseEventSet) {
        // Only locked ids change; armed or done ones are left alone and not counted. The state is
        // indexed directly because every id comes from the fixed table.
        if (list->state[id] != EVENT_LOCKED) continue;
        list->state[id] = EVENT_ARMED;
        ++armed;
    }
    return armed;
}

int CountDone(const CEvent& e, const int* ids, int count) {
    int done = 0;
    // For example, ids {428, 527} with only 428 done give 1.
    for (int i = 0; i < count; ++i) done += StateOf(e, ids[i]) == EVENT_DONE ? 1 : 0;
    return done;
}

int AllDone(const CEvent& e, const int* ids, int count) {
    // A count of 0 gives 1, since zero done equals zero.
    return CountDone(e, ids, count) == count ? 1 : 0;
}

int ArmLocked(CEvent& e, int first, int last) {
    int armed = 0;
    if (!e.eventList) return 0;
    for (int id = first; id <= last; ++id) {
        // first greater than last arms nothing; ids out of range are skipped without stopping the
        // loop.
        if (!ValidId(id) || StateOf(e, id) != EVENT_LOCKED) continue;
        SetState(e, id, EVENT_ARMED);
        ++armed;
    }
    return armed;
}

}  // namespace ev
