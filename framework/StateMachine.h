#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

namespace Game::Utils {

// A small table-driven state machine. Each state has an entry action and, per
// event, one jump to a target state guarded by a check. Firing an event returns
// the check's code, so the caller learns why a jump did not happen; the zero
// value of C means success unless SuccessCheck says otherwise.
//
// Re-entrancy: entry actions and checks may fire events, jump, or redeclare
// states and jumps while they run. Every declaration, check and action that is
// running is kept alive until it returns, so a replaced declaration only takes
// effect for the next lookup. A nested call runs to completion inside the
// outer one, and the outer call then finishes its own steps: a check that jumps
// elsewhere is still followed by the jump it guards.
template <class S, class E, class C> class StateMachine {
    // Jump(state) and Jump(event) are told apart by type.
    static_assert(!std::is_same_v<S, E>, "states and events need distinct types");

public:
    using Action = std::function<void()>;
    using Check = std::function<C()>;
    using SuccessPredicate = std::function<bool(C)>;

    // The fluent declaration of one state.
    class IState {
    public:
        virtual ~IState() = default;
        // Sets (replaces) the entry action.
        virtual IState& OnEnter(Action action) = 0;
        // A jump that always succeeds.
        virtual IState& OnJump(E event, S state) = 0;
        // A guarded jump to the zero state value.
        virtual IState& OnJump(E event, Check onCheck) = 0;
        virtual IState& OnJump(E event, S state, Check onCheck) = 0;
        // Makes this state current and runs its entry action, unless the machine
        // already has a current state. Runs the action set so far, so it comes
        // last in a chain.
        virtual IState& Default() = 0;
    };

    class StateInfo final : public IState, public std::enable_shared_from_this<StateInfo> {
    public:
        struct JumpInfo {
            S NextState;
            Check OnCheck;
        };

        StateInfo(StateMachine& stateMachine, S state) : mStateMachine(stateMachine), mState(state) {}

        S State() const { return mState; }

        IState& OnEnter(Action action) override {
            mOnEnter = action ? std::make_shared<const Action>(std::move(action)) : nullptr;
            return *this;
        }

        IState& OnJump(E event, S state) override {
            return OnJump(event, state, [] { return C{}; });
        }

        IState& OnJump(E event, Check onCheck) override { return OnJump(event, S{}, std::move(onCheck)); }

        IState& OnJump(E event, S state, Check onCheck) override {
            assert(onCheck && "a jump needs a check");
            mJumps.insert_or_assign(event,
                                    std::make_shared<const JumpInfo>(JumpInfo{state, std::move(onCheck)}));
            return *this;
        }

        IState& Default() override {
            if (!mStateMachine.mCurrent) {
                mStateMachine.Enter(this->shared_from_this());
            }
            return *this;
        }

    private:
        friend class StateMachine;

        std::shared_ptr<const JumpInfo> FindJump(E event) const {
            const auto it = mJumps.find(event);
            return it == mJumps.end() ? nullptr : it->second;
        }

        StateMachine& mStateMachine;
        // Shared so that a jump or action replaced while it runs outlives its call.
        std::map<E, std::shared_ptr<const JumpInfo>> mJumps;
        std::shared_ptr<const Action> mOnEnter;
        S mState;
    };

    explicit StateMachine(C errorDefault)
        : mSuccessCheck([](C code) { return code == C{}; }), mErrorDefault(std::move(errorDefault)) {}

    // The states point back at their machine.
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Declares s afresh, dropping any earlier declaration with its entry action
    // and jumps. If s is current, the old declaration stays current until the
    // next jump.
    IState& State(S s) {
        auto info = std::make_shared<StateInfo>(*this, s);
        IState& result = *info;
        mStates.insert_or_assign(s, std::move(info));
        return result;
    }

    // Enters a declared state without any check; entering the current state
    // runs its entry action again. False, and nothing changes, if s is not
    // declared.
    bool Jump(S state) {
        auto target = Find(state);
        if (!target) {
            return false;
        }
        Enter(std::move(target));
        return true;
    }

    // Fires an event at the current state: ErrorDefault when nothing applies,
    // the check's code when it refuses, else the code after entering the target.
    C Jump(E event) {
        if (!mCurrent) {
            return mErrorDefault;
        }
        const std::shared_ptr<const typename StateInfo::JumpInfo> jump = mCurrent->FindJump(event);
        if (!jump) {
            return mErrorDefault;
        }
        C result = jump->OnCheck();
        if (!mSuccessCheck(result)) {
            return result;
        }
        // Looked up after the check: what the check did to the table counts,
        // and its side effects stay even when the target is missing.
        auto target = Find(jump->NextState);
        if (!target) {
            return mErrorDefault;
        }
        Enter(std::move(target));
        return result;
    }

    const std::shared_ptr<StateInfo>& Current() const { return mCurrent; }
    void SetCurrent(std::shared_ptr<StateInfo> current) { mCurrent = std::move(current); }

    const SuccessPredicate& SuccessCheck() const { return mSuccessCheck; }
    void SetSuccessCheck(SuccessPredicate successCheck) { mSuccessCheck = std::move(successCheck); }

    const C& ErrorDefault() const { return mErrorDefault; }
    void SetErrorDefault(C errorDefault) { mErrorDefault = std::move(errorDefault); }

private:
    std::shared_ptr<StateInfo> Find(S state) const {
        const auto it = mStates.find(state);
        return it == mStates.end() ? nullptr : it->second;
    }

    // Leaving a state runs nothing; the new state is current before its entry
    // action runs, so the action may fire the next event itself.
    void Enter(std::shared_ptr<StateInfo> target) {
        const std::shared_ptr<const Action> onEnter = target->mOnEnter;
        mCurrent = std::move(target);
        if (onEnter) {
            (*onEnter)();
        }
    }

    std::map<S, std::shared_ptr<StateInfo>> mStates;
    std::shared_ptr<StateInfo> mCurrent;
    SuccessPredicate mSuccessCheck;
    C mErrorDefault;
};

} // namespace Game::Utils
