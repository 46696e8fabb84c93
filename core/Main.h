#pragma once

#include "core/Container.h"
#include "core/MainReferences.h"
#include "engine/Component.h"
#include "framework/Task.h"

#include <memory>
#include <string_view>

namespace Game {

// The composition root: the one scene component that builds the game. When
// the scene starts it shows the loading window, creates the container,
// prepares the configuration while the analytics start-up runs, then resolves
// and initialises the services in a fixed order and queues the HUD. Nothing
// else creates services. There is no teardown: what it builds lives for the
// whole run.
class Main : public Engine::Component {
public:
    enum class Lifecycle { NotStarted, Registering, Waiting, Composing, Running };

    explicit Main(MainReferences references);

    Lifecycle State() const { return mState; }
    static std::string_view ToString(Lifecycle state);

    // The sequence's own steps, in order. Each names the step in the log
    // ("[Main] Step 5: ServiceStorage.Initialize") so a run can be followed.
    static constexpr int StepCount = 16;

protected:
    // As soon as the scene is loaded: the loading window is visible before
    // anything else runs.
    void Awake() override;
    // The start-up sequence begins; nothing waits for it.
    void Start() override;

private:
    Utils::Task<void> RunStartup();
    void Step(int number, std::string_view name);

    void SetTargetFrameRate();                // 1
    void RegisterEntries();                   // 2
    Utils::Task<void> PrepareServiceConf();   // 3
    void ResolvePopups();                     // 4
    void InitializeStorage();                 // 5
    void InitializeWorld();                   // 6
    void InitializeField();                   // 7
    void InitializeShop();                    // 8
    void InitializeTourists();                // 9
    void InitializeTasks();                   // 10
    void BindDailyTask();                     // 11
    void StartSounds();                       // 12
    void RunEditorOfflineCatchUp();           // 13
    void RunBaseTutorial();                   // 14
    void ShowHud();                           // 15
    void ScheduleOfflineReminder();           // 16

    MainReferences mReferences;
    Lifecycle mState = Lifecycle::NotStarted;
    std::shared_ptr<Container> mContainer;
};

} // namespace Game
