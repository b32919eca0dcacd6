// The state dump. One function per object, each writing its fields as "object.field";
// an object that grows adds its fields to its function (arrays through PutArray; event
// states as event.state.ID for the ids whose state is not 0), a new object adds a function
// and a call in DumpGame.
#include "app/game.h"
#include "qrun/qrun.h"

namespace qrun {

void DumpWriter::Put(const std::string& name, long long value) {
    text_ += name + "=" + std::to_string(value) + "\n";
}

void DumpWriter::Put(const std::string& name, const std::string& value) {
    text_ += name + "=" + value + "\n";
}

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
}

void DumpEvents(const CEventList& e, DumpWriter& out) {
    out.Put("event.active", e.activeFlag);
}

}  // namespace

void DumpGame(const CGame& game, const Result& run, DumpWriter& out) {
    DumpRun(run, out);
    DumpSystem(*game.system, out);
    DumpParty(*game.party, out);
    DumpEvents(*game.eventList, out);
}

}  // namespace qrun
