// The event classes of floor 8, second half: the four ghosts of Thaddra's request, the
// frozen frogs, Orlith's recruitment, the second talk after Gorrisk's rare battle, the
// butterfly and the rematch.
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;
using ev::PAGE_LEAVE;

namespace {

// ---------------------------------------------------------------------------------------
// 803-806: the ghosts that slipped through Thaddra's rift (group 17). The finding and the
// fight are the same for all four; each has its own closing pages. No TP check after them.
namespace ghost {
enum { VESSA = 1, KELWIN = 2 };
enum { GROUP = 17 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…なんだか、急に寒くなったわ。"}},
    {10, VESSA, KELWIN, R, {"おい、見ろよ。", "あそこで何か揺れてるぜ。"}},
    {20, VESSA, KELWIN, L, {"白くて、ふわふわしてて…", "どう見ても幽霊ね。"}},
    {30, VESSA, KELWIN, R, {"タドラの言ってた、", "逃げ出した幽霊ってやつだな。"}},
    {40, VESSA, KELWIN, L, {"こっちに気づいたみたいよ。"}},
    {50, VESSA, KELWIN, R, {"逃がすかよ。", "ここで片付けてやる！"}},
    {60, VESSA, KELWIN, L, {"あの世に帰りなさい。", "こっちは忙しいのよ。"}},
};
const ev::PageTable kTable803 = ev::Variant("CEvent803", kPages, 10, {}, {
    {90, VESSA, 0, L, {"…消えたわね。"}},
    {100, VESSA, KELWIN, R, {"これで一匹、っと。"}},
    {110, VESSA, KELWIN, L, {"この暗さじゃ、", "残りを探すのも一苦労ね。", "さっさと次に行きましょ。"}, PAGE_END},
});
const ev::PageTable kTable804 = ev::Variant("CEvent804", kPages, 10, {}, {
    {90, KELWIN, 0, L, {"よし、手応えありだ。"}},
    {100, KELWIN, VESSA, R, {"ちゃんと消えたのかしら。"}},
    {110, KELWIN, VESSA, L, {"跡形もなしだ。次に行こうぜ。"}, PAGE_END},
});
const ev::PageTable kTable805 = ev::Variant("CEvent805", kPages, 10, {}, {
    {90, KELWIN, 0, L, {"ふう、すばしっこい奴だったな。", "壁をすり抜けるのは反則だろ。"}},
    {100, KELWIN, VESSA, R, {"幽霊に反則も何もないでしょ。", "ほら、息を整えて。"}},
    {110, KELWIN, VESSA, L, {"へいへい。"}, PAGE_END},
});
const ev::PageTable kTable806 = ev::Variant("CEvent806", kPages, 10, {}, {
    {90, KELWIN, 0, L, {"…こいつ、最後まで", "恨めしそうな顔してたな。"}},
    {100, KELWIN, VESSA, R, {"幽霊だもの。", "恨めしいのが仕事なんでしょ。"}},
    {110, KELWIN, VESSA, L, {"それもそうか。", "タドラに会ったら、", "供養くらい頼んでおくか。"}, PAGE_END},
});
}  // namespace ghost

template <int kId, const ev::PageTable& kTable>
class Ghost : public CEvent {
public:
    explicit Ghost(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
    }
    int Update() override {
        static constexpr ev::ScriptData kData = {
            .end = {.ownId = kId}, .battleStep = 60, .group = ghost::GROUP, .tune = assets::BGM_MIDBOSS_BATTLE};
        return ev::RunScript(*this, kTable, kData);
    }
};
using CEvent803 = Ghost<803, ghost::kTable803>;
using CEvent804 = Ghost<804, ghost::kTable804>;
using CEvent805 = Ghost<805, ghost::kTable805>;
using CEvent806 = Ghost<806, ghost::kTable806>;

// ---------------------------------------------------------------------------------------
// The frozen frogs of floor 8: 807 as the others, 808 and 809 with a few lines of their own
// (809's answer at step 290 has a second line).
const ev::PageTable kFrog808 =
    sets::FrogVariant("CEvent808", {{200, {"それなら、勝負で決めよっか！"}}});
const ev::PageTable kFrog809 = sets::FrogVariant("CEvent809", {
    {270, {"…しょうがないわね。"}},
    {280, {nullptr, "カエルたちも、一緒に連れてくね！"}},
    {290, {"好きにしなさい。", "ただし、溶かさないようにね。"}},
    {310, {nullptr, "みんな、これからよろしくね！"}},
});
using CEvent807 = sets::FrogMember<807>;
using CEvent808 = sets::FrogMember<808, kFrog808>;
using CEvent809 = sets::FrogMember<809, kFrog809>;

// ---------------------------------------------------------------------------------------
// 810: Orlith (armed by 763). Until twenty characters have joined she turns the party away
// and the event stays armed; from twenty on the beast of hellfire (group 19) attacks, and
// after the victory she joins (roster 18) with her fixed values and the TP check.
namespace ev810 {
enum { VESSA = 1, KELWIN = 2, ORLITH = 3 };
enum { JOINED_NEEDED = 20, CHARA_ORLITH = 18, GROUP = 19 };
const TalkPage kPages[] = {
    // The party is still too small for her.
    {10, 0, ORLITH, R, {"あ、あんたたち。来たんだ。"}},
    {20, KELWIN, ORLITH, L, {"約束どおり来てやったぜ。"}},
    {30, KELWIN, VESSA, R, {"…で、どうなの？", "一緒に来る気になった？", "わざわざ寄ってあげたんだから、", "それなりの返事を聞かせてよね。"}},
    {40, ORLITH, VESSA, L, {"んー、まだまだ小所帯だね。"}},
    {50, ORLITH, KELWIN, R, {"手厳しいな…。", "もっと仲間を集めてから出直すか。"}, PAGE_LEAVE},
    // A party big enough.
    {100, VESSA, 0, L, {"オーリス、来たわよ。…あら？"}},
    {110, VESSA, KELWIN, R, {"いないな。待ってるって言ってたのに。"}},
    {120, VESSA, KELWIN, L, {"…ちょっと待って。", "何か、熱いのが近づいてくるわ。"}},
    {130, VESSA, KELWIN, R, {"うおっ、なんだこのでかいのは！"}, PAGE_KEEP},
    {140, VESSA, KELWIN, R, {"燃えさかる獣…", "こいつ、ただの魔物じゃないぜ。", "下手に近づいたら", "丸焦げにされちまう！"}},
    {150, VESSA, KELWIN, L, {"逃げられそうにないわね。", "やるしかないわ！"}},
    {180, ORLITH, 0, L, {"すごいすごい！", "あの業火の魔獣を倒しちゃうなんて！"}},
    {190, ORLITH, KELWIN, R, {"オーリス！", "お前、どこから見てたんだ。"}},
    {200, ORLITH, KELWIN, L, {"最初から、ずっと。", "あいつ、この階の噂の種でさ。", "あんたたちがどうするか見てたんだ。"}},
    {210, ORLITH, VESSA, R, {"見てたなら、手伝いなさいよ。", "…まさか、わざと？"}},
    {220, ORLITH, VESSA, L, {"まあまあ。", "おかげで、はっきりしたよ。", "あんたたちが本物だってこと。"}, PAGE_KEEP},
    {230, ORLITH, VESSA, L, {"仲間もずいぶん増えたし、", "あの魔獣にも勝っちゃった。", "勝ちそうな方につくのが、", "あたしの主義だからね。"}},
    {240, ORLITH, KELWIN, R, {"つまり、", "一緒に来るってことか？", "ずいぶん現金な奴だな。"}},
    {250, ORLITH, KELWIN, L, {"現金で結構。その代わり、", "噂ならいくらでも仕入れてあげる。"}},
    {260, ORLITH, VESSA, R, {"…まあいいわ。", "情報通がいると", "何かと便利そうだしね。"}},
    {270, ORLITH, VESSA, L, {"決まりだね！", "上の階の噂も、", "もういくつか仕入れてあるんだ。"}, PAGE_KEEP},
    {280, ORLITH, VESSA, L, {"道々、聞かせてあげる。", "よろしくね、あんたたち！", "せいぜい勝ち続けてよ？"}},
};
const ev::PageTable kTable = ev::Table("CEvent810", kPages, 10);
constexpr ev::RecruitFields kFields = {.recoveryRate = 18,
                                       .elementResist = {123, 133, 101, 94, 84, 146},
                                       .ailmentResist = {18, 18, 18},
                                       .deathResist = 18,
                                       .debuffResist = 18,
                                       .maxTp = 18,
                                       .tp = 18};

// Step 0 draws no page: the characters joined, counted once, choose the scene.
int Own(CEvent& e, const ev::PageTable&) {
    if (e.step != 0) return 0;
    int joined = 0;
    if (const CParty* p = e.eventList ? e.eventList->party : nullptr)
        for (int k = 0; k < CHARA_COUNT; ++k) joined += p->joined[k] == 1 ? 1 : 0;
    e.step = joined >= JOINED_NEEDED ? 100 : 10;
    return 0;
}
}  // namespace ev810

}  // namespace

QUARROWEN_EVENT(810);
CEvent810::CEvent810(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ORLITH});
}
int CEvent810::Update() {
    // The recruit box takes the key from its first frame.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 810, .tpCheck = 1, .recruit = ev810::CHARA_ORLITH, .fields = &ev810::kFields},
        .battleStep = 150, .group = ev810::GROUP, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 290, .noticeText = "Orlithが仲間に加わった！", .noticeLimit = 1, .noticeEnds = 1,
        .own = &ev810::Own};
    return ev::RunScript(*this, ev810::kTable, kData);
}

namespace {

// ---------------------------------------------------------------------------------------
// 811: Gorrisk after her second rare battle; she waits on the floor above, and her end arms
// 906 of floor 9.
namespace ev811 {
enum { VESSA = 1, KELWIN = 2, GORRISK = 3 };
const TalkPage kPages[] = {
    {0, 0, 0, L, {"あの…", "覚えていますか…？", "わたしです…"}},
    {10, GORRISK, 0, L, {"ゴリスクです…", "また、戦ってしまいました…", "ごめんなさい…"}},
    {20, GORRISK, KELWIN, R, {"やっぱりあんたか。"}},
    {30, GORRISK, KELWIN, L, {"はい…やっぱりわたしです…"}, PAGE_KEEP},
    {40, GORRISK, KELWIN, L, {"でも、前より少しだけ、", "長くいられるようになりました…", "この階は、暗くて落ち着くので…"}},
    {50, GORRISK, KELWIN, R, {"幽霊には居心地がいいってか。"}},
    {60, VESSA, KELWIN, L, {"…ちょっと、ケルウィン。"}, PAGE_KEEP},
    {70, VESSA, KELWIN, L, {"失礼でしょ、幽霊扱いなんて。"}},
    {80, VESSA, GORRISK, R, {"いえ、いいんです…", "わたしにも、よく分からないので…"}},
    {90, VESSA, GORRISK, L, {"自分のことなのに？"}},
    {100, VESSA, KELWIN, R, {"半分しかいないんじゃ、", "分からなくても仕方ないか。"}, PAGE_KEEP},
    {110, VESSA, KELWIN, R, {"で、今日は何の用なんだ？", "また謝りに来ただけって", "わけじゃないんだろ？"}},
    {120, GORRISK, KELWIN, L, {"次の階で、待っています…", "今度こそ、ちゃんと…"}, PAGE_KEEP},
    {130, 0, KELWIN, L, {"次の階で、待っています…", "今度こそ、ちゃんと…"}},
    {140, 0, KELWIN, R, {"…また消えたか。"}},
    {150, 0, KELWIN, L, {"次は、消えずにいられるように…", "頑張りますね…"}},
    {160, 0, VESSA, R, {"…頑張るって、何をよ。", "相変わらず、変な子ね。"}},
    {170, KELWIN, VESSA, L, {"次の階で待ってる、か。", "今度はちゃんと話せるといいな。"}},
    {180, KELWIN, VESSA, R, {"戦わずに済めば、だけどね。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent811", kPages, 10);
}  // namespace ev811

}  // namespace

QUARROWEN_EVENT(811);
CEvent811::CEvent811(CEventList* owner) : CEvent(owner) { sets::LoadGorriskPictures(*this); }
int CEvent811::Update() { return sets::RunVanishingTalk(*this, ev811::kTable, 811, 906); }

namespace {

// ---------------------------------------------------------------------------------------
// The butterfly (armed by 1018 of floor 10) and the rematch with Gorrisk's enemy form
// (armed by the finale when she has joined).
using CEvent815 = sets::Butterfly<815>;
using CEvent816 = sets::Rematch<816, 60, 1>;

}  // namespace

void RegisterFloor08EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 803);
    REGISTER_EVENT(r, 804);
    REGISTER_EVENT(r, 805);
    REGISTER_EVENT(r, 806);
    REGISTER_EVENT(r, 807);
    REGISTER_EVENT(r, 808);
    REGISTER_EVENT(r, 809);
    REGISTER_EVENT(r, 810);
    REGISTER_EVENT(r, 811);
    REGISTER_EVENT(r, 815);
    REGISTER_EVENT(r, 816);
}
