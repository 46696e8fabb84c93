#pragma once

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/FramePhase.h"
#include "engine/GameObject.h"
#include "engine/HookConnection.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"

#include <gtest/gtest.h>
#include <memory>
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

    // A window's animator: "Show" plays "Showing" (half a second), which
    // then goes on to "Shown".
    Engine::Animator& MakeWindowAnimator() {
        auto controller = std::make_shared<Engine::AnimatorController>("Window");
        controller->AddState({.Name = "Hidden"});
        controller->AddState({.Name = "Showing", .Length = 0.5f});
        controller->AddState({.Name = "Shown", .Length = 1.0f, .Loop = true});
        controller->AddTransition({.From = "Hidden", .To = "Showing", .Trigger = "Show"});
        controller->AddTransition({.From = "Showing", .To = "Shown", .HasExitTime = true});
        return scene.CreateGameObject("Window").AddComponent<Engine::Animator>(controller);
    }
    // Steps until the animator is out of `state` (it must have been in it);
    // false if it never leaves within `limit` frames.
    bool StepUntilLeft(const Engine::Animator& animator, const char* state, int limit = 600) {
        for (int i = 0; i < limit && animator.IsInState(state); ++i) {
            backend.Step(Fps60);
        }
        return !animator.IsInState(state);
    }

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
