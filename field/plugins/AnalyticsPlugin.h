#pragma once

#include "field/plugins/IPlugin.h"
#include "field/plugins/ViewLevelLink.h"
#include "framework/Parameter.h"

#include <memory>

namespace Game::Plugins::ViewLevel {

// Keeps "FreeFieldAmount", the number of plots a building could go on now,
// for the common parameters of the analytics events: counted at Initialize
// and after every placement, merge, trash and disposal (so after a merge it
// includes the plot the merge freed).
class AnalyticsPlugin final : public IPlugin {
public:
    explicit AnalyticsPlugin(std::shared_ptr<Utils::Parameter<int>> freeFieldAmount);

    void Initialize(Views::ViewLevel& level) override;
    void OnCreated(Views::ViewBuilding& building) override;
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;
    void OnTrashed(Views::ViewBuilding& building) override;
    void OnDisposed(Views::ViewBuilding& building) override;

private:
    void Count() const;

    std::shared_ptr<Utils::Parameter<int>> mFreeFieldAmount;
    ViewLevelLink mLevel;
};

} // namespace Game::Plugins::ViewLevel
