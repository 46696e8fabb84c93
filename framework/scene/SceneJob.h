#pragma once

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "framework/Easings.h"
#include "framework/IJob.h"
#include "framework/Job.h"
#include "framework/Task.h"

#include <memory>
#include <string>

// The half of the Job vocabulary that works on scene objects: starting jobs on
// the runner in the bound runtime's scene (see RuntimeBinding), awaiting a
// sequence, and the tweens of transforms. Start values are read, and
// departures applied, when the call is made (when the tween is appended), not
// when the sequence reaches it. Every tween holds its target by handle and
// ends quietly once the target is destroyed.
namespace Game::Utils::Job {

class JobManager;

// Adds the job to the global set of the bound runtime's "JobManager" (created
// on first use) and returns that manager. With no runtime bound it logs an
// error, drops the job and returns null. Starting a job twice steps it twice
// per frame.
JobManager* RunAsync(std::shared_ptr<Jobs::IJob> job);

// Appends an action that completes the returned task, and starts the set. The
// task completes in the frame after the set's last job ended (when that
// action runs), inside the job pass, so its awaiter goes on there.
// - An awaiter that is destroyed first (its owner died) is simply not resumed.
// - A job of the set that throws ends the set there (logged): the task fails
//   with that error in the same pass, so its awaiter goes on.
// - If the runner goes before the set ends, the task never completes.
// - With no runtime bound the task is faulted at once.
Task<void> Async(const JobSetPtr& set);

// Tweens the local position (the anchored one for a UI rectangle) from where
// it is now to `destination`.
JobSetPtr MoveLocal(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 destination, float time,
                    Easings::Ease ease = Easings::Ease::Linear);
// The same from `departure`, where the transform is placed at once.
JobSetPtr MoveLocal(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 departure,
                    Engine::Vector3 destination, float time, Easings::Ease ease = Easings::Ease::Linear);
// Tweens the world position from `departure`, where it is placed at once.
JobSetPtr MoveWorld(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 departure,
                    Engine::Vector3 destination, float time, Easings::Ease ease = Easings::Ease::Linear);

// Fades the alpha from `from` to `to`; it is set to `from` at once.
JobSetPtr Alpha(const JobSetPtr& set, Engine::Image& image, float from, float to, float time,
                Easings::Ease ease = Easings::Ease::Linear);
JobSetPtr Alpha(const JobSetPtr& set, Engine::SpriteRenderer& sprite, float from, float to, float time,
                Easings::Ease ease = Easings::Ease::Linear);

// Scrolls from the view's current vertical normalised position to `to`.
JobSetPtr Scroll(const JobSetPtr& set, Engine::ScrollRect& scrollRect, float to, float time,
                 Easings::Ease ease = Easings::Ease::Linear);

// Whether the animator's current state is `stateName`, asked through a handle:
// nothing once the animator is destroyed.
StateQuery QueryState(Engine::Animator& animator, std::string stateName);

// Job::WaitStateEnd on an animator's state.
JobSetPtr WaitStateEnd(const JobSetPtr& set, Engine::Animator& animator, std::string stateName);

// A new sequence waiting for a state to be entered and left, run through
// Async. Leaving is seen at the earliest in the frame after the state was
// found, and the task completes a frame after that.
Task<void> WaitForAnimationEnds(Engine::Animator& animator, std::string animationName);
Task<void> WaitForAnimationEnds(StateQuery isInState);

} // namespace Game::Utils::Job
