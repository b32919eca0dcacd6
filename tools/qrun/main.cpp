// qrun: plays the game headless from a key script (see qrun --help).
#include <cstdio>

#include "command_line.h"
#include "platform/kit_internal.h"
#include "qrun/qrun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    qrun::Options options;
    std::string error;
    bool help = false;
    // A bad command line is refused with the usage text, while --help prints that text to stdout
    // and exits with 0.
    if (!qrun::ParseArgs(args, &options, &error, &help)) return tools::Refuse("qrun", error, qrun::Usage());
    if (help) {
        std::fputs(qrun::Usage(), stdout);
        return 0;
    }
    qrun::KeyScript keys;
    // A key script error exits with 2, and a failed run exits with 1.
    if (!options.keysFile.empty() && !qrun::LoadKeyScript(options.keysFile, &keys, &error)) {
        std::fprintf(stderr, "qrun: %s\n", error.c_str());
        return 2;
    }
    // Without --keys, the frame count must be given, because the default count is the script's
    // length.
    if (options.frames < 0 && options.keysFile.empty())
        return tools::Refuse("qrun", "give --frames or --keys", qrun::Usage());
    kit::KeepMemoryWarm(kit::kWarmBytes);  // as the game does
    qrun::Result result;
    if (!qrun::Run(options, keys, &result, &error)) {
        std::fprintf(stderr, "qrun: %s\n", error.c_str());
        return 1;
    }
    // A shot beyond the last frame that ran only draws a warning, and the exit status stays 0.
    for (const qrun::Shot& shot : options.shots)
        if (shot.frame > result.frames)
            std::fprintf(stderr, "qrun: frame %d was never reached (%d frames ran); %s not written\n",
                         shot.frame, result.frames, shot.path.c_str());
    if (!options.profileFile.empty()) std::fputs(qrun::ProfileSummary(result.profile).c_str(), stdout);
    if (result.staleDraws > 0)
        std::fprintf(stderr, "qrun: screenshots show %ld pictures captured in unpainted frames (stale)\n",
                     result.staleDraws);
    // The rate is guarded against a zero duration, in which case it prints 0.
    if (options.timing)
        std::printf("%d frames in %.3f s: %.1f frames per second\n", result.frames, result.seconds,
                    result.seconds > 0 ? result.frames / result.seconds : 0.0);
    return 0;
}
