// The event classes of floor 17 (ids 1700-1799), the hall of stars: the arrival, the stairs,
// the maze of 71 teleport tiles and the relay point below the stairs up.
#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 1700: the arrival under the stars; circles everywhere, some of them one way only.
namespace ev1700 {
enum { CARD_TOP = 1, CARD_BOTTOM, VESSA, KELWIN, ODRANA, QUILLANE };
const TalkPage kPages[] = {
    {10, VESSA, 0, L, {"…あら、今度は星空？", "天井も床も、星だらけじゃない。"}},
    {20, VESSA, KELWIN, R, {"ギデラルが言ってた「星々の間」ってのは、", "ここのことだろうな。"}},
    {30, VESSA, KELWIN, L, {"星を眺めて昼寝でもしたいところだけど、", "床のあちこちに魔法陣があるわね。", "七階を思い出して、嫌な予感しかしないわ。"}},
    {40, VESSA, ODRANA, R, {"ふん、陣の数なら七階の比じゃないわよ。", "見渡す限り、星と陣だらけじゃない。", "…まあ、日の光が差さないのは", "悪くないわね。"}},
    {50, KELWIN, ODRANA, L, {"七階と同じ手でいくか。", "一つずつ踏んで、行き先を", "地図に書き留めていくしかないな。"}},
    {60, KELWIN, QUILLANE, R, {"それだけじゃ足りないと思うよ。", "この陣には、片道のものが混じってるね。", "踏んだら戻れない陣もある、ということさ。", "迷えば、同じ所を延々と回ることになるね。"}},
    {70, KELWIN, QUILLANE, L, {"片道の陣か…。", "行きはよいよい、帰りは怖いってやつだな。", "お前、よく見ただけで分かるな。"}},
    {80, KELWIN, VESSA, R, {"感心してる場合じゃないわよ。", "片道だろうが何だろうが、", "上に行く階段さえ見つかればいいの。", "面倒な所は、さっさと抜けるわよ。"}},
    {90, KELWIN, VESSA, L, {"分かった分かった。", "…それにしても、妙に静かな階だな。"}},
    {100, KELWIN, VESSA, R, {"静かなのはいいことよ。", "眠くなるけど。"}},
    {110, KELWIN, VESSA, L, {"おい、ここで寝るなよ。", "担いで陣を渡り歩くのは俺なんだからな。", "頼むぜ、リーダー。"}},
    {120, KELWIN, VESSA, R, {"はいはい、起きてるわよ。", "…でも、ずいぶん神々しい所ね。", "星に見下ろされてる気分だわ。"}},
    {130, QUILLANE, VESSA, L, {"神々しい、か。", "確かに、この星々は作り物には見えないね。", "扉とやらに近づいている証拠かもしれないさ。", "…楽しくなってきたね。"}},
    {140, QUILLANE, ODRANA, R, {"楽しむのは勝手だけど、はぐれないでよ。", "さあ、行くわよ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1700", kPages, 10);
}  // namespace ev1700

// ---------------------------------------------------------------------------------------
// 1702-1772: the maze of jumps. Every tile is the same teleport tile; only its target
// differs. Fifty tiles form 25 pairs, each leading onto the other's cell; of the other 21,
// twelve lead onto a tile that does not lead back and nine onto bare cells of column 25
// (1708, 1726, 1744 and 1754 all to (25, 19)). None arms another event. A landing on a tile
// does not start it: the party rides on only after stepping off and back on.
namespace maze {
constexpr ev::MazeRow kTiles[] = {
    {1702, 13, 28}, {1703, 8, 9}, {1704, 37, 28}, {1705, 7, 14}, {1706, 25, 0}, {1707, 7, 16},
    {1708, 25, 19}, {1709, 17, 18}, {1710, 14, 10}, {1711, 23, 31}, {1712, 11, 22}, {1713, 17, 14},
    {1714, 17, 30}, {1715, 9, 22}, {1716, 26, 46}, {1717, 29, 30}, {1718, 17, 26}, {1719, 25, 30},
    {1720, 24, 46}, {1721, 10, 24}, {1722, 13, 22}, {1723, 35, 30}, {1724, 19, 18}, {1725, 25, 17},
    {1726, 25, 19}, {1727, 15, 22}, {1728, 14, 38}, {1729, 15, 30}, {1730, 29, 30}, {1731, 17, 26},
    {1732, 32, 22}, {1733, 20, 24}, {1734, 26, 13}, {1735, 25, 11}, {1736, 43, 16}, {1737, 26, 13},
    {1738, 16, 38}, {1739, 21, 30}, {1740, 23, 31}, {1741, 16, 40}, {1742, 41, 22}, {1743, 25, 28},
    {1744, 25, 19}, {1745, 34, 40}, {1746, 30, 24}, {1747, 26, 44}, {1748, 27, 31}, {1749, 34, 38},
    {1750, 23, 42}, {1751, 25, 30}, {1752, 36, 38}, {1753, 14, 38}, {1754, 25, 19}, {1755, 32, 24},
    {1756, 31, 18}, {1757, 37, 22}, {1758, 33, 30}, {1759, 37, 30}, {1760, 36, 38}, {1761, 31, 18},
    {1762, 17, 18}, {1763, 33, 18}, {1764, 39, 22}, {1765, 33, 18}, {1766, 39, 14}, {1767, 35, 22},
    {1768, 36, 10}, {1769, 39, 26}, {1770, 25, 17}, {1771, 40, 24}, {1772, 42, 9},
};
constexpr int kFirst = 1702;
constexpr int kCount = static_cast<int>(sizeof(kTiles) / sizeof(kTiles[0]));
static_assert(kCount == 71, "the maze has 71 tiles");

// The rows run over the ids 1702-1772 in order, one row each.
constexpr bool RowsInOrder() {
    for (int i = 0; i < kCount; ++i)
        if (kTiles[i].id != kFirst + i) return false;
    return true;
}
static_assert(RowsInOrder(), "one row per id, in order");
}  // namespace maze

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1700);
CEvent1700::CEvent1700(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV1700_Graph1.png", "img/Event_EV1700_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_QUILLANE});
}
int CEvent1700::Update() {
    using namespace ev1700;
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1700, .deepest = 17}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_STAIRS(1701, .toFloor = 16, .x = 26, .y = 21, .up = 0)
QUARROWEN_STAIRS(1773, .toFloor = 18, .x = 25, .y = 6, .up = 1)

QUARROWEN_RELAY(1774, 1775)

void RegisterFloor17Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1700);
    REGISTER_EVENT(r, 1701);
    sets::RegisterMaze<maze::kTiles>(r);
    REGISTER_EVENT(r, 1773);
    REGISTER_EVENT(r, 1774);
    REGISTER_EVENT(r, 1775);
}
