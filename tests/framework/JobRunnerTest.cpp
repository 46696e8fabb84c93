#include "framework/JobRunner.h"

#include "framework/Job.h"
#include "framework/JobGeneric.h"
#include "framework/ParalelSet.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Job = Game::Utils::Job;
using Game::Utils::Jobs::IJob;
using Game::Utils::Jobs::IJobSet;
using Game::Utils::Jobs::JobRunner;
using Game::Utils::Jobs::ParalelSet;
using ::testing::ElementsAre;

// Drives a runner frame by frame and writes what happens, with the frame number.
struct Frames {
    JobRunner Runner;
    std::vector<std::string> Trace;
    int Frame = 0;

    void Step(float deltaTime = 1.0f / 60.0f) {
        ++Frame;
        Runner.Update(deltaTime);
    }
    std::function<void()> Record(std::string what) {
        return [this, what] { Trace.push_back(what + "@" + std::to_string(Frame)); };
    }
};

// A set that only keeps what is appended, to step one job on its own.
class Collector : public IJobSet {
public:
    bool IsDone() const override { return true; }
    void Update(float) override {}
    Collector& Add(std::shared_ptr<IJob> job) override {
        Jobs.push_back(std::move(job));
        return *this;
    }
    std::vector<std::shared_ptr<IJob>> Jobs;
};

// Steps a job until it is done; how many steps that took (or -1 past `limit`).
int StepsUntilDone(IJob& job, float deltaTime, int limit = 100000) {
    for (int step = 1; step <= limit; ++step) {
        job.Update(deltaTime);
        if (job.IsDone()) {
            return step;
        }
    }
    return -1;
}

std::shared_ptr<IJob> Only(const std::shared_ptr<Collector>& set) {
    EXPECT_EQ(set->Jobs.size(), 1u);
    return set->Jobs.empty() ? nullptr : set->Jobs.front();
}

TEST(JobRunnerTest, ASequenceStepsOneJobPerFrameAndLeavesTheFrameAfterItsLast) {
    Frames f;
    auto seq = Job::Sequence();
    Job::Action(Job::Action(seq, f.Record("a")), f.Record("b"));
    f.Runner.Run(seq);
    f.Runner.Run(Job::Sequence());

    f.Step();
    EXPECT_THAT(f.Trace, ElementsAre("a@1"));
    EXPECT_EQ(f.Runner.RunningCount(), 1u) << "the empty sequence leaves in its first frame";
    f.Step();
    EXPECT_THAT(f.Trace, ElementsAre("a@1", "b@2"));
    EXPECT_FALSE(seq->IsDone());
    EXPECT_EQ(f.Runner.RunningCount(), 1u);
    f.Step();
    EXPECT_TRUE(seq->IsDone());
    EXPECT_EQ(f.Runner.RunningCount(), 0u);
}

TEST(JobRunnerTest, APassStepsEveryJobOnceIncludingJobsStartedDuringIt) {
    Frames f;
    int counted = 0;
    int started = 0;
    const auto counter = std::make_shared<Job::JobGeneric>([&](float) { return ++counted == 100; });
    const auto late = std::make_shared<Job::JobGeneric>([&](float) { return ++started == 2; });
    // The first job ends at once; the one behind it is still stepped this pass.
    f.Runner.Run(std::make_shared<Job::JobGeneric>([](float) { return true; }));
    f.Runner.Run(counter);
    f.Runner.Run(std::make_shared<Job::JobGeneric>([&](float) {
        f.Runner.Run(late);
        return true;
    }));

    f.Step();
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(started, 1) << "a job started during the pass is stepped in that pass";
    EXPECT_EQ(f.Runner.RunningCount(), 2u);
    f.Step();
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(f.Runner.RunningCount(), 1u);

    // Started twice, stepped twice a pass: callers start each job once.
    f.Runner.Run(counter);
    f.Step();
    EXPECT_EQ(counted, 4);
}

TEST(JobRunnerTest, JobsAddedToARunningSequenceRunWhenReachedAndToADoneOneNever) {
    Frames f;
    auto seq = Job::Sequence();
    // The front job appends behind itself while it steps.
    Job::Action(seq, [&] { Job::Action(seq, f.Record("appended")); });
    f.Runner.Run(seq);
    f.Step();
    f.Step();
    EXPECT_THAT(f.Trace, ElementsAre("appended@2"));
    f.Step();
    ASSERT_TRUE(seq->IsDone());

    Job::Action(seq, f.Record("too late"));
    f.Runner.Run(seq);
    f.Step();
    f.Step();
    EXPECT_THAT(f.Trace, ElementsAre("appended@2"));
}

TEST(JobRunnerTest, TheSetIsCompletedOnceAllItsJobsAreDoneAndStaysSo) {
    Frames f;
    EXPECT_FALSE(f.Runner.IsAllJobsCompleted());
    f.Runner.Run(Job::Delay(Job::Sequence(), 0.5f));
    f.Runner.Run(Job::Delay(Job::Sequence(), 0.2f));
    f.Runner.Run(Job::Delay(Job::Sequence(), 0.3f));
    // At 0.25 s a frame: the delays end on steps 3, 1 and 2; each sequence
    // leaves a frame later, the last in frame 4.
    for (int frame = 1; frame <= 3; ++frame) {
        f.Step(0.25f);
        EXPECT_FALSE(f.Runner.IsAllJobsCompleted()) << "frame " << frame;
    }
    f.Step(0.25f);
    EXPECT_TRUE(f.Runner.IsAllJobsCompleted());

    // "Has been empty once", not "is empty now".
    f.Runner.Run(Job::Delay(Job::Sequence(), 10.0f));
    f.Step(0.25f);
    EXPECT_EQ(f.Runner.RunningCount(), 1u);
    EXPECT_TRUE(f.Runner.IsAllJobsCompleted());
}

TEST(JobRunnerTest, ADelaySpendsFloatFrameTimeUntilItsRemainderIsBelowZero) {
    struct Case {
        float Time;
        float Frame;
        int Steps;
    };
    // Single-precision arithmetic decides the frame: after five 0.1 s steps a
    // remainder of 0.5 is still a hair above zero, and 1 s at 60 fps takes
    // 61 steps (with doubles it would be 5 and 60).
    const Case cases[] = {
        {0.5f, 0.25f, 3},          {0.5f, 0.1f, 6},          {0.0f, 1.0f / 60.0f, 1},
        {0.25f, 1.0f / 60.0f, 16}, {0.5f, 1.0f / 60.0f, 30}, {1.0f, 1.0f / 60.0f, 61},
        {0.1f, 0.35f, 1},          {3600.0f, 10800.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Delay(" << c.Time << ") at " << c.Frame << " s frames");
        const auto set = std::make_shared<Collector>();
        Job::Delay(set, c.Time);
        EXPECT_EQ(StepsUntilDone(*Only(set), c.Frame), c.Steps);
    }
}

TEST(JobRunnerTest, AnimateReportsStartThenProgressToOneThenFinish) {
    struct Call {
        Job::AnimateStates State;
        float Progress;
        bool operator==(const Call&) const = default;
    };
    using S = Job::AnimateStates;
    struct Case {
        float Frame;
        std::vector<Call> Calls;
    };
    const Case cases[] = {
        {0.25f,
         {{S::Start, 0},
          {S::Progress, 0.25f},
          {S::Progress, 0.5f},
          {S::Progress, 0.75f},
          {S::Progress, 1},
          {S::Finish, 1}}},
        // One frame of three hours: the progress is held to 1.
        {10800.0f, {{S::Start, 0}, {S::Progress, 1}, {S::Finish, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frame);
        std::vector<Call> calls;
        const auto set = std::make_shared<Collector>();
        Job::Animate(set, 1.0f, [&](S state, float progress) { calls.push_back({state, progress}); });
        EXPECT_EQ(StepsUntilDone(*Only(set), c.Frame), static_cast<int>(c.Calls.size()));
        EXPECT_EQ(calls, c.Calls);
    }
}

TEST(JobRunnerTest, EachJobOfAChainGetsItsOwnFrameHoweverLongTheFrames) {
    // Time left over in a frame is not carried to the next job: three 0.1 s
    // delays take three frames even when one frame would cover them all.
    for (const float frame : {0.35f, 10800.0f}) {
        SCOPED_TRACE(frame);
        Frames f;
        auto seq = Job::Sequence();
        Job::Action(Job::Delay(Job::Delay(Job::Delay(seq, 0.1f), 0.1f), 0.1f), f.Record("after"));
        f.Runner.Run(seq);
        for (int i = 0; i < 5; ++i) {
            f.Step(frame);
        }
        EXPECT_THAT(f.Trace, ElementsAre("after@4"));
        EXPECT_TRUE(seq->IsDone());
        EXPECT_EQ(f.Runner.RunningCount(), 0u) << "left in frame 5";
    }
}

TEST(JobRunnerTest, UpdateAndWaitAreAskedOncePerStep) {
    Frames f;
    float left = 0.3f;
    std::vector<float> deltas;
    bool open = false;
    int asked = 0;
    auto seq = Job::Sequence();
    Job::Update(seq, [&](float deltaTime) {
        deltas.push_back(deltaTime);
        left -= deltaTime;
        return left <= 0.0f;
    });
    Job::Wait(seq, [&] {
        ++asked;
        return open;
    });
    f.Runner.Run(seq);
    for (int i = 0; i < 4; ++i) {
        f.Step(0.125f);
    }
    EXPECT_THAT(deltas, ElementsAre(0.125f, 0.125f, 0.125f));
    EXPECT_EQ(asked, 1);
    open = true;
    f.Step(0.125f);
    EXPECT_EQ(asked, 2);
    f.Step(0.125f);
    EXPECT_TRUE(seq->IsDone());
}

TEST(JobRunnerTest, WaitStateEndWaitsForTheStateToComeAndThenToGo) {
    // What the animator shows on each step; "" is another state, "gone" a
    // destroyed animator.
    struct Case {
        const char* Name;
        std::vector<std::string> States;
        int Steps;
    };
    const Case cases[] = {
        // Found on step 3; the second wait starts on step 4 and sees it leave on 5.
        {"entered then left", {"Idle", "Idle", "Show", "Show", "Idle"}, 5},
        // Left already on the step after it was found.
        {"one frame in the state", {"Show", "Idle"}, 2},
        {"animator gone while waiting", {"Idle", "gone"}, 3},
        {"animator gone inside the state", {"Show", "Show", "gone"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::size_t step = 0;
        const Job::StateQuery query = [&]() -> std::optional<bool> {
            const std::string& now = c.States[std::min(step, c.States.size() - 1)];
            if (now == "gone") {
                return std::nullopt;
            }
            return now == "Show";
        };
        auto seq = Job::Sequence();
        Job::WaitStateEnd(seq, query);
        int doneAt = -1;
        for (step = 0; step < 10 && doneAt < 0; ++step) {
            seq->Update(1.0f / 60.0f);
            if (seq->Count() == 0) {
                doneAt = static_cast<int>(step) + 1;
            }
        }
        EXPECT_EQ(doneAt, c.Steps);
    }
}

TEST(JobRunnerTest, AJobThatThrowsIsLoggedAndDroppedAndTheRestGoOn) {
    Testing::LogCapture log;
    Frames f;
    int steps = 0;
    f.Runner.Run(Job::Action(Job::Sequence(), [] { throw std::runtime_error("bad target"); }));
    f.Runner.Run(std::make_shared<Job::JobGeneric>([&](float) { return ++steps == 2; }));
    f.Step();
    EXPECT_TRUE(log.Contains("[Job] A job threw and was dropped: bad target"));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(f.Runner.RunningCount(), 1u);
    f.Step();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(f.Runner.IsAllJobsCompleted());
    EXPECT_EQ(log.Count("[Job]"), 1);
}

} // namespace
