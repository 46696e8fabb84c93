#include "engine/backends/sdl2/MixerAudioDevice.h"

#include "engine/AudioClip.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Engine::AudioClip;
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

} // namespace
