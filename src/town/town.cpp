// The town scene: resources, the frame, the map menu, the covering frame, town events and
// the formation kept while the party is in the dungeon.
#include "town/town.h"

#include "app/key_input.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/menu.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "town/town_draw.h"

// These repeat the in-class initial values of activeFlag and facility. entryLast also starts at 1.
CTown::CTown() {
    activeFlag = 1;
    facility = FACILITY_MAP;
    entryLast = 1;
}

void CTown::PlayOnce(int handle) { StartSound(handle, PLAY_ONCE, 1); }

void CTown::LoadResources() {
    // The battle's game over loads them a second time: the earlier handles go first.
    for (int h : {backGroundBase, mapBackGround, shrineBackGround, libraryBackGround,
                  mansionBackGround, dungeonBackGround, recordsBackGround, shrineBalloon,
                  shrineAttendant, arrowImage, libraryAttendant, mansionAttendant, inPartyMarker,
                  mansionBalloon, keeperImage, dataSave1, dataLoad1, dataLoad2, pageArrow})
        ReleaseImage(h, 0);
    for (int h : menuEntry) ReleaseImage(h, 0);
    ReleaseSound(skillUpSound);
    ReleaseSound(bgm);

    backGroundBase = LoadImageFile("img/Town_BackGroundBase.png", 0);
    mapBackGround = LoadImageFile("img/Town_BackGround_Veyland.png", 0);
    shrineBackGround = LoadImageFile("img/Town_BackGround_DunmereShrine.png", 0);
    libraryBackGround = LoadImageFile("img/Town_BackGround_ThroviaLibrary.png", 0);
    mansionBackGround = LoadImageFile("img/Town_BackGround_Vantmoor.png", 0);
    dungeonBackGround = LoadImageFile("img/Town_BackGround_Dungeon.png", 0);
    recordsBackGround = LoadImageFile("img/Town_BackGround_DwombelHouse.png", 0);
    // menuEntry receives the five map-menu entry images that DrawMainMenu draws by cursor index.
    LoadImageStrip("img/Town_Veyland_Contents.png", 5, 1, 5, 208, 28, menuEntry, 0);
    shrineBalloon = LoadImageFile("img/Town_DunmereShrine_Fukidashi.png", 0);
    shrineAttendant = LoadImageFile("img/Town_DunmereShrine_Solvenna.png", 0);
    arrowImage = LoadImageFile("img/Town_DunmereShrine_Yajirushi.png", 0);
    libraryAttendant = LoadImageFile("img/Chara_Bramwyn_Stand.png", 0);
    skillUpSound = LoadSound("wav/Town_ThroviaLibrary_SkillUp.wav", 3, -1);
    mansionAttendant = LoadImageFile("img/Chara_Odrana_Stand.png", 0);
    inPartyMarker = LoadImageFile("img/Town_Vantmoor_SCharaLang.png", 0);
    mansionBalloon = LoadImageFile("img/Town_Vantmoor_Fukidashi.png", 0);
    keeperImage = LoadImageFile("img/Town_DwombelHouse_Dwombel.png", 0);
    dataSave1 = LoadImageFile("img/System_DataSave1.png", 0);
    dataLoad1 = LoadImageFile("img/System_DataLoad1.png", 0);
    dataLoad2 = LoadImageFile("img/System_DataLoad2.png", 0);
    pageArrow = LoadImageFile("img/Town_TriangleCursor.png", 0);
    // The tune is only loaded here. Update starts it on the next frame it finds the tune not
    // playing.
    bgm = LoadSound(assets::BGM_TOWN, 3, -1);
}

int CTown::StartTownEvent(int place) {
    if (eventList->current) return 0;  // one event at a time: a running one is never replaced
    // The ids are scanned upward, so the lowest armed id at the place wins. Only that one is
    // tried, and the loop returns whether or not CreateEvent succeeds.
    for (int id = 0; id < 100; ++id) {
        if (eventList->state[id] != EVENT_ARMED || eventList->location[id] != place) continue;
        // The town is paused and the event list made active before CreateEvent runs. Both flags
        // are undone below if creation fails.
        activeFlag = 0;
        eventList->activeFlag = 1;
        if (eventList->CreateEvent(id) == 1) return 1;
        // Nothing was created: the town carries on instead of waiting for an event.
        activeFlag = 1;
        eventList->activeFlag = 0;
        return 0;
    }
    return 0;
}

void CTown::Update() {
    // The tune is restarted whenever it is not playing. This also starts a tune that OnTransition
    // has just loaded.
    if (IsSoundPlaying(bgm) == 0) StartSound(bgm, PLAY_LOOP, 1);

    // Town-map events start on any town frame, also during a transition.
    StartTownEvent(FACILITY_MAP);

    // Facility input runs only while no transition covers the screen, so keys pressed during a
    // cover are ignored.
    if (system->transitionMode == TRANSITION_NONE) {
        switch (facility) {
            case FACILITY_MAP: UpdateMainMenu(); break;
            case FACILITY_SHRINE: UpdateShrine(); break;
            case FACILITY_LIBRARY: UpdateLibrary(); break;
            case FACILITY_MANSION: UpdateMansion(); break;
            case FACILITY_DUNGEON: UpdateDungeonEntry(); break;
            case FACILITY_RECORDS: UpdateRecordsHouse(); break;
            default: break;
        }
    }

    // Drawing happens every frame, during transitions too, so the facility stays visible under the
    // cover.
    Draw();

    // OnTransition runs on the frame UpdateTransition returns 1, and the choice made before the
    // cover is acted on then.
    if (system->transitionMode != TRANSITION_NONE && system->UpdateTransition() == 1) OnTransition();
}

void CTown::UpdateMainMenu() {
    if (keyInput->IsPressed(KEY_DOWN)) {
        // The five map entries wrap, from 4 to 0 and from 0 to 4.
        mainCursor = mainCursor == 4 ? 0 : mainCursor + 1;
        PlayOnce(system->selectSound);
    } else if (keyInput->IsPressed(KEY_UP)) {
        mainCursor = mainCursor == 0 ? 4 : mainCursor - 1;
        PlayOnce(system->selectSound);
    } else if (keyInput->IsPressed(KEY_DECIDE)) {
        PlayOnce(system->decisionSound);
        // The decision only starts the cover. OnTransition later reads mainCursor to pick the
        // facility.
        system->transitionMode = TRANSITION_COVER;
    }
    // The camp menu's request is tested after the others: it wins over a decision.
    if (keyInput->IsPressed(KEY_CANCEL)) {
        system->transitionMode = TRANSITION_COVER;
        menuRequest = 1;
        PlayOnce(system->decisionSound);
    }
}

void CTown::Draw() {
    DrawImage(0, 0, system->wallPaper, 0);
    // The base picture is multiplied over the system wallpaper.
    SetBlendMode(BLEND_MULTIPLY, 0);
    DrawImage(0, 0, backGroundBase, 0);
    SetBlendMode(BLEND_NONE, 0);
    switch (facility) {
        case FACILITY_MAP: DrawMainMenu(); break;
        case FACILITY_SHRINE: DrawShrine(); break;
        case FACILITY_LIBRARY: DrawLibrary(); break;
        case FACILITY_MANSION: DrawMansion(); break;
        case FACILITY_DUNGEON: DrawDungeonEntry(); break;
        case FACILITY_RECORDS: DrawRecordsHouse(); break;
        default: break;
    }
}

void CTown::DrawMainMenu() {
    DrawImage(0, 0, mapBackGround, 1);
    for (int i = 0; i < 5; ++i) {
        // The entry under the cursor is drawn additively and indented to x 32, and the others are
        // drawn at x 16. The rows are 32 pixels apart from y 64.
        if (i == mainCursor) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(32, 64 + 32 * i, menuEntry[i], 1);
            SetBlendMode(BLEND_NONE, 0);
        } else {
            DrawImage(16, 64 + 32 * i, menuEntry[i], 1);
        }
    }
    DrawLineSegment(0, 254, 640, 254, town_draw::kWhite, 1);
    static const char* const kLines[5][2] = {
        {"キャラのレベルアップを行います。", nullptr},
        {"手に入れたスキルポイントを使って、", "キャラのパラメータ強化を行います"},
        {"パーティ変更を行います。", nullptr},
        {"異空間の探索に向かいます。", nullptr},
        {"ゲームデータの", "セーブ、ロードを行います。"},
    };
    // A cursor outside 0-4 shows entry 0's text.
    const int c = mainCursor >= 0 && mainCursor < 5 ? mainCursor : 0;
    // A two-line text starts at y 224, so its second line sits at y 239, where a one-line text
    // goes.
    if (kLines[c][1]) {
        town_draw::Text(30, 224, kLines[c][0]);
        town_draw::Text(30, 239, kLines[c][1]);
    } else {
        town_draw::Text(30, 239, kLines[c][0]);
    }
    // Roster entry 0's standing picture is drawn only when Record returns a record.
    if (const CChara* lead = party->Record(0)) DrawImage(400, 30, lead->standImage, 1);
    town_draw::FrontPanels(*party);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImageMirrored(200, 240, shrineBalloon, 1);
    SetBlendMode(BLEND_NONE, 0);
    town_draw::Text(240, 290, "さてと、");
    town_draw::Text(240, 307, "何をしようかしら？");
}

void CTown::OnTransition() {
    switch (facility) {
        case FACILITY_MAP: {
            // The camp menu opens in town mode with the town paused. The facility stays the map.
            if (menuRequest == 1) {
                activeFlag = 0;
                menu->SetActive(1);
                menu->mode = MENU_MODE_TOWN;
            } else if (mainCursor == 3) {
                facility = FACILITY_DUNGEON;
                CDungeon::ExpectFloor(0);  // what every floor loads, decoded while the list is read
                StopSound(bgm);
                ReleaseSound(bgm);
            } else {
                // Both tables are indexed by mainCursor. Entry 3 is handled above, which is why
                // its tune is nullptr.
                static const int kFacility[5] = {FACILITY_SHRINE, FACILITY_LIBRARY, FACILITY_MANSION,
                                                 FACILITY_DUNGEON, FACILITY_RECORDS};
                static const char* const kTune[5] = {assets::BGM_SHRINE, assets::BGM_LIBRARY,
                                                     assets::BGM_MANSION, nullptr, assets::BGM_RECORDS};
                const int c = mainCursor >= 0 && mainCursor < 5 ? mainCursor : 0;
                facility = kFacility[c];
                StopSound(bgm);
                ReleaseSound(bgm);
                bgm = LoadSound(kTune[c], 3, -1);  // started by the next frame
                // A facility's own armed events are checked right after the switch.
                StartTownEvent(facility);
            }
            // The map cursor returns to the top after every map transition, including the camp
            // menu's.
            mainCursor = 0;
            break;
        }
        case FACILITY_DUNGEON:
            OnDungeonEntryTransition();
            break;
        default:
            // Leaving a facility for the map.
            if (facility == FACILITY_SHRINE) {
                shrineCursor = 0;
                shrinePage = 0;
            } else if (facility == FACILITY_LIBRARY) {
                libraryCursor = 0;
                libraryPage = 0;
            } else if (facility == FACILITY_MANSION) {
                formationCursor = 0;
            } else if (facility == FACILITY_RECORDS) {
                recordsCursor = 0;
                recordsStage = RECORDS_MENU;
                loadCounter = 0;
            }
            facility = FACILITY_MAP;
            StopSound(bgm);
            ReleaseSound(bgm);
            bgm = LoadSound(assets::BGM_TOWN, 3, -1);
            break;
    }
}

void CTown::RestoreFormation() {
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        const int r = savedFormation[slot];
        // Only a roster index is kept; anything else is an empty slot.
        party->formation[slot] = (r >= 0 && r < CHARA_COUNT) ? r : SLOT_EMPTY;
        if (party->formation[slot] == SLOT_EMPTY) continue;
        // Each member kept in the formation has its hp, sp and tp restored to their maximums.
        if (CChara* c = party->Record(r)) {
            c->hp = c->maxHp;
            c->sp = c->maxSp;
            c->tp = c->maxTp;
        }
    }
}
