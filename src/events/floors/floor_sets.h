// Scripts shared by the members of sets that lie on several floors: the frozen frogs (each
// member tests the whole set, and the one that completes it goes on to the fight and the
// recruitment), the butterfly hunts of the middle floors, the switches that act on another
// floor, and the rematch set with its achievement.
#pragma once

#include "events/event_steps.h"

namespace sets {

// The seven frozen frogs (floors 5 to 8).
constexpr int kFrogSet[] = {516, 517, 607, 762, 807, 808, 809};
// The eighteen rematch battles; winning the last of them earns ACHIEVEMENT_REMATCH_BOSSES.
constexpr int kRematchSet[] = {428,  527,  528,  529,  816,  1036, 1241, 1242, 1817,
                               1932, 1933, 1934, 1935, 2032, 2033, 2034, 2035, 2036};

// A frozen frog. Pictures: Vessa, Kelwin, Praxel, Mirrow (LoadFrogPictures). Pages 0-60
// are the finding (the item box at 30 gives one frozen frog, up to 255); page 60's press
// marks the member done and ends the event unless the whole set is done, in which case the
// completion scene follows from 100: the battle of page 200 (group 18) and Mirrow's
// recruitment in the box at 320.
void LoadFrogPictures(CEvent& e);
int RunFrog(CEvent& e, int ownId, const ev::PageTable& t);
extern const ev::PageTable kFrogPages;

// A butterfly of the middle floors (group 24, the TP check at its end). Pictures: Vessa,
// Kelwin, Bramwyn.
int RunButterfly(CEvent& e, int ownId);

// A switch: nine pages of Vessa and Kelwin; its end marks it done and writes `target`'s
// state. `longLast`: the last page has four lines instead of three.
int RunSwitch(CEvent& e, int ownId, int target, int targetState, int longLast);

// A rematch of the set, fought to the mid-boss tune.
int RunSetRematch(CEvent& e, int ownId, int group);

// ---------------------------------------------------------------------------------------
// The black cat sightings (floors 9 to 11): each ends done once its watched character has
// fought enough battles; whichever of the four ends last arms the chase of floor 14.
constexpr int kBlackCatSet[] = {918, 1021, 1123, 1124};
constexpr int kBlackCatFollowUp = 1406;
// At a sighting's end (its own id already done): arms the follow-up when the set is done.
void CompleteBlackCatSet(CEvent& e);

// ---------------------------------------------------------------------------------------
// The sake shards of floors 3 to 12: each marks only itself done (ev::RunSakeShard); Bolvi's
// recruit on floor 14 waits for all six.
constexpr int kSakeShardSet[] = {324, 618, 774, 917, 1122, 1230};

// ---------------------------------------------------------------------------------------
// The seal guardians of floors 14 and 15 (1420, 1421, 1526, 1527): a short talk, the boss
// battle of page 20 (30 hands over, 40 pauses), the talk after it and the end: the guardian
// done, which is its seal broken (the sealed circles test nothing else), with the TP check.
// Pictures: Vessa, Kelwin, Bramwyn (LoadGuardianPictures). A guardian's pages name its seal
// on pages 10 and 60 and the floor of the circles it keeps shut on page 70: GuardianPages
// gives the shared wording with those three lines.
void LoadGuardianPictures(CEvent& e);
ev::PageTable GuardianPages(const char* owner, const char* sealOn10, const char* sealOn60, const char* floorOn70);
int RunSealGuardian(CEvent& e, const ev::PageTable& t, int ownId, int group);

template <int kId, int kGroup, const ev::PageTable& kPages>
class SealGuardian : public CEvent {
public:
    explicit SealGuardian(CEventList* owner) : CEvent(owner) { LoadGuardianPictures(*this); }
    int Update() override { return RunSealGuardian(*this, kPages, kId, kGroup); }
};

// The sealed circles of floors 15 and 16, in pairs on neighbouring cells: a circle carries
// the party onto its twin's cell (kX, kY) once its guardian kGuardian is done, else Vessa
// finds it still (page 100) and Bramwyn names the seal that holds it (page 110). It writes
// no state and works every time. Pictures: Vessa, Bramwyn. SealedCirclePages gives the two
// pages with the line of page 110 that names the seal.
ev::PageTable SealedCirclePages(const char* owner, const char* sealOn110);

template <int kGuardian, int kX, int kY, const ev::PageTable& kClosed>
class SealedCircle : public CEvent {
public:
    explicit SealedCircle(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_BRAMWYN});
    }
    int Update() override {
        return ev::RunSealedCircle(*this, {.need = {kGuardian}, .x = kX, .y = kY, .closed = &kClosed});
    }
};

// The classes of the members, each made from its id and numbers.
// kPages: the member's own wording of a few lines (FrogVariant), else the shared pages.
template <int kId, const ev::PageTable& kPages = kFrogPages>
class FrogMember : public CEvent {
public:
    explicit FrogMember(CEventList* owner) : CEvent(owner) { LoadFrogPictures(*this); }
    int Update() override { return RunFrog(*this, kId, kPages); }
};

template <int kId>
class Butterfly : public CEvent {
public:
    explicit Butterfly(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
    }
    int Update() override { return RunButterfly(*this, kId); }
};

template <int kId, int kTarget, int kTargetState, int kLongLast>
class Switch : public CEvent {
public:
    explicit Switch(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
    }
    int Update() override { return RunSwitch(*this, kId, kTarget, kTargetState, kLongLast); }
};

template <int kId, int kGroup>
class Rematch : public CEvent {
public:
    explicit Rematch(CEventList* owner) : CEvent(owner) {}
    int Update() override { return RunSetRematch(*this, kId, kGroup); }
};

// A teleport tile: to (kX, kY) on its floor under the white flash (steps 0, 10, 20); it
// loads nothing and stays armed. An outward tile arms its return tile kArms on every frame
// of its rising flash, so the first use of the one opens the other (0: a plain tile).
template <int kX, int kY, int kArms = 0>
class TeleportTile : public CEvent {
public:
    explicit TeleportTile(CEventList* owner) : CEvent(owner) {}
    int Update() override {
        if (kArms > 0 && step == 0) ev::SetState(*this, kArms, EVENT_ARMED);
        return ev::RunTeleport(*this, {.x = kX, .y = kY, .rise = 0, .stride = 10});
    }
};

// ---------------------------------------------------------------------------------------
// Floors 7 and 8

// The frog pages with a member's own wording of some lines.
ev::PageTable FrogVariant(const char* owner, std::initializer_list<ev::PageLines> lines);

// The talks after Gorrisk's rare battles (764 on floor 7, 811 on floor 8). Pictures: Vessa,
// Kelwin, Gorrisk. The page of step 120 keeps its counter into the page of step 130, which
// shows the same lines with her portrait gone; from the frame of that key press a white
// flash fades out over the page, counted in CSystem::work[0] (set to 0 as the flash starts
// and when the talk ends).
enum { VANISH_STEP = 130 };
void LoadGorriskPictures(CEvent& e);
int RunVanishingTalk(CEvent& e, const ev::PageTable& t, int ownId, int arm);

// ---------------------------------------------------------------------------------------
// Floors 10 to 12: the fail-safe locks that keep floor 12's door shut

// The four lock consoles in the order of the door's screen (locks 1 to 4). A lock is
// released exactly when its console is done; nothing else records it.
constexpr int kLockConsoles[] = {1121, 1222, 1223, 1017};
// The console screen, image[1] of the consoles and of the door.
constexpr const char* CONSOLE_SCREEN = "img/Event_EV1221_Graph1.png";
// The consoles and the door draw the floor's name at this x on every floor.
enum { LOCK_NAME_X = 424 };

// A console: the black wipe closes (step 0) and opens on the console screen (10), which
// shows the lock working until Z (20), then being released until Z (30); the wipe closes
// (40) and opens on the dungeon (50), and on its last frame the console is done.
int RunLockConsole(CEvent& e, int ownId);
// The console screen at (0, 0) with a console's texts (released 0: working, 1: released).
void DrawConsoleScreen(CEvent& e, int released);
// The door's console screen: the four locks ("ON" when released) and the access lines.
void DrawDoorScreen(CEvent& e);
// 1 when all four locks are released.
int LocksReleased(const CEvent& e);

// The colour switches' pages, Vessa (image[1]) and Bramwyn (image[2]): one table per colour,
// shared by the two switches of that colour (ev::RunColourSwitch).
extern const ev::PageTable kRedSwitchPages;
extern const ev::PageTable kGreenSwitchPages;
extern const ev::PageTable kBlueSwitchPages;

// ---------------------------------------------------------------------------------------
// Floors 10 to 12: the butterfly set as the announcement arms it and its boss tests it, and
// the black cat sightings.

// The ten butterflies of floors 1 to 10, in the order the announcement arms them.
constexpr int kButterflySet[] = {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020};

// The sightings of floors 10 and 11 (kBlackCatSet above) show their long scene once the
// watched character has fought more than this many battles.
enum { BLACK_CAT_BATTLES = 200 };

// A black cat sighting. Step 0 reads the watched character's battle count (whether or not
// she has joined): above 200 the long scene from page 300, else the short scene from page
// 10, which ends on a PAGE_LEAVE page and changes nothing. With `flash`, page 310 (marked
// PAGE_KEEP) starts the 40-frame white fade counted in CSystem::work[1]: page 310 stays on
// screen and takes no key until the fade is over, then page 330 follows. The long scene's
// ending page marks the sighting done, arms kBlackCatFollowUp once all four are done and leaves
// work[1] at 0. The fade is drawn over everything on every frame.
struct BlackCatData {
    int ownId = -1;
    int watched = 0;   // roster index whose battles are counted
    int flash = 0;
};
int RunBlackCat(CEvent& e, const ev::PageTable& t, const BlackCatData& d);

}  // namespace sets
