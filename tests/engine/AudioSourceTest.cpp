/*
 * Plays clips through AudioSource components on a headless backend and reads the outcome from a
 * recording device. Time moves when a test advances the backend, and the device reads that same
 * clock, so start and stop times come out as exact numbers. A test sets up a source, plays,
 * advances, and then compares the device's records, which outlive the sounds they describe, with
 * the sounds still playing. One last test looks at AudioClip by itself: how samples, rate and
 * channels give a length.
 */
#include "engine/AudioSource.h"

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/headless/RecordingAudioDevice.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::RecordingAudioDevice;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::SizeIs;

// Two sources share one game object and one device, so deactivating the object reaches both, while
// a volume set on one leaves the other's alone.
class AudioSourceTest : public ::testing::Test {
protected:
    // Members are built in the order declared, and that order matters: the device needs the
    // backend's clock, the player needs its scene, and the sources need the device.
    Engine::HeadlessBackend backend;
    std::shared_ptr<RecordingAudioDevice> device =
        std::make_shared<RecordingAudioDevice>(backend.GetRuntime().GetClock());
    Engine::GameObject& player = backend.GetScene().CreateGameObject("SoundsPlayer");
    AudioSource& sounds = player.AddComponent<AudioSource>(device);
    AudioSource& music = player.AddComponent<AudioSource>(device);
    // The lengths 1, 0.5 and 8 seconds are exact in binary, so a sound's end falls precisely on a
    // time the tests can step to.
    std::shared_ptr<const AudioClip> merge = std::make_shared<AudioClip>("Merge", 1.0f);
    std::shared_ptr<const AudioClip> coins = std::make_shared<AudioClip>("CoinsReceived", 0.5f);
    std::shared_ptr<const AudioClip> theme = std::make_shared<AudioClip>("Music", 8.0f);

    // The tests pass multiples of a quarter second, which a double holds exactly; that is why
    // recorded times can be compared with EXPECT_EQ rather than a tolerance.
    void Seconds(double seconds) { backend.Advance(seconds, 4); }
};

// The merge runs from 0 to 1.0 and both coins from 0.25 to 0.75, so the device holds three sounds,
// then one, then none.
TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsWithItsClip) {
    sounds.SetVolume(0.8f);
    sounds.PlayOneShot(merge);
    Seconds(0.25);
    sounds.PlayOneShot(coins, 0.5f);
    sounds.PlayOneShot(coins, 0.5f);
    EXPECT_THAT(device->Playing(), SizeIs(3));
    EXPECT_TRUE(sounds.IsPlaying());

    const std::vector<RecordingAudioDevice::Record>& records = device->Records();
    ASSERT_THAT(records, SizeIs(3));
    EXPECT_EQ(records[0].ClipName(), "Merge");
    EXPECT_THAT(records[0].StartVolume, FloatEq(0.8f));
    EXPECT_EQ(records[1].StartedAt, 0.25);
    // The one-shot's own scale multiplies the source's volume: 0.8 * 0.5 = 0.4.
    EXPECT_THAT(records[1].StartVolume, FloatEq(0.4f));
    EXPECT_FALSE(records[1].Loop);
    EXPECT_EQ(device->StartCount("CoinsReceived"), 2);

    // The clock now reads 0.75, where both coins end; the merge has a quarter second left.
    Seconds(0.5);
    EXPECT_THAT(device->Playing(), SizeIs(1));
    Seconds(0.25);
    EXPECT_FALSE(sounds.IsPlaying());
}

TEST_F(AudioSourceTest, AVolumeChangeReachesEverySoundStillPlaying) {
    sounds.PlayOneShot(merge);
    sounds.PlayOneShot(coins, 0.5f);
    Seconds(0.5);
    // The coins have ended by now; only the merge hears the change.
    sounds.SetVolume(0.25f);
    // Muting and unmuting each count as a volume change, which with SetVolume makes three, and
    // unmuting brings back 0.25 rather than full volume.
    sounds.SetMute(true);
    sounds.SetMute(false);

    const auto& records = device->Records();
    EXPECT_THAT(records[0].VolumeChanges, SizeIs(3));
    EXPECT_EQ(records[0].VolumeChanges.front().At, 0.5);
    EXPECT_THAT(records[0].Volume, FloatEq(0.25f));
    EXPECT_TRUE(records[1].VolumeChanges.empty());
    EXPECT_THAT(sounds.Volume(), FloatEq(0.25f));

    // Volumes are clamped to at most 1.
    sounds.SetVolume(3.0f);
    EXPECT_EQ(sounds.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, MusicLoopsUntilStoppedAndPlayRestartsIt) {
    music.SetClip(theme);
    music.SetLoop(true);
    music.SetVolume(0.6f);
    music.Play();
    // Thirty seconds is well past the clip's 8, so it can still be playing only because it loops.
    Seconds(30.0);
    EXPECT_TRUE(music.IsPlaying());
    music.SetVolume(0.3f);

    // Playing again closes the first record at the current time and opens a second, which starts
    // at the volume set in between.
    music.Play();
    ASSERT_THAT(device->Records(), SizeIs(2));
    EXPECT_EQ(device->Records()[0].StoppedAt, 30.0);
    EXPECT_TRUE(device->Records()[1].Loop);
    EXPECT_THAT(device->Records()[1].StartVolume, FloatEq(0.3f));

    Seconds(1.0);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(device->Records()[1].StoppedAt, 31.0);
    EXPECT_TRUE(device->Playing().empty());

    // Without the loop the clip plays once.
    music.SetLoop(false);
    music.Play();
    // 7.75 seconds lie just inside the 8-second clip; the next quarter reaches its end exactly.
    Seconds(7.75);
    EXPECT_TRUE(music.IsPlaying());
    Seconds(0.25);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, DeactivationStopsEverythingAndAnInactiveSourceRefusesToPlay) {
    Testing::LogCapture capture;
    music.SetClip(theme);
    music.SetLoop(true);
    music.Play();
    sounds.PlayOneShot(merge);
    player.SetActive(false);
    EXPECT_TRUE(device->Playing().empty());
    EXPECT_FALSE(music.IsPlaying());

    music.Play();
    sounds.PlayOneShot(merge);
    // The two records date from before the deactivation; the refused calls add none.
    EXPECT_THAT(device->Records(), SizeIs(2));
    EXPECT_TRUE(capture.Contains("[AudioSource] Play on inactive 'SoundsPlayer' ignored"));
}

TEST_F(AudioSourceTest, WithNoDeviceTheGameRunsSilent) {
    AudioSource& silent = backend.GetScene().CreateGameObject("Silent").AddComponent<AudioSource>();
    silent.SetClip(theme);
    silent.Play();
    silent.PlayOneShot(merge);
    silent.SetVolume(0.5f);
    EXPECT_FALSE(silent.IsPlaying());
    silent.Stop();

    // A device that goes away mid-play leaves its sources silent, not broken.
    music.SetClip(theme);
    music.Play();
    // This gives up the test's own shared pointer. The source is expected to fall silent, so it
    // must not keep the device alive by itself, and each later call has to cope with its absence.
    device.reset();
    EXPECT_FALSE(music.IsPlaying());
    music.SetVolume(0.1f);
    music.Play();
    backend.Step();
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    music.SetClip(theme);
    music.Play();
    music.SetClip(merge);
    EXPECT_FALSE(music.IsPlaying());
    // No time has been advanced, so the stop is recorded at zero, the moment the theme began.
    EXPECT_EQ(device->Records()[0].StoppedAt, 0.0);
}

TEST(AudioClipTest, SamplesGiveTheLengthAndABadFormatIsSilent) {
    Testing::LogCapture capture;
    // The sample count covers both channels: 44100 / 2 = 22050 frames, which at 22050 a second
    // last one second.
    const AudioClip stereo("Typing", std::vector<float>(44100, 0.0f), 22050, 2);
    EXPECT_THAT(stereo.Duration(), FloatEq(1.0f));
    EXPECT_TRUE(stereo.HasSamples());
    // With a rate of zero no length can be worked out, so the clip drops its samples, reports a
    // length of 0 and logs its name.
    const AudioClip broken("Broken", std::vector<float>(10, 0.0f), 0);
    EXPECT_FALSE(broken.HasSamples());
    EXPECT_EQ(broken.Duration(), 0.0f);
    EXPECT_TRUE(capture.Contains("[AudioClip] 'Broken'"));
}

} // namespace
