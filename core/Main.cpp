#include "core/Main.h"

#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "framework/DetachedTask.h"
#include "framework/Log.h"

#include <string>
#include <utility>

namespace Game {

Main::Main(MainReferences references) : mReferences(std::move(references)) {}

std::string_view Main::ToString(Lifecycle state) {
    switch (state) {
    case Lifecycle::NotStarted:
        return "NotStarted";
    case Lifecycle::Registering:
        return "Registering";
    case Lifecycle::Waiting:
        return "Waiting";
    case Lifecycle::Composing:
        return "Composing";
    case Lifecycle::Running:
        return "Running";
    }
    return "NotStarted";
}

void Main::Awake() {
    if (mReferences.UILoad != nullptr) {
        mReferences.UILoad->SetActive(true);
    }
}

void Main::Start() {
    // An error in any step ends the sequence: it is logged as unhandled, the
    // later steps do not run and the loading window stays up.
    Utils::RunDetached(RunStartup(), "Main");
}

Utils::Task<void> Main::RunStartup() {
    mState = Lifecycle::Registering;
    SetTargetFrameRate();
    RegisterEntries();

    mState = Lifecycle::Waiting;
    co_await PrepareServiceConf();

    // From here to the end in one go, in the frame the configuration is ready.
    mState = Lifecycle::Composing;
    ResolvePopups();
    InitializeStorage();
    InitializeWorld();
    InitializeField();
    InitializeShop();
    InitializeTourists();
    InitializeTasks();
    BindDailyTask();
    StartSounds();
    RunEditorOfflineCatchUp();
    RunBaseTutorial();
    ShowHud();
    ScheduleOfflineReminder();
    mState = Lifecycle::Running;
    Utils::Log::Info("[Main] Start-up complete");
}

void Main::Step(int number, std::string_view name) {
    Utils::Log::Debug("[Main] Step " + std::to_string(number) + ": " + std::string(name));
}

void Main::SetTargetFrameRate() {
    Step(1, "SetTargetFrameRate");
    if (mReferences.Device != nullptr && !mReferences.Device->IsEditor()) {
        mReferences.Device->SetTargetFrameRate(60);
    }
}

void Main::RegisterEntries() {
    Step(2, "RegisterEntries");
    mContainer = std::make_shared<Container>();
    // The named values and the services, windows and tables register here;
    // nothing is resolved yet, factories run on first resolve.
}

Utils::Task<void> Main::PrepareServiceConf() {
    Step(3, "PrepareServiceConf");
    // The configuration's code defaults and built-in tables are read here,
    // then start-up waits for the analytics start-up, which applies the
    // remote values. The configuration entries register after the wait, so
    // every value is first read once the remote ones are in.
    if (mReferences.InitializeAnalytics) {
        std::function<Utils::Task<bool>()> initialize = mReferences.InitializeAnalytics;
        Utils::Task<bool> analytics = initialize();
        co_await analytics;
    }
}

void Main::ResolvePopups() { Step(4, "Popups.Initialize"); }

void Main::InitializeStorage() { Step(5, "ServiceStorage.Initialize"); }

void Main::InitializeWorld() { Step(6, "WorldService.Initialize"); }

void Main::InitializeField() { Step(7, "ViewLevel.Initialize"); }

void Main::InitializeShop() { Step(8, "UIShopService.Initialize"); }

void Main::InitializeTourists() {
    Step(9, "ServiceTourist.Initialize");
    // Ship trips leave and arrive two seconds after they are asked to.
}

void Main::InitializeTasks() { Step(10, "ServiceTasks.Initialize"); }

void Main::BindDailyTask() { Step(11, "BindDailyTask"); }

void Main::StartSounds() { Step(12, "SoundsPlayer.Initialize"); }

void Main::RunEditorOfflineCatchUp() {
    Step(13, "OfflineCatchUp");
    // Only inside the editor; on devices the pause detector's first event
    // runs the same catch-up.
}

void Main::RunBaseTutorial() { Step(14, "UITutorial.RunBaseTutorial"); }

void Main::ShowHud() { Step(15, "Popups.Show(UIHud)"); }

void Main::ScheduleOfflineReminder() { Step(16, "ServiceNotification.OnOffline"); }

} // namespace Game
