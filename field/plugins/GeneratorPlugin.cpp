/*
 * A countdown in mCurrentTime runs down frame by frame; once it falls below zero a box is
 * attempted and a new gap is drawn. Queued builds go first and hold the countdown for that frame.
 * The generator row is fetched afresh for each gap and each box, so a changed row applies from the
 * next draw.
 */
#include "field/plugins/GeneratorPlugin.h"

#include "core/models/ModelCity.h"
#include "core/models/ModelGenerator.h"
#include "core/models/ModelPacking.h"
#include "field/IFieldWorld.h"
#include "field/ViewLevel.h"
#include "framework/IRandom.h"
#include "framework/Log.h"

#include <string>

namespace Game::Plugins::ViewLevel {

GeneratorPlugin::GeneratorPlugin(Utils::IRandom& random) : mRandom(random) {}

void GeneratorPlugin::Initialize(Views::ViewLevel& level) {
    mLevel.Set(level);
    DrawGap(level);
}

void GeneratorPlugin::ReportMissingRow(const Views::ViewLevel& level) {
    // GenerateBox and DrawGap can both miss the row in one frame; the shared flag keeps that to
    // one log line.
    if (mMissingRowReported) {
        return;
    }
    mMissingRowReported = true;
    const Models::ModelCity* city = level.WorldService() ? level.WorldService()->ActiveCity() : nullptr;
    const std::string progress = city != nullptr && city->UserBuildingLevelMax
                                     ? std::to_string(city->UserBuildingLevelMax->Value())
                                     : std::string("unknown");
    Utils::Log::Error("[GeneratorPlugin] No generator row for building level " + progress +
                      "; no boxes are dropped until one applies");
}

void GeneratorPlugin::DrawGap(const Views::ViewLevel& level) {
    const Models::ModelGenerator* row = level.GetModelGenerator();
    if (row == nullptr) {
        ReportMissingRow(level);
        // The fallback gap keeps the countdown going, so the row is looked for again when it runs
        // out.
        mCurrentTime = DefaultGap;
        return;
    }
    // Finding a row re-arms the report, so a later gap in the rows is logged again.
    mMissingRowReported = false;
    mCurrentTime = static_cast<float>(row->GetTimeGap(mRandom));
}

void GeneratorPlugin::GenerateBox(Views::ViewLevel& level) {
    const Models::ModelGenerator* row = level.GetModelGenerator();
    if (row == nullptr) {
        ReportMissingRow(level);
        return;
    }
    const int buildingLevel = row->GetLevelBuilding(mRandom);
    if (!level.WorldService()) {
        return;
    }
    const std::vector<Models::ModelBuilding>& ladder = level.WorldService()->ModelBuildings();
    // A ladder of 10 models accepts levels 0 to 9; a draw of 10 places nothing.
    if (buildingLevel < 0 || buildingLevel >= static_cast<int>(ladder.size())) {
        Utils::Log::Warning("[GeneratorPlugin] The generator row draws level " +
                            std::to_string(buildingLevel) + ", which the ladder does not have");
        return;
    }
    // A copy: placing reaches the plugins, which may reach the world's list.
    const Models::ModelBuilding model = ladder[static_cast<std::size_t>(buildingLevel)];
    level.GenerateBuilding(model, Models::ModelPacking::UsualPacking(), true);
}

void GeneratorPlugin::OnUpdate(float deltaTime) {
    // Pausing holds back queued builds as well as the countdown.
    if (mIsPaused) {
        return;
    }
    Views::ViewLevel* level = mLevel.Get();
    if (level == nullptr) {
        return;
    }
    // A frame that places a queued build leaves the gap where it was.
    if (level->GenerateFromBuildingQueue() != nullptr) {
        return;
    }
    mCurrentTime -= deltaTime;
    // Exactly zero still waits a frame. The overshoot is not carried over: 0.1 left minus a frame
    // of 0.3 gives -0.2, which the new gap replaces.
    if (mCurrentTime >= 0.0f) {
        return;
    }
    // A board that is not ready loses this box instead of getting it late, because a new gap is
    // drawn either way.
    if (level->IsReadyForGenerate()) {
        GenerateBox(*level);
    }
    // Placing may have re-initialised or removed the board.
    if (Views::ViewLevel* still = mLevel.Get()) {
        DrawGap(*still);
    }
}

} // namespace Game::Plugins::ViewLevel
