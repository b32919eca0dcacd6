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

// ---------------------------------------------------------------------------------------
// Floors 10 to 12: the switch-and-barrier puzzle and the fail-safe locks
#include "events/floors/floor_sets.h"

// A barrier tile: the story switch it reads and the value at which the party may stand on it.
#define QUARROWEN_BARRIER(N, CHANNEL, PASS_AT)                                  \
    QUARROWEN_FLOOR_EVENT(N);                                                   \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { lastImage = 0; } \
    int CEvent##N::Update() { return ev::RunBarrier(*this, {.channel = CHANNEL, .passAt = PASS_AT}); }

// A colour switch (or the master switch, FLIPS ev::SWITCH_ALL): its pages, the story switch it
// flips and the right-hand portrait (Vessa stands on the left).
#define QUARROWEN_COLOUR_SWITCH(N, TABLE, FLIPS, RIGHT)                                                    \
    QUARROWEN_FLOOR_EVENT(N);                                                                              \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { ev::LoadPictures(*this, {ev::STAND_VESSA, RIGHT}); } \
    int CEvent##N::Update() { return ev::RunColourSwitch(*this, TABLE, FLIPS); }

// A fail-safe lock console.
#define QUARROWEN_LOCK_CONSOLE(N)                                                                    \
    QUARROWEN_FLOOR_EVENT(N);                                                                        \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { ev::LoadPictures(*this, {sets::CONSOLE_SCREEN}); } \
    int CEvent##N::Update() { return sets::RunLockConsole(*this, N); }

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
