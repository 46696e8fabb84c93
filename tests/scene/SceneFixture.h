#pragma once

#include "engine/Resources.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"
#include "scene/SceneContent.h"
#include "support/SourceResources.h"

namespace SceneTesting {

// The scene built over the game's shipped resources (its tables name the
// sprites), on a headless backend with the reference screen.
struct SceneFixture {
    SceneFixture() : content(Game::Scenes::SceneContent::Build(backend.GetRuntime(), resources)) {}

    Engine::HeadlessBackend backend{1280, 2272};
    Engine::Resources resources{Testing::SourceResources::Root() + "/resources"};
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    Game::Scenes::SceneContent content;
};

} // namespace SceneTesting
