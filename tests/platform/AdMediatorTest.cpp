// The interstitial rules and the mediators that apply them: the chance, New
// York's user level and the time since the last ad and since the session
// began, in one table; then what a show sends, stamps and preloads.
#include "platform/ads/AdMediator.h"

#include "framework/DetachedTask.h"
#include "framework/SystemRandom.h"
#include "framework/Task.h"
#include "framework/TimeSpan.h"
#include "platform/ads/AdBlocker.h"
#include "platform/ads/RewardInfo.h"
#include "support/AdRig.h"
#include "support/MainThreadContext.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Utils::DateTime;
using Game::Utils::Parameter;
using Game::Utils::TimeSpan;
using Platform::Advertise::AdBlocker;
using Platform::Advertise::RewardInfo;
using Outcome = Platform::Advertise::StandInAdSdk::Outcome;

// Builds real interstitial and rewarded mediators through the rig's factory over a headless
// backend, so that time, user level and stored stamps are set by the test. Members are constructed
// in the order they are declared and destroyed in reverse: the backend has to stand before the rig
// that takes it, and the context outlives both.
class AdMediatorTest : public ::testing::Test {
protected:
    DateTime Now() { return backend.GetRuntime().GetClock().Now(); }
    // Gives the stored text form of a moment that many seconds in the past. A negative number
    // lands in the future: -3600 stamps an hour from now.
    std::string SecondsAgo(double seconds) {
        return AdBlocker::Stamp(Now() - TimeSpan::FromSeconds(seconds));
    }

    // Owns the shows still waiting when a test ends, and ends them.
    Testing::MainThreadContext context;
    Engine::HeadlessBackend backend;
    Testing::AdRig rig{backend};
    Testing::ScriptedRandom random;
};

struct RuleCase {
    const char* Name;
    float Chance;
    std::optional<float> Draw;
    // None: another city is active.
    std::optional<int> NewYorkUserLevel;
    int InterStartLevel;
    // "LastAdWatchedAt": none empty, else seconds ago; Text wins when set.
    std::optional<double> LastAdAgo;
    const char* LastAdText;
    // In seconds, and the bound itself passes: with 30, an ad 29 seconds ago refuses and one 30
    // seconds ago allows.
    int TimeoutBetweenAds;
    double SessionAgo;
    int TimeoutAdsFromStart;
    bool Allowed;
};

// The rows that test one rule keep the others at passing values, such as chance 1, level 10
// against a start level of 4, or a session of 1000 seconds against 60, so a wrong answer points at
// a single rule. The stamp in the future runs with a timeout of 0: a plain subtraction would give
// -3600 seconds, less than 0, and refuse.
TEST_F(AdMediatorTest, AnInterstitialIsAllowedOnlyWhenEveryRulePasses) {
    const std::vector<RuleCase> cases = {
        {"chance 0 never", 0.f, std::nullopt, 10, 4, std::nullopt, nullptr, 0, 1000, 60, false},
        {"chance 1 always", 1.f, std::nullopt, 10, 4, std::nullopt, nullptr, 0, 1000, 60, true},
        {"a draw at the chance passes", 0.5f, 0.5f, 10, 4, std::nullopt, nullptr, 0, 1000, 60, true},
        {"a draw above it does not", 0.5f, 0.51f, 10, 4, std::nullopt, nullptr, 0, 1000, 60, false},
        // User levels count from 0: level 3 is shown as 4.
        {"New York below the start level", 1.f, std::nullopt, 3, 4, std::nullopt, nullptr, 0, 1000, 60,
         false},
        {"New York at the start level", 1.f, std::nullopt, 4, 4, std::nullopt, nullptr, 0, 1000, 60, true},
        {"another city at any level", 1.f, std::nullopt, std::nullopt, 4, std::nullopt, nullptr, 0, 1000, 60,
         true},
        {"no ad watched yet", 1.f, std::nullopt, 10, 4, std::nullopt, nullptr, 30, 1000, 60, true},
        {"the last ad too recent", 1.f, std::nullopt, 10, 4, 29.0, nullptr, 30, 1000, 60, false},
        {"the last ad just long enough ago", 1.f, std::nullopt, 10, 4, 30.0, nullptr, 30, 1000, 60, true},
        {"an unreadable stamp counts as none", 1.f, std::nullopt, 10, 4, std::nullopt, "yesterday", 30, 1000,
         60, true},
        // The clock was set back an hour: the ad of "later today" holds nothing back.
        {"a stamp still to come counts as none", 1.f, std::nullopt, 10, 4, -3600.0, nullptr, 0, 1000, 60,
         true},
        {"the session too young", 1.f, std::nullopt, 10, 4, std::nullopt, nullptr, 0, 59, 60, false},
        {"the session just old enough", 1.f, std::nullopt, 10, 4, std::nullopt, nullptr, 0, 60, 60, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Draw) {
            random.PushValue(*c.Draw);
        }
        rig.Factory.Random = &random;
        // One rig serves the whole table, so each row writes these settings again. One left out
        // here would carry over from the row before.
        rig.InNewYork = c.NewYorkUserLevel.has_value();
        rig.UserLevel = c.NewYorkUserLevel.value_or(0);
        rig.InterStartLevel->SetValue(c.InterStartLevel);
        rig.LastAdWatchedAt->SetValue(c.LastAdText != nullptr ? c.LastAdText
                                      : c.LastAdAgo           ? SecondsAgo(*c.LastAdAgo)
                                                              : "");
        rig.Factory.TimeoutBetweenAds = c.TimeoutBetweenAds;
        rig.Factory.TimeoutAdsFromStart = c.TimeoutAdsFromStart;
        rig.Factory.SessionStartAt()->SetValue(SecondsAgo(c.SessionAgo));
        const Parameter<float> chance(c.Chance);
        EXPECT_EQ(rig.Factory.InterstitialAdMediator(chance)->Blocker().IsAllowed(), c.Allowed);
        // A draw left in the source would mean the chance rule did not take it, and the next row,
        // which shares the source, would find it there.
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST_F(AdMediatorTest, HalfAChanceShowsAboutHalfTheTime) {
    // A fixed seed makes the 1000 draws repeatable. Around the expected 500 the standard deviation
    // is about 16, so the bounds at 400 and 600 lie some six deviations away and leave room for
    // another seed.
    Game::Utils::SystemRandom seeded(7);
    rig.Factory.Random = &seeded;
    const Parameter<float> chance(0.5f);
    const std::shared_ptr<Platform::Advertise::AdMediator> mediator =
        rig.Factory.InterstitialAdMediator(chance);
    int allowed = 0;
    for (int i = 0; i < 1000; ++i) {
        allowed += mediator->Blocker().IsAllowed() ? 1 : 0;
    }
    EXPECT_GT(allowed, 400);
    EXPECT_LT(allowed, 600);
}

TEST_F(AdMediatorTest, TheRulesStopAtTheFirstThatSaysNo) {
    int asked = 0;
    AdBlocker blocker;
    // The first and third rules count their calls and pass. The second refuses, so the count ends
    // at 1; a blocker that went through the whole list would leave 2.
    blocker.Rules = {[&] { return ++asked > 0; }, [] { return false; }, [&] { return ++asked > 0; }};
    EXPECT_FALSE(blocker.IsAllowed());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(AdBlocker().IsAllowed());
}

// The values a mediator's rules take are read when it is built.
TEST_F(AdMediatorTest, AChanceOrStartLevelChangedAfterTheBuildChangesNothing) {
    Parameter<float> chance(1.f);
    rig.Factory.Random = &random;
    const std::shared_ptr<Platform::Advertise::AdMediator> mediator =
        rig.Factory.InterstitialAdMediator(chance);
    // A rule that read the parameter at question time would now find 0 and refuse, so the answer
    // below shows that the value was taken at the build.
    chance.SetValue(0.f);
    rig.InterStartLevel->SetValue(50);
    EXPECT_TRUE(mediator->Blocker().IsAllowed());
}

// Runs whole shows rather than just their rules. A show is a coroutine, so the helpers await it
// and leave its result where the test can look at it before and after frames pass.
class AdShowTest : public AdMediatorTest {
protected:
    AdShowTest() { rig.Factory.Random = &random; }

    // The optional stays empty while the show is waiting, which tells an unfinished show from one
    // that answered false. The coroutine owns the task but holds only a reference to the optional,
    // so the optional must outlive the wait.
    static Game::Utils::Task<void> Await(Game::Utils::Task<bool> task, std::optional<bool>& answer) {
        answer = co_await std::move(task);
    }
    static Game::Utils::Task<void> AwaitVideo(Game::Utils::Task<std::vector<RewardInfo>> task,
                                              std::optional<std::vector<RewardInfo>>& answer) {
        answer = co_await std::move(task);
    }
    // Counts exact matches in the SDK's record of calls. Loads may already be there before a show,
    // so tests on loading compare with a count taken beforehand.
    int CallsOf(const std::string& call) const {
        return static_cast<int>(std::count(rig.Sdk->Calls().begin(), rig.Sdk->Calls().end(), call));
    }

    Parameter<float> always{1.f};
    Parameter<float> never{0.f};
};

TEST_F(AdShowTest, ABlockedInterstitialSendsStampsAndLoadsNothing) {
    const int loads = CallsOf("LoadInterstitial");
    std::optional<bool> answer;
    Game::Utils::RunDetached(Await(rig.Factory.InterstitialAdMediator(never)->InterstitialShow(), answer),
                             "Test");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(rig.Analytics->Events.empty());
    EXPECT_EQ(rig.LastAdWatchedAt->Value(), "");
    EXPECT_EQ(CallsOf("ShowInterstitial"), 0);
    EXPECT_EQ(CallsOf("LoadInterstitial"), loads);
}

TEST_F(AdShowTest, AnAllowedInterstitialReportsItsStartThenLoadsTheNextAndStamps) {
    std::optional<bool> answer;
    Game::Utils::RunDetached(Await(rig.Factory.InterstitialAdMediator(always)->InterstitialShow(), answer),
                             "Test");
    EXPECT_EQ(rig.Analytics->Events, std::vector<std::string>{"interstitial_started"});
    // The start is reported at once, while the stamp is still missing until the show has had
    // frames to finish.
    EXPECT_EQ(rig.LastAdWatchedAt->Value(), "");
    rig.Frames(3);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(*answer);
    EXPECT_EQ(rig.Sdk->Calls().back(), "LoadInterstitial");
    EXPECT_EQ(rig.LastAdWatchedAt->Value(), AdBlocker::Stamp(Now()));
}

// A merge asks for the board's interstitial while the new building's window
// asks for its own: the second is refused with nothing sent, and the first
// still gets its answer.
TEST_F(AdShowTest, AnInterstitialAskedWhileAnotherIsOnIsRefusedQuietly) {
    rig.Sdk->QueueInterstitial(Outcome::Completed);
    std::optional<bool> first;
    std::optional<bool> second;
    Game::Utils::RunDetached(Await(rig.Factory.InterstitialAdMediator(always)->InterstitialShow(), first),
                             "Test");
    Game::Utils::RunDetached(Await(rig.Factory.InterstitialAdMediator(always)->InterstitialShow(), second),
                             "Test");
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second);
    EXPECT_EQ(rig.Analytics->Events, std::vector<std::string>{"interstitial_started"});
    rig.Frames(3);
    ASSERT_TRUE(first);
    EXPECT_TRUE(*first);
    EXPECT_EQ(CallsOf("ShowInterstitial"), 1);
}

// A video is stamped and an interstitial preloaded whatever came of it, even
// when there was none.
TEST_F(AdShowTest, ARewardedShowStampsAndPreloadsEvenWithoutAVideo) {
    rig.Sdk->SetRewardedInStock(false);
    const int loads = CallsOf("LoadInterstitial");
    std::optional<std::vector<RewardInfo>> answer;
    Game::Utils::RunDetached(AwaitVideo(rig.Factory.RewardedAdMediator()->RewardableShow(), answer), "Test");
    // An empty stock needs no frame: the answer is there straight after the call, as a single
    // Error reward.
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, std::vector<RewardInfo>{RewardInfo(Platform::Advertise::RewardInfoType::Error)});
    EXPECT_EQ(rig.Analytics->Events, std::vector<std::string>{"rewarded_started"});
    EXPECT_EQ(rig.LastAdWatchedAt->Value(), AdBlocker::Stamp(Now()));
    EXPECT_EQ(CallsOf("LoadInterstitial"), loads + 1);
}

// Every return to the game starts the session again: no interstitial for
// TimeoutAdsFromStart from then on.
TEST_F(AdShowTest, ARestartedSessionHoldsInterstitialsBackForItsTimeout) {
    rig.Factory.TimeoutAdsFromStart = 60;
    const std::shared_ptr<Platform::Advertise::AdMediator> mediator =
        rig.Factory.InterstitialAdMediator(always);
    // Set after the build and still obeyed: unlike the chance, the session start is read when the
    // rules are asked. That is what lets a restart hold back a mediator that already exists.
    rig.Factory.SessionStartAt()->SetValue(SecondsAgo(3600));
    EXPECT_TRUE(mediator->Blocker().IsAllowed());
    rig.Factory.RestartSession();
    EXPECT_FALSE(mediator->Blocker().IsAllowed());
    backend.Advance(59.0);
    EXPECT_FALSE(mediator->Blocker().IsAllowed());
    // 59 seconds fall short of 60; another 1.5 make 60.5, past the bound.
    backend.Advance(1.5);
    EXPECT_TRUE(mediator->Blocker().IsAllowed());
}

} // namespace
