// A first launch paints its art in the background, but not beside its
// first frame: the painters begin in the frame after it, and not while the
// game is paused (leaving is a pause), so a launch that quits at once has
// nothing to interrupt. Whatever that frame draws is painted where it is
// drawn; once begun, the whole set is painted and kept.
#include "scene/SceneArt.h"

#include "assets/ArtCache.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"
#include "scene/SceneContent.h"
#include "support/SourceResources.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The process's threads: the painters are the only ones the scene starts.
long Threads() {
    long count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

long FilesIn(const std::filesystem::path& folder) {
    std::error_code missing;
    long count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        ++count;
    }
    return count;
}

TEST(SceneArtTest, ThePaintersBeginAfterTheFirstFrameAndNotWhilePaused) {
    const Testing::TempFolder folder;
    Engine::HeadlessBackend backend{576, 1024};
    Engine::Resources resources{Testing::SourceResources::Root() + "/resources"};
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    const long before = Threads();
    const Game::Scenes::SceneContent content = Game::Scenes::SceneContent::Build(
        backend.GetRuntime(), resources, Game::Assets::ArtCache(folder.Path()));
    backend.Step();
    EXPECT_EQ(Threads(), before) << "painting beside the first frame";
    backend.GetRuntime().NotifyPause(true);
    backend.Step();
    EXPECT_EQ(Threads(), before) << "painting while paused";
    EXPECT_EQ(FilesIn(folder.Path()), 0);
    backend.GetRuntime().NotifyPause(false);
    backend.Step();
    EXPECT_GT(Threads(), before);
    content.Art->AwaitPainting();
    EXPECT_GT(FilesIn(folder.Path()), 0) << "the pictures kept";
}

} // namespace
