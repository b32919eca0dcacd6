// The dungeon's frame: the floor tune, the cell's events, steps, observation, the
// encounter gauge and its roll, the minimap, and handing over to other scenes.
#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/menu.h"
#include "events/event_list.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "town/town.h"

namespace {

// The neighbour of (x, y) toward direction d.
void Step(int d, int& x, int& y) {
    switch (d) {
        case FACING_WEST: --x; break;
        case FACING_SOUTH: ++y; break;
        case FACING_EAST: ++x; break;
        case FACING_NORTH: --y; break;
        default: break;
    }
}

// The passage bit of each direction, indexed by facing.
const int kPassBit[4] = {PASS_WEST, PASS_SOUTH, PASS_EAST, PASS_NORTH};

}  // namespace

// Event lookup and input run only while no transition is running; drawing follows, then the
// transition's progress, so Leave runs on the frame the transition reports 1, after that frame was
// drawn.
void CDungeon::Update() {
    if (IsSoundPlaying(bgm) == 0) StartSound(bgm, PLAY_LOOP, 1);

    if (system->transitionMode == TRANSITION_NONE) {
        // cellChecked makes the cell's event lookup happen once per arrival; UpdateMove clears it
        // on each arrival.
        if (state == DUNGEON_IDLE && cellChecked == 0) {
            const int id = FindCellEvent();
            if (id >= 0) {
                // The dungeon stays inactive only when CreateEvent reports 1 and the event list
                // takes over.
                activeFlag = 0;
                if (eventList->CreateEvent(id) == 1) {
                    eventList->activeFlag = 1;
                } else {
                    activeFlag = 1;  // nothing was created: the dungeon goes on
                }
            }
            cellChecked = 1;
        }
        UpdateMove();
        // Cancel while idle starts the cover transition that Leave turns into the menu.
        if (state == DUNGEON_IDLE && keyInput->IsPressed(KEY_CANCEL)) {
            system->transitionMode = TRANSITION_COVER;
            StartSound(system->decisionSound, PLAY_ONCE, 1);
        } else if (state == DUNGEON_TP_CHECK) {
            UpdateTpCheck();
        } else if (state == DUNGEON_MINIMAP) {
            UpdateMiniMap();
        }
    }

    Draw();

    if (system->transitionMode != TRANSITION_NONE) {
        if (system->UpdateTransition() == 1) Leave();
    }
}

int CDungeon::FindCellEvent() const {
    if (!eventList || floor < 1 || floor > FLOOR_COUNT) return -1;
    // The same code layout as the event table: floor 4, cell (12, 7) gives 41207.
    const int code = floor * 10000 + x * 100 + y;
    for (int id = floor * 100; id < floor * 100 + 100 && id < EVENT_ID_COUNT; ++id)
        if (eventList->location[id] == code && eventList->state[id] == EVENT_ARMED) return id;
    return -1;
}

void CDungeon::UpdateMove() {
    if (state == DUNGEON_IDLE) {
        static const struct {
            int key;
            int direction;
        } kKeys[] = {{KEY_UP, FACING_NORTH},
                     {KEY_DOWN, FACING_SOUTH},
                     {KEY_RIGHT, FACING_EAST},
                     {KEY_LEFT, FACING_WEST}};
        // Keys are tried in the order up, down, right, left; the first pressed key whose way is
        // open starts the step, and a blocked key lets the next one be tried.
        for (const auto& k : kKeys) {
            if (keyInput->IsPressed(k.key) && CanMove(k.direction) == 1) {
                facing = k.direction;
                state = DUNGEON_MOVING;
                // The gauge grows on leaving the cell by (r + 5) x factor / 10 with r from 0..15:
                // with factor 1.0 that is 0.5 to 2.0 per step, summed in double and stored as
                // float.
                const int r = RandomUpTo(15);
                encounterGauge = static_cast<float>(static_cast<double>(r + 5) *
                                                        static_cast<double>(encounterFactor) / 10.0 +
                                                    static_cast<double>(encounterGauge));
                return;
            }
        }
        if (keyInput->IsPressed(KEY_MAP)) {
            StartSound(system->decisionSound, PLAY_ONCE, 1);
            state = DUNGEON_MINIMAP;
        }
    } else if (state == DUNGEON_MOVING) {
        // The slide lasts 12 frames; arrival comes on the 13th call, when moveFrame is already 12.
        if (moveFrame < 12) {
            ++moveFrame;
            return;
        }
        // Arrival. A step that would leave the map (a facing turned by something else
        // than a key) keeps the party where it stands.
        int nx = x, ny = y;
        Step(facing, nx, ny);
        if (InMap(nx, ny)) {
            fromX = x;
            fromY = y;
            x = nx;
            y = ny;
        }
        ObserveCell(x, y);
        state = DUNGEON_IDLE;
        moveFrame = 0;
        cellChecked = 0;
        // The roll comes after the cell is marked; because Update looks for cell events only while
        // no transition runs, a battle started here comes before the new cell's event.
        RollEncounter();
    }
}

int CDungeon::CanMove(int direction) {
    if (!InMap(x, y) || direction < 0 || direction > 3) return 0;
    // Only the current cell's passage bit decides; the neighbour's bits are not read.
    if ((trueMap[y][x] & kPassBit[direction]) == 0) return 0;
    // A map that opens its border toward the outside still keeps the party on it.
    int nx = x, ny = y;
    Step(direction, nx, ny);
    return InMap(nx, ny) ? 1 : 0;
}

// The cell and each neighbour its passage mask opens toward are marked seen; closed sides stay
// unseen.
void CDungeon::ObserveCell(int cx, int cy) {
    if (!InMap(cx, cy)) return;
    observedMap[cy][cx] = CELL_SEEN;
    const int v = trueMap[cy][cx];
    for (int d = 0; d < 4; ++d) {
        if ((v & kPassBit[d]) == 0) continue;
        int nx = cx, ny = cy;
        Step(d, nx, ny);
        if (InMap(nx, ny)) observedMap[ny][nx] = CELL_SEEN;
    }
}

void CDungeon::RollEncounter() {
    if (encounterGauge < 50.0f) return;
    const int r = RandomUpTo(100);
    // No roll below 50; above it the chance is the excess: a gauge of 60.4 gives t = 10, so draws
    // 0..9 of 0..100 start a battle.
    const int t = static_cast<int>(static_cast<double>(encounterGauge) - 50.0);
    if (r >= t) return;
    system->transitionMode = TRANSITION_BATTLE;
    for (int s = 0; s < FRONT_SLOTS; ++s) {
        const int m = party->formation[s];
        if (m >= 0 && m < CHARA_COUNT && party->chara[m]) ++party->chara[m]->battleCount;
    }
    StopSound(bgm);
    StartSound(battle->battleBgm, PLAY_LOOP, 1);
}

void CDungeon::UpdateMiniMap() {
    if (keyInput->IsPressed(KEY_DECIDE) || keyInput->IsPressed(KEY_CANCEL)) {
        StartSound(system->cancelSound, PLAY_ONCE, 1);
        state = DUNGEON_IDLE;
    }
}

void CDungeon::Leave() {
    // The battle branch comes first, since its transition starts right after the state has been
    // set back to idle.
    if (system->transitionMode == TRANSITION_BATTLE) {
        activeFlag = 0;
        encounterGauge = 0.0f;
        battle->SetActive(1);
        battle->SetEncounterGroup(ENCOUNTER_RANDOM);
        StopSound(bgm);
    } else if (state == DUNGEON_IDLE) {
        activeFlag = 0;
        menu->SetActive(1);
        menu->mode = MENU_MODE_DUNGEON;
    } else if (state == DUNGEON_TP_CHECK) {
        // The floor's observed map is kept with the party as it goes home.
        WriteObservedMap(floor);
        StopSound(bgm);
        activeFlag = 0;
        state = DUNGEON_IDLE;
        // floor is cleared only after WriteObservedMap has read it above.
        floor = 0;
        encounterGauge = 0.0f;
        tpSlot = tpStage = tpCounter = 0;
        UnloadFloor();
        battle->FreeResources();
        town->bgm = LoadSound(assets::BGM_TOWN, 3, -1);
        town->SetActive(1);
        town->RestoreFormation();
        StartSound(town->bgm, PLAY_LOOP, 1);
    }
}
