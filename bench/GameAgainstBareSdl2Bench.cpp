// The game against the floor: a bare SDL2 program of its own
// (bench/bare/BareSdl2Window.cpp) drawing the same kind of picture, both run
// here as separate processes, one after the other, in the same run, under
// the same drivers: SDL's dummy video driver with the software renderer,
// the dummy sound driver, both paced at 60 frames a second. Each figure is
// the best of three runs.
//
// - Start: the wall time from starting the process to its exit after its
//   first frame. For the game a first launch (empty data and cache folders)
//   and a later launch (the folders a first launch of KeepingFrames left,
//   its player past the first play: see PastFirstPlay).
// - Drawing: CPU time a frame over 600 frames (the run of 601 frames less
//   the run of 1).
// - Memory: the peak resident size over 601 frames (a later launch for
//   the game, and a first launch in BM_GameFirstLaunchPeakMemory).
//
// Targets: start within 2x the floor (first and later launches each), peak
// memory within 2x, drawing within 1.25x. BM_GameFirstLaunchOnOneCore is the
// first launch pinned to one core: its first frame within a second.
#include "TemporaryFolder.h"
#include "core/MainFields.h"
#include "engine/DataFolders.h"
#include "engine/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Runs = 3;
constexpr int LongFrames = 601;
// A first launch paints its art after its first frame and keeps it once all
// is painted; one that quits sooner keeps nothing. The later launches follow
// one that ran this long (five seconds), as a player's first session does.
constexpr int KeepingFrames = 300;

struct RunFigures {
    double WallSeconds = 0.0;
    double CpuSeconds = 0.0;
    double PeakMegabytes = 0.0;
};

struct Best {
    double WallSeconds = std::numeric_limits<double>::max();
    double CpuSeconds = std::numeric_limits<double>::max();
    double PeakMegabytes = std::numeric_limits<double>::max();

    void Add(const RunFigures& run) {
        WallSeconds = std::min(WallSeconds, run.WallSeconds);
        CpuSeconds = std::min(CpuSeconds, run.CpuSeconds);
        PeakMegabytes = std::min(PeakMegabytes, run.PeakMegabytes);
    }
};

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs `arguments` to its end with the drivers set; nothing when it could not
// run or did not exit 0. `core` pins it to that one core.
std::optional<RunFigures> Run(const std::vector<std::string>& arguments, std::optional<int> core = {}) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (core) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(*core, &one);
            sched_setaffinity(0, sizeof one, &one);
        }
        // Its own output stays out of the benchmark's table.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execve(argv[0], argv.data(), environ);
        _exit(127);
    }
    if (child < 0) {
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const auto end = std::chrono::steady_clock::now();
    RunFigures figures;
    figures.WallSeconds = std::chrono::duration<double>(end - start).count();
    figures.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    figures.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return figures;
}

// A first launch opens on the first-play tutorial (the map and the
// secretary), which draws more than the board and stays until the player has
// played through it; the game measured against the floor is the one a
// returning player sees, drawing its board and HUD. So the later launches'
// store says the first play is over, written through the game's own store
// as the end of the tutorial leaves it, rather than by hand.
bool PastFirstPlay(benchmark::State& state, const std::string& dataDir) {
    const Engine::DataFolders folders = Engine::DataFolders::FromEnvironment(dataDir);
    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(folders.PreferencesFile());
    if (!opened.Ok() || !opened.MovedAside.empty()) {
        state.SkipWithError("the first launch left no store to read");
        return false;
    }
    for (const char* key : {Game::MainFields::TutorialPassedField, Game::MainFields::TutorialFirstMergeDoneField,
                            Game::MainFields::TutorialMapIntroducePassedField}) {
        opened.Store->SetInt(key, 1);
    }
    if (!opened.Store->Flush()) {
        state.SkipWithError("could not save the first play's end");
        return false;
    }
    return true;
}

std::vector<std::string> Bare(int frames) {
    return {QUAYVALE_BARE_SDL2, std::to_string(frames)};
}

std::vector<std::string> Game(const std::string& dataDir, int frames) {
    return {QUAYVALE_GAME, "--data-dir", dataDir, "--frames", std::to_string(frames)};
}

// Best of the runs `make` gives for run i; false (the benchmark skipped) if any failed.
template <typename Make> bool BestOf(benchmark::State& state, Best& best, Make make) {
    for (int i = 0; i < Runs; ++i) {
        const std::optional<RunFigures> run = make(i);
        if (!run) {
            state.SkipWithError("a measured program did not run to its end");
            return false;
        }
        best.Add(*run);
    }
    return true;
}

void BM_GameAgainstBareSdl2(benchmark::State& state) {
    for (auto _ : state) {
        const Bench::TemporaryFolder folder("quayvale-floor");
        const std::string later = folder.Path() + "/later";
        Best bareStart, bareLong, firstStart, laterStart, gameLong;
        const bool measured =
            BestOf(state, bareStart, [](int) { return Run(Bare(1)); }) &&
            BestOf(state, bareLong, [](int) { return Run(Bare(LongFrames)); }) &&
            BestOf(state, firstStart,
                   [&](int i) { return Run(Game(folder.Path() + "/first" + std::to_string(i), 1)); }) &&
            Run(Game(later, KeepingFrames)).has_value() && PastFirstPlay(state, later) &&
            BestOf(state, laterStart, [&](int) { return Run(Game(later, 1)); }) &&
            BestOf(state, gameLong, [&](int) { return Run(Game(later, LongFrames)); });
        if (!measured) {
            break;
        }
        const double bareFrame = (bareLong.CpuSeconds - bareStart.CpuSeconds) / (LongFrames - 1) * 1000.0;
        const double gameFrame = (gameLong.CpuSeconds - laterStart.CpuSeconds) / (LongFrames - 1) * 1000.0;
        state.counters["BareStartMs"] = bareStart.WallSeconds * 1000.0;
        state.counters["FirstStartMs"] = firstStart.WallSeconds * 1000.0;
        state.counters["LaterStartMs"] = laterStart.WallSeconds * 1000.0;
        state.counters["FirstStartRatio"] = firstStart.WallSeconds / bareStart.WallSeconds;
        state.counters["LaterStartRatio"] = laterStart.WallSeconds / bareStart.WallSeconds;
        state.counters["BarePeakMB"] = bareLong.PeakMegabytes;
        state.counters["GamePeakMB"] = gameLong.PeakMegabytes;
        state.counters["PeakRatio"] = gameLong.PeakMegabytes / bareLong.PeakMegabytes;
        state.counters["BareFrameCpuMs"] = bareFrame;
        state.counters["GameFrameCpuMs"] = gameFrame;
        state.counters["FrameRatio"] = gameFrame / bareFrame;
    }
}
BENCHMARK(BM_GameAgainstBareSdl2)->Unit(benchmark::kSecond)->Iterations(1);

// The peak of a first launch, which paints the art, over its first 601 frames.
void BM_GameFirstLaunchPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        const Bench::TemporaryFolder folder("quayvale-first-peak");
        Best bare, game;
        if (!BestOf(state, bare, [](int) { return Run(Bare(LongFrames)); }) ||
            !BestOf(state, game, [&](int i) {
                return Run(Game(folder.Path() + "/first" + std::to_string(i), LongFrames));
            })) {
            break;
        }
        state.counters["BarePeakMB"] = bare.PeakMegabytes;
        state.counters["GamePeakMB"] = game.PeakMegabytes;
        state.counters["PeakRatio"] = game.PeakMegabytes / bare.PeakMegabytes;
    }
}
BENCHMARK(BM_GameFirstLaunchPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

// A first launch on one core, as `taskset -c` would run it: the core the
// benchmark itself runs on.
void BM_GameFirstLaunchOnOneCore(benchmark::State& state) {
    for (auto _ : state) {
        const Bench::TemporaryFolder folder("quayvale-one-core");
        const int core = sched_getcpu();
        Best bare, game;
        if (!BestOf(state, bare, [&](int) { return Run(Bare(1), core); }) || !BestOf(state, game, [&](int i) {
                return Run(Game(folder.Path() + "/first" + std::to_string(i), 1), core);
            })) {
            break;
        }
        state.counters["BareStartMs"] = bare.WallSeconds * 1000.0;
        state.counters["FirstStartMs"] = game.WallSeconds * 1000.0;
        state.counters["FirstStartRatio"] = game.WallSeconds / bare.WallSeconds;
    }
}
BENCHMARK(BM_GameFirstLaunchOnOneCore)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
