// The synthesised sounds: short and soft, clean at both ends, each its own
// shape; the music loops without a seam.
#include "assets/SoundArt.h"

#include "assets/MusicArt.h"
#include "assets/Synth.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Game::Assets;

// Every row of the game's sound table.
const std::vector<std::string> SoundNames = {"HouseDeleted",
                                             "CoinsReceived",
                                             "BusCoinsReceived",
                                             "BoxOpened",
                                             "OnAchieve",
                                             "ButtonClick",
                                             "Merge",
                                             "Purchase",
                                             "BoxDropped",
                                             "AwayWeGo60",
                                             "Typing",
                                             "Boat1",
                                             "Boat2",
                                             "Boat3",
                                             "ShipUnload",
                                             "ShipMoving",
                                             "XStart",
                                             "VIPTouristsPopup",
                                             "OnLevelUp",
                                             "CityCompleted",
                                             "LevelUpConfeti",
                                             "CityCompletedFireworks"};

float Seconds(const std::vector<float>& samples) {
    // Every sample counts as one moment in time, which holds because the sounds have a single
    // channel.
    return static_cast<float>(samples.size()) / Synth::SampleRate;
}

// The largest absolute value in the half-open range from `from` to `to`. The end is cut to the
// number of samples, so the default means to the end, and an empty range gives 0.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
    }
    return peak;
}

// Sign changes per second: a rough pitch for comparing two sounds.
float Crossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < std::min(to, samples.size()); ++i) {
        // Zero counts as positive, so a wave that touches zero and goes back up adds nothing. A
        // plain tone changes sign twice a cycle, so 440 Hz gives about 880.
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++count;
        }
    }
    // The count is divided by the length asked for, not by what was really scanned, so the range
    // has to lie inside the samples and must not be empty.
    return static_cast<float>(count) * Synth::SampleRate / static_cast<float>(to - from);
}

TEST(SoundArtTest, EverySoundIsShortSoftAndCleanAtBothEnds) {
    for (const std::string& name : SoundNames) {
        ASSERT_TRUE(SoundArt::IsKnown(name)) << name;
        const std::vector<float> samples = SoundArt::Make(name);
        ASSERT_FALSE(samples.empty()) << name;
        // This has to be checked apart from the peak: std::max keeps the old value when compared
        // with a NaN, so Peak would pass over it unnoticed.
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }))
            << name;
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LE(peak, 0.65f) << name;
        // Music must be sorted out before the jingles, because IsJingle is true for it as well and
        // its length would break the two-second limit. It also has no fade at the end, since it
        // loops.
        if (SoundArt::IsMusic(name)) {
            continue;
        }
        if (SoundArt::IsJingle(name)) {
            EXPECT_LE(Seconds(samples), 2.0f) << name;
        } else {
            EXPECT_LE(Seconds(samples), SoundArt::ShortLimit) << name;
        }
        // No click as it ends: the last few milliseconds fade out.
        EXPECT_LT(std::fabs(samples.back()), 0.01f) << name;
        // The last 44 samples must stay under a fifth of the sound's own peak, so quiet sounds
        // have to fade as much as loud ones. The subtraction is unsigned and needs a sound of at
        // least 44 samples.
        EXPECT_LT(Peak(samples, samples.size() - 44), peak * 0.2f) << name;
    }
}

TEST(SoundArtTest, OnlyTheJinglesAndTheMusicRunLong) {
    std::vector<std::string> longOnes;
    for (const std::string& name : SoundNames) {
        if (SoundArt::IsJingle(name)) {
            longOnes.push_back(name);
        }
    }
    // The expected names stand in the order of SoundNames, so reordering that table means
    // reordering this list.
    EXPECT_EQ(longOnes, (std::vector<std::string>{"AwayWeGo60", "XStart", "OnLevelUp", "CityCompleted",
                                                  "CityCompletedFireworks"}));
}

TEST(SoundArtTest, TheHornsGoFromHighToLowAsShipsGrow) {
    const std::vector<float> small = SoundArt::Make("Boat1");
    const std::vector<float> air = SoundArt::Make("Boat2");
    const std::vector<float> fog = SoundArt::Make("Boat3");
    // The window starts 2000 samples in, past the onset, and is the same for all three horns so
    // that their rates compare.
    const auto pitch = [](const std::vector<float>& s) { return Crossings(s, 2000, 8000); };
    EXPECT_GT(pitch(small), pitch(fog) * 1.5f);
    EXPECT_GT(pitch(air), pitch(fog) * 1.5f);
}

TEST(SoundArtTest, TheMergeChimeRises) {
    const std::vector<float> chime = SoundArt::Make("Merge");
    // The second note comes in at 0.12 s, a fourth above the first.
    const std::size_t second = static_cast<std::size_t>(0.14f * Synth::SampleRate);
    // Both windows are 4000 samples long. A fourth is a ratio of about 1.33; asking for only 1.15
    // leaves room for the first note still sounding under the second.
    EXPECT_GT(Crossings(chime, second, second + 4000), Crossings(chime, 200, 4200) * 1.15f);
}

TEST(SoundArtTest, TheMusicLoopsWithoutASeam) {
    const std::vector<float> music = SoundArt::Make("AwayWeGo60");
    // The length may be off by one sample, which is what rounding the seconds to whole samples can
    // cost.
    EXPECT_NEAR(Seconds(music), MusicArt::Seconds, 1.0f / Synth::SampleRate);
    EXPECT_GE(MusicArt::Seconds, 8.0f);
    EXPECT_LE(MusicArt::Seconds, 16.0f);
    // Music is held to a lower peak than the 0.65 allowed for sounds in general.
    EXPECT_LE(Peak(music), 0.5f);
    // Playing it again from the start must be no bigger a step than the
    // music takes anywhere else.
    std::vector<float> steps;
    for (std::size_t i = 1; i < music.size(); ++i) {
        steps.push_back(std::fabs(music[i] - music[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    // The 99th percentile of the sorted steps: with 1000 of them it is entry 990. Leaving out the
    // largest hundredth keeps a few sharp attacks from hiding a jump at the seam.
    const float typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(music.front() - music.back()), typical);
    // The start is not silent: what rings past the end is folded back in.
    EXPECT_GT(Peak(music, 0, 400), 0.01f);
}

TEST(SoundArtTest, AnUnknownNameGetsASoftBlipAndALogLine) {
    // The capture has to exist before Make is called, or the line it logs would be missed.
    Testing::LogCapture log;
    EXPECT_FALSE(SoundArt::IsKnown("Kazoo"));
    const std::vector<float> blip = SoundArt::Make("Kazoo");
    EXPECT_FALSE(blip.empty());
    EXPECT_LE(Seconds(blip), SoundArt::ShortLimit);
    EXPECT_TRUE(log.Contains("[SoundArt] no sound made for 'Kazoo'"));
}

TEST(SynthTest, ALoopingBufferFoldsItsTailIntoItsStart) {
    Synth once(0.1f);
    Synth loop(0.1f, true);
    // The tone begins near the end of a 0.1-second buffer and lasts beyond it, so there is a tail
    // either to drop or to fold back.
    const Synth::Tone late{0.08f, 0.05f, 440.0f, 440.0f, 0.5f, Synth::Timbre::Sine, {0.001f, 0.1f, 0.1f}};
    once.Add(late);
    loop.Add(late);
    EXPECT_FLOAT_EQ(Peak(once.Samples(), 0, 800), 0.0f);
    EXPECT_GT(Peak(loop.Samples(), 0, 800), 0.3f);
    // Folding adds the tail onto samples already there, so looping does not make the buffer
    // longer.
    EXPECT_EQ(once.Samples().size(), loop.Samples().size());
}

} // namespace
