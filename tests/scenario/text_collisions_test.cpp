// Screens where two things are drawn on one place, read on the painted screen with the
// game's own pictures: what is written there can still be read.
//  - a talk page in the dungeon: the encounter gauge's figure beside the left portrait;
//  - the town map: the highlighted entry's text on its plate;
//  - the shrine's level-up comparison: the EXP lines beside the status panel;
//  - the status panel on its four screens: each bare value's word beside it;
//  - a member's action in battle: the caption over the member panel's face.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/kit_internal.h"
#include "scenario/scenario_game.h"
#include "screen_probe.h"
#include "spells/spell.h"

namespace {

using screen_probe::At;
using screen_probe::Near;

struct Rect {
    int x, y, w, h;
};

std::vector<uint32_t> Pixels(const Rect& r) {
    std::vector<uint32_t> out;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) out.push_back(At(x, y));
    return out;
}

int CountNear(const Rect& r, uint32_t colour) {
    int n = 0;
    for (uint32_t p : Pixels(r)) n += Near(p, colour) ? 1 : 0;
    return n;
}

class TextCollisions : public ScenarioGame {
protected:
    void SetUp() override {
        StartGame(1, true);
        game->system->gameMode = GAME_MODE_PLAY;
        game->system->transitionMode = TRANSITION_NONE;
        game->system->transitionCounter = 0;
    }
    // With QUARROWEN_EVENT_SHOTS set to a folder, the screen as the test reads it.
    static void Shot(const char* name) {
        const char* dir = std::getenv("QUARROWEN_EVENT_SHOTS");
        if (dir && *dir) kit::SaveScreenPng(std::string(dir) + "/" + name + ".png");
    }
    void Frames(int n, int pad = 0) {
        for (int i = 0; i < n; ++i) {
            const size_t at = static_cast<size_t>(driver->frame);
            if (driver->pads.size() <= at) driver->pads.resize(at + 1, 0);
            driver->pads[at] = pad;
            game->RunFrame();
        }
    }
};

// The first floor's arrival talk: its portraits stand over the panel strip's left box,
// where the gauge's figure is written first. The box must look the same with the
// portraits as without them.
TEST_F(TextCollisions, TalkPageLeavesTheGaugeFigureInSight) {
    game->party->Load(0);  // a new game's party and events
    ASSERT_EQ(game->eventList->LoadState(0), 1);
    EnterDungeon(1, 19, 19);
    game->dungeon->cellChecked = 0;
    game->dungeon->encounterGauge = 88.8f;
    Frames(200);  // the arrival event waits on its first page, settled
    CEvent* e = game->eventList->current;
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->counter, 4);
    const Rect gauge{74, 360, 80, 17};
    Frames(1);
    Shot("collision_talk_gauge");
    const std::vector<uint32_t> withPortraits = Pixels(gauge);
    int kept[32];
    for (int k = 0; k < 32; ++k) kept[k] = e->image[k], e->image[k] = 0;
    Frames(1);
    for (int k = 0; k < 32; ++k) e->image[k] = kept[k];
    ASSERT_EQ(game->eventList->current, e);
    EXPECT_EQ(Pixels(gauge), withPortraits) << "a portrait over the figure";
    game->dungeon->encounterGauge = 0.0f;  // and the figure is what the box shows
    Frames(1);
    EXPECT_NE(Pixels(gauge), withPortraits);
}

// The entry under the cursor is added onto the map: its plate must stay darker than its
// white text.
TEST_F(TextCollisions, TownMapHighlightKeepsItsTextReadable) {
    CTown& t = *game->town;
    t.facility = FACILITY_MAP;
    t.mainCursor = 0;
    t.Draw();
    Shot("collision_town_map");
    const Rect text{32, 64, 208, 28};  // the highlighted entry's cell
    EXPECT_GT(CountNear(text, 0xFFFFFF), 20) << "its text";
    for (int x : {38, 46, 224, 232}) {  // plate only, left and right of the centred text
        const uint32_t p = At(x, 78);
        const int luma = (((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255)) / 10;
        EXPECT_LT(luma, 150) << "plate at x " << x << ": " << std::hex << p;
    }
}

// The comparison of a level-up: the EXP lines at (400, 8) are written before the status
// panel at (134, 6); the panel must leave them in sight. Vessa has no EXP: both lines grey.
TEST_F(TextCollisions, ShrineComparisonLeavesTheExpLinesInSight) {
    CTown& t = *game->town;
    CParty& p = *game->party;
    p.chara[0]->exp = 0;
    t.facility = FACILITY_SHRINE;
    t.shrinePage = t.shrineCursor = 0;
    p.CopyToPreview(0);
    p.LevelUp(32);
    t.shrineStage = SHRINE_CONFIRM;
    t.Draw();
    Shot("collision_shrine_confirm");
    for (int line : {8, 25}) {
        const Rect left{400, line, 34, 16};  // the lines' first characters, as far as the panel's width
        EXPECT_GT(CountNear(left, 0x808080), 8) << "line at y " << line;
    }
}

// The status panel on the screens that draw it, with three-digit resistances and a
// two-digit recovery rate: before every value written bare there is its word, in the
// picture's light gold, and the value itself shows, white and clear of the word.
TEST_F(TextCollisions, StatusPanelsNameTheirBareValues) {
    CTown& t = *game->town;
    CParty& p = *game->party;
    for (CChara* c : p.chara) {
        for (int& r : c->elementResist) r = 888;
        for (int& r : c->ailmentResist) r = 888;
        c->deathResist = c->debuffResist = 888;
        c->recoveryRate = 88;
    }
    p.CopyToPreview(p.formation[0]);
    // The bare values' places, from the panel's corner.
    const struct {
        int x, y;
    } places[] = {{190, 88}, {266, 88}, {195, 108}, {271, 108}, {200, 128}, {276, 128},
                  {52, 88},  {112, 88}, {58, 108},  {118, 108}, {122, 128}, {120, 151}};
    auto gold = [](uint32_t q) {
        const int r = (q >> 16) & 255, g = (q >> 8) & 255, b = q & 255;
        return r > 170 && g > 140 && r - b > 50;
    };
    auto white = [](uint32_t q) { return ((q >> 16) & 255) > 210 && ((q >> 8) & 255) > 210 && (q & 255) > 210; };
    // The status page lays its spell list over the panel's last line (the recovery rate).
    auto check = [&](const char* screen, int x, int y, int lines = 4) {
        for (const auto& v : places) {
            if (v.y > 128 && lines < 4) continue;
            SCOPED_TRACE(std::string(screen) + " value at +" + std::to_string(v.x) + ", +" + std::to_string(v.y));
            int word = 0, value = 0, whiteOnWord = 0;
            for (int yy = y + v.y; yy < y + v.y + 15; ++yy) {
                for (int xx = x + v.x - 22; xx < x + v.x - 2; ++xx) {
                    word += gold(At(xx, yy));
                    whiteOnWord += white(At(xx, yy));
                }
                for (int xx = x + v.x; xx < x + v.x + 24; ++xx) value += white(At(xx, yy));
            }
            EXPECT_GT(word, 10) << "its word";
            EXPECT_GT(value, 20) << "the value";
            EXPECT_EQ(whiteOnWord, 0) << "the value runs into its word";
        }
    };
    t.facility = FACILITY_SHRINE;
    t.shrinePage = t.shrineCursor = 0;
    t.shrineStage = SHRINE_CONFIRM;
    t.Draw();
    Shot("status_shrine_confirm");
    check("shrine, now", 134, 6);
    check("shrine, one level up", 326, 194);
    t.facility = FACILITY_LIBRARY;
    t.libraryPage = t.libraryCursor = 0;
    t.libraryStage = LIBRARY_LINE;
    t.Draw();
    Shot("status_library");
    check("library", 330, 220);
    CMenu& m = *game->menu;
    t.SetActive(0);
    m.SetActive(1);
    m.page = MENU_PAGE_EQUIP;
    m.equipMember = 0;
    m.equipStage = 1;
    m.Draw();
    Shot("status_equipment");
    check("equipment", 4, 224);
    m.page = MENU_PAGE_STATUS;
    m.statusSlot = 0;
    m.statusStage = 1;
    m.Draw();
    Shot("status_page");
    check("status page", 40, 84, 3);
}

// A member's action: the caption's second line (the action's name) lies over the top of
// the member panel's face. With the names emptied, nothing white may stand there (Kelwin's
// face has none of its own), so the caption is the only text on the face.
TEST_F(TextCollisions, ActionCaptionIsTheOnlyTextOnTheFace) {
    CGame& g = *game;
    for (int s = 0; s < 12; ++s) g.party->formation[s] = SLOT_EMPTY;
    g.party->formation[0] = 1;  // Kelwin alone: he is the actor
    EnterDungeon(1, 19, 19);
    g.eventList->activeFlag = 0;
    g.dungeon->SetActive(0);
    g.battle->SetEncounterGroup(ENCOUNTER_RANDOM);
    g.battle->SetActive(1);
    g.system->transitionMode = TRANSITION_BATTLE;
    g.system->transitionCounter = 60;
    g.system->UpdateTransition();
    CBattle& b = *g.battle;
    for (int i = 0; i < 3000; ++i) {
        if (b.phase == BATTLE_ACTION && b.actingSide == SIDE_PARTY && b.actionStage == ACTION_STAGE_ANIMATION &&
            b.actionFrame >= 8)
            break;
        Frames(1, b.phase == BATTLE_COMMAND && i % 2 ? PAD_BUTTON1 : 0);
    }
    ASSERT_EQ(b.phase, BATTLE_ACTION);
    ASSERT_EQ(b.actingSide, SIDE_PARTY);
    ASSERT_NE(b.spell, nullptr);
    const Rect face{186, 358, 104, 20};  // the face's top rows, under the caption's second line
    b.DrawAction();
    Shot("collision_action_caption");
    const std::vector<uint32_t> shown = Pixels(face);
    CChara& kelwin = *g.party->chara[1];
    const char* name = kelwin.name;
    const char* action = b.spell->name;
    kelwin.name = "";
    b.spell->name = "";
    b.DrawAction();
    kelwin.name = name;
    b.spell->name = action;
    EXPECT_NE(Pixels(face), shown) << "the caption";
    EXPECT_EQ(CountNear(face, 0xFFFFFF), 0) << "white on the face without the caption";
}

}  // namespace
