// The sake shard (a member of the sake shard set): the same talk on every floor, Vessa
// (image[1]) and Kelwin (image[2]); the shard is only marked done.
//
// Worked example:
//
//   CEvent618::CEvent618(CEventList* owner) : CEvent(owner) {
//       ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
//   }
//   int CEvent618::Update() { return ev::RunSakeShard(*this, 618); }
#pragma once

#include "events/event_list.h"

namespace ev {

int RunSakeShard(CEvent& e, int ownId);

}  // namespace ev

namespace sets {

// The sake shards of floors 3 to 12: each marks only itself done (ev::RunSakeShard); Bolvi's
// recruit on floor 14 waits for all six.
constexpr int kSakeShardSet[] = {324, 618, 774, 917, 1122, 1230};

}  // namespace sets
