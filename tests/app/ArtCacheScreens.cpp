// The board and HUD after start-up, in the window, launched the ways the art
// cache can find things, each compared pixel for pixel with the first
// launch, on an empty cache, which paints everything as the game did before
// it kept its art (and keeps what it paints):
//
//   kept      a later launch, taking the kept art;
//   damaged   every kept file with a byte changed in its middle;
//   changed   the art changed since: every kept file an intact set of
//             other pictures under the same name;
//   quit      an empty cache again, after a launch that quit at its first
//             frame, with its art only begun.
//
// (Files cut short, and a build with no cache at all, are in the unit
// tests of the cache, tests/assets/ArtCacheTest.cpp.)
//
//   art_cache_screens FOLDER
//
// Each launch plays the same 60 frames on a driven clock, so the pictures
// can only differ by what the art is. Writes FOLDER/<launch>.png; exits 0
// when every picture matches, else names the ones that do not.
#include "ScreenArt.h"
#include "app/GameScene.h"
#include "assets/ArtCache.h"
#include "assets/GeneratedAssets.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Resources.h"
#include "engine/backends/headless/DrivenClock.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "framework/Log.h"
#include "scene/SceneArt.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t StartTicks = 639'032'004'000'000'000;
constexpr std::int64_t FrameNs = 1'000'000'000 / 60;
constexpr int Frames = 60;

std::vector<std::filesystem::path> KeptFiles(const std::filesystem::path& cache) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(cache, missing)) {
        files.push_back(entry.path());
    }
    return files;
}

// One launch with its art cache in `cache` (none: painted, kept nowhere),
// its picture written to `shot`. A first launch paints after its first
// frame and keeps the set once all is painted: the launch waits for that,
// as a player's longer session would give it the time, unless it is one
// that `quits` after its first frame, stopping the painting.
bool Launch(const std::filesystem::path& cache, const std::string& shot, bool quits = false) {
    Engine::DrivenClock clock(StartTicks);
    Engine::Sdl2Backend::OpenResult opened =
        Engine::Sdl2Backend::Open(Engine::Sdl2Backend::Settings::DrivenBy(clock));
    if (!opened.Backend) {
        std::fprintf(stderr, "art_cache_screens: %s\n", opened.Error.c_str());
        return false;
    }
    Engine::Sdl2Backend& backend = *opened.Backend;
    Engine::MemoryPreferenceStore preferences;
    Engine::Resources resources(QUAYVALE_SOURCE_DIR "/resources");
    std::string error;
    bool written = false;
    {
        std::optional<App::GameScene> scene;
        scene.emplace(backend.GetRuntime(), preferences, resources,
                      App::ScenePlatform{backend.Audio(), cache});
        for (int frame = 0; frame < (quits ? 1 : Frames); ++frame) {
            backend.Step();
            clock.Advance(FrameNs);
        }
        if (!quits) {
            scene->Content().Art->AwaitPainting();
        }
        written = backend.WriteScreenshot(shot, error);
    }
    backend.Close();
    if (!written) {
        std::fprintf(stderr, "art_cache_screens: %s\n", error.c_str());
    }
    return written;
}

// Pixels that differ between two pictures of the same size; -1 when they do not read or differ in size.
long Differing(const std::string& a, const std::string& b) {
    std::string error;
    const std::unique_ptr<ScreenCheck::Picture> left = ScreenCheck::Picture::Load(a, error);
    const std::unique_ptr<ScreenCheck::Picture> right = ScreenCheck::Picture::Load(b, error);
    if (!left || !right || left->Width() != right->Width() || left->Height() != right->Height()) {
        return -1;
    }
    long differing = 0;
    for (int y = 0; y < left->Height(); ++y) {
        for (int x = 0; x < left->Width(); ++x) {
            const ScreenCheck::Rgb p = left->At(x, y);
            const ScreenCheck::Rgb q = right->At(x, y);
            differing += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
        }
    }
    return differing;
}

void Flip(const std::filesystem::path& file) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    const auto middle = static_cast<std::streamoff>(std::filesystem::file_size(file) / 2);
    stream.seekg(middle);
    const char byte = static_cast<char>(stream.get());
    stream.seekp(middle);
    stream.put(static_cast<char>(byte ^ 0x5a));
}

// The key of a kept file, from its name "art-<version>-<key>.pictures".
std::uint64_t KeyOf(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    return std::stoull(stem.substr(stem.rfind('-') + 1), nullptr, 16);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: art_cache_screens FOLDER\n");
        return 2;
    }
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Warning);
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path cache = folder / "cache";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::string painted = (folder / "empty.png").string();
    if (!Launch(cache, painted)) {
        return 1;
    }
    if (KeptFiles(cache).size() != 2) {
        std::fprintf(stderr,
                     "art_cache_screens: the first launch kept %zu files, not the pictures and the sounds\n",
                     KeptFiles(cache).size());
        return 1;
    }

    const Game::Assets::ArtCache kept(cache);
    const std::string oldName = "a picture the art no longer paints";
    const std::vector<std::uint8_t> oldPixels(4, 200);
    int failures = 0;
    struct Case {
        const char* Name;
        std::function<void()> Before;
    };
    const std::vector<Case> cases = {
        {"kept", [] {}},
        {"damaged",
         [&] {
             for (const std::filesystem::path& file : KeptFiles(cache)) {
                 Flip(file);
             }
         }},
        {"changed",
         [&] {
             for (const std::filesystem::path& file : KeptFiles(cache)) {
                 kept.Store(Game::Assets::GeneratedAssets::ArtVersion(), KeyOf(file),
                            {{oldName, 1, 1, oldPixels.data()}});
             }
         }},
        {"quit",
         [&] {
             std::filesystem::remove_all(cache, ignored);
             if (!Launch(cache, (folder / "quit-at-once.png").string(), true) || !KeptFiles(cache).empty()) {
                 std::fprintf(stderr,
                              "art_cache_screens: a launch that quit at once kept its art unfinished\n");
                 ++failures;
             }
         }},
    };
    for (const Case& c : cases) {
        c.Before();
        const std::string shot = (folder / (std::string(c.Name) + ".png")).string();
        if (!Launch(cache, shot)) {
            return 1;
        }
        const long differing = Differing(painted, shot);
        if (differing != 0) {
            std::fprintf(stderr,
                         "art_cache_screens: the %s launch differs from the first one in %ld pixels\n",
                         c.Name, differing);
            ++failures;
        }
        if (KeptFiles(cache).size() != 2) {
            std::fprintf(stderr,
                         "art_cache_screens: after the %s launch the cache holds %zu files, not the "
                         "pictures and the sounds\n",
                         c.Name, KeptFiles(cache).size());
            ++failures;
        }
    }
    std::printf("art_cache_screens: %zu launches, %d differ\n", cases.size(), failures);
    return failures == 0 ? 0 : 1;
}
