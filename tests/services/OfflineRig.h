/*
 * Gives tests of offline earnings a complete set of parts to drive by hand. A test sets up the
 * board and the flags, moves the clock with Away, calls the service, and then reads the recorded
 * boxes and windows and the time factor. The service and the timer reach back into the rig through
 * plain pointers and captured addresses, so the rig must stay where it was built while they are in
 * use.
 */
#pragma once

// The offline catch-up over a fake board and window manager, a speed-up
// timer on a driven job runner and a hand-moved clock, wired as the
// composition root wires them.

#include "core/models/ModelBuilding.h"
#include "core/models/ModelGenerator.h"
#include "core/models/ModelPacking.h"
#include "framework/DateTime.h"
#include "framework/JobRunner.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "services/IOfflineField.h"
#include "services/IOfflinePopups.h"
#include "services/ServiceOfflineEarning.h"
#include "services/ServiceTimer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Testing {

// A board with a fixed set of placements, some free plots and maybe a
// generator row; records every box it is asked to place.
class FakeOfflineField : public Game::Services::IOfflineField {
public:
    struct Placed {
        int Level;
        Game::Models::ModelPacking Packing;
        bool IsAnimated;
    };

    std::vector<Game::Models::ModelBuilding> GetActiveBuildings() const override { return Buildings; }
    // The pointer leads into this object's own optional, so it holds only until Generator is reset
    // or the board goes away.
    const Game::Models::ModelGenerator* GetModelGenerator() const override {
        return Generator ? &*Generator : nullptr;
    }
    // A full board refuses and records nothing, so Boxes holds only placements that succeeded.
    // FreePlots starts at 0, so a test that expects boxes must raise it first.
    bool GenerateBuildingOnEmptyFields(const Game::Models::ModelBuilding& model,
                                       const Game::Models::ModelPacking& packing, bool isAnimated) override {
        if (FreePlots == 0) {
            return false;
        }
        --FreePlots;
        Boxes.push_back({model.Level, packing, isAnimated});
        return true;
    }

    std::vector<Game::Models::ModelBuilding> Buildings;
    std::optional<Game::Models::ModelGenerator> Generator;
    int FreePlots = 0;
    std::vector<Placed> Boxes;
};

class FakeOfflinePopups : public Game::Services::IOfflinePopups {
public:
    struct Shown {
        Game::Services::OfflineEarningsModel Model;
        bool BehindTasks;
    };
    void ShowOfflineEarnings(const Game::Services::OfflineEarningsModel& model, bool behindTasks) override {
        Windows.push_back({model, behindTasks});
    }
    std::vector<Shown> Windows;
};

// Inside OfflineRig the member of the same name hides this function.
inline Game::Models::ModelBuilding Earning(double profitPerSec, int level = 0) {
    Game::Models::ModelBuilding building;
    building.Level = level;
    building.ProfitPerSec = Platform::Utils::BigDecimal(profitPerSec);
    return building;
}

struct OfflineRig {
    using DateTime = Game::Utils::DateTime;
    using TimeSpan = Game::Utils::TimeSpan;

    // The first timer callback raises the time factor to 100 and the other two put it back to 1.
    // Jobs the timer starts go to Runner, so they advance only when a test drives it.
    OfflineRig()
        : Timer(std::make_shared<Game::Services::ServiceTimer>(
              [this](Game::Services::ServiceTimer&) { TimeCoef = 100.f; },
              [this](Game::Services::ServiceTimer&) { TimeCoef = 1.f; },
              [this](Game::Services::ServiceTimer&) { TimeCoef = 1.f; },
              [this](std::shared_ptr<Game::Utils::Jobs::IJob> job) { Runner.Run(std::move(job)); })),
          Earning([this] { return Now; }) {
        Earning.TimeLeave = SaveTime;
        Earning.IsTutorialPassed = TutorialPassed;
        Earning.IsDailyShownOnce = DailyShownOnce;
        Earning.Timer = Timer;
        Earning.Popups = &Popups;
        Earning.Level = &Field;
    }

    // Away for `absence` since the last save, then back.
    void Away(TimeSpan absence) { Now = SaveTime->Value() + absence; }

    // Declared before SaveTime, which copies it, so a new rig starts with no time away.
    DateTime Now = DateTime::FromParts(2025, 6, 1, 12, 0, 0, 0, Game::Utils::DateTimeKind::Local);
    std::shared_ptr<Game::Utils::Parameter<DateTime>> SaveTime =
        std::make_shared<Game::Utils::Parameter<DateTime>>(Now);
    std::shared_ptr<Game::Utils::Parameter<bool>> TutorialPassed =
        std::make_shared<Game::Utils::Parameter<bool>>(true);
    std::shared_ptr<Game::Utils::Parameter<bool>> DailyShownOnce =
        std::make_shared<Game::Utils::Parameter<bool>>(true);
    Game::Utils::Jobs::JobRunner Runner;
    float TimeCoef = 1.f;
    FakeOfflineField Field;
    FakeOfflinePopups Popups;
    // Timer and Earning come after the parts they point to, so they are built later and destroyed
    // first.
    std::shared_ptr<Game::Services::ServiceTimer> Timer;
    Game::Services::ServiceOfflineEarning Earning;
};

} // namespace Testing
