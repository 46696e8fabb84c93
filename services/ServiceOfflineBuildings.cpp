/*
 * Turns the time since the saved leave time into packed boxes on the board. The absence is divided
 * by a randomly drawn gap to get a count, then the boxes are placed one by one, with a level drawn
 * for each. Both steps read the board's generator row, and a count of zero ends the work before
 * any placement.
 */
#include "services/ServiceOfflineBuildings.h"

#include "core/models/ModelPacking.h"
#include "framework/Log.h"
#include "services/IOfflineField.h"
#include "services/WorldService.h"

#include <cstdint>
#include <string>

namespace Game::Services {

void ServiceOfflineBuildings::Initialize() {
    if (!TimeLeave || !mNow || !IsTutorialPassed || !IsTutorialPassed->Value()) {
        return;
    }
    const int count = GetBuildingsCount(mNow() - TimeLeave->Value());
    if (count > 0) {
        TryToGenerateBuildings(count);
    }
}

int ServiceOfflineBuildings::GetBuildingsCount(Utils::TimeSpan absence) {
    if (Level == nullptr || absence <= Utils::TimeSpan::Zero()) {
        return 0;
    }
    const Models::ModelGenerator* generator = Level->GetModelGenerator();
    if (generator == nullptr) {
        Utils::Log::Warning(
            "[ServiceOfflineBuildings] No generator row for the board's level; no boxes for the "
            "time away");
        return 0;
    }
    const int gap = generator->GetTimeGap(mRandom);
    if (gap <= 0) {
        return 0;
    }
    // The gap is drawn once for the whole absence and the remainder is dropped: 3700 seconds with
    // a gap of 600 give 6 boxes, and the last 100 seconds count for nothing.
    return static_cast<int>(static_cast<std::int64_t>(absence.TotalSeconds()) / gap);
}

void ServiceOfflineBuildings::TryToGenerateBuildings(int count) {
    if (Level == nullptr || !World) {
        return;
    }
    const Models::ModelGenerator* generator = Level->GetModelGenerator();
    if (generator == nullptr) {
        return;
    }
    const std::vector<Models::ModelBuilding>& ladder = World->ModelBuildings();
    for (int i = 0; i < count; ++i) {
        const int level = generator->GetLevelBuilding(mRandom);
        if (level < 0 || level >= static_cast<int>(ladder.size())) {
            Utils::Log::Warning("[ServiceOfflineBuildings] Level " + std::to_string(level) +
                                " is outside the building ladder; the boxes stop");
            return;
        }
        // A refused placement ends the loop, so the boxes placed before it stay.
        if (!Level->GenerateBuildingOnEmptyFields(ladder[static_cast<std::size_t>(level)],
                                                  Models::ModelPacking::UsualPacking(), true)) {
            return;
        }
    }
}

} // namespace Game::Services
