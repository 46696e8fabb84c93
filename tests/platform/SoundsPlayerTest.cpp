/*
 * Runs the sound player against a headless engine and an audio device that records what was
 * started, so loading, muting, fading and music switching can be checked without real output. The
 * fixture registers clips under resource paths, hands the player a table of names and paths, and
 * moves time by hand, in seconds or in exact 60 Hz frames. Fades run as routines inside those
 * frames, so a fading volume moves as frames run and not at the call that began it. The checks
 * read the device's records, the channel volumes and the number of routines still running.
 */
#include "platform/sound/SoundsPlayer.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/headless/RecordingAudioDevice.h"
#include "framework/scene/RoutineManager.h"
#include "framework/scene/RuntimeBinding.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Engine::AudioClip;
using Engine::RecordingAudioDevice;
using Platform::SoundPlayer::Sound;
using Platform::SoundPlayer::SoundsPlayer;
using ::testing::FloatEq;
using ::testing::FloatNear;
using ::testing::SizeIs;

constexpr float Fps60 = 1.0f / 60.0f;

// The order of the members matters: the device takes the backend's clock, the binding takes the
// runtime and the resources, and the player takes the scene and the device. Members are destroyed
// in reverse, so the player goes before what it was built from.
class SoundsPlayerTest : public ::testing::Test {
protected:
    Engine::HeadlessBackend backend;
    std::shared_ptr<RecordingAudioDevice> device =
        std::make_shared<RecordingAudioDevice>(backend.GetRuntime().GetClock());
    Engine::Resources resources{"/nonexistent-resources"};
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    // Held by pointer so that a test can destroy the player while its routines are still under
    // way.
    std::unique_ptr<SoundsPlayer> owned = std::make_unique<SoundsPlayer>(backend.GetScene(), device);
    // Shorthand for the owned player. It dangles once owned is reset, so nothing may go through it
    // after that.
    SoundsPlayer& player = *owned;

    // Registers a clip for each path in the table except "Sounds/missing", which is what makes the
    // "Ghost" row fail to load.
    void SetUp() override {
        Clip("Sounds/merge", "Merge", 0.5f);
        Clip("Sounds/click", "ButtonClick", 0.2f);
        Clip("Sounds/theme", "AwayWeGo60", 8.0f);
        Clip("Sounds/calm", "Calm", 8.0f);
    }

    std::shared_ptr<const AudioClip> Clip(std::string path, std::string name, float seconds) {
        auto clip = std::make_shared<const AudioClip>(std::move(name), seconds);
        resources.Register<AudioClip>(std::move(path), clip);
        return clip;
    }
    // The last "Merge" row points at another clip: the first row must win.
    static std::vector<Sound> Table() {
        return {{"Merge", "Sounds/merge"}, {"ButtonClick", "Sounds/click"}, {"AwayWeGo60", "Sounds/theme"},
                {"Calm", "Sounds/calm"},   {"Ghost", "Sounds/missing"},     {"Merge", "Sounds/click"}};
    }
    // Starts running with both channels on, their start-up fades over.
    void Running() {
        player.Initialize(Table(), false, false);
        // The start-up fades take one second; the extra tenth lets both routines finish, so a test
        // begins at full volume with no routine running.
        backend.Advance(1.1);
    }
    float Volume(int channel) { return player.GetAudioSource(channel)->Volume(); }
    // Runs an exact number of frames, for checks that depend on which frame wrote the volume.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            backend.Step(Fps60);
        }
    }
    // Counts the routines of the whole runtime, not just one channel's, so a test that expects
    // zero needs every earlier fade to be over.
    std::size_t RunningRoutines() { return binding.GetRoutineManager().RunningCount(); }
};

TEST_F(SoundsPlayerTest, PlaysTheFirstRowOfAKnownNameOnceAndOverlapsSounds) {
    Running();
    Testing::LogCapture log;
    player.Play("Merge");
    player.Play("ButtonClick");
    player.Play("ButtonClick");
    // Differs from the table's "Merge" only in case, so it matches no row and starts nothing.
    player.Play("merge");
    player.Play("Nope");

    const std::vector<RecordingAudioDevice::Record>& records = device->Records();
    // Five calls leave three records: one "Merge" and two "ButtonClick". The misspelt and the
    // unlisted name add none.
    ASSERT_THAT(records, SizeIs(3));
    EXPECT_EQ(records[0].ClipName(), "Merge");
    EXPECT_FALSE(records[0].Loop);
    EXPECT_THAT(records[0].StartVolume, FloatEq(1.0f));
    EXPECT_EQ(records[1].ClipName(), "ButtonClick");
    EXPECT_THAT(device->Playing(), SizeIs(3)) << "a sound never cuts another";
    // Names are the data's exact spelling; a name outside the list is not an error.
    EXPECT_TRUE(log.Lines().empty());
    // Both channels are separate sources on one and the same game object.
    EXPECT_EQ(&player.GetAudioSource(SoundsPlayer::SoundChannel)->GetGameObject(),
              &player.GetAudioSource(SoundsPlayer::MusicChannel)->GetGameObject());
    EXPECT_EQ(player.GetAudioSource(0)->GetGameObject().Name(), "SoundsPlayer");
    EXPECT_EQ(player.GetAudioSource(2), nullptr);
}

TEST_F(SoundsPlayerTest, NothingPlaysBeforeInitializeNorWhileSoundsAreMuted) {
    player.Play("Merge");
    player.Initialize(Table(), true, false);
    player.Play("Merge");
    // Two seconds is longer than a start-up fade, so the silence that follows comes from the mute
    // and not from a fade still in progress.
    backend.Advance(2.0);
    player.Play("Merge");
    EXPECT_TRUE(device->Records().empty());

    player.SetIsMuteSounds(false);
    // The switch takes effect for new sounds at once: this one starts without any frame having run
    // since the unmute.
    player.Play("Merge");
    EXPECT_THAT(device->Records(), SizeIs(1));
}

TEST_F(SoundsPlayerTest, AClipIsLoadedOnFirstUseAndKept) {
    Running();
    player.Play("Merge");
    // A copy of the pointer, not a reference into the records, since the second sound adds to that
    // list.
    const std::shared_ptr<const AudioClip> first = device->Records().at(0).Clip;
    // A new asset under the same path must not be picked up: the row keeps its clip.
    Testing::LogCapture log;
    Clip("Sounds/merge", "MergeReloaded", 0.5f);
    player.Play("Merge");
    ASSERT_THAT(device->Records(), SizeIs(2));
    EXPECT_EQ(device->Records()[1].Clip, first);
}

TEST_F(SoundsPlayerTest, AMissingClipPlaysSilentAndIsLoggedOnce) {
    Running();
    Testing::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        player.Play("Ghost");
    }
    EXPECT_TRUE(device->Records().empty());
    // Three plays give one line from the player and one from the resources, so the failed lookup
    // is remembered and not tried again.
    EXPECT_EQ(log.Count("[SoundsPlayer] No clip at 'Sounds/missing' for 'Ghost'"), 1);
    EXPECT_EQ(log.Count("[Resources]"), 1) << "looked for once";
    player.Play("Merge");
    EXPECT_THAT(device->Records(), SizeIs(1));
}

TEST_F(SoundsPlayerTest, AMuteSwitchFadesItsChannelOverOneSecond) {
    struct Case {
        int Channel;
        bool Mute;
    };
    Running();
    for (const Case c : {Case{0, true}, Case{0, false}, Case{1, true}, Case{1, false}}) {
        SCOPED_TRACE(testing::Message() << "channel " << c.Channel << (c.Mute ? " mute" : " unmute"));
        // Puts the channel in the opposite state first and waits out that fade, so each case
        // starts from a known end: 1 before a mute, 0 before an unmute.
        player.SetIsMute(!c.Mute, c.Channel);
        backend.Advance(1.5);
        const float from = c.Mute ? 1.0f : 0.0f;
        const float to = 1.0f - from;

        player.SetIsMute(c.Mute, c.Channel);
        EXPECT_THAT(Volume(c.Channel), FloatEq(from)) << "until the first step";
        // Frame n writes the value at (n - 1) / 60 s.
        Frames(31);
        // Frame 31 writes the value at 30/60 s, which is halfway whichever way the fade runs.
        EXPECT_THAT(Volume(c.Channel), FloatNear(0.5f, 1e-4f));
        if (c.Channel == SoundsPlayer::MusicChannel) {
            EXPECT_THAT(player.MusicVolume(), FloatNear(0.5f, 1e-4f)) << "the music volume follows";
        }
        Frames(27);
        // 31 + 27 = 58 frames, so the last value written is the one at 57/60 s: 0.05 for a mute,
        // 0.95 for an unmute. This shows that the fade has not ended early.
        EXPECT_THAT(Volume(c.Channel), FloatNear(from + (to - from) * 57.0f / 60.0f, 1e-4f));
        // Frame 61 writes the value at 60/60 s; the 62nd leaves one frame to spare for the routine
        // to end.
        Frames(4);
        EXPECT_THAT(Volume(c.Channel), FloatEq(to));
        EXPECT_EQ(RunningRoutines(), 0u);
    }
}

TEST_F(SoundsPlayerTest, OneLongFrameEndsAMuteFadeOnTheTargetWithoutOvershoot) {
    Running();
    player.SetIsMuteMusic(true);
    backend.Step(5.0f);
    EXPECT_THAT(Volume(SoundsPlayer::MusicChannel), FloatEq(1.0f)) << "the first step writes the start";
    // Five seconds have now passed in a one-second fade. The volume must stop at 0 and not run on
    // to 1 - 5 = -4.
    backend.Step(5.0f);
    EXPECT_THAT(Volume(SoundsPlayer::MusicChannel), FloatEq(0.0f));
    EXPECT_THAT(player.MusicVolume(), FloatEq(0.0f));
    EXPECT_EQ(RunningRoutines(), 0u);
}

TEST_F(SoundsPlayerTest, TwoMuteSwitchesWithinASecondBothRunAndTheLaterTargetStays) {
    Running();
    player.SetIsMuteSounds(true);
    backend.Advance(0.5);
    player.SetIsMuteSounds(false);
    // The fades start at 0 s and 0.5 s. At 1.25 s the first is over and the second has a quarter
    // of a second left; at 1.75 s both are done.
    backend.Advance(0.75);
    EXPECT_EQ(RunningRoutines(), 1u) << "the first fade ended; the second still runs";
    backend.Advance(0.5);
    EXPECT_THAT(Volume(SoundsPlayer::SoundChannel), FloatEq(1.0f));
    EXPECT_FALSE(player.IsMuteSounds());
}

TEST_F(SoundsPlayerTest, InitializeAppliesTheSwitchesWhileConfiguringThenEndsConfiguring) {
    // A new player counts as configuring, with both channels muted, until Initialize has run.
    EXPECT_TRUE(player.IsConfiguring());
    EXPECT_TRUE(player.IsMuteSounds());
    EXPECT_TRUE(player.IsMuteMusic());

    EXPECT_EQ(&player.Initialize(Table(), false, true), &player);
    EXPECT_FALSE(player.IsConfiguring());
    EXPECT_FALSE(player.IsMuteSounds());
    EXPECT_TRUE(player.IsMuteMusic());
    // The music switch was set while configuring: no fade, just the volume.
    EXPECT_THAT(player.MusicVolume(), FloatEq(0.0f));
    EXPECT_EQ(RunningRoutines(), 1u) << "only the sound channel fades";

    // The list is in by now, and a sound played at once rises with the channel.
    player.Play("Merge");
    ASSERT_THAT(device->Records(), SizeIs(1));
    // No frame has run since Initialize, so the channel is still at the start of its fade.
    EXPECT_THAT(device->Records()[0].StartVolume, FloatEq(0.0f));
    // Frame 16 writes the value at 15/60 s, a quarter of the one-second fade, and the sound
    // already playing follows it.
    Frames(16);
    EXPECT_THAT(device->Records()[0].Volume, FloatNear(0.25f, 1e-4f));
    backend.Advance(1.0);
    EXPECT_THAT(Volume(SoundsPlayer::SoundChannel), FloatEq(1.0f));
    EXPECT_THAT(player.MusicVolume(), FloatEq(0.0f));
}

TEST_F(SoundsPlayerTest, MusicLoopsAndANewTrackFadesTheOldOutAndItselfIn) {
    Running();
    Game::Utils::Task<void> first = player.PlayMusic("AwayWeGo60");
    ASSERT_THAT(device->Records(), SizeIs(1));
    EXPECT_TRUE(device->Records()[0].Loop);
    EXPECT_THAT(device->Records()[0].StartVolume, FloatEq(0.0f));
    EXPECT_FALSE(first.IsDone());
    // Music fades take half a second, shorter than the one-second mute fades, so 0.6 s completes
    // this one.
    backend.Advance(0.6);
    EXPECT_TRUE(first.IsDone());
    EXPECT_THAT(Volume(SoundsPlayer::MusicChannel), FloatEq(1.0f));

    // Dropping the task must not stop the switch.
    (void)player.PlayMusic("Calm");
    // Frame 16 is at 0.25 s, half of the fade-out. The 0.3 s that follow pass its end at 0.5 s,
    // which is when the old track stops and the new one starts.
    Frames(16);
    EXPECT_THAT(device->Records()[0].Volume, FloatNear(0.5f, 1e-4f));
    EXPECT_THAT(device->Records(), SizeIs(1)) << "the new track waits for the fade-out";
    backend.Advance(0.3);
    ASSERT_THAT(device->Records(), SizeIs(2));
    EXPECT_TRUE(device->Records()[0].StoppedAt.has_value());
    const RecordingAudioDevice::Record& calm = device->Records()[1];
    EXPECT_EQ(calm.ClipName(), "Calm");
    EXPECT_TRUE(calm.Loop);
    EXPECT_THAT(calm.StartVolume, FloatEq(0.0f));
    backend.Advance(0.6);
    EXPECT_THAT(device->Records()[1].Volume, FloatEq(1.0f));
    EXPECT_THAT(device->Playing(), SizeIs(1));

    // An unknown name gives a task that is already done and leaves the current track playing.
    Game::Utils::Task<void> unknown = player.PlayMusic("Nope");
    EXPECT_TRUE(unknown.IsDone());
    EXPECT_THAT(device->Playing(), SizeIs(1));
}

TEST_F(SoundsPlayerTest, MutedMusicRunsSilentAndUnmutingFadesItIn) {
    player.Initialize(Table(), false, true);
    Game::Utils::Task<void> music = player.PlayMusic("AwayWeGo60");
    EXPECT_TRUE(music.IsDone()) << "a silent start has nothing to fade";
    backend.Advance(2.0);
    ASSERT_THAT(device->Playing(), SizeIs(1));
    EXPECT_THAT(device->Records()[0].Volume, FloatEq(0.0f));

    // A track switch while muted cuts over at once, still silent.
    (void)player.PlayMusic("Calm");
    // No frame has run since the call, so the old track was stopped and the new one started inside
    // PlayMusic itself.
    ASSERT_THAT(device->Playing(), SizeIs(1));
    EXPECT_EQ(device->Playing()[0]->ClipName(), "Calm");

    player.SetIsMuteMusic(false);
    backend.Advance(0.5);
    // One frame moves the volume by 1/60, about 0.017, so the tolerance of 0.02 allows for being
    // one frame off.
    EXPECT_THAT(device->Playing()[0]->Volume, FloatNear(0.5f, 0.02f));
    backend.Advance(0.6);
    EXPECT_THAT(device->Playing()[0]->Volume, FloatEq(1.0f));
    EXPECT_THAT(player.MusicVolume(), FloatEq(1.0f));
}

TEST_F(SoundsPlayerTest, AnUnknownChannelIsLoggedAndChangesNothing) {
    Running();
    Testing::LogCapture log;
    // The channels are 0 and 1, so 2 is the first number out of range.
    player.SetIsMute(true, 2);
    EXPECT_EQ(log.Count("[SoundsPlayer] Unknown sound channel"), 1);
    EXPECT_FALSE(player.IsMuteSounds());
    EXPECT_FALSE(player.IsMuteMusic());
    EXPECT_EQ(RunningRoutines(), 0u);
}

TEST_F(SoundsPlayerTest, FadesAndSwitchesUnderWayOutliveThePlayerHarmlessly) {
    Running();
    (void)player.PlayMusic("AwayWeGo60");
    backend.Advance(0.6);
    (void)player.PlayMusic("Calm");
    player.SetIsMuteMusic(true);
    player.SetIsMuteSounds(true);
    // Three things are under way here: the fade-out before "Calm" and the two mute fades. From
    // here on the test looks at the device and the routine count, not at the player.
    owned.reset();
    backend.Advance(2.0);
    EXPECT_EQ(RunningRoutines(), 0u);
    // The one record is "AwayWeGo60"; "Calm" was still waiting for the fade-out and is not
    // started.
    EXPECT_THAT(device->Records(), SizeIs(1)) << "the switch ended with its player";
}

} // namespace
