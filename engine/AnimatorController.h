#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;

// One state of a controller. `Motion` is what the state does: it is called
// with the state's normalized time whenever that time moves (0 on entry, up to
// 1 at the end; a looping state passes the fraction of its current cycle), so
// scene code tweens its properties from it.
struct AnimatorState {
    std::string Name{};
    // Seconds. Zero is fine for a marker state; it still lasts one frame.
    float Length = 0.0f;
    bool Loop = false;
    std::function<void(Animator& animator, float normalizedTime)> Motion{};
};

struct AnimatorBoolCondition {
    std::string Name{};
    bool Value = true;
};

// A transition fires when everything it names holds at once: its trigger is
// set, every bool has its value, and (with HasExitTime) the source state has
// played to its end. One with no trigger and no bool waits for the end of the
// state, as if HasExitTime were set. A transition consumes its trigger.
struct AnimatorTransition {
    // A state's name, or AnimatorController::AnyState.
    std::string From{};
    std::string To{};
    std::string Trigger{};
    std::vector<AnimatorBoolCondition> Bools{};
    bool HasExitTime = false;
    // Off, a transition from any state into the current state is passed over
    // (its trigger then stays set).
    bool CanTransitionToSelf = true;
};

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    bool DefaultValue = false;
};

// An animator's state graph, written in code the way an editor would save it:
// states, parameters, transitions and the entry state. Build it once, then
// hand it to animators as a shared const value; many animators may share one.
//
// Mistakes in the data (a duplicate state, a transition to an unknown state,
// a trigger used as a bool) are logged with the tag "[AnimatorController]"
// and the faulty piece is left out, so the rest still plays.
class AnimatorController {
public:
    static constexpr std::string_view AnyState = "<any>";

    // A compiled transition, by index: what the animator walks every frame.
    struct Link {
        int From = -1; // -1: any state
        int To = 0;
        int Trigger = -1;
        std::vector<std::pair<int, bool>> Bools;
        bool HasExitTime = false;
        bool CanTransitionToSelf = true;
    };

    explicit AnimatorController(std::string name = {}) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }

    // The first state added is the entry state until SetEntryState says
    // otherwise. Returns false when the state was rejected.
    bool AddState(AnimatorState state);
    bool SetEntryState(std::string_view name);
    // Parameters named by transitions are declared by them (bools default to
    // false); declare one here to give a bool another default or to offer a
    // parameter no transition reads yet.
    bool AddBool(std::string name, bool defaultValue = false);
    bool AddTrigger(std::string name);
    // States must be added first. Transitions are tried in the order added,
    // those from any state before those of the current state.
    bool AddTransition(AnimatorTransition transition);

    // -1 when there is none.
    int EntryState() const { return mEntry; }
    int StateCount() const { return static_cast<int>(mStates.size()); }
    const AnimatorState& GetState(int index) const { return mStates[static_cast<std::size_t>(index)]; }
    int FindState(std::string_view name) const;
    std::vector<std::string> StateNames() const;

    const std::vector<AnimatorParameter>& Parameters() const { return mParameters; }
    int FindParameter(std::string_view name) const;

    const std::vector<Link>& AnyStateLinks() const { return mAnyStateLinks; }
    const std::vector<Link>& LinksFrom(int state) const { return mLinks[static_cast<std::size_t>(state)]; }

private:
    int DeclareParameter(const std::string& name, AnimatorParameterType type, bool defaultValue,
                         bool explicitDeclaration);
    void Report(const std::string& message) const;

    std::string mName;
    std::vector<AnimatorState> mStates;
    std::vector<AnimatorParameter> mParameters;
    std::vector<Link> mAnyStateLinks;
    std::vector<std::vector<Link>> mLinks;
    int mEntry = -1;
};

} // namespace Engine
