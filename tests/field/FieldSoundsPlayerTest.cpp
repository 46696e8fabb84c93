/*
 * Plays board sounds through the game's SoundsPlayer into a recording device and checks that each
 * one is found by its enum name, that unlisted sounds are ignored, and that having no player is
 * accepted.
 */
#include "field/FieldSoundsPlayer.h"

#include "engine/AudioClip.h"
#include "engine/Resources.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/headless/RecordingAudioDevice.h"
#include "framework/scene/RuntimeBinding.h"
#include "platform/sound/SoundsPlayer.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Game::Config::SoundType;

TEST(FieldSoundsPlayerTest, TheBoardsSoundsPlayByTheirNamesOnTheGamesPlayer) {
    Engine::HeadlessBackend backend;
    Engine::Resources resources{"/nonexistent-resources"};
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    auto device = std::make_shared<Engine::RecordingAudioDevice>(backend.GetRuntime().GetClock());
    // The clips are registered under the same "Sounds/" paths that Initialize maps the names to
    // below.
    for (const char* name : {"Merge", "CoinsReceived"}) {
        resources.Register<Engine::AudioClip>(std::string("Sounds/") + name,
                                              std::make_shared<const Engine::AudioClip>(name, 0.5f));
    }
    auto player = std::make_shared<Platform::SoundPlayer::SoundsPlayer>(backend.GetScene(), device);
    player->Initialize({{"Merge", "Sounds/Merge"}, {"CoinsReceived", "Sounds/CoinsReceived"}}, false, false);

    Game::Views::FieldSoundsPlayer sounds(player);
    sounds.Play(SoundType::CoinsReceived);
    sounds.Play(SoundType::Merge);
    sounds.Play(SoundType::BoxOpened); // not in this list: nothing
    // Checked before indexing. CoinsReceived comes first because it was played first, although
    // Merge leads the list given to Initialize.
    ASSERT_EQ(device->Records().size(), 2u);
    EXPECT_EQ(device->Records()[0].ClipName(), "CoinsReceived");
    EXPECT_EQ(device->Records()[1].ClipName(), "Merge");

    // With a null player, Play does nothing: the device still holds the two earlier records.
    Game::Views::FieldSoundsPlayer silent(nullptr);
    silent.Play(SoundType::Merge);
    EXPECT_EQ(device->Records().size(), 2u);
}

} // namespace
