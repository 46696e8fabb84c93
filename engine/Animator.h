#pragma once

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/HookConnection.h"
#include "engine/HookList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Plays an AnimatorController on one layer. The frame's Animators phase
// advances every active animator by the frame's delta (AnimatorSystem), after
// the updates, jobs and routines, so whatever they set this frame is seen in
// this frame's step.
//
// The rules game code leans on:
// - A trigger stays set until a transition consumes it; ResetTrigger clears it.
// - At most one transition per step, and a state entered by Play, by
//   activation or by a step stays current until a later step: every entered
//   state, a zero-length one too, is seen by a poller that looks once a frame.
// - While the object is inactive or the animator disabled there is no current
//   state. Becoming active and enabled again starts over at the entry state
//   with every parameter at its default (what was set meanwhile is lost).
// - A controller with no transition that fits stays where it is.
// - StateEnded fires once per entry, when a non-looping state's time reaches
//   its length (not when a transition cuts it short). Looping states never end.
//
// Unknown states and parameters are logged as warnings ("[Animator] ...") and
// change nothing.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    const std::shared_ptr<const AnimatorController>& Controller() const { return mController; }
    // Starts over at the new controller's entry state (when active).
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether a trigger is set and waiting for a transition.
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Jumps to the state now, at its start; refused while inactive.
    void Play(std::string_view stateName);
    bool HasState(std::string_view stateName) const;

    // The current state's name on the one layer; empty when there is none.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Seconds since the current state was entered.
    double StateTime() const { return mTime; }
    // 0 at entry, 1 at the end of a non-looping state (and after it); a
    // looping state counts its cycles (2.5 is halfway through the third).
    // 0 with no current state.
    float NormalizedTime() const;
    // The current non-looping state has played to its end; false with no state.
    bool HasStateEnded() const { return mState >= 0 && mEnded; }

    // Called with the state's name; the connection keeps the listener.
    HookConnection OnStateEnded(std::function<void(std::string_view stateName)> listener);

    // One step of the state machine, normally from the Animators phase.
    void Advance(float deltaTime);
    // The current state's motion applied again where it is, without a step:
    // a parameter set since it was entered (a window activated and told to
    // start hidden) shows in this frame's drawing, not only after the next
    // step. Nothing with no current state.
    void Sample();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Parameter index, or -1 (with a warning) when there is none of that type.
    int ParameterIndex(std::string_view name, AnimatorParameterType type, const char* call) const;
    void ResetParameters();
    void Restart();
    void Enter(int state, bool heldForAStep);
    void Leave();
    void ApplyMotion();
    bool TryTransition();
    bool Holds(const AnimatorController::Link& link) const;
    const AnimatorState& Current() const { return mController->GetState(mState); }

    std::shared_ptr<const AnimatorController> mController;
    // Per controller parameter: a bool's value, or whether a trigger is set.
    std::vector<bool> mValues;
    HookList<std::string_view> mStateEnded;
    int mState = -1;
    double mTime = 0.0;
    bool mEnded = false;
    // Entered outside a step: the next step moves time but takes no
    // transition, so the state is seen for a frame.
    bool mHeld = false;
    // Moves on whenever the state changes, so a step notices that a callback
    // switched or left the state under it.
    std::uint64_t mEntry = 0;
};

} // namespace Engine
