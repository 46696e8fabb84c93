/*
 * Builds the graph that animators run, checking each piece as it is added and turning names into
 * indices. AddState stores a state together with an empty row for its outgoing links.
 * AddTransition looks its names up and files a compact Link, either in its source state's row or
 * in the any-state list. States must exist before a transition or the entry state names them,
 * while parameters are declared on first use. Nothing is removed, so indices stay valid as the
 * graph grows.
 */
#include "engine/AnimatorController.h"

#include "framework/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

const char* TypeWord(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool ? "bool" : "trigger";
}

} // namespace

void AnimatorController::Report(const std::string& message) const {
    Game::Utils::Log::Error("[AnimatorController] " + (mName.empty() ? std::string() : mName + ": ") +
                            message);
}

bool AnimatorController::AddState(AnimatorState state) {
    // The any-state marker is refused as a name because a transition's From could not tell the two
    // apart.
    if (state.Name.empty() || state.Name == AnyState) {
        Report("a state needs a name of its own, not '" + state.Name + "'");
        return false;
    }
    if (FindState(state.Name) >= 0) {
        Report("state '" + state.Name + "' added twice; the second is left out");
        return false;
    }
    // The finite test is needed for NaN, which a plain `< 0` would let through. The state is kept
    // at length 0, so transitions naming it still resolve.
    if (!std::isfinite(state.Length) || state.Length < 0.0f) {
        Report("state '" + state.Name + "' has length " + std::to_string(state.Length) + "; it lasts 0 s");
        state.Length = 0.0f;
    }
    // Runs after the length repair, so a loop of length -1 first becomes 0 long and then stops
    // looping. Animator::NormalizedTime divides by a loop's length and relies on this.
    if (state.Loop && state.Length == 0.0f) {
        // A cycle of no length would end infinitely often per frame.
        Report("state '" + state.Name + "' loops with no length; it plays once");
        state.Loop = false;
    }
    mStates.push_back(std::move(state));
    // mLinks grows in step with mStates, because LinksFrom uses the state's index as its row.
    mLinks.emplace_back();
    if (mEntry < 0) {
        mEntry = 0;
    }
    return true;
}

// An unknown name leaves the previous entry state in place.
bool AnimatorController::SetEntryState(std::string_view name) {
    const int index = FindState(name);
    if (index < 0) {
        Report("entry state '" + std::string(name) + "' is not a state");
        return false;
    }
    mEntry = index;
    return true;
}

bool AnimatorController::AddBool(std::string name, bool defaultValue) {
    return DeclareParameter(name, AnimatorParameterType::Bool, defaultValue, true) >= 0;
}

bool AnimatorController::AddTrigger(std::string name) {
    return DeclareParameter(name, AnimatorParameterType::Trigger, false, true) >= 0;
}

// Returns the index of the new or existing parameter, or -1 for an empty name or a clash of types.
// Only an explicit declaration changes an existing bool's default: if a transition declared "Open"
// as false, AddBool("Open", true) makes it true, and later transitions leave it so.
int AnimatorController::DeclareParameter(const std::string& name, AnimatorParameterType type,
                                         bool defaultValue, bool explicitDeclaration) {
    if (name.empty()) {
        Report(std::string("a ") + TypeWord(type) + " needs a name");
        return -1;
    }
    const int index = FindParameter(name);
    if (index < 0) {
        mParameters.push_back({name, type, type == AnimatorParameterType::Bool && defaultValue});
        return static_cast<int>(mParameters.size()) - 1;
    }
    AnimatorParameter& existing = mParameters[static_cast<std::size_t>(index)];
    if (existing.Type != type) {
        Report("'" + name + "' is a " + TypeWord(existing.Type) + ", not a " + TypeWord(type));
        return -1;
    }
    if (explicitDeclaration && type == AnimatorParameterType::Bool) {
        existing.DefaultValue = defaultValue;
    }
    return index;
}

// A rejected transition stores no link, but parameters it declared before the failing condition
// remain.
bool AnimatorController::AddTransition(AnimatorTransition transition) {
    const std::string what = "transition '" + transition.From + "' -> '" + transition.To + "'";
    Link link;
    // For the any-state marker link.From keeps its -1, which picks the list at the end.
    if (transition.From != AnyState) {
        link.From = FindState(transition.From);
        if (link.From < 0) {
            Report(what + " starts from no state");
            return false;
        }
    }
    link.To = FindState(transition.To);
    if (link.To < 0) {
        Report(what + " leads to no state");
        return false;
    }
    if (!transition.Trigger.empty()) {
        link.Trigger = DeclareParameter(transition.Trigger, AnimatorParameterType::Trigger, false, false);
        if (link.Trigger < 0) {
            Report(what + " is left out");
            return false;
        }
    }
    for (const AnimatorBoolCondition& condition : transition.Bools) {
        const int index = DeclareParameter(condition.Name, AnimatorParameterType::Bool, false, false);
        if (index < 0) {
            Report(what + " is left out");
            return false;
        }
        link.Bools.emplace_back(index, condition.Value);
    }
    // With no condition at all the link would hold on the first step free to take it and cut the
    // state short, so it waits for the state's length instead.
    link.HasExitTime = transition.HasExitTime || (link.Trigger < 0 && link.Bools.empty());
    link.CanTransitionToSelf = transition.CanTransitionToSelf;
    // Appending keeps the order of addition, which decides the winner when several links hold.
    if (link.From < 0) {
        mAnyStateLinks.push_back(std::move(link));
    } else {
        mLinks[static_cast<std::size_t>(link.From)].push_back(std::move(link));
    }
    return true;
}

// Names are unique because AddState refuses duplicates, so the first match is the only one.
int AnimatorController::FindState(std::string_view name) const {
    const auto it = std::find_if(mStates.begin(), mStates.end(),
                                 [name](const AnimatorState& s) { return s.Name == name; });
    return it == mStates.end() ? -1 : static_cast<int>(it - mStates.begin());
}

std::vector<std::string> AnimatorController::StateNames() const {
    std::vector<std::string> names;
    names.reserve(mStates.size());
    for (const AnimatorState& s : mStates) {
        names.push_back(s.Name);
    }
    return names;
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto it = std::find_if(mParameters.begin(), mParameters.end(),
                                 [name](const AnimatorParameter& p) { return p.Name == name; });
    return it == mParameters.end() ? -1 : static_cast<int>(it - mParameters.begin());
}

} // namespace Engine
