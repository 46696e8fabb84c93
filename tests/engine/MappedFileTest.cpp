#include "engine/MappedFile.h"

#include "engine/PixelBuffer.h"
#include "engine/TempFolder.h"
#include "support/ResidentPages.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

using Engine::MappedFile;
using Engine::PixelBuffer;

constexpr std::size_t Block = MappedFile::FaultAroundBlock;
constexpr std::size_t Blocks = 8;

std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 13 + i / 4096);
    }
    return bytes;
}

long PagesIn(std::size_t size) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return static_cast<long>((size + page - 1) / page);
}

// Every page of the range read, so it is in the game's memory.
void Touch(const std::uint8_t* data, std::size_t size) {
    volatile std::uint8_t sink = 0;
    for (std::size_t i = 0; i < size; i += 512) {
        sink = static_cast<std::uint8_t>(sink + data[i]);
    }
}

// A file's pages, opened to be read as a later launch's art is, or created
// and written as a first launch paints it.
struct Mapping {
    const char* Name;
    std::shared_ptr<const MappedFile> (*Map)(const std::string& file, const std::vector<std::uint8_t>& bytes);
};

const Mapping Mappings[] = {
    {"opened",
     [](const std::string& file, const std::vector<std::uint8_t>& bytes) {
         std::ofstream(file, std::ios::binary)
             .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
         return MappedFile::Open(file);
     }},
    {"created and written",
     [](const std::string& file, const std::vector<std::uint8_t>& bytes) {
         std::shared_ptr<MappedFile> made = MappedFile::Create(file, bytes.size());
         if (made != nullptr) {
             std::copy(bytes.begin(), bytes.end(), made->Writable());
         }
         return std::shared_ptr<const MappedFile>(made);
     }},
};

// Bytes handed out of a mapped file and copied where they are used leave
// memory, with the blocks round them the kernel mapped when they were read,
// and come back unchanged from the file when read again; the rest of the
// file stays as it is.
TEST(MappedFileTest, BytesLetGoLeaveMemoryBlockByBlockAndComeBackFromTheirFile) {
    const std::vector<std::uint8_t> bytes = Pattern(Blocks * Block);
    for (const Mapping& mapping : Mappings) {
        SCOPED_TRACE(mapping.Name);
        Testing::TempFolder folder;
        const std::shared_ptr<const MappedFile> file = mapping.Map(folder.File("art"), bytes);
        ASSERT_NE(file, nullptr);
        Touch(file->Data(), file->Size());
        ASSERT_EQ(Testing::ResidentPages(file->Data(), file->Size()), PagesIn(file->Size()));

        // The blocks are aligned in the address space, wherever the file lies.
        const auto base = reinterpret_cast<std::uintptr_t>(file->Data());
        const std::size_t firstBlock = (Block - base % Block) % Block;
        // From a quarter into one block to a quarter into the next.
        const std::size_t at = firstBlock + Block + Block / 4 + 100;
        const PixelBuffer picture(file, file->Data() + at, Block);
        picture.LetGo();

        const std::size_t blockEnd = firstBlock + 3 * Block;
        EXPECT_EQ(Testing::ResidentPages(file->Data() + firstBlock + Block, 2 * Block), 0);
        EXPECT_EQ(Testing::ResidentPages(file->Data(), firstBlock + Block), PagesIn(firstBlock + Block));
        EXPECT_EQ(Testing::ResidentPages(file->Data() + blockEnd, file->Size() - blockEnd),
                  PagesIn(file->Size() - blockEnd));
        EXPECT_TRUE(
            std::equal(picture.begin(), picture.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at)));
    }
}

// Pixels the game painted and holds in memory have no file to come back
// from: letting them go must leave them as they are, even when asked of a
// file they do not lie in.
TEST(MappedFileTest, BytesInMemoryAreNeverLetGo) {
    const std::vector<std::uint8_t> bytes = Pattern(4 * Block);
    const PixelBuffer painted{std::vector<std::uint8_t>(bytes)};
    Touch(painted.data(), painted.size());
    const long resident = Testing::ResidentPages(painted.data(), painted.size());
    painted.LetGo();
    EXPECT_EQ(Testing::ResidentPages(painted.data(), painted.size()), resident);
    EXPECT_TRUE(std::equal(painted.begin(), painted.end(), bytes.begin()));

    Testing::TempFolder folder;
    const std::shared_ptr<const MappedFile> file = Mappings[0].Map(folder.File("art"), bytes);
    ASSERT_NE(file, nullptr);
    file->LetGo(painted.data(), painted.size());
    EXPECT_TRUE(std::equal(painted.begin(), painted.end(), bytes.begin()));
}

} // namespace
