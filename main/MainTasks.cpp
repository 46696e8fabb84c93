// The task engine's part of the composition root: the catalogue's set-up,
// the engine, the counters' adapter, the task window and its claim dialog,
// and start-up steps 10 and 11.
#include "core/MainFields.h"
#include "engine/SpriteAtlas.h"
#include "framework/BigInteger.h"
#include "framework/Binding.h"
#include "framework/Log.h"
#include "framework/Parameter.h"
#include "framework/SystemRandom.h"
#include "main/GameAnalytics.h"
#include "main/Main.h"
#include "platform/sound/SoundsPlayer.h"
#include "scene/TaskCountersAdapter.h"
#include "services/ServiceNotification.h"
#include "services/WorldService.h"
#include "services/tasks/BasicServiceTasksConfigurator.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/ServiceTasksExtensions.h"
#include "ui/UIClaim.h"
#include "ui/UITask.h"

#include <memory>

namespace Game {

void Main::PrepareTaskService() {
    mContainer->Register<Services::BasicServiceTasksConfigurator>([this](Container& c) {
        const Services::ServiceConf& conf = *c.Resolve<Services::ServiceConf>();
        return std::make_shared<Services::BasicServiceTasksConfigurator>(
            c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField),
            c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField),
            c.Resolve<Services::WorldService>()->GetCurrentUserLevel(), conf.ModelBuildings(),
            conf.ModelTasks(), LocalNow(), std::make_shared<Utils::SystemRandom>());
    });
    // Every task step achieved or claimed is reported.
    mContainer->Register<Services::ServiceTasks>([this](Container& c) {
        return std::make_shared<Services::ServiceTasks>(c.Resolve<Services::BasicServiceTasksConfigurator>(),
                                                        Analytics(), LocalNow());
    });
}

std::shared_ptr<Scenes::TaskCountersAdapter> Main::TaskCounters() {
    if (!mTaskCounters) {
        mTaskCounters =
            std::make_shared<Scenes::TaskCountersAdapter>(mContainer->Resolve<Services::ServiceTasks>());
    }
    return mTaskCounters;
}

void Main::PrepareTaskWindow() {
    Container& c = *mContainer;
    UI::UITask& window = *mReferences.Tasks;
    if (mReferences.AtlasMega) {
        window.SetAtlasMega(c.Resolve<const Engine::SpriteAtlas>(AtlasMegaField));
    }
    // The engine and the world live for the whole run.
    window.SetTasks(c.Resolve<Services::ServiceTasks>().get());
    // The level the chains open by, the one the configurator activates them with.
    window.SetUserLevel(c.Resolve<Services::WorldService>()->GetCurrentUserLevel());
    window.SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
    window.SetUserRevenueBucks(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField));
    window.SetDragDrop(mReferences.DragDrop);
    window.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
    // The claim dialog opens through the manager, made in this same step.
    window.SetPopups(mPopups.get());
    // Without an analytics service the window reports nothing.
    window.SetAnalytics(Analytics());
}

void Main::PrepareClaimWindow() {
    Container& c = *mContainer;
    UI::UIClaim& claim = *mReferences.Claim;
    claim.SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
    claim.SetUserRevenueBucks(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField));
    claim.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
}

void Main::InitializeTasks() {
    Step(10, "ServiceTasks.Initialize");
    mContainer->Resolve<Services::ServiceTasks>()->Initialize();
}

void Main::BindDailyTask() {
    Step(11, "BindDailyTask");
    const std::shared_ptr<Services::ServiceTask> daily =
        Services::ServiceTasksExtensions::FindDailyTask(*mContainer->Resolve<Services::ServiceTasks>());
    if (!daily) {
        Utils::Log::Warning("[Main] No daily task: the login reward sends no reminders");
        return;
    }
    const std::shared_ptr<Services::ServiceNotification> plan =
        mContainer->Resolve<Services::ServiceNotification>();
    // The task lives as long as the engine, which the container holds for the run.
    const std::shared_ptr<Utils::Parameter<Services::ServiceTask::StepStates>> state(daily, &daily->State);
    mDailyTaskBinding = Utils::Bind(state, [plan](const Services::ServiceTask::StepStates& value) {
        if (value == Services::ServiceTask::StepStates::Achieved) {
            plan->OnDailyTaskAchieved();
        } else if (value == Services::ServiceTask::StepStates::Claimed) {
            plan->OnDailyTaskClaimed();
        }
    });
}

} // namespace Game
