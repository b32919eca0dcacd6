// Scripts shared by the members of sets that lie on several floors (see floor_sets.h).
#include "events/floors/floor_sets.h"

#include <array>
#include <iterator>

#include "app/system.h"
#include "party/party.h"
#include "platform/kit.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace sets {

// ---------------------------------------------------------------------------------------
// The frozen frogs.
namespace frog {
enum { VESSA = 1, KELWIN = 2, PRAXEL = 3, MIRROW = 4 };
enum { ITEM_FROZEN_FROG = 38, CHARA_MIRROW = 17, GROUP_MIRROW = 18 };
const TalkPage kPages[] = {
    {0, PRAXEL, 0, L, {"あっ、カエルが凍ってるぞ！"}},
    {10, PRAXEL, VESSA, R, {"…また、カエルの氷漬け？", "あんたの仕業じゃないでしょうね。"}},
    {20, PRAXEL, VESSA, L, {"ち、違うぞ！　あたいじゃない！", "…でも、いい感じに冷えてるな。"}},
    {40, PRAXEL, VESSA, R, {"とりあえず、持っていきましょ。", "何かの役に立つかもしれないし。"}},
    {50, PRAXEL, VESSA, L, {"溶かしちゃダメだぞ。", "せっかくきれいに凍ってるんだから。"}},
    {60, PRAXEL, VESSA, R, {"はいはい。"}},
    {100, 0, VESSA, L, {"あーっ！　それ、ボクのカエル！"}},
    {110, 0, VESSA, R, {"…誰？", "どこから声がしたのかしら。"}},
    {120, MIRROW, VESSA, L, {"ここだよ、ここ！", "キミたち、ボクのカエルを", "全部集めちゃったんだよね？"}},
    {130, MIRROW, VESSA, R, {"全部かどうかは知らないけど、", "七匹拾ったわね。"}},
    {140, MIRROW, VESSA, L, {"その七匹、ボクが迷宮の", "あちこちに隠しておいたんだよね。", "あとで驚かせるつもりだったのに！"}},
    {150, MIRROW, VESSA, R, {"凍ったカエルで何を驚かすのよ。", "…趣味が悪いわね。"}},
    {160, PRAXEL, VESSA, L, {"待て待て！　そのカエル、", "凍らせたのはあたいだぞ！", "こいつに頼まれたんだ！"}},
    {170, PRAXEL, MIRROW, R, {"そうそう、プラクセルに", "凍らせてもらったんだよね。"}},
    {180, PRAXEL, MIRROW, R, {"だから、カエルは返してほしいな。", "…タダでとは言わないけどさ。"}},
    {190, VESSA, MIRROW, L, {"拾ったのは私たちよ。", "返してほしいなら、", "それなりの誠意を見せなさい。"}},
    {200, VESSA, MIRROW, R, {"じゃ、勝負しよっか！", "ボクが勝ったら、カエルは返してね！"}},
    {230, MIRROW, 0, L, {"うぅ、負けちゃった…。", "キミたち、けっこう強いんだね。"}},
    {240, MIRROW, PRAXEL, R, {"ふっふーん、あたいたちの勝ちだな！"}},
    {250, MIRROW, PRAXEL, R, {"カエルは、もらっていくぞ！"}},
    {260, VESSA, PRAXEL, L, {"あんた、見てただけでしょ。"}},
    {270, VESSA, PRAXEL, L, {"…まあいいわ。", "カエルがそんなに大事なら、", "私たちについて来ればいいじゃない。", "荷物持ちは多い方が助かるし。"}},
    {280, VESSA, MIRROW, R, {"ほんと？　ついて行っていいの？", "じゃあ、カエルはボクが預かるね！"}},
    {290, VESSA, MIRROW, L, {"好きにしなさい。"}},
    {300, VESSA, PRAXEL, R, {"あたいの氷、溶かすなよ！", "大事に持ってろよな！"}},
    {310, MIRROW, PRAXEL, L, {"わかってるって。", "これからよろしくね、みんな！"}},
};

// Step 30: the item box over page 20; its press, once the box has stood 30 frames, gives
// one frozen frog (the count stops at 255, as the item file keeps it in one byte).
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step != 30) return 0;
    if (ev::RecruitNoticeStep(e, *ev::FindPage(t, 20), "凍りついたカエル　を手に入れた！", 30)) {
        if (CParty* p = e.eventList ? e.eventList->party : nullptr) p->FindItem(ITEM_FROZEN_FROG);
        ev::Goto(e, 40);
    }
    return 0;
}

// Page 60 turns only for the member that completed the set (RunFrog ends the others).
void Turn(CEvent& e, const TalkPage& page) {
    if (page.step == 60) ev::Goto(e, 100);
}
}  // namespace frog

const ev::PageTable kFrogPages = ev::Table("frozen frogs", frog::kPages, 10);

void LoadFrogPictures(CEvent& e) {
    ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_PRAXEL, ev::STAND_MIRROW});
}

int RunFrog(CEvent& e, int ownId, const ev::PageTable& t) {
    if (e.step == 60 && ev::Decided(e)) {
        // The member is found for good; the set decides whether the scene goes on.
        ev::SetState(e, ownId, EVENT_DONE);
        if (!ev::AllDone(e, kFrogSet)) {
            ev::DrawDungeonView(e);
            ev::ShowPage(e, t);
            return ev::HandBack(e);
        }
    }
    static constexpr ev::ScriptData kData = {
        .end = {.recruit = frog::CHARA_MIRROW},
        .battleStep = 200, .group = frog::GROUP_MIRROW, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 320, .noticeText = "Mirrowが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
        .own = &frog::Own, .turn = &frog::Turn};
    return ev::RunScript(e, t, kData);
}

// ---------------------------------------------------------------------------------------
// The butterflies of the middle floors.
namespace butterfly {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"おっ、またあの光る蝶だ。", "こんな所にもいやがったか。"}},
    {10, KELWIN, VESSA, R, {"ドラスクの蝶ね。", "まったく、どこにでも湧くんだから。"}},
    {20, KELWIN, VESSA, L, {"見つけた以上、放っとけないな。", "さっさと片付けようぜ。"}},
    {30, KELWIN, BRAMWYN, R, {"油断しないで、ケルウィン。", "あの蝶の周りは、", "時間の流れがおかしいのよ。"}},
    {40, KELWIN, BRAMWYN, L, {"わかってるって。", "前にも一匹やったんだ。", "要領はつかんでるさ。"}},
    {50, KELWIN, VESSA, R, {"その要領で、前も苦労したでしょ。", "気を抜かないでよ。"}},
    {60, BRAMWYN, VESSA, L, {"来るわよ。", "羽ばたき一つで、", "空間ごと歪ませてくるわ。"}},
    {90, KELWIN, 0, L, {"よし、片付いたぜ！", "蝶の一匹くらい、どうってことないな。"}},
    {100, KELWIN, VESSA, R, {"息が上がってるわよ。", "まあ、片付いたならいいけど。"}},
    {110, BRAMWYN, VESSA, L, {"ドラスクが放した蝶は十匹。", "まだ残りがいるはずよ。"}},
    {120, BRAMWYN, KELWIN, R, {"十匹か…。", "残りも、見かけ次第まとめて相手だ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("butterflies of floors 4-6", kPages, 10);
}  // namespace butterfly

int RunButterfly(CEvent& e, int ownId) {
    const ev::ScriptData d = {
        .end = {.ownId = ownId, .tpCheck = 1}, .battleStep = 60, .group = 24, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(e, butterfly::kTable, d);
}

// ---------------------------------------------------------------------------------------
// The switches. The talk never tells what the switch did.
namespace switches {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…あら？　壁に何かあるわ。"}},
    {10, VESSA, KELWIN, R, {"スイッチ…だよな、これ。"}},
    {20, VESSA, KELWIN, L, {"ずいぶん目立つスイッチね。", "いかにも押してくださいって", "顔してるわ。"}},
    {30, VESSA, KELWIN, R, {"罠かもしれないぜ。", "…でも、押したくなるよな。"}},
    {40, VESSA, KELWIN, L, {"迷ってても仕方ないわ。", "えいっ。"}},
    {50, VESSA, KELWIN, R, {"…押したのか。", "何も起きないな。"}},
    {60, VESSA, KELWIN, L, {"何も起きないわね。", "…壊れてるのかしら。"}},
    {70, VESSA, KELWIN, R, {"押し損ってやつか。", "まあ、押してみなきゃ", "分からないもんな。"}},
    {80, VESSA, KELWIN, L, {"そういうことよ。", "さ、気を取り直して", "先に進みましょ。"}, PAGE_END},
    // The last page of the switches whose last page has four lines.
    {90, VESSA, KELWIN, L, {"そういうことよ。", "押せるものは押しておく。", "後で悔やむよりましだわ。", "さ、先に進みましょ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("switches of floors 4-6", kPages, 10);

void Long(CEvent& e, const TalkPage& page) {
    if (page.step == 70) ev::Goto(e, 90);
}
}  // namespace switches

int RunSwitch(CEvent& e, int ownId, int target, int targetState, int longLast) {
    const ev::ScriptData d = {.end = {.ownId = ownId}, .turn = longLast ? &switches::Long : nullptr};
    const int r = ev::RunScript(e, switches::kTable, d);
    if (r == 1) ev::SetState(e, target, targetState);  // whatever it was before
    return r;
}

// ---------------------------------------------------------------------------------------
// Floors 7 and 8

ev::PageTable FrogVariant(const char* owner, std::initializer_list<ev::PageLines> lines) {
    // Made from the page array itself: the shared table may not be made yet when a member's
    // table is (both are made before the game starts, in no fixed order).
    return ev::Variant(owner, frog::kPages, 10, lines);
}

namespace vanish {
// The key press that leaves the last page with her portrait starts the flash from full,
// whatever an earlier user of the slot left in it.
void Turn(CEvent& e, const TalkPage&) {
    if (e.step == VANISH_STEP) ev::ClearSystemWork(e, 0);
}

// Counted on every frame that ends on the page of the vanishing, the key press's included.
void Flash(CEvent& e) {
    if (e.step == VANISH_STEP) ev::DrawFadingWorkFlash(e, 0);
}
}  // namespace vanish

void LoadGorriskPictures(CEvent& e) {
    ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_GORRISK});
}

int RunVanishingTalk(CEvent& e, const ev::PageTable& t, int ownId, int arm) {
    const ev::ScriptData d = {
        .end = {.ownId = ownId, .arm = {arm}, .clearWork = 0}, .overlay = &vanish::Flash, .turn = &vanish::Turn};
    return ev::RunScript(e, t, d);
}

// ---------------------------------------------------------------------------------------

int RunSetRematch(CEvent& e, int ownId, int group) {
    return ev::RunRematch(e, {.ownId = ownId, .group = group, .tune = assets::BGM_MIDBOSS_BATTLE,
                              .set = kRematchSet, .setCount = static_cast<int>(std::size(kRematchSet)),
                              .achievement = ACHIEVEMENT_REMATCH_BOSSES});
}

// ---------------------------------------------------------------------------------------
// The seal guardians.

namespace guardian {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3, BATTLE_PAGE = 20 };
// The lines each guardian words its own way: page 10's second line and page 60's first name
// the seal, page 70's first the floor of its circles.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…嫌な気配がするわね。", "この先に、何か大きいのがいるわ。"}},
    {10, VESSA, BRAMWYN, R, {"この魔力…封印を守る番人ね。", "封印の力は、こいつから出ているわ。", "倒せば、封印も解けるはずよ。"}},
    {20, KELWIN, BRAMWYN, L, {"番人なら、倒せば話が早いってわけだ。", "よし、いっちょやってやるか！"}},
    {50, KELWIN, 0, L, {"ふぅ…手強い奴だったぜ。", "封印の方はどうなった？"}},
    {60, KELWIN, BRAMWYN, R, {"封印の力が消えていくわ。", "…解けたとみていいわね。"}},
    {70, VESSA, BRAMWYN, L, {"ってことは、あの魔法陣も", "使えるようになったのかしら。"}},
    {80, VESSA, BRAMWYN, R, {"確かめに行ってみましょう。", "ここで考えていても仕方ないわ。"}, PAGE_END},
};
}  // namespace guardian

void LoadGuardianPictures(CEvent& e) {
    ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}

ev::PageTable GuardianPages(const char* owner, const char* sealOn10, const char* sealOn60, const char* floorOn70) {
    return ev::Variant(owner, guardian::kPages, 10,
                       {{10, {nullptr, sealOn10}}, {60, {sealOn60}}, {70, {floorOn70}}});
}

int RunSealGuardian(CEvent& e, const ev::PageTable& t, int ownId, int group) {
    const ev::ScriptData d = {.end = {.ownId = ownId, .tpCheck = 1},
                              .battleStep = guardian::BATTLE_PAGE,
                              .group = group,
                              .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(e, t, d);
}

namespace sealedCircle {
enum { VESSA = 1, BRAMWYN = 2 };
// Page 110's first line names the seal.
const TalkPage kPages[] = {
    {100, VESSA, 0, L, {"…あら？　この魔法陣、動かないわね。", "乗っても、うんともすんとも言わないわ。"}},
    {110, VESSA, BRAMWYN, R, {"この魔法陣は封印で閉ざされているのよ。", "番人を倒さない限り、動かないわね。"}, PAGE_END},
};
}  // namespace sealedCircle

ev::PageTable SealedCirclePages(const char* owner, const char* sealOn110) {
    return ev::Variant(owner, sealedCircle::kPages, 10, {{110, {sealOn110}}});
}

// ---------------------------------------------------------------------------------------
// The black cat sightings.

void CompleteBlackCatSet(CEvent& e) {
    if (ev::AllDone(e, kBlackCatSet)) ev::SetState(e, kBlackCatFollowUp, EVENT_ARMED);
}

// ---------------------------------------------------------------------------------------
// The fail-safe locks.

namespace {

constexpr unsigned kWhite = 0xFFFFFF;

void DrawScreenLines(const char* const (&lines)[3]) {
    for (int i = 0; i < 3; ++i)
        if (lines[i]) DrawFormattedText(180, 160 + 30 * i, kWhite, "%s", lines[i]);
}

}  // namespace

void DrawConsoleScreen(CEvent& e, int released) {
    static const char* const kWorking[3] = {"フェイル　セイフ　ロック　ハ", "セイジョウ　サドウチュウ　デス", nullptr};
    static const char* const kReleasing[3] = {"アクセス…", "フェイル　セイフ　ロック　ヲ", "カイジョ　シマス！"};
    DrawImage(0, 0, e.image[1], 1);
    // The working console shows a zero, not the letter O.
    DrawFormattedText(310, 80, kWhite, "%s", released ? "ON" : "0FF");
    DrawScreenLines(released ? kReleasing : kWorking);
}

int LocksReleased(const CEvent& e) { return ev::AllDone(e, kLockConsoles); }

void DrawDoorScreen(CEvent& e) {
    static const char* const kOpen[3] = {"アクセス…", "フェイル　セイフ　ロック　ヲ", "カイジョ　シマス！"};
    static const char* const kShut[3] = {"フェイル　セイフ　ロック　ガ", "スベテ　カイジョ　サレルマデ", "アクセス　デキマセン！"};
    DrawImage(0, 0, e.image[1], 1);
    DrawFormattedText(160, 60, kWhite, "%s", "１　　　　２　　　　３　　　　４");
    for (int lock = 0; lock < 4; ++lock) {
        const int released = ev::StateOf(e, kLockConsoles[lock]) == EVENT_DONE;
        DrawFormattedText(160 + 90 * lock, 80, kWhite, "%s", released ? "ON" : "OFF");
    }
    DrawScreenLines(LocksReleased(e) ? kOpen : kShut);
}

int RunLockConsole(CEvent& e, int ownId) {
    ev::DrawDungeonView(e);
    switch (e.step) {
        case 0: ev::WipeStep(e, 1, 10); break;
        case 10: ev::WipeStep(e, 0, 20); break;
        case 20: if (ev::Decided(e)) ev::Goto(e, 30); break;
        case 30: if (ev::Decided(e)) ev::Goto(e, 40); break;
        case 40: ev::WipeStep(e, 1, 50); break;
        default:
            if (ev::WipeStep(e, 0, 50)) return ev::Finish(e, {.ownId = ownId});
            break;
    }
    ev::DrawDungeonPanelsAt(e, LOCK_NAME_X);
    if (e.step >= 10 && e.step <= 40) DrawConsoleScreen(e, e.step >= 30);
    ev::DrawBlackWipe(e.eventList ? e.eventList->system : nullptr, e.counter);
    return 0;
}

// ---------------------------------------------------------------------------------------
// The colour switches: only the page that names the colour differs.
namespace colourSwitch {
enum { VESSA = 1, BRAMWYN = 2 };
constexpr std::array<TalkPage, 8> Pages(const char* colour) {
    return {{
        {0, VESSA, 0, L, {"あら、壁に何か付いてるわ。", "…スイッチかしら？"}},
        {10, VESSA, BRAMWYN, R, {colour}},
        {20, VESSA, BRAMWYN, R, {"現在、このスイッチは", ev::kSwitchOffLine, "どうする？　スイッチを押す？"}},
        {21, VESSA, BRAMWYN, R, {"現在、このスイッチは", ev::kSwitchOnLine, "どうする？　スイッチを押す？"}, 0, 30},
        {30, VESSA, BRAMWYN, L, {"うーん、どうしようかしら…"}},
        {100, VESSA, BRAMWYN, L, {"押してみましょ。", "何か変わるかもしれないし。"}},
        {110, VESSA, BRAMWYN, R, {"同じ色の壁が開けば", "いいのだけど。"}, PAGE_END},
        {200, VESSA, BRAMWYN, L, {"やめとくわ。", "今はこのままでいいでしょ。"}, ev::PAGE_LEAVE},
    }};
}
constexpr auto kRed = Pages("赤いスイッチね。");
constexpr auto kGreen = Pages("緑のスイッチね。");
constexpr auto kBlue = Pages("青いスイッチね。");
}  // namespace colourSwitch

const ev::PageTable kRedSwitchPages = ev::MakeTable("red switch", colourSwitch::kRed.data(), 8, 10, ev::LINE_GAP);
const ev::PageTable kGreenSwitchPages =
    ev::MakeTable("green switch", colourSwitch::kGreen.data(), 8, 10, ev::LINE_GAP);
const ev::PageTable kBlueSwitchPages = ev::MakeTable("blue switch", colourSwitch::kBlue.data(), 8, 10, ev::LINE_GAP);

// ---------------------------------------------------------------------------------------
// The black cat sightings of floors 10 and 11.

namespace blackcat {
enum { FADE_SLOT = 1, FADE_TOP = 40, FADE_FACTOR = 6, SHORT_FIRST = 10, LONG_FIRST = 300 };
enum { FLASH_PAGE = 310, FLASH_STEP = 320, AFTER_FLASH = 330 };
}  // namespace blackcat

int RunBlackCat(CEvent& e, const ev::PageTable& t, const BlackCatData& d) {
    using namespace blackcat;
    ev::DrawDungeonView(e);
    int& fade = ev::WorkCounter(e, FADE_SLOT);
    if (e.step == 0) {
        const CParty* p = e.eventList ? e.eventList->party : nullptr;
        const CChara* c = p && d.watched >= 0 && d.watched < CHARA_COUNT ? p->chara[d.watched] : nullptr;
        e.step = c && c->battleCount > BLACK_CAT_BATTLES ? LONG_FIRST : SHORT_FIRST;
    } else if (d.flash && e.step == FLASH_STEP) {
        // Page 310 held where it stood, its counter not raised; no key until the white is gone.
        if (fade > 0) --fade;
        if (const TalkPage* page = ev::FindPage(t, FLASH_PAGE)) ev::DrawHeldPage(e, *page, t.lineGap);
        if (fade <= 0) ev::Goto(e, AFTER_FLASH);
    } else {
        const TalkPage* turned = nullptr;
        const int r = ev::ShowPage(e, t, &turned);
        if (r == ev::PAGE_ENDING) {
            if (turned->flags & ev::PAGE_LEAVE) return ev::HandBack(e);  // the short scene
            ev::SetState(e, d.ownId, EVENT_DONE);
            CompleteBlackCatSet(e);
            fade = 0;
            return ev::HandBack(e);
        }
        if (r == ev::PAGE_TURNED && d.flash && turned->step == FLASH_PAGE) fade = FADE_TOP;
    }
    ev::DrawDungeonPanels(e);
    ev::DrawWorkFlash(e, FADE_SLOT, FADE_FACTOR);
    return 0;
}

}  // namespace sets
