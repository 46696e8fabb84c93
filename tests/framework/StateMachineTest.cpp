/*
 * Drives a state machine whose states hold an entry action and jumps keyed by event, each jump
 * with an optional check. An event is looked up in the current state, its check runs, and if the
 * code counts as success the target is looked up, becomes current and runs its entry action. Most
 * tests call Declare for the common set of states and then change one part of it. They read the
 * outcome from the returned code, the current state, the marks left in mEntered and the number of
 * cargo checks.
 */
#include "framework/StateMachine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Idle has the value zero, which matters for jumps declared without a target. Declare leaves Lost
// out, so it can serve as an undeclared target.
enum class Phase { Idle, Loading, Sailing, Docked, Lost };
enum class Signal { Load, Sail, Dock, Reset };
// Unless a test sets another success check, Ok lets a jump through, while NoCargo and Busy stop it
// and are returned as they are.
enum class Code { Ok, NotAvailable, NoCargo, Busy };

using Machine = Game::Utils::StateMachine<Phase, Signal, Code>;

// A ship-like machine: Idle -Load-> Loading -Sail-> Sailing -Dock-> Docked.
// Every entry action leaves a mark in mEntered so tests see what ran.
class StateMachineTest : public ::testing::Test {
protected:
    // The code given here is what a refused event returns until SetErrorDefault replaces it.
    StateMachineTest() : mMachine(Code::NotAvailable) {}

    // Default comes after OnEnter in the Idle chain, so Idle is entered with its action in place
    // and mEntered already holds "Idle" when this returns.
    void Declare() {
        mMachine.State(Phase::Idle).OnEnter(Mark("Idle")).OnJump(Signal::Load, Phase::Loading).Default();
        mMachine.State(Phase::Loading).OnEnter(Mark("Loading")).OnJump(Signal::Sail, Phase::Sailing, [this] {
            // Counted before the answer is chosen, so refused checks are counted too.
            ++mCargoChecks;
            return mHasCargo ? Code::Ok : Code::NoCargo;
        });
        mMachine.State(Phase::Sailing).OnEnter(Mark("Sailing")).OnJump(Signal::Dock, Phase::Docked);
        mMachine.State(Phase::Docked).OnEnter(Mark("Docked"));
    }

    // The closure takes its own copy of the name, because the action runs long after this call has
    // returned.
    Machine::Action Mark(std::string name) {
        return [this, name] { mEntered.push_back(name); };
    }

    // Needs a current state: Current() is null until a default or a jump has entered one.
    Phase Now() const { return mMachine.Current()->State(); }

    Machine mMachine;
    std::vector<std::string> mEntered;
    int mCargoChecks = 0;
    bool mHasCargo = true;
};

TEST_F(StateMachineTest, StartsWithNoStateAndRefusesEveryEvent) {
    // Declaring a state does not enter it; without Default the machine has no current state in
    // which to look up Load.
    mMachine.State(Phase::Idle).OnJump(Signal::Load, Phase::Loading);
    EXPECT_EQ(mMachine.Current(), nullptr);
    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::NotAvailable);
    EXPECT_EQ(mMachine.Current(), nullptr);
}

TEST_F(StateMachineTest, OnlyTheFirstDefaultEntersAndItRunsTheActionSetSoFar) {
    // Default before OnEnter in the chain: the action does not exist yet.
    mMachine.State(Phase::Docked).Default().OnEnter(Mark("too late"));
    // Docked is already current, so this second Default neither moves the machine nor runs the
    // Idle action.
    mMachine.State(Phase::Idle).OnEnter(Mark("Idle")).Default();
    EXPECT_EQ(Now(), Phase::Docked);
    EXPECT_TRUE(mEntered.empty());
}

TEST_F(StateMachineTest, GuardedJumpEntersTheTargetAndReturnsTheCode) {
    Declare();
    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::Ok);
    EXPECT_EQ(mMachine.Jump(Signal::Sail), Code::Ok);
    EXPECT_EQ(Now(), Phase::Sailing);
    // Leaving a state runs nothing; only the entered states left marks.
    EXPECT_EQ(mEntered, (std::vector<std::string>{"Idle", "Loading", "Sailing"}));
    EXPECT_EQ(mCargoChecks, 1);
}

TEST_F(StateMachineTest, RefusingCheckReturnsItsCodeAndChangesNothing) {
    Declare();
    mMachine.Jump(Signal::Load);
    // Changed after Loading has been entered; the check reads the flag when Sail is fired, not
    // when the jump was declared.
    mHasCargo = false;
    EXPECT_EQ(mMachine.Jump(Signal::Sail), Code::NoCargo);
    EXPECT_EQ(Now(), Phase::Loading);
    EXPECT_EQ(mEntered.back(), "Loading");
    // The two marks are "Idle" and "Loading", so the refused jump did not enter Loading a second
    // time either.
    EXPECT_EQ(mEntered.size(), 2u);
}

TEST_F(StateMachineTest, EventWithoutJumpInCurrentStateReturnsErrorDefaultWithoutAnyCheck) {
    Declare();
    // Sail is guarded by the cargo check, but only in Loading.
    EXPECT_EQ(mMachine.Jump(Signal::Sail), Code::NotAvailable);
    // No state declares Reset here, yet the answer is the same as for Sail, which exists in
    // another state.
    EXPECT_EQ(mMachine.Jump(Signal::Reset), Code::NotAvailable);
    EXPECT_EQ(mCargoChecks, 0);
    EXPECT_EQ(Now(), Phase::Idle);

    // Takes effect at once for a machine that is already running.
    mMachine.SetErrorDefault(Code::Busy);
    EXPECT_EQ(mMachine.Jump(Signal::Reset), Code::Busy);
}

TEST_F(StateMachineTest, UndeclaredTargetReturnsErrorDefaultButTheCheckHasRun) {
    Declare();
    // Declares Sailing afresh before it is entered, so the jump to Docked from Declare is gone and
    // Dock now leads to the undeclared Lost.
    mMachine.State(Phase::Sailing).OnJump(Signal::Dock, Phase::Lost, [this] {
        ++mCargoChecks;
        return Code::Ok;
    });
    mMachine.Jump(Signal::Load);
    mMachine.Jump(Signal::Sail);
    EXPECT_EQ(mCargoChecks, 1);
    EXPECT_EQ(mMachine.Jump(Signal::Dock), Code::NotAvailable);
    // One check came from Sail and one from Dock: the missing target was noticed only after the
    // second had said Ok.
    EXPECT_EQ(mCargoChecks, 2);
    EXPECT_EQ(Now(), Phase::Sailing);

    // The target is looked up after the check, so a check may declare it.
    mMachine.Current()->OnJump(Signal::Dock, Phase::Lost, [this] {
        mMachine.State(Phase::Lost).OnEnter(Mark("Lost"));
        return Code::Ok;
    });
    EXPECT_EQ(mMachine.Jump(Signal::Dock), Code::Ok);
    EXPECT_EQ(mEntered.back(), "Lost");
}

TEST_F(StateMachineTest, CheckOnlyJumpTargetsTheZeroState) {
    Declare();
    // This form of OnJump takes a check and no target; the target is then the state with value
    // zero, which is Idle.
    mMachine.State(Phase::Docked).OnEnter(Mark("Docked")).OnJump(Signal::Reset, [] { return Code::Ok; });
    // Jumping by state reaches Docked directly, without Load, Sail or the cargo check.
    mMachine.Jump(Phase::Docked);
    EXPECT_EQ(mMachine.Jump(Signal::Reset), Code::Ok);
    EXPECT_EQ(Now(), Phase::Idle);
    EXPECT_EQ(mEntered.back(), "Idle");
}

TEST_F(StateMachineTest, LaterJumpForTheSameEventReplacesTheEarlier) {
    mMachine.State(Phase::Idle)
        .OnJump(Signal::Load, Phase::Loading)
        .OnJump(Signal::Load, Phase::Docked, [] { return Code::Busy; })
        .Default();
    mMachine.State(Phase::Loading);
    mMachine.State(Phase::Docked);
    // Had the first declaration survived, this would return Ok and enter Loading; the later one
    // has a check that refuses.
    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::Busy);
    EXPECT_EQ(Now(), Phase::Idle);
}

TEST_F(StateMachineTest, CustomSuccessCheckDecidesWhichCodesJump) {
    Declare();
    mMachine.Jump(Signal::Load);
    mHasCargo = false;
    // NoCargo now counts as success, so the jump goes ahead and still returns NoCargo to the
    // caller.
    mMachine.SetSuccessCheck([](Code c) { return c == Code::Ok || c == Code::NoCargo; });
    EXPECT_EQ(mMachine.Jump(Signal::Sail), Code::NoCargo);
    EXPECT_EQ(Now(), Phase::Sailing);
    EXPECT_FALSE(mMachine.SuccessCheck()(Code::Busy));
}

TEST_F(StateMachineTest, JumpToStateSkipsChecksAndReentersTheCurrentState) {
    Declare();
    mHasCargo = false;
    EXPECT_TRUE(mMachine.Jump(Phase::Sailing));
    // Sailing is already current, yet it is entered again and its action leaves a second mark.
    EXPECT_TRUE(mMachine.Jump(Phase::Sailing));
    // Lost was not declared, so the result is false and Sailing stays current.
    EXPECT_FALSE(mMachine.Jump(Phase::Lost));
    EXPECT_EQ(Now(), Phase::Sailing);
    EXPECT_EQ(mEntered, (std::vector<std::string>{"Idle", "Sailing", "Sailing"}));
    EXPECT_EQ(mCargoChecks, 0);
}

TEST_F(StateMachineTest, RedeclaredCurrentStateKeepsItsOldDeclarationUntilTheNextJump) {
    Declare();
    // State() on a known state starts a new declaration instead of extending the old one, while
    // the current state goes on using the one it was entered with.
    mMachine.State(Phase::Idle).OnEnter(Mark("new Idle")).OnJump(Signal::Load, Phase::Docked);
    // Still the old Idle: Load leads to Loading.
    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::Ok);
    EXPECT_EQ(Now(), Phase::Loading);

    // Entering Idle again picks up the new declaration, with its own action and jumps only.
    mMachine.Jump(Phase::Idle);
    EXPECT_EQ(mEntered.back(), "new Idle");
    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::Ok);
    EXPECT_EQ(Now(), Phase::Docked);
}

TEST_F(StateMachineTest, EntryActionFiringAnEventRunsItInsideTheOuterJump) {
    Declare();
    std::vector<Phase> seenOnEnter;
    // Loading sets sail at once when there is cargo.
    mMachine.State(Phase::Loading)
        .OnEnter([this, &seenOnEnter] {
            // Loading is already current when its entry action runs, which is why Sail can be
            // found from inside it.
            seenOnEnter.push_back(Now());
            EXPECT_EQ(mMachine.Jump(Signal::Sail), Code::Ok);
        })
        .OnJump(Signal::Sail, Phase::Sailing);
    // The inner jump has finished before this one returns, so the code belongs to Load while the
    // machine already stands in Sailing.
    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::Ok);
    EXPECT_EQ(seenOnEnter, std::vector<Phase>{Phase::Loading});
    EXPECT_EQ(Now(), Phase::Sailing);
    EXPECT_EQ(mEntered.back(), "Sailing");
}

// A check that moves the machine itself does not cancel the jump it guards:
// the outer jump still enters its own target afterwards.
TEST_F(StateMachineTest, CheckThatJumpsIsFollowedByTheJumpItGuards) {
    Declare();
    mMachine.State(Phase::Idle).OnEnter(Mark("Idle")).OnJump(Signal::Load, Phase::Loading, [this] {
        mMachine.Jump(Phase::Docked);
        return Code::Ok;
    });
    // Enters Idle again so that the new declaration becomes current; without it, Load would still
    // use the unguarded jump from Declare.
    mMachine.Jump(Phase::Idle);
    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::Ok);
    EXPECT_EQ(Now(), Phase::Loading);
    // "Idle" comes from Declare and again from the jump by state, "Docked" from inside the check,
    // and "Loading" from the outer jump that goes on afterwards.
    EXPECT_EQ(mEntered, (std::vector<std::string>{"Idle", "Idle", "Docked", "Loading"}));
}

// Declarations replaced while their own check or action runs must outlive the
// call; the sanitizer build turns a dangling capture into a failure here.
TEST_F(StateMachineTest, ChecksAndActionsMayReplaceThemselvesWhileRunning) {
    Declare();
    auto tag = std::make_shared<std::string>("first");
    mMachine.State(Phase::Idle).OnEnter(Mark("Idle")).OnJump(Signal::Load, Phase::Loading, [this, tag] {
        // Replaces the very jump whose check is running; the line after it still reads the
        // captured tag, so the closure must stay alive until it returns.
        mMachine.Current()->OnJump(Signal::Load, Phase::Docked);
        return *tag == "first" ? Code::Ok : Code::Busy;
    });
    mMachine.State(Phase::Loading).OnEnter([this, tag] {
        // Replaces the action that is running, and the next line the whole declaration of its
        // state, before the captures are used once more.
        mMachine.Current()->OnEnter(Mark("new Loading"));
        mMachine.State(Phase::Loading).OnEnter(Mark("redeclared Loading"));
        mEntered.push_back("Loading " + *tag);
    });
    mMachine.Jump(Phase::Idle);
    // Drops the test's own reference, so only the closures keep the string alive.
    tag.reset();

    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::Ok);
    EXPECT_EQ(mEntered.back(), "Loading first");
    // The machine is in Loading, whose declaration has no jump for Reset.
    EXPECT_EQ(mMachine.Jump(Signal::Reset), Code::NotAvailable);
    // Loading is looked up anew here, so the replacement declared inside its first action is the
    // one that runs.
    EXPECT_TRUE(mMachine.Jump(Phase::Loading));
    EXPECT_EQ(mEntered.back(), "redeclared Loading");
    mMachine.Jump(Phase::Idle);
    // The jump put in by the check has no check of its own, so Load now leads straight to Docked.
    EXPECT_EQ(mMachine.Jump(Signal::Load), Code::Ok);
    EXPECT_EQ(Now(), Phase::Docked);
}

} // namespace
