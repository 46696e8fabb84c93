// The merge and trash hints as the board and the tutorial drive them: their
// targets, their intervals, and what ends them.
#include "FieldFixture.h"
#include "field/IFieldAnimator.h"
#include "field/plugins/ITutorialAnalytics.h"
#include "field/plugins/TutorialPlugin.h"
#include "field/plugins/TutorialTrashPlugin.h"
#include "framework/scene/JobManager.h"
#include "framework/scene/SceneJob.h"

namespace {

using namespace FieldTesting;
using Engine::Vector3;
using Game::Plugins::ViewLevel::TutorialPlugin;
using Game::Plugins::ViewLevel::TutorialTrashPlugin;

// A hint's sequence the test ends when it likes.
class HeldJob final : public Game::Utils::Jobs::IJob {
public:
    bool IsDone() const override { return Done; }
    void Update(float) override {}
    bool Done = false;
};

// What the hints ask the board's animator for, with the plots' positions.
class RecordingAnimator final : public Game::Views::IFieldAnimator {
public:
    void ShowMoveHandAnimation(Vector3 from, Vector3 to) override { Merges.push_back({from, to}); }
    std::shared_ptr<Game::Utils::Jobs::IJob> ShowMoveToTrashAnimation(Vector3 from) override {
        Trashes.push_back(from);
        Last = std::make_shared<HeldJob>();
        return Last;
    }
    std::shared_ptr<Game::Utils::Jobs::IJob> ShowBusAnimation(const Game::Utils::BigInteger&) override {
        return nullptr;
    }

    std::vector<std::pair<Vector3, Vector3>> Merges;
    std::vector<Vector3> Trashes;
    std::shared_ptr<HeldJob> Last;
};

class CountingAnalytics final : public Game::Plugins::ViewLevel::ITutorialAnalytics {
public:
    void OnTutorialTrashComplete() override { ++Completed; }
    int Completed = 0;
};

class TutorialPluginsTest : public FieldFixture {
protected:
    std::shared_ptr<TutorialPlugin> merge = std::make_shared<TutorialPlugin>(6.0f, 3);
    std::shared_ptr<Game::Utils::Parameter<bool>> trashPassed =
        std::make_shared<Game::Utils::Parameter<bool>>();
    std::shared_ptr<CountingAnalytics> analytics = std::make_shared<CountingAnalytics>();
    std::shared_ptr<TutorialTrashPlugin> trash =
        std::make_shared<TutorialTrashPlugin>(trashPassed, analytics, 1.0f);
    RecordingAnimator* animator = nullptr;

    // Six open plots, the hints registered and the recording animator made
    // at the board's start.
    void StartBoard() {
        Build(std::vector<FieldState>(6, FieldState::Available), 6);
        level->Plugins().Add(merge);
        level->Plugins().Add(trash);
        level->SetAnimatorFactory([this](ViewLevel&) {
            auto made = std::make_unique<RecordingAnimator>();
            animator = made.get();
            return made;
        });
        Start();
    }

    Vector3 PlotAt(int plot) const { return plots[plot]->GetTransform().Position(); }

    void Merge(int from, int to) {
        level->Plugins().OnMerged(*plots[from]->Building(), *plots[to]->Building());
    }
};

TEST_F(TutorialPluginsTest, TheMergeHintShowsTheLowestPairEveryIntervalAndWaitsOutDrags) {
    StartBoard();
    for (const auto& [plot, buildingLevel] :
         std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 1}, {3, 3}, {4, 1}}) {
        Put(plot, buildingLevel);
    }
    Put(5, 0, true);
    // As the tutorial runs it: the countdown already under way keeps its six
    // seconds, every later hand comes four seconds after the one before.
    Game::Utils::Job::RunAsync(merge->Initialize(3, 4.0f));
    backend.Advance(5.9, 10);
    EXPECT_TRUE(animator->Merges.empty());
    backend.Advance(0.2, 10);
    ASSERT_EQ(animator->Merges.size(), 1u);
    EXPECT_EQ(animator->Merges[0].first, PlotAt(2)) << "level 1 is the lowest level held twice";
    EXPECT_EQ(animator->Merges[0].second, PlotAt(4));

    // Held for ten seconds: nothing. Let go: a full interval again.
    level->Plugins().OnDragged(true, *plots[0]->Building());
    backend.Advance(10.0, 10);
    EXPECT_EQ(animator->Merges.size(), 1u);
    level->Plugins().OnDragged(false, *plots[0]->Building());
    backend.Advance(3.9, 10);
    EXPECT_EQ(animator->Merges.size(), 1u);
    backend.Advance(0.2, 10);
    EXPECT_EQ(animator->Merges.size(), 2u);
}

TEST_F(TutorialPluginsTest, TheMergeHintShowsNothingWithoutAPairOfOpenedBuildings) {
    StartBoard();
    Put(0, 1);
    Put(1, 1, true);
    Put(2, 2);
    Game::Utils::Job::RunAsync(merge->Initialize(3, 1.0f));
    backend.Advance(8.0, 10);
    EXPECT_TRUE(animator->Merges.empty()) << "a box is no merge partner";
}

TEST_F(TutorialPluginsTest, MergesRecordTheFirstAndCountDownToDoneWhichEndsTheJobForGood) {
    StartBoard();
    for (int i = 0; i < 6; ++i) {
        Put(i, 1);
    }
    const std::shared_ptr<Game::Utils::Jobs::IJob> job = merge->Initialize(2, 4.0f);
    Game::Utils::Job::RunAsync(job);
    Merge(0, 1);
    EXPECT_TRUE(firstMergeDone->Value());
    EXPECT_FALSE(job->IsDone());
    EXPECT_EQ(merge->CurrentInterval(), 4.0f) << "each merge waits a full interval";
    Merge(2, 3);
    EXPECT_TRUE(job->IsDone());
    EXPECT_TRUE(merge->IsPaused());
    backend.Advance(10.0, 10);
    EXPECT_TRUE(animator->Merges.empty());

    // Later merges count no further, and a job started again ends at once.
    Merge(4, 5);
    EXPECT_EQ(merge->MergesToShow(), 0);
    EXPECT_TRUE(merge->Initialize(3, 4.0f)->IsDone());
}

TEST_F(TutorialPluginsTest, AFullBoardOfUniqueLevelsArmsTheTrashHintOnItsLowestLevel) {
    struct Case {
        std::vector<int> Levels;
        bool LastIsBox;
        int Target; // -1: not armed
    };
    const std::vector<Case> cases = {
        {{3, 2, 5, 1, 4, 6}, false, 3},
        {{3, 2, 5, 2, 4, 6}, false, -1},
        {{3, 2, 5, 1, 4, 6}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Levels) + (c.LastIsBox ? " with a box" : ""));
        plots.clear();
        trash = std::make_shared<TutorialTrashPlugin>(trashPassed, analytics, 1.0f);
        StartBoard();
        for (int i = 0; i < 6; ++i) {
            Put(i, c.Levels[static_cast<std::size_t>(i)], c.LastIsBox && i == 5);
            if (i < 5) {
                EXPECT_EQ(trash->Target(), nullptr) << "the board is not full yet";
            }
        }
        EXPECT_EQ(trash->Target(), c.Target < 0 ? nullptr : plots[static_cast<std::size_t>(c.Target)]);
    }
}

TEST_F(TutorialPluginsTest, TheTrashHintRepeatsAnIntervalAfterItsOwnHandHasEnded) {
    StartBoard();
    for (int i = 0; i < 6; ++i) {
        Put(i, i);
    }
    // Other jobs come and go: the runner has been idle before the hint.
    Game::Utils::Job::RunAsync(Game::Utils::Job::Delay(Game::Utils::Job::Sequence(), 0.1f));
    backend.Advance(1.05, 20);
    ASSERT_EQ(animator->Trashes.size(), 1u);
    EXPECT_EQ(animator->Trashes[0], PlotAt(0));

    // The hand still runs: no second one over it, however idle the runner.
    backend.Advance(5.0, 20);
    EXPECT_EQ(animator->Trashes.size(), 1u);
    animator->Last->Done = true;
    backend.Advance(0.9, 20);
    EXPECT_EQ(animator->Trashes.size(), 1u);
    backend.Advance(0.2, 20);
    EXPECT_EQ(animator->Trashes.size(), 2u);

    // The first trash passes it.
    animator->Last->Done = true;
    level->Plugins().OnTrashed(*plots[0]->Building());
    EXPECT_TRUE(trashPassed->Value());
    EXPECT_EQ(analytics->Completed, 1);
    backend.Advance(5.0, 20);
    EXPECT_EQ(animator->Trashes.size(), 2u) << "passed for good";

    level->Plugins().OnTrashed(*plots[1]->Building());
    EXPECT_EQ(analytics->Completed, 1) << "reported once";
}

TEST_F(TutorialPluginsTest, APassedTrashHintNeverArms) {
    trashPassed->SetValue(true);
    StartBoard();
    for (int i = 0; i < 6; ++i) {
        Put(i, i);
    }
    backend.Advance(5.0, 20);
    EXPECT_EQ(trash->Target(), nullptr);
    EXPECT_TRUE(animator->Trashes.empty());
}

} // namespace
