/*
 * Runs a shared AnimatorController for one component, keeping the parameter values and the single
 * current state here. Setters only write into mValues, and the next step reads them. Advance moves
 * the time, applies the motion, reports the state's end and last of all tries for one transition.
 * Play, Restart and transitions all switch state through Enter. Enter and Leave both raise mEntry,
 * which is how Advance learns that a callback changed the state under it.
 */
#include "engine/Animator.h"

#include "engine/FrameGuard.h"
#include "engine/GameObject.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

const char* TypeWord(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool ? "bool" : "trigger";
}

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : mController(std::move(controller)) {
    ResetParameters();
}

// Leave comes before anything reads mState again, because the old index means nothing in the new
// controller. The values are reset even while inactive, so that indices from the new controller
// fit mValues.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    mController = std::move(controller);
    Leave();
    ResetParameters();
    if (IsActiveAndEnabled()) {
        Restart();
    }
}

void Animator::OnEnable() {
    Restart();
}

void Animator::OnDisable() {
    Leave();
}

// Keeps one slot per parameter in the controller's order, so an index from FindParameter or a Link
// also indexes mValues.
void Animator::ResetParameters() {
    mValues.clear();
    if (mController) {
        for (const AnimatorParameter& p : mController->Parameters()) {
            mValues.push_back(p.DefaultValue);
        }
    }
}

// A null controller, or one without states (entry -1), leaves the animator with no current state.
void Animator::Restart() {
    ResetParameters();
    if (mController && mController->EntryState() >= 0) {
        Enter(mController->EntryState(), true);
    }
}

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type, const char* call) const {
    const int index = mController ? mController->FindParameter(name) : -1;
    // Without a controller the index is -1, so the test ends before mController is dereferenced.
    if (index < 0 || mController->Parameters()[static_cast<std::size_t>(index)].Type != type) {
        Game::Utils::Log::Warning("[Animator] " + std::string(call) + ": no " + TypeWord(type) + " '" +
                                  std::string(name) + "' on '" + GetGameObject().Name() + "'");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    const int index = ParameterIndex(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (index >= 0) {
        mValues[static_cast<std::size_t>(index)] = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    const int index = ParameterIndex(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (index >= 0) {
        mValues[static_cast<std::size_t>(index)] = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return index >= 0 && mValues[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = ParameterIndex(name, AnimatorParameterType::Bool, "SetBool");
    if (index >= 0) {
        mValues[static_cast<std::size_t>(index)] = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Bool, "GetBool");
    return index >= 0 && mValues[static_cast<std::size_t>(index)];
}

// Playing the current state restarts it from time 0. An unknown name is reported even while
// inactive, because it is checked first.
void Animator::Play(std::string_view stateName) {
    const int index = mController ? mController->FindState(stateName) : -1;
    if (index < 0) {
        Game::Utils::Log::Warning("[Animator] Play: no state '" + std::string(stateName) + "' on '" +
                                  GetGameObject().Name() + "'");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Game::Utils::Log::Warning("[Animator] Play('" + std::string(stateName) + "') on inactive '" +
                                  GetGameObject().Name() + "' ignored");
        return;
    }
    Enter(index, true);
}

bool Animator::HasState(std::string_view stateName) const {
    return mController && mController->FindState(stateName) >= 0;
}

std::string_view Animator::CurrentStateName() const {
    return mState >= 0 ? std::string_view(Current().Name) : std::string_view();
}

bool Animator::IsInState(std::string_view stateName) const {
    return mState >= 0 && Current().Name == stateName;
}

float Animator::NormalizedTime() const {
    if (mState < 0) {
        return 0.0f;
    }
    const AnimatorState& state = Current();
    if (state.Loop) {
        // Length is not 0 here, because AddState turns looping off for such a state. With length 2
        // and time 5 this gives 2.5.
        return static_cast<float>(mTime / state.Length);
    }
    // Also covers a zero-length state, which reads 0 on entry and 1 once a step has ended it.
    if (mEnded) {
        return 1.0f;
    }
    return state.Length > 0.0f ? static_cast<float>(std::min(mTime / state.Length, 1.0)) : 0.0f;
}

HookConnection Animator::OnStateEnded(std::function<void(std::string_view)> listener) {
    return mStateEnded.Add([this, listener = std::move(listener)](std::string_view name) {
        FrameGuard::Run("Animator", *this, [&] { listener(name); });
    });
}

// The motion runs last because it may call Play or otherwise switch state. Nothing is written
// after it, so the nested change stands.
void Animator::Enter(int state, bool heldForAStep) {
    mState = state;
    mTime = 0.0;
    mEnded = false;
    mHeld = heldForAStep;
    ++mEntry;
    ApplyMotion();
}

// Leaves mValues alone; Restart is what puts the parameters back to their defaults.
void Animator::Leave() {
    mState = -1;
    mTime = 0.0;
    mEnded = false;
    mHeld = false;
    ++mEntry;
}

void Animator::ApplyMotion() {
    const AnimatorState& state = Current();
    if (!state.Motion) {
        return;
    }
    float t = NormalizedTime();
    // Only loops wrap, 2.5 becoming 0.5. Wrapping a non-looping state would turn its final 1 into
    // 0 and show its start again.
    if (state.Loop) {
        t -= std::floor(t);
    }
    FrameGuard::Run("Animator", *this, [&] { state.Motion(*this, t); });
}

void Animator::Sample() {
    if (mState >= 0 && IsActiveAndEnabled() && !IsMarkedForDestroy()) {
        ApplyMotion();
    }
}

void Animator::Advance(float deltaTime) {
    if (mState < 0 || !IsActiveAndEnabled() || IsMarkedForDestroy()) {
        return;
    }
    // A callback below may Play, deactivate, destroy or swap the controller;
    // the entry number tells, and the controller is held until we are done.
    const std::shared_ptr<const AnimatorController> controller = mController;
    const std::uint64_t entry = mEntry;
    // Cleared before any callback runs, so a Play made in one can hold its new state for the next
    // step.
    const bool held = std::exchange(mHeld, false);
    const AnimatorState& state = Current();
    const bool wasEnded = mEnded;
    mTime += static_cast<double>(std::max(deltaTime, 0.0f));
    // A zero-length state ends on its first step, even with a delta of 0. Setting this before the
    // motion runs lets the motion see exactly 1 when time overshoots, such as 0.51 in a state of
    // length 0.5.
    mEnded = !state.Loop && mTime >= static_cast<double>(state.Length);
    if (!wasEnded) {
        ApplyMotion();
        // Comparing entries also catches a callback that replayed the same state, which comparing
        // mState would miss.
        if (entry != mEntry) {
            return;
        }
    }
    if (mEnded && !wasEnded) {
        // A copy of the name: a listener may swap the controller.
        const std::string name = state.Name;
        mStateEnded.Invoke(name);
        if (entry != mEntry) {
            return;
        }
    }
    // A zero-length state started by Play ends in its first step but can only move on in its
    // second.
    if (!held) {
        TryTransition();
    }
}

bool Animator::Holds(const AnimatorController::Link& link) const {
    if (link.To == mState && !link.CanTransitionToSelf) {
        return false;
    }
    // Compares time rather than mEnded, which stays false for loops. A loop of length 2 fails at
    // 1.9, passes at 2.1 and keeps passing after that.
    if (link.HasExitTime && mTime < static_cast<double>(Current().Length)) {
        return false;
    }
    if (link.Trigger >= 0 && !mValues[static_cast<std::size_t>(link.Trigger)]) {
        return false;
    }
    for (const auto& [index, value] : link.Bools) {
        if (mValues[static_cast<std::size_t>(index)] != value) {
            return false;
        }
    }
    return true;
}

// Takes the first link that holds. Needs a current state, since LinksFrom indexes by mState.
bool Animator::TryTransition() {
    for (const std::vector<AnimatorController::Link>* links :
         {&mController->AnyStateLinks(), &mController->LinksFrom(mState)}) {
        for (const AnimatorController::Link& link : *links) {
            if (Holds(link)) {
                // Only the taken link's trigger is cleared, and before Enter, so a motion that
                // sets it again on entry is not overwritten.
                if (link.Trigger >= 0) {
                    mValues[static_cast<std::size_t>(link.Trigger)] = false;
                }
                // The new state starts at 0; time past the old state's end is not carried over.
                Enter(link.To, false);
                return true;
            }
        }
    }
    return false;
}

} // namespace Engine
