// The event classes of floor 13 (ids 1300-1399), the hall of binary teleports: the arrival,
// the stairs, the relay point, the seven crystals around the binary teleporter with its
// return tile, and Isolet's song. The memos and the chests are in floor13_b.cpp.
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_LEAVE;

namespace {

// ---------------------------------------------------------------------------------------
// 1300: the arrival in the hall of teleports; the circles everywhere, the notes on the floor
// and who can count.
namespace ev1300 {
// These indices line up, counting from 1, with the picture list given to LoadPictures in the
// CEvent1300 constructor: CARD_TOP and CARD_BOTTOM are the two Graph images, then the six stands
// in the same order. Adding or moving a picture there means renumbering here.
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, OSTREL = 5, ILVETTE = 6, QUILLANE = 7, PIRRA = 8 };
// Pages step by ten, except that 20, 21 and 22 name their successor in the last field (21, then
// 22, then 30), which is how 21 and 22 fit between the tens. Page 140 closes the scene with
// PAGE_END.
const TalkPage kPages[] = {
    {10, VESSA, 0, L, {"…何かしら、ここ。", "床のあちこちに、魔法陣があるわね。", "それに、やけに静かだわ。", "…嫌な予感しかしないんだけど。"}},
    {20, VESSA, QUILLANE, R, {"転移の魔法陣だね。それも山ほど。", "どこへ繋がっているのかは、", "描いた者にしか分からない作りさ。", "なかなか意地の悪い趣味だね。"}, 0, 21},
    {21, OSTREL, QUILLANE, L, {"中央から、強い魔力を感じるね。", "この階の仕掛けの要は、", "どうやらあそこにあるようだ。"}, 0, 22},
    {22, OSTREL, PIRRA, R, {"では、まずは中央を目指しましょう。"}, 0, 30},
    {30, ILVETTE, PIRRA, L, {"お待ちくださいませ。", "足元に、紙切れが落ちております。", "…字が擦れて、読めませんね。"}},
    {40, ILVETTE, PIRRA, L, {"この階には、こうした書き付けが", "あちこちに落ちているようでございます。", "先に来た誰かの覚え書きかと。", "拾って読んでおいて、損はないかと。"}},
    {50, ILVETTE, OSTREL, R, {"覚え書きか。それは助かるね。", "転移の仕掛けには、たいてい", "決まりごとがあるものだよ。", "それさえ掴めば、恐れることはないだろう。"}},
    {60, KELWIN, OSTREL, L, {"決まりごとか。", "なら、そいつは俺に任せとけ。", "魔法の仕掛けなら得意分野だぜ。"}},
    {70, KELWIN, PIRRA, R, {"…ケルウィン、あなたが", "得意分野と言う時は、", "たいてい何かが壊れます。", "私の記憶違いでなければ。"}},
    {80, OSTREL, PIRRA, L, {"ははは、頼もしい限りだね。", "では、仕掛けは彼に任せようか。"}},
    {90, OSTREL, QUILLANE, R, {"ふうん。お手並み拝見といこうか。", "もっとも、僕の見立てでは", "数の読めない者には、", "一生解けない仕掛けだけどね。"}},
    {100, ILVETTE, QUILLANE, L, {"数、でございますか。", "ヴェッサ様は、計算の方は", "お得意でございましたか？"}},
    {110, ILVETTE, KELWIN, R, {"こいつに聞くだけ無駄だぜ。", "指を折って数えてるうちに、", "寝ちまうのがオチだ。"}},
    {120, PIRRA, KELWIN, L, {"…それは、困りますね。", "実は私も、数はあまり得意では…"}},
    {130, PIRRA, KELWIN, R, {"お前もかよ。"}},
    {140, PIRRA, KELWIN, L, {"き、斬って済む話ではないのか！"}, PAGE_END},
};
// The 10 here is the same value Update passes as cardNext, and it is the id of the first page in
// kPages.
const ev::PageTable kTable = ev::Table("CEvent1300", kPages, 10);
}  // namespace ev1300

// ---------------------------------------------------------------------------------------
// 1304-1310: the seven black crystals around the teleporter; Kelwin sends his magic into
// one, or cuts it off. Each names its own number on page 10.
namespace crystal {
enum { VESSA = 1, KELWIN = 2 };
// One table serves all seven crystals. Page 20 speaks of a crystal without power and page 21 of
// one with power, and 21 goes on to 30 explicitly. Pages 100 and 110 are the yes branch, ending in
// PAGE_END, and 200 is the no branch, ending in PAGE_LEAVE. Which of these runs is left to
// RunCrystalSwitch.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、黒い玉が光ってるわ。", "…何かしら、これ。"}},
    // Line 3 names the crystal's number (kNumberLines).
    {10, VESSA, KELWIN, R, {"こいつは黒水晶だな。", "魔力炉なんかに使われる代物だぜ。", nullptr, "番号付きってわけか。"}},
    {20, VESSA, KELWIN, R, {"今は、魔力が通ってないみたいだな。", "俺の魔力を流し込めば、", "動き出すかもしれないぜ。", "どうする、ヴェッサ？"}},
    {21, VESSA, KELWIN, R, {"こいつには、魔力が通ってるな。", "俺なら、流れを止められるぜ。", "どうする、ヴェッサ？"}, 0, 30},
    {30, VESSA, KELWIN, L, {"そうねぇ…"}},
    {100, VESSA, KELWIN, L, {"じゃ、お願いするわ。", "手早く済ませてちょうだい。"}},
    {110, VESSA, KELWIN, R, {"おう、任せとけ。", "…ほいっと。これでよし。"}, PAGE_END},
    {200, VESSA, KELWIN, L, {"やっぱりやめとくわ。", "下手に触らない方がよさそうだし。"}, PAGE_LEAVE},
};
// Indexed 0 to 6, so crystal K uses entry K - 1; entry 0 is "CEvent1304", matching the alias
// CEvent1304 = Crystal<1> below.
const char* const kOwners[ev::CRYSTAL_COUNT] = {"CEvent1304", "CEvent1305", "CEvent1306", "CEvent1307",
                                                "CEvent1308", "CEvent1309", "CEvent1310"};
const char* const kNumberLines[ev::CRYSTAL_COUNT] = {
    "台座に「１」って刻んであるな。", "台座に「２」って刻んであるな。", "台座に「３」って刻んであるな。",
    "台座に「４」って刻んであるな。", "台座に「５」って刻んであるな。", "台座に「６」って刻んであるな。",
    "台座に「７」って刻んであるな。",
};
// Builds crystal k's table from the shared kPages. The override for page 10 keeps null in the
// first two places and puts kNumberLines[k] in the third, the place page 10 itself leaves as
// nullptr. For k = 2 the table is owned by "CEvent1306" and takes the third number line.
ev::PageTable NumberedTable(int k) {
    return ev::Variant(kOwners[k], kPages, 10, {{10, {nullptr, nullptr, kNumberLines[k]}}});
}
// Built during static initialization by calling NumberedTable, so this array must stay below
// kPages, kOwners and kNumberLines: within one translation unit, namespace-scope objects are
// initialized top to bottom.
const ev::PageTable kTables[ev::CRYSTAL_COUNT] = {NumberedTable(0), NumberedTable(1), NumberedTable(2),
                                                  NumberedTable(3), NumberedTable(4), NumberedTable(5),
                                                  NumberedTable(6)};

// Crystal k (1 to 7) works the switch CRYSTAL_FIRST + k - 1.
template <int K>
class Crystal : public CEvent {
public:
    explicit Crystal(CEventList* owner) : CEvent(owner) { ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN}); }
    // K runs from 1 to CRYSTAL_COUNT, and K - 1 turns it into an array index. Crystal<7>, which is
    // CEvent1310, uses kTables[6] and switch CRYSTAL_FIRST + 6.
    int Update() override { return ev::RunCrystalSwitch(*this, kTables[K - 1], CRYSTAL_FIRST + K - 1); }
};
}  // namespace crystal

using CEvent1304 = crystal::Crystal<1>;
using CEvent1305 = crystal::Crystal<2>;
using CEvent1306 = crystal::Crystal<3>;
using CEvent1307 = crystal::Crystal<4>;
using CEvent1308 = crystal::Crystal<5>;
using CEvent1309 = crystal::Crystal<6>;
using CEvent1310 = crystal::Crystal<7>;

// ---------------------------------------------------------------------------------------
// 1333: Isolet singing in the hall; she wants her sister to sing next, and runs off when
// Odrana will not. Its end arms her next scene on floor 14 (1413).
namespace ev1333 {
// Numbered 1 to 5 in the order of the stands loaded by the CEvent1333 constructor.
enum { VESSA = 1, KELWIN, ODRANA, ILVETTE, ISOLET };
// Page 0 names no speaker on either side; from 10 on, the pages step by ten to the PAGE_END on
// page 120.
const TalkPage kPages[] = {
    {0, 0, 0, L, {"ら～ら～、らららら～……", "みーんな弾けて、きーらきら～……"}},
    {10, 0, VESSA, R, {"…この歌声、聞き覚えがあるわね。", "ひょっとして、あの子じゃないかしら。"}},
    {20, ISOLET, VESSA, L, {"あっ、見つかっちゃった！", "えへへ、わたしのお歌、上手でしょ？"}},
    {30, ISOLET, VESSA, L, {"次はお姉さまの番なの！　歌って歌って！"}},
    {40, ISOLET, ODRANA, R, {"はぁ？　私が歌うの？", "いきなり何を言い出すのよ、あんた。"}},
    {50, ISOLET, ODRANA, L, {"えー、お姉さまノリ悪ーい。", "せっかく一緒に遊べると思ったのに。"}},
    {60, ISOLET, ODRANA, L, {"もういいもん！", "わたし、一人で遊んでくるから！", "ばいばーい！"}},
    {70, ISOLET, ILVETTE, R, {"ああ、イゾレット様！　そちらは…"}},
    {80, KELWIN, ILVETTE, L, {"…また行っちまったな。", "あの子、逃げ足だけは", "本当に大したもんだぜ。"}},
    {90, KELWIN, ODRANA, R, {"…私、何か悪いこと言ったかしら？"}},
    {100, ILVETTE, ODRANA, L, {"一曲、歌って差し上げればよろしかったかと。"}},
    {110, ILVETTE, ODRANA, R, {"じょ、冗談じゃないわよ！", "人前で歌なんて歌えるわけないでしょ！"}},
    {120, KELWIN, ODRANA, L, {"ま、あの調子なら", "上の階でまた会えるだろ。", "先に進もうぜ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1333", kPages, 10);
}  // namespace ev1333

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1300);
CEvent1300::CEvent1300(CEventList* owner) : CEvent(owner) {
    // The order of this list sets the picture indices in ev1300's enum.
    ev::LoadPictures(*this, {"img/Event_EV1300_Graph1.png", "img/Event_EV1300_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_OSTREL, ev::STAND_ILVETTE, ev::STAND_QUILLANE,
                             ev::STAND_PIRRA});
}
int CEvent1300::Update() {
    using namespace ev1300;
    // deepest is 13, the floor this file covers. The card fields point at the two Graph pictures,
    // and cardNext matches the first page id, 10.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1300, .deepest = 13},
                                             .cardTop = CARD_TOP,
                                             .cardBottom = CARD_BOTTOM,
                                             .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

// 1301 leads down to floor 12 and 1332 up to floor 14; on floor 14, the stairs 1401 lead back to
// floor 13.
QUARROWEN_STAIRS(1301, .toFloor = 12, .x = 25, .y = 10, .up = 0)
QUARROWEN_STAIRS(1332, .toFloor = 14, .x = 26, .y = 9, .up = 1)

QUARROWEN_RELAY(1302, 1303)

QUARROWEN_EVENT(1318);
// No pictures are loaded for the teleporter; lastImage is set to 0 instead, and the return tile
// 1319 does the same.
CEvent1318::CEvent1318(CEventList* owner) : CEvent(owner) { lastImage = 0; }
int CEvent1318::Update() { return ev::RunBinaryTeleporter(*this); }

QUARROWEN_EVENT(1319);
CEvent1319::CEvent1319(CEventList* owner) : CEvent(owner) { lastImage = 0; }
int CEvent1319::Update() { return ev::RunBinaryReturn(*this); }

QUARROWEN_EVENT(1333);
CEvent1333::CEvent1333(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ILVETTE,
                             ev::STAND_ISOLET});
}
int CEvent1333::Update() {
    // Ending this scene arms event 1413, which lies in floor 14's id range. Unlike 1300, it sets
    // no deepest floor and no cards.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1333, .arm = {1413}}};
    return ev::RunScript(*this, ev1333::kTable, kData);
}

void RegisterFloor13EventsB(EventRegistry& r);  // floor13_b.cpp

// Besides the ids listed here, the memos 1320-1331 and the chests 1334-1347 are registered by
// RegisterFloor13EventsB, which is called last.
void RegisterFloor13Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1300);
    REGISTER_EVENT(r, 1301);
    REGISTER_EVENT(r, 1302);
    REGISTER_EVENT(r, 1303);
    // Ids 1304 to 1310 are the Crystal<1> to Crystal<7> aliases.
    REGISTER_EVENT(r, 1304);
    REGISTER_EVENT(r, 1305);
    REGISTER_EVENT(r, 1306);
    REGISTER_EVENT(r, 1307);
    REGISTER_EVENT(r, 1308);
    REGISTER_EVENT(r, 1309);
    REGISTER_EVENT(r, 1310);
    REGISTER_EVENT(r, 1318);
    REGISTER_EVENT(r, 1319);
    REGISTER_EVENT(r, 1332);
    REGISTER_EVENT(r, 1333);
    RegisterFloor13EventsB(r);
}
