// The composition root's factories for the game services, one each: what it
// builds, with which collaborators and named values, and the hooks it installs.
#include "core/Main.h"

#include "core/PauseDetector.h"
#include "core/config/ServiceConf.h"
#include "core/models/City.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "services/WorldService.h"

#include <memory>

namespace Game {

void Main::PrepareWorldService() {
    mContainer->Register<Services::WorldService>([this](Container& c) {
        auto world = std::make_shared<Services::WorldService>(LocalNow());
        const Services::ServiceConf& conf = *c.Resolve<Services::ServiceConf>();
        // Cities before the ladder: setting the ladder slices it over them.
        world->SetCities(conf.ModelCities());
        world->SetActiveCityAlias(c.Resolve<Utils::Parameter<Config::City>>(ActiveCityField));
        world->SetModelBuildings(conf.ModelBuildings());
        world->SetModelExperiences(conf.ModelExperiences());
        world->SetTimeLeave(c.Resolve<Utils::Parameter<Utils::DateTime>>(SaveTimeField));
        world->SetGlobalBuildingLevel(c.Resolve<Utils::Parameter<int>>(GlobalBuildingLevelField));
        world->SetStartCity();
        world->SetPauseDetector(*c.Resolve<Services::PauseDetector>());
        // OnCityCompleted: the analytics report first, then the city-completed
        // window behind the HUD, each with the service that owns it.
        return world;
    });
}

} // namespace Game
