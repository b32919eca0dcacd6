// The event kinds: the one include of every event file. Each kind lives in its own pair
// src/events/kinds/<kind>.{h,cpp}, with its worked example at the top of the header. A kind
// tested on probes of its own has its tests in tests/events/kinds/<kind>_test.cpp; the
// floors' tests run every kind through their members. docs/floor-events.md lists every kind
// and where it is tested, how to add a kind, and how a floor's events are written.
//
// How an event is written: an event class CEvent<N> loads its pictures in its constructor
// and runs one frame per Update() call (`step` is the script position, `counter` the
// frames spent in the current step). Dialogue is data: a table of pages (talk_page.h), and
// most classes hand it to one kind with a few constants (a script, a chest, a gate). A
// class with a shape of its own writes its Update from the smaller pieces, in the frame
// order of the event view (view.h).
//
// Adding a kind: a new pair src/events/kinds/<kind>.{h,cpp} (the header opens with what the
// kind does and a worked example), its tests (on probes in tests/events/kinds/<kind>_test.cpp
// or in a floor's tests), and one include line below.
#pragma once

#include "events/event_factory.h"  // declaring and registering the classes

// The pieces every kind is made of.
#include "events/kinds/steps.h"         // step, counter, keys, pictures, work entries
#include "events/kinds/view.h"          // the dungeon and town views, panels, floor names
#include "events/kinds/talk_page.h"     // talk pages and their tables, held pages
#include "events/kinds/page_variant.h"  // a table made from another one
#include "events/kinds/prompt.h"        // question box, answer plates, result box
#include "events/kinds/notice.h"        // the notice window
#include "events/kinds/flash.h"         // white, blue and counted flashes, the darkness veil
#include "events/kinds/states.h"        // event states, sets, the base set
#include "events/kinds/recruit.h"       // the recruit protocol and its notice
#include "events/kinds/event_end.h"     // the end of an event and the hand-back
#include "events/kinds/event_battle.h"  // event battles: start, hand-over, victory pause
#include "events/portraits.h"           // the speakers' portraits

// The kinds, in alphabetical order: a new kind's line goes in its place.
#include "events/kinds/barrier.h"        // barrier tiles
#include "events/kinds/battle_chain.h"   // several battles in one script
#include "events/kinds/binary_teleporter.h"  // the two-way teleporters
#include "events/kinds/black_fade.h"     // a page held while the black rises
#include "events/kinds/blood_seal.h"     // the blood seals
#include "events/kinds/chest.h"          // chests
#include "events/kinds/colour_switch.h"  // the colour switches and the master switch
#include "events/kinds/crystal_switch.h"  // the crystal switches
#include "events/kinds/flash_move.h"     // the same-floor move under a white flash
#include "events/kinds/lock_console.h"   // the fail-safe lock consoles and the door's screen
#include "events/kinds/memo.h"           // memos found on the floor
#include "events/kinds/push_back.h"      // back to the arrival cell
#include "events/kinds/relay_point.h"    // relay points and their markers
#include "events/kinds/rematch.h"        // rematches
#include "events/kinds/sake_shard.h"     // the sake shards
#include "events/kinds/scrapbook.h"      // Zelis's scrapbooks
#include "events/kinds/script.h"         // story, hunt, recruitment and arrival scripts
#include "events/kinds/seal_guardian.h"  // the seal guardians
#include "events/kinds/sealed_circle.h"  // sealed circles
#include "events/kinds/stairs.h"         // stairs between floors
#include "events/kinds/star_gate.h"      // star gates
#include "events/kinds/teleport.h"       // teleport tiles
#include "events/kinds/title_card.h"     // a floor's title card
#include "events/kinds/town_script.h"    // the town's events
#include "events/kinds/wipe.h"           // the black wipe

// The sets whose members lie on several floors, in alphabetical order.
#include "events/kinds/black_cat.h"       // the black cat sightings
#include "events/kinds/butterfly.h"       // the butterflies
#include "events/kinds/frog.h"            // the frozen frogs
#include "events/kinds/remote_switch.h"   // the switches that act on another floor
#include "events/kinds/vanishing_talk.h"  // the talks after Gorrisk's rare battles
