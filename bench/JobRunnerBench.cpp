#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/Job.h"
#include "framework/JobRunner.h"
#include "framework/scene/SceneJob.h"
#include "framework/scene/TweenerTransformLocal.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

namespace Job = Game::Utils::Job;
using Game::Utils::Easings;

// Long enough that no tween ends while the benchmark runs, so every pass
// steps all of them.
constexpr float kForever = 1e7f;

// One frame's job pass over a board's worth of running moves: each step eases,
// lerps and writes a position through a handle resolved that frame.
void BM_JobPass_LocalMoves(benchmark::State& state) {
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Game::Utils::Jobs::JobRunner runner;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::Transform& t = scene.CreateGameObject("Mover" + std::to_string(i)).GetTransform();
        runner.Run(std::make_shared<Job::TweenerTransformLocal>(
            t, Engine::Vector3(0, 0, 0), Engine::Vector3(100, 50, 0), kForever, Easings::Ease::EaseOutQuad));
    }
    for (auto _ : state) {
        runner.Update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JobPass_LocalMoves)->Arg(1000);

// The UI's shape: each move of a rectangle sits at the front of a sequence.
void BM_JobPass_RectMovesInSequences(benchmark::State& state) {
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Engine::GameObject& canvas = scene.CreateUIObject("Canvas");
    Game::Utils::Jobs::JobRunner runner;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject& item = scene.CreateUIObject("Item" + std::to_string(i), &canvas);
        auto seq = Job::Sequence();
        Job::Action(
            Job::MoveLocal(seq, item.GetTransform(), {0, 300, 0}, kForever, Easings::Ease::EaseOutBack),
            [] {});
        runner.Run(seq);
    }
    for (auto _ : state) {
        runner.Update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JobPass_RectMovesInSequences)->Arg(1000);

} // namespace
