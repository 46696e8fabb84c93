/*
 * Each handler recounts the whole board instead of adding or subtracting one, so the value cannot
 * drift and a repeated event does no harm.
 */
#include "field/plugins/AnalyticsPlugin.h"

#include "field/ViewLevel.h"

#include <utility>

namespace Game::Plugins::ViewLevel {

AnalyticsPlugin::AnalyticsPlugin(std::shared_ptr<Utils::Parameter<int>> freeFieldAmount)
    : mFreeFieldAmount(std::move(freeFieldAmount)) {}

void AnalyticsPlugin::Count() const {
    const Views::ViewLevel* level = mLevel.Get();
    // Without a level or a parameter nothing is written, and the previous value stays.
    if (level != nullptr && mFreeFieldAmount) {
        mFreeFieldAmount->SetValue(level->GetAvailableFieldsCount());
    }
}

void AnalyticsPlugin::Initialize(Views::ViewLevel& level) {
    // The link must be set first, since Count reads the level through it.
    mLevel.Set(level);
    Count();
}

void AnalyticsPlugin::OnCreated(Views::ViewBuilding& building) {
    (void)building;
    Count();
}

void AnalyticsPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    (void)from;
    (void)to;
    Count();
}

void AnalyticsPlugin::OnTrashed(Views::ViewBuilding& building) {
    (void)building;
    Count();
}

void AnalyticsPlugin::OnDisposed(Views::ViewBuilding& building) {
    (void)building;
    Count();
}

} // namespace Game::Plugins::ViewLevel
