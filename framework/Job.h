#pragma once

#include "framework/IJobSet.h"
#include "framework/JobSequence.h"

#include <functional>
#include <memory>
#include <optional>

// The game's vocabulary of jobs, as chainable calls on a set:
//
//     auto seq = Job::Sequence();
//     Job::Action(Job::Delay(seq, 0.5f), [this] { ShowHint(); });
//     Job::RunAsync(seq);
//
// Every call appends to the set it is given and returns that same set. Calls
// that touch scene objects (moves, fades, starting a job, awaiting one) are in
// framework/scene/SceneJob.h.
namespace Game::Utils::Job {

using JobSetPtr = std::shared_ptr<Jobs::IJobSet>;

enum class AnimateStates { Start = 0, Progress = 1, Finish = 2 };
// Gets the state and the progress in [0, 1].
using AnimateDelegate = std::function<void(AnimateStates state, float progress)>;

// Whether an animator's current state (layer 0) is the one waited for: true
// while it is, false while another one is, nothing once the animator is gone.
using StateQuery = std::function<std::optional<bool>()>;

// A new, empty sequence.
std::shared_ptr<JobSequence> Sequence();

// Appends any job (a custom IJob, another sequence) and returns the set.
JobSetPtr Add(const JobSetPtr& set, std::shared_ptr<Jobs::IJob> job);

// Calls `action` (may be empty) in one step.
JobSetPtr Action(const JobSetPtr& set, std::function<void()> action);
// Done on the first step where `isDone` returns true; it is asked once a step.
JobSetPtr Wait(const JobSetPtr& set, std::function<bool()> isDone);
// Calls `onUpdate` with the frame's delta every step until it returns true:
// the shape of the services' per-frame countdowns.
JobSetPtr Update(const JobSetPtr& set, std::function<bool(float deltaTime)> onUpdate);
// Each step spends the frame's delta from what is left of `time`; done once
// that is below zero. The arithmetic is float on purpose: frame counts such
// as "0.5 s at 0.1 s frames ends on the sixth step" depend on it.
JobSetPtr Delay(const JobSetPtr& set, float time);
// Drives `onAnimate` over `time` seconds: one Start with 0, then Progress
// every step (the last with 1), then Finish with 1 on the step after.
JobSetPtr Animate(const JobSetPtr& set, float time, AnimateDelegate onAnimate);
// Two waits: until the state is current, then, from the next step on, until
// it no longer is. A gone animator ends either wait quietly. The animator
// overload lives with the animator in framework/scene.
JobSetPtr WaitStateEnd(const JobSetPtr& set, StateQuery isInState);

} // namespace Game::Utils::Job
