#pragma once

#include "field/plugins/IPlugin.h"
#include "field/plugins/ViewLevelLink.h"

namespace Game::Plugins::ViewLevel {

// Publishes the plots: at Initialize and after every placement, merge, trash
// and disposal it sets "UpdatedFields" to the board's plots and tells its
// subscribers (the HUD's quick-build button, the shop, the ship service),
// which re-read occupancy. In a merge the last publication comes after the
// old buildings have left their plots.
class ProcessorFieldsPlugin final : public IPlugin {
public:
    void Initialize(Views::ViewLevel& level) override;
    void OnCreated(Views::ViewBuilding& building) override;
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;
    void OnTrashed(Views::ViewBuilding& building) override;
    void OnDisposed(Views::ViewBuilding& building) override;

private:
    void Publish() const;

    ViewLevelLink mLevel;
};

} // namespace Game::Plugins::ViewLevel
