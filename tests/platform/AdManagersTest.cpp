// The ad service and its managers over the desktop's stand-in SDK, whose
// callbacks come from its worker thread: what each scripted show hands back,
// when, and the shows that must be refused.
#include "engine/Runtime.h"
#include "framework/DetachedTask.h"
#include "framework/Task.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/ads/MediationManagerRewarded.h"
#include "platform/ads/RewardInfo.h"
#include "platform/ads/StandInAdSdk.h"
#include "support/AdRig.h"
#include "support/MainThreadContext.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Advertise::AdvertiseService;
using Platform::Advertise::BannerPosition;
using Platform::Advertise::RewardInfo;
using Platform::Advertise::StandInAdSdk;
using Type = Platform::Advertise::RewardInfoType;
using Outcome = StandInAdSdk::Outcome;

// What an awaited show handed back, once it has.
template <class T> struct Answer {
    std::optional<T> Value;
    int Frame = -1;
};

template <class T>
Game::Utils::Task<void> Await(Game::Utils::Task<T> task, Answer<T>& answer, const int& frame) {
    answer.Value = co_await std::move(task);
    answer.Frame = frame;
}

class AdManagersTest : public ::testing::Test {
protected:
    // Frames until the answer comes, at most `limit`.
    template <class T> void Until(const Answer<T>& answer, int limit = 240) {
        for (int i = 0; i < limit && !answer.Value; ++i) {
            Step();
        }
    }
    void Step() {
        ++frame;
        rig.Frames(1);
    }
    static std::vector<Type> Types(const std::vector<RewardInfo>& results) {
        std::vector<Type> types;
        for (const RewardInfo& info : results) {
            types.push_back(info.Type);
        }
        return types;
    }

    // Owns the shows still waiting when a test ends, and ends them.
    Testing::MainThreadContext context;
    Engine::HeadlessBackend backend;
    Testing::AdRig rig{backend};
    int frame = 0;
    std::vector<Answer<std::vector<RewardInfo>>> answers;
};

struct RewardedCase {
    const char* Name;
    Outcome Script;
    bool InStock;
    std::vector<Type> Results;
    // Frames from the show to the answer: 0 at once; the grace a close alone
    // waits for a reward that may trail it.
    int MinFrames;
    int MaxFrames;
};

// Every script the stand-in plays, and what the waiting show gets.
TEST_F(AdManagersTest, EachRewardedScriptHandsItsResultsToTheShowOnce) {
    const int grace =
        static_cast<int>(Platform::Advertise::MediationManagerRewarded::RewardGraceSeconds * 60.f);
    const std::vector<RewardedCase> cases = {
        {"completed", Outcome::Completed, true, {Type::Reward, Type::Closed}, 1, 1},
        {"closed early", Outcome::ClosedEarly, true, {Type::Closed}, grace, grace + 2},
        {"failed", Outcome::Failed, true, {Type::Error}, 0, 1},
        {"not available", Outcome::Completed, false, {Type::Error}, 0, 0},
        // The reward two frames after the close is paid with its own video.
        {"late reward", Outcome::LateReward, true, {Type::Closed, Type::Reward}, 3, 3},
    };
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        rig.Sdk->SetRewardedInStock(c.InStock);
        if (c.InStock) {
            rig.Sdk->QueueRewarded(c.Script);
        }
        answers.clear();
        answers.reserve(1);
        const int shownAt = frame;
        Game::Utils::RunDetached(Await(rig.Service->RewardableShow(), answers.emplace_back(), frame), "Test");
        Until(answers.back());
        ASSERT_TRUE(answers.back().Value);
        EXPECT_EQ(Types(*answers.back().Value), c.Results);
        EXPECT_GE(answers.back().Frame - shownAt, c.MinFrames);
        EXPECT_LE(answers.back().Frame - shownAt, c.MaxFrames);
        EXPECT_FALSE(rig.Service->IsRewardedPending());
        rig.Sdk->SetRewardedInStock(true);
        // Nothing more comes for it later.
        rig.Frames(grace + 5);
    }
}

// A video that never ends keeps its waiter; a second show is refused at once
// with one Error instead of taking the first one's answer.
TEST_F(AdManagersTest, ASecondShowWhileOneWaitsIsRefusedAndTheFirstKeepsItsAnswer) {
    rig.Sdk->QueueRewarded(Outcome::NeverEnding);
    answers.reserve(2);
    Game::Utils::RunDetached(Await(rig.Service->RewardableShow(), answers.emplace_back(), frame), "Test");
    rig.Frames(120);
    EXPECT_FALSE(answers[0].Value);
    EXPECT_TRUE(rig.Service->IsRewardedPending());
    EXPECT_FALSE(rig.Service->IsRewardedCanShow());
    Game::Utils::RunDetached(Await(rig.Service->RewardableShow(), answers.emplace_back(), frame), "Test");
    ASSERT_TRUE(answers[1].Value);
    EXPECT_EQ(Types(*answers[1].Value), std::vector<Type>{Type::Error});
    EXPECT_FALSE(answers[0].Value);
}

// A reward with no close waits for the game's focus to come back from the
// ad; a reward that came long after its close is not paid with the next,
// skipped, video.
TEST_F(AdManagersTest, ARewardAloneWaitsForTheFocusAndAStaleOneIsDropped) {
    rig.Sdk->SetFocusHook([this](bool focused) { backend.GetRuntime().NotifyFocus(focused); });
    rig.Sdk->QueueRewarded(Outcome::RewardWithoutClose);
    answers.reserve(3);
    Game::Utils::RunDetached(Await(rig.Service->RewardableShow(), answers.emplace_back(), frame), "Test");
    Until(answers[0]);
    ASSERT_TRUE(answers[0].Value);
    EXPECT_EQ(Types(*answers[0].Value), std::vector<Type>{Type::Reward});
    rig.Sdk->SetFocusHook(nullptr);

    rig.Sdk->LateRewardFrames = 200;
    rig.Sdk->QueueRewarded(Outcome::LateReward);
    Game::Utils::RunDetached(Await(rig.Service->RewardableShow(), answers.emplace_back(), frame), "Test");
    Until(answers[1]);
    ASSERT_TRUE(answers[1].Value);
    EXPECT_EQ(Types(*answers[1].Value), std::vector<Type>{Type::Closed});
    rig.Frames(200);
    rig.Sdk->QueueRewarded(Outcome::ClosedEarly);
    Game::Utils::RunDetached(Await(rig.Service->RewardableShow(), answers.emplace_back(), frame), "Test");
    Until(answers[2]);
    ASSERT_TRUE(answers[2].Value);
    EXPECT_EQ(Types(*answers[2].Value), std::vector<Type>{Type::Closed});
}

struct InterstitialCase {
    const char* Name;
    Outcome Script;
    bool Ready;
    bool Shown;
};

TEST_F(AdManagersTest, EachInterstitialScriptAnswersTrueOnlyOnceClosed) {
    const std::vector<InterstitialCase> cases = {
        {"completed", Outcome::Completed, true, true},
        {"failed", Outcome::Failed, true, false},
        // A failure and a close in one frame: the close counts.
        {"failed then closed", Outcome::FailedThenClosed, true, true},
        {"none loaded", Outcome::Completed, false, false},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(c.Name);
        rig.Sdk->SetInterstitialLoadFails(!c.Ready);
        rig.Service->InterstitialLoad();
        rig.Frames(2);
        EXPECT_EQ(rig.Sdk->IsInterstitialReady(), c.Ready);
        rig.Sdk->QueueInterstitial(c.Script);
        Answer<bool> answer;
        Game::Utils::RunDetached(Await(rig.Service->InterstitialShow(), answer, frame), "Test");
        Until(answer, 10);
        ASSERT_TRUE(answer.Value);
        EXPECT_EQ(*answer.Value, c.Shown);
        if (!c.Ready) {
            // Not asked of the SDK at all.
            EXPECT_NE(rig.Sdk->Calls().back(), "ShowInterstitial");
        }
        EXPECT_FALSE(rig.Service->IsInterstitialPending());
    }
}

TEST_F(AdManagersTest, AnInterstitialShowWhileOneIsOnIsRefusedAtOnce) {
    rig.Sdk->QueueInterstitial(Outcome::NeverEnding);
    Answer<bool> first;
    Answer<bool> second;
    Game::Utils::RunDetached(Await(rig.Service->InterstitialShow(), first, frame), "Test");
    rig.Service->InterstitialLoad();
    rig.Frames(10);
    Game::Utils::RunDetached(Await(rig.Service->InterstitialShow(), second, frame), "Test");
    ASSERT_TRUE(second.Value);
    EXPECT_FALSE(*second.Value);
    EXPECT_FALSE(first.Value);
    EXPECT_TRUE(rig.Service->IsInterstitialPending());
}

class AdServiceStartTest : public ::testing::Test {
protected:
    Testing::MainThreadContext context;
    AdvertiseService& MakeService(Engine::DevicePlatform platform) {
        return backend.GetScene()
            .CreateGameObject("Integration")
            .AddComponent<AdvertiseService>(sdk, platform);
    }

    Engine::HeadlessBackend backend;
    std::shared_ptr<StandInAdSdk> sdk = std::make_shared<StandInAdSdk>(backend.GetScene());
};

// The platform picks the key; an unknown one leaves the SDK unstarted but the
// managers in place, and every show then finds no ad at once.
TEST_F(AdServiceStartTest, TheKeyFollowsThePlatformAndAnUnknownOneStartsNothing) {
    struct Case {
        Engine::DevicePlatform Platform;
        std::optional<std::string> DesktopKey;
        bool Started;
        std::string Key;
    };
    for (const Case& c : std::vector<Case>{{Engine::DevicePlatform::Android, std::nullopt, true, "a0a0a0a0"},
                                           {Engine::DevicePlatform::IOS, std::nullopt, true, "b1b1b1b1"},
                                           {Engine::DevicePlatform::Other, "", true, ""},
                                           {Engine::DevicePlatform::Other, std::nullopt, false, ""}}) {
        sdk = std::make_shared<StandInAdSdk>(backend.GetScene());
        Testing::LogCapture log;
        AdvertiseService& service = MakeService(c.Platform);
        service.SetDesktopKey(c.DesktopKey);
        service.Initialize("a0a0a0a0", "b1b1b1b1", false, BannerPosition::None);
        EXPECT_EQ(sdk->IsStarted(), c.Started);
        EXPECT_EQ(sdk->AppKey(), c.Key);
        EXPECT_EQ(log.Contains("[MediationService] Unknown platform"), !c.Started);
        // The keys are settings: never in the log.
        EXPECT_FALSE(log.Contains("a0a0a0a0"));
        EXPECT_FALSE(log.Contains("b1b1b1b1"));
        EXPECT_TRUE(service.IsInitialized());
        if (!c.Started) {
            Answer<std::vector<RewardInfo>> video;
            int frame = 0;
            Game::Utils::RunDetached(Await(service.RewardableShow(), video, frame), "Test");
            ASSERT_TRUE(video.Value);
            EXPECT_EQ(video.Value->size(), 1u);
        }
    }
}

// The advertiser id names the device: a debug run may log it, a player's
// run never. A second Initialize adds no second set of managers.
TEST_F(AdServiceStartTest, TheAdvertiserIdIsLoggedOnlyInDebugAndInitializeRunsOnce) {
    AdvertiseService& service = MakeService(Engine::DevicePlatform::Android);
    Testing::LogCapture log;
    service.Initialize("a0a0a0a0", "b1b1b1b1", false, BannerPosition::None);
    EXPECT_FALSE(log.Contains(sdk->AdvertiserId()));
    service.Initialize("a0a0a0a0", "b1b1b1b1", true, BannerPosition::None);
    EXPECT_FALSE(log.Contains(sdk->AdvertiserId()));
    EXPECT_EQ(service.GetGameObject().GetComponents<Platform::Advertise::MediationManagerRewarded>().size(),
              1u);
    EXPECT_EQ(std::count(sdk->Calls().begin(), sdk->Calls().end(),
                         "Init(rewardedvideo,interstitial,offerwall,banner)"),
              1);

    std::shared_ptr<StandInAdSdk> debugSdk = std::make_shared<StandInAdSdk>(backend.GetScene());
    backend.GetScene()
        .CreateGameObject("Debug")
        .AddComponent<AdvertiseService>(debugSdk, Engine::DevicePlatform::Android)
        .Initialize("a0a0a0a0", "b1b1b1b1", true, BannerPosition::None);
    EXPECT_TRUE(log.Contains(debugSdk->AdvertiserId()));
}

TEST_F(AdServiceStartTest, ABannerClickIsRaisedOnlyWhenAPositionWasGiven) {
    for (const BannerPosition position :
         {BannerPosition::None, BannerPosition::Top, BannerPosition::Bottom}) {
        sdk = std::make_shared<StandInAdSdk>(backend.GetScene());
        AdvertiseService& service = MakeService(Engine::DevicePlatform::Android);
        service.Initialize("a0a0a0a0", "b1b1b1b1", false, position);
        int clicks = 0;
        service.OnBannerClicked.Subscribe([&clicks] { ++clicks; });
        backend.Step();
        service.BannerLoad();
        sdk->ClickBanner();
        backend.Step();
        EXPECT_EQ(clicks, position == BannerPosition::None ? 0 : 1);
        EXPECT_EQ(sdk->Calls().back(),
                  position == BannerPosition::Top ? "LoadBanner(Top)" : "LoadBanner(Bottom)");
    }
}

} // namespace
