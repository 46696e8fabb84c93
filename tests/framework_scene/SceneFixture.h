#pragma once

#include "engine/FramePhase.h"
#include "engine/HookConnection.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing {

// A headless runtime bound for the framework's scene helpers, and a trace of
// what happened in which frame and phase.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float Fps60 = 1.0f / 60.0f;

    Engine::HeadlessBackend backend;
    Engine::Runtime& runtime = backend.GetRuntime();
    Engine::Scene& scene = backend.GetScene();
    Game::Utils::RuntimeBinding binding{runtime};
    std::vector<std::string> trace;
    std::vector<Engine::HookConnection> hooks;

    std::uint64_t Frame() const { return runtime.GetClock().FrameCount(); }
    // "what@frame:Phase"
    void Note(const std::string& what) {
        trace.push_back(what + "@" + std::to_string(Frame()) + ":" +
                        std::string(ToString(runtime.CurrentPhase())));
    }
    void Steps(int count, float deltaTime = Fps60) {
        for (int i = 0; i < count; ++i) {
            backend.Step(deltaTime);
        }
    }
};

} // namespace Testing
