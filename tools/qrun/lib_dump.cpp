// The state dump. One function per object, each writing its fields as "object.field";
// an object that grows adds its fields to its function (arrays through PutArray; event
// states as event.state.ID for the ids whose state is not 0). Each scene's part lives in
// lib_dump_<scene>.cpp.
#include <sstream>

#include "app/game.h"
#include "qrun/qrun.h"

namespace qrun {

// Numbers are written in plain decimal, so 42 under "run.frames" gives the line "run.frames=42".
void DumpWriter::Put(const std::string& name, long long value) {
    text_ += name + "=" + std::to_string(value) + "\n";
}

void DumpWriter::Put(const std::string& name, const std::string& value) {
    text_ += name + "=" + value + "\n";
}

// Values are joined by commas with none after the last, so {3,0,7} gives "name=3,0,7", and a count
// of 0 gives "name=" with an empty value.
void DumpWriter::PutArray(const std::string& name, const int* values, int count) {
    text_ += name + "=";
    for (int i = 0; i < count; ++i) {
        if (i) text_ += ",";
        text_ += std::to_string(values[i]);
    }
    text_ += "\n";
}

namespace {

void DumpRun(const Result& run, DumpWriter& out) {
    out.Put("run.frames", run.frames);
    out.Put("run.end", run.end);
}

void DumpSystem(const CSystem& s, DumpWriter& out) {
    out.Put("system.gameMode", s.gameMode);
    out.Put("system.transitionMode", s.transitionMode);
    out.Put("system.transitionCounter", s.transitionCounter);
}

void DumpParty(const CParty& p, DumpWriter& out) {
    out.Put("party.playSeconds", p.playSeconds);
    out.Put("party.playFrames", p.playFrames);
    out.PutArray("party.joined", p.joined, CHARA_COUNT);
    out.PutArray("party.formation", p.formation, FORMATION_SLOTS);
    out.Put("party.skillPts", p.skillPts);
    out.Put("party.deepestFloor", p.deepestFloor);
    out.Put("party.battlesWon", p.battlesWon);
    out.PutArray("party.achievement", p.achievement, ACHIEVEMENT_COUNT);
    out.PutArray("party.itemCount", p.itemCount, ITEM_COUNT);
    // A null chara pointer is written as 0 in every column, so each per-character array keeps
    // CHARA_COUNT entries and index i always stands for character i.
    int level[CHARA_COUNT], exp[CHARA_COUNT], hp[CHARA_COUNT], sp[CHARA_COUNT], tp[CHARA_COUNT];
    for (int i = 0; i < CHARA_COUNT; ++i) {
        const CChara* c = p.chara[i];
        level[i] = c ? c->level : 0;
        exp[i] = c ? c->exp : 0;
        hp[i] = c ? c->hp : 0;
        sp[i] = c ? c->sp : 0;
        tp[i] = c ? c->tp : 0;
    }
    out.PutArray("party.level", level, CHARA_COUNT);
    out.PutArray("party.exp", exp, CHARA_COUNT);
    out.PutArray("party.hp", hp, CHARA_COUNT);
    out.PutArray("party.sp", sp, CHARA_COUNT);
    out.PutArray("party.tp", tp, CHARA_COUNT);
}

void DumpEvents(const CEventList& e, DumpWriter& out) {
    out.Put("event.active", e.activeFlag);
    // Only whether an event is current is recorded, as 1 or 0, not which event it is.
    out.Put("event.current", e.current ? 1 : 0);
    // DumpEventStates writes name=value lines into a stream. Each line is split at its first '='
    // and passed back through Put, so these lines join the same text as the rest. A line without
    // '=' is dropped.
    std::stringstream states;
    DumpEventStates(e, states);
    for (std::string line; std::getline(states, line);) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) out.Put(line.substr(0, eq), line.substr(eq + 1));
    }
}

}  // namespace

// The sections come out in this fixed order, so two dumps of the same state can be compared line
// by line. system, party and eventList are dereferenced here without a check.
void DumpGame(const CGame& game, const Result& run, DumpWriter& out) {
    DumpRun(run, out);
    DumpSystem(*game.system, out);
    DumpParty(*game.party, out);
    DumpTitleAndTown(game, out);
    DumpDungeonAndMenu(game, out);
    DumpBattle(game, out);
    DumpEvents(*game.eventList, out);
}

}  // namespace qrun
