// Chests: Vessa finds the box, Kelwin asks, the plates slide in over the held page; Z
// opens it (the box fades, the result box names what it gave: one more of the item up to
// 255, or the skill points) and marks the chest done, X leaves it armed.
// Pictures: image[1] the left portrait, image[2] the right one, image[3] the box
// (LoadChestPictures).
//
// Worked example: floor 4's chests on the upper row, one line each; an item chest's
// caption comes from the item table.
//
//   QUARROWEN_CHEST(419, .cy = 35, .item = 17)
//   QUARROWEN_CHEST(421, .cy = 35, .skillPts = 1200, .caption = "SkillPts1200獲得！")
//   // by hand: ev::LoadChestPictures(*this); ... return ev::RunChest(*this, {.ownId = 419, .cy = 35, .item = 17});
//
// A table of chests (ChestData rows, each with its own id) is one class per row, all of
// them registered by one call: RegisterChests<kRows>(r) (the 38 chests of floors 10 to 12).
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/portraits.h"

namespace ev {

constexpr const char* CHEST_PICTURE = "img/Event_TresureBox.png";

struct ChestData {
    int ownId = -1;
    int cy = 75;            // the box's row: 75, or 35 on some floors
    int item = -1;          // item id, or -1 for SkillPts
    int skillPts = 0;
    const char* caption = nullptr;  // the whole result text; null: 「item name」 + verb, or
                                    // "SkillPts." + the amount + verb for a SkillPts chest
    const char* verb = "獲得！";
};
// A row of a chest table: an item, or SkillPts. The tables of the deep floors put every
// box at row 35, the default here.
constexpr ChestData ItemChest(int id, int item, int cy = 35) { return {.ownId = id, .cy = cy, .item = item}; }
constexpr ChestData PtsChest(int id, int amount, int cy = 35) {
    return {.ownId = id, .cy = cy, .skillPts = amount};
}

void LoadChestPictures(CEvent& e, const char* left = STAND_VESSA, const char* right = STAND_KELWIN);
int RunChest(CEvent& e, const ChestData& d);

}  // namespace ev

// A chest: the ChestData fields after the id (.cy, .item or .skillPts with .caption).
#define QUARROWEN_CHEST(N, ...)                                                                \
    QUARROWEN_EVENT(N);                                                                  \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { ev::LoadChestPictures(*this); } \
    int CEvent##N::Update() { return ev::RunChest(*this, {.ownId = N, __VA_ARGS__}); }

// A table of chests: one class per row, all of them registered by RegisterChests<kRows>(r).
template <const auto& kRows, std::size_t kIndex>
class TableChest : public CEvent {
public:
    explicit TableChest(CEventList* owner) : CEvent(owner) { ev::LoadChestPictures(*this); }
    int Update() override { return ev::RunChest(*this, kRows[kIndex]); }
};
template <const auto& kRows, std::size_t... kIndex>
void RegisterChestRows(EventRegistry& r, std::index_sequence<kIndex...>) {
    (r.Add(kRows[kIndex].ownId, &MakeEvent<TableChest<kRows, kIndex>>), ...);
}
template <const auto& kRows>
void RegisterChests(EventRegistry& r) {
    RegisterChestRows<kRows>(r, std::make_index_sequence<std::size(kRows)>());
}
