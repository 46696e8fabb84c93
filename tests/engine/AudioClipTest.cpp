// A clip whose bytes lie in a mapped file lets the pages it was told have
// been played go, and only pages that hold nothing but its own bytes: the
// file's neighbours at either end may be playing.
#include "engine/AudioClip.h"

#include "engine/MappedFile.h"
#include "engine/TempFolder.h"
#include "support/ResidentPages.h"

#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace {

using Engine::AudioClip;
using Engine::AudioFormat;

TEST(AudioClipTest, LetsGoOnlyWholePagesOfItsOwnInItsFile) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const Testing::TempFolder folder;
    const std::string path = folder.File("sounds");
    std::vector<char> contents(8 * page);
    std::iota(contents.begin(), contents.end(), 1);
    std::ofstream(path, std::ios::binary)
        .write(contents.data(), static_cast<std::streamsize>(contents.size()));
    const std::shared_ptr<const Engine::MappedFile> file = Engine::MappedFile::Open(path);
    ASSERT_NE(file, nullptr);
    // From the middle of the file's first page to the middle of its last.
    const std::size_t size = 7 * page;
    const AudioClip clip("Kept", AudioClip::PlayedBytes{{file, file->Data() + page / 2, size}, file},
                         AudioFormat{48000, 2, AudioFormat::Sample::Signed16});
    ASSERT_TRUE(clip.LiesInFile());

    struct Case {
        const char* What;
        std::size_t From;
        std::size_t To;
        long Resident;
    };
    const std::vector<Case> cases = {
        {"the whole clip: all but the pages it shares", 0, size, 2},
        {"two pages and a half: the page the end falls in stays", page, 3 * page, 6},
        {"nothing", page, page, 8},
    };
    for (const Case& c : cases) {
        long sum = std::accumulate(clip.Bytes().begin(), clip.Bytes().end(), 0L);
        ASSERT_EQ(Testing::ResidentPages(file->Data(), file->Size()), 8) << c.What;
        clip.LetGo(c.From, c.To);
        EXPECT_EQ(Testing::ResidentPages(file->Data(), file->Size()), c.Resident) << c.What;
        sum -= std::accumulate(clip.Bytes().begin(), clip.Bytes().end(), 0L);
        EXPECT_EQ(sum, 0) << c.What << ": read back from the file as they were";
    }
}

} // namespace
