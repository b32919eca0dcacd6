// The event classes of floor 13, second half: the twelve memos that explain the crystals and
// the binary teleporter, and the floor's fourteen chests.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;

namespace {

// ---------------------------------------------------------------------------------------
// 1320-1331: the memos. Vessa finds one, Kelwin reads it out (the memo stands over his
// page), Vessa sums it up; some go on with a few pages of their own. Each memo carries one
// clue to the crystals: together they spell the value 77 (crystals 1, 3, 4 and 7 powered),
// the weight of each crystal, and the values that lead to chests.
namespace memo {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、メモが落ちてるわ。"}},
    {10, VESSA, KELWIN, R, {"どれどれ、俺が読んでやるよ。", "えーと…"}},
    {20, VESSA, KELWIN, R, {"どれどれ、俺が読んでやるよ。", "えーと…"}},  // under the memo
    {30, VESSA, KELWIN, L, {"…って書いてあるのね。"}},
};
ev::PageTable Read(const char* owner, std::initializer_list<TalkPage> after = {}) {
    return ev::Variant(owner, kPages, 10, {}, after);
}

struct Memo {
    int id;
    const char* text[4];
    ev::PageTable table;
};
const Memo kMemos[] = {
    {1320,
     {"中央の転移装置の行き先は、", "周囲に置かれた七つの黒水晶のうち、", "どれが起動しているかによって決まる。"},
     Read("CEvent1320",
          {{40, VESSA, KELWIN, R, {"うへぇ、面倒くさい装置だな。", "七つも水晶を回って、", "いちいち切り替えろってのかよ。"}}})},
    {1321,
     {"次の階層へ転移するためには、", "三番と七番の黒水晶が", "起動していなければならない。"},
     Read("CEvent1321", {{40, VESSA, KELWIN, R, {"三番と七番は起動、か。", "ヴェッサ、ちゃんと覚えとけよ。"}},
                         {50, VESSA, KELWIN, L, {"はいはい、三番と八番ね。", "ばっちり覚えたわ。"}},
                         {60, VESSA, KELWIN, R, {"…七番だ、七番。", "やっぱり俺が覚えとくぜ。"}}})},
    {1322,
     {"中央の転移装置の行き先は、", "装置の内部に持つ数値によって決まる。", "数値は黒水晶の操作によって変化する。"},
     Read("CEvent1322", {{40, VESSA, KELWIN, R, {"…で、だから何なんだ？"}},
                         {50, VESSA, KELWIN, L, {"さあ？", "でも、いつか役に立つかもしれないわ。", "一応、頭の片隅に置いときましょ。"}}})},
    {1323,
     {"宝箱は、３０と５９。"},
     Read("CEvent1323", {{40, VESSA, KELWIN, R, {"よし、３０と５９に行くぞ。"}},
                         {50, VESSA, KELWIN, L, {"…何の話をしてるのか、さっぱりだわ。"}}})},
    {1324,
     {"階段は７７。"},
     Read("CEvent1324", {{40, VESSA, KELWIN, R, {"７７？", "…何のことだ、こりゃ。"}},
                         {50, VESSA, KELWIN, L, {"その数が分かれば、", "次の階に一直線ってことじゃない？"}}})},
    {1325, {"二番、五番、六番は停止。"}, Read("CEvent1325")},
    {1326, {"○××○○×○"}, Read("CEvent1326")},
    {1327, {"次の階層へ向かうには、", "一番の黒水晶を起動し、", "五番の黒水晶を停止させること。"}, Read("CEvent1327")},
    {1328, {"一番、三番、四番、七番は起動。"}, Read("CEvent1328")},
    {1329, {"１１と６４にも、宝箱があった。"}, Read("CEvent1329")},
    {1330, {"次の階層へ進むには、", "少なくとも二番と六番の黒水晶の", "魔力を断っておく必要がある。"}, Read("CEvent1330")},
    {1331,
     {"一番の黒水晶は、内部の数値を１増やす。", "二番は２、三番は４、四番は８増やす。", "では、残りの黒水晶は",
      "いくつ増やすのであろうか。"},
     Read("CEvent1331")},
};

template <std::size_t I>
class MemoEvent : public CEvent {
public:
    explicit MemoEvent(CEventList* owner) : CEvent(owner) { ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN}); }
    int Update() override { return ev::RunMemo(*this, kMemos[I].table, kMemos[I].text); }
};
template <std::size_t... I>
void RegisterMemos(EventRegistry& r, std::index_sequence<I...>) {
    (r.Add(kMemos[I].id, &MakeEvent<MemoEvent<I>>), ...);
}
}  // namespace memo

// ---------------------------------------------------------------------------------------
// The fourteen chests of floor 13 (armed by the floor-10 arrival), the box on the upper row.
namespace chests {
constexpr ev::ChestData kRows[] = {
    ev::ItemChest(1334, 44), ev::ItemChest(1335, 23), ev::ItemChest(1336, 15),
    ev::ItemChest(1337, 7), ev::ItemChest(1338, 3), ev::ItemChest(1339, 81),
    ev::PtsChest(1340, 10000), ev::PtsChest(1341, 15000), ev::ItemChest(1342, 6),
    ev::ItemChest(1343, 80), ev::ItemChest(1344, 77), ev::ItemChest(1345, 45),
    ev::ItemChest(1346, 78), ev::ItemChest(1347, 79),
};
}  // namespace chests

}  // namespace

void RegisterFloor13EventsB(EventRegistry& r) {
    memo::RegisterMemos(r, std::make_index_sequence<std::size(memo::kMemos)>());
    RegisterChests<chests::kRows>(r);
}
