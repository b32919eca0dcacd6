// One-line event classes for the floor files: a class CEvent<N> on CEvent with its
// constructor and Update, and the recurring kinds built on it (stairs, relay points with
// their markers, chests), each written as one line of constants.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/event_steps.h"

#define QUARROWEN_FLOOR_EVENT(N)               \
    class CEvent##N : public CEvent {          \
    public:                                    \
        explicit CEvent##N(CEventList* owner); \
        int Update() override;                 \
    }

// Stairs: the StairsData fields (.toFloor, .x, .y, .up).
#define QUARROWEN_STAIRS(N, ...)                                                \
    QUARROWEN_FLOOR_EVENT(N);                                                   \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { lastImage = 0; } \
    int CEvent##N::Update() { return ev::RunStairs(*this, {__VA_ARGS__}); }

// A relay point N and its marker M (N + 1) on the same cell.
#define QUARROWEN_RELAY(N, M)                                                   \
    QUARROWEN_FLOOR_EVENT(N);                                                   \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { lastImage = 0; } \
    int CEvent##N::Update() { return ev::RunRelayPoint(*this, N); }            \
    QUARROWEN_FLOOR_EVENT(M);                                                   \
    CEvent##M::CEvent##M(CEventList* owner) : CEvent(owner) { lastImage = 0; } \
    int CEvent##M::Update() { return ev::RunRelayMarker(*this); }

// A chest: the ChestData fields after the id (.cy, .item or .skillPts with .caption).
#define QUARROWEN_CHEST(N, ...)                                                                \
    QUARROWEN_FLOOR_EVENT(N);                                                                  \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { ev::LoadChestPictures(*this); } \
    int CEvent##N::Update() { return ev::RunChest(*this, {.ownId = N, __VA_ARGS__}); }

// A table of chests (ChestData rows, each with its own id): one class per row, all of them
// registered by one call, RegisterChests<kRows>(r).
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
