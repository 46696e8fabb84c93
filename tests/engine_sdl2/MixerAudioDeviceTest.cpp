#include "engine/backends/sdl2/MixerAudioDevice.h"

#include "engine/AudioClip.h"
#include "engine/IPlayedForm.h"
#include "engine/MappedFile.h"
#include "engine/TempFolder.h"
#include "framework/Log.h"
#include "support/LogCapture.h"
#include "support/ResidentPages.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <span>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Engine::AudioClip;
using Engine::AudioFormat;
using Engine::MixerAudioDevice;

std::shared_ptr<const AudioClip> Tone(float seconds, int rate = 22050, int channels = 1) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)) *
                               static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
    }
    return std::make_shared<AudioClip>("Tone", std::move(samples), rate, channels);
}

// SDL's dummy audio driver mixes in real time with no sound card, so voices
// start, end and stop as they would on a real one.
class MixerAudioDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    static void TearDownTestSuite() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(MixerAudioDeviceTest, VoicesPlayUntilStoppedOrDoneAndLoopsKeepGoing) {
    MixerAudioDevice device;
    ASSERT_TRUE(device.IsOpen());

    // The short one-shot starts last and is looked at first, so a slow
    // conversion of the others cannot let it end unseen.
    const MixerAudioDevice::Voice held = device.Start(Tone(5.0f), 1.0f, false);
    const MixerAudioDevice::Voice loop = device.Start(Tone(0.05f, 44100, 2), 0.5f, true);
    const MixerAudioDevice::Voice shot = device.Start(Tone(0.3f), 1.0f, false);
    ASSERT_NE(loop, 0u);
    ASSERT_NE(shot, 0u);
    ASSERT_NE(held, 0u);
    EXPECT_NE(loop, shot);
    EXPECT_TRUE(device.IsPlaying(shot));

    device.Stop(held);
    EXPECT_FALSE(device.IsPlaying(held));
    device.SetVolume(loop, 0.2f);

    // The one-shot ends by itself; the loop, many times its length later,
    // still sounds.
    for (int i = 0; i < 500 && device.IsPlaying(shot); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(device.IsPlaying(shot));
    EXPECT_TRUE(device.IsPlaying(loop));

    // An ended voice's channel goes to a new one without waking the old.
    const MixerAudioDevice::Voice next = device.Start(Tone(5.0f), 1.0f, false);
    EXPECT_TRUE(device.IsPlaying(next));
    EXPECT_FALSE(device.IsPlaying(shot));
    device.Stop(shot);
    EXPECT_TRUE(device.IsPlaying(next));
}

TEST_F(MixerAudioDeviceTest, WhatCannotPlayIsSilentRatherThanAnError) {
    MixerAudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    // A clip with only a length (as the headless game uses) has nothing to mix.
    EXPECT_EQ(device.Start(std::make_shared<AudioClip>("Length only", 1.0f), 1.0f, false), 0u);
    EXPECT_EQ(device.Start(nullptr, 1.0f, false), 0u);
    EXPECT_FALSE(device.IsPlaying(0));
    EXPECT_FALSE(device.IsPlaying(12345));
    device.Stop(12345);
    device.SetVolume(12345, 1.0f);

    // More sounds at once than there are channels: the extra ones are
    // skipped, not queued or failed.
    const auto clip = Tone(5.0f);
    int started = 0;
    for (int i = 0; i < MixerAudioDevice::ChannelCount + 8; ++i) {
        started += device.Start(clip, 1.0f, false) != 0 ? 1 : 0;
    }
    EXPECT_EQ(started, MixerAudioDevice::ChannelCount - 1) << "one channel is kept for music";
    EXPECT_NE(device.Start(clip, 1.0f, true), 0u) << "the music still finds its channel";
}

TEST(MixerAudioDeviceClosedTest, WithNoAudioDriverTheGamePlaysOnInSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MixerAudioDevice device;
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.Start(Tone(0.1f), 1.0f, false), 0u);
    EXPECT_FALSE(device.IsPlaying(1));
}

// `bytes` copied into pages nobody may write, as a file mapped read-only is.
Engine::PixelBuffer ReadOnly(const std::vector<std::uint8_t>& bytes) {
    const std::size_t size = bytes.size();
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(pages, MAP_FAILED);
    std::memcpy(pages, bytes.data(), size);
    mprotect(pages, size, PROT_READ);
    const std::shared_ptr<void> owner(pages, [size](void* at) { munmap(at, size); });
    return Engine::PixelBuffer(owner, static_cast<const std::uint8_t*>(pages), size);
}

std::vector<std::int16_t> Int16s(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::int16_t> values(bytes.size() / sizeof(std::int16_t));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(std::int16_t));
    return values;
}

// Floats made into the output's own form are what it plays of them, and a
// clip in that form plays from its bytes where they lie: no copy, no write.
TEST_F(MixerAudioDeviceTest, AClipInTheOutputsFormPlaysWhereItLies) {
    MixerAudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    const std::shared_ptr<const Engine::IPlayedForm> form = device.PlayedForm();
    ASSERT_NE(form, nullptr);
    const AudioFormat output{48000, 2, AudioFormat::Sample::Signed16};
    EXPECT_EQ(form->Format(), output);

    // A tenth of a second at half scale, mono at the output's rate: every
    // sample on both channels, in 16 bits.
    const std::vector<float> floats(4800, 0.5f);
    const std::optional<std::vector<std::uint8_t>> bytes =
        form->FromFloats(floats, {48000, 1, AudioFormat::Sample::Float32});
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), floats.size() * output.BytesPerFrame());
    for (const std::int16_t value : Int16s(*bytes)) {
        ASSERT_NEAR(value, 16384, 1);
    }

    const Engine::PixelBuffer pages = ReadOnly(*bytes);
    const auto clip = std::make_shared<const AudioClip>("Kept", pages, form->Format());
    EXPECT_FLOAT_EQ(clip->Duration(), 0.1f);
    const MixerAudioDevice::Voice voice = device.Start(clip, 0.5f, true);
    ASSERT_NE(voice, 0u);
    const Mix_Chunk* chunk = Mix_GetChunk(MixerAudioDevice::MusicChannel);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->abuf, pages.data()) << "played where it lies, not copied";
    EXPECT_EQ(chunk->alen, pages.size());
    // Looped over a few times by the mixer's thread, from pages it cannot write.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Stop(voice);
}

// A sound made ahead in the output's form is, byte for byte, what the
// output makes of the same floats when it converts them as they first play,
// so a player hears the same sound either way.
TEST_F(MixerAudioDeviceTest, ASoundMadeAheadIsWhatTheOutputMakesOfItsFloats) {
    MixerAudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    const std::shared_ptr<const AudioClip> floats = Tone(1.5f, 44100, 1);
    ASSERT_NE(device.Start(floats, 1.0f, true), 0u);
    const Mix_Chunk* played = Mix_GetChunk(MixerAudioDevice::MusicChannel);
    ASSERT_NE(played, nullptr);

    const std::optional<std::vector<std::uint8_t>> ahead =
        device.PlayedForm()->FromFloats(floats->Samples(), floats->Format());
    ASSERT_TRUE(ahead.has_value());
    ASSERT_EQ(ahead->size(), played->alen);
    EXPECT_TRUE(std::equal(ahead->begin(), ahead->end(), played->abuf));

    // Handed over in pieces, for a file to take as they come: the same bytes,
    // and a piece refused ends the conversion there.
    std::vector<std::uint8_t> pieces;
    int count = 0;
    EXPECT_TRUE(device.PlayedForm()->FromFloatsInPieces(
        floats->Samples(), floats->Format(), [&](std::span<const std::uint8_t> piece) {
            pieces.insert(pieces.end(), piece.begin(), piece.end());
            ++count;
            return true;
        }));
    EXPECT_GT(count, 1);
    EXPECT_EQ(pieces, *ahead);
    int offered = 0;
    EXPECT_FALSE(device.PlayedForm()->FromFloatsInPieces(floats->Samples(), floats->Format(),
                                                         [&](std::span<const std::uint8_t>) {
                                                             ++offered;
                                                             return false;
                                                         }));
    EXPECT_EQ(offered, 1);
}

// An output whose frames the kept sounds cannot take as they are (16-bit
// mono: two bytes a frame) gets floats at its rate, each converted once as
// it first plays, and says so.
TEST_F(MixerAudioDeviceTest, AnOutputOfAnotherFormConvertsEachKeptClipOnce) {
    const Testing::LogCapture log;
    MixerAudioDevice device(1);
    ASSERT_TRUE(device.IsOpen());
    const std::shared_ptr<const Engine::IPlayedForm> form = device.PlayedForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Format(), (AudioFormat{48000, 1, AudioFormat::Sample::Float32}));
    EXPECT_TRUE(log.Contains("converted once"));

    const std::vector<float> floats(4800, 0.25f);
    const std::optional<std::vector<std::uint8_t>> bytes =
        form->FromFloats(floats, {44100, 1, AudioFormat::Sample::Float32});
    ASSERT_TRUE(bytes.has_value());
    const auto clip = std::make_shared<const AudioClip>("Kept", Engine::PixelBuffer(*bytes), form->Format());
    const MixerAudioDevice::Voice voice = device.Start(clip, 1.0f, true);
    ASSERT_NE(voice, 0u);
    const Mix_Chunk* chunk = Mix_GetChunk(MixerAudioDevice::MusicChannel);
    ASSERT_NE(chunk, nullptr);
    EXPECT_NE(chunk->abuf, clip->Bytes().data());
    EXPECT_EQ(chunk->alen, clip->Bytes().size() / 2) << "the same frames in 16 bits";
    // Played again, the conversion is the one already made.
    device.Stop(voice);
    ASSERT_NE(device.Start(clip, 1.0f, true), 0u);
    EXPECT_EQ(Mix_GetChunk(MixerAudioDevice::MusicChannel), chunk);
}

// Everything the output mixed, as it leaves for the sound card.
struct Heard {
    std::mutex Lock;
    std::vector<std::uint8_t> Bytes;

    static void Record(void* heard, Uint8* stream, int length) {
        auto& self = *static_cast<Heard*>(heard);
        const std::lock_guard<std::mutex> lock(self.Lock);
        self.Bytes.insert(self.Bytes.end(), stream, stream + length);
    }
    // Bytes heard since the first that is not silent.
    std::size_t SinceSound() {
        const std::lock_guard<std::mutex> lock(Lock);
        const auto sound = std::find_if(Bytes.begin(), Bytes.end(), [](std::uint8_t b) { return b != 0; });
        return static_cast<std::size_t>(Bytes.end() - sound) / 2 * 2;
    }
};

// A clip that lies in a file, as the kept sounds do, loops for longer than
// it lasts: the output hears exactly its bytes, pass after pass across the
// loop, while the pages behind where the mixer reads leave memory; stopped,
// none of its own stay.
TEST_F(MixerAudioDeviceTest, AClipInAFileLetsThePagesItHasPlayedGo) {
    MixerAudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    const AudioFormat output = device.PlayedForm()->Format();
    ASSERT_EQ(output, (AudioFormat{48000, 2, AudioFormat::Sample::Signed16}));
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

    // A second and a half, no sample silent, so where it begins shows; in a
    // file between two neighbours, off the pages' edges.
    const std::size_t samples = 72000 * 2;
    std::vector<std::int16_t> pattern(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        pattern[i] = static_cast<std::int16_t>(1 + i % 20000);
    }
    const std::size_t size = samples * sizeof(std::int16_t);
    const Testing::TempFolder folder;
    {
        std::ofstream out(folder.File("sounds"), std::ios::binary);
        const std::vector<char> neighbour(100, 7);
        out.write(neighbour.data(), 100);
        out.write(reinterpret_cast<const char*>(pattern.data()), static_cast<std::streamsize>(size));
        out.write(neighbour.data(), 100);
    }
    const std::shared_ptr<const Engine::MappedFile> file = Engine::MappedFile::Open(folder.File("sounds"));
    ASSERT_NE(file, nullptr);
    const std::uint8_t* bytes = file->Data() + 100;
    const auto clip =
        std::make_shared<const AudioClip>("Kept", AudioClip::PlayedBytes{{file, bytes, size}, file}, output);
    // Resident pages wholly the clip's among its first `count` bytes.
    const auto residentIn = [&](std::size_t count) {
        const auto at = reinterpret_cast<std::uintptr_t>(bytes);
        const std::uintptr_t first = (at + page - 1) / page * page;
        const std::uintptr_t last = (at + std::min(count, size)) / page * page;
        return last > first ? Testing::ResidentPages(reinterpret_cast<const void*>(first), last - first) : 0L;
    };
    const auto awaitHeard = [](Heard& heard, std::size_t count) {
        for (int i = 0; i < 500 && heard.SinceSound() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return heard.SinceSound();
    };

    Heard heard;
    Mix_SetPostMix(Heard::Record, &heard);
    const MixerAudioDevice::Voice voice = device.Start(clip, 1.0f, true);
    ASSERT_NE(voice, 0u);
    // Most of the way round: what was played, up to the last two lets-go
    // behind where it is, has left (the pages ahead are the kernel's to map).
    const std::size_t played = awaitHeard(heard, size * 4 / 5);
    const std::size_t behind = played - std::min(played, 2 * MixerAudioDevice::LetGoBytes + page);
    const long left = residentIn(behind);
    // Once round and a fifth of the way again.
    awaitHeard(heard, size * 6 / 5);
    device.Stop(voice);
    Mix_SetPostMix(nullptr, nullptr);

    EXPECT_GT(behind, size / 4);
    EXPECT_EQ(left, 0) << "of the " << behind / page << " pages played";
    EXPECT_EQ(residentIn(size), 0) << "stopped";
    const std::vector<std::int16_t> out = Int16s(heard.Bytes);
    const auto begin = std::find_if(out.begin(), out.end(), [](std::int16_t v) { return v != 0; });
    ASSERT_GE(out.end() - begin, static_cast<std::ptrdiff_t>(samples * 6 / 5));
    for (std::size_t i = 0; i < samples * 6 / 5; ++i) {
        ASSERT_EQ(begin[static_cast<std::ptrdiff_t>(i)], pattern[i % samples]) << "sample " << i;
    }
}

} // namespace
