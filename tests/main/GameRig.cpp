/*
 * Assembles a complete headless game over a caller's store and brings it to the point where a
 * player could act. The constructor builds the backend, resources, input and scene as members,
 * then adds the Main component that composes the game over them. StartUp then drives frames until
 * the board takes input, and the remaining methods read from the running scene or turn its objects
 * into screen points for taps and drags.
 */
#include "GameRig.h"

#include "main/Main.h"
#include "core/MainFields.h"
#include "engine/IPreferenceStore.h"
#include "platform/notifications/INotificationPackage.h"
#include "main/MainSceneReferences.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "field/DragDrop.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "framework/ParalelSet.h"
#include "framework/Parameter.h"
#include "framework/scene/JobManager.h"
#include "support/SourceResources.h"
#include "ui/UIHud.h"
#include "ui/windows/Popups.h"

namespace Testing {

namespace {

// Writes only if the store has no entry for the passed flag, so a saved game keeps its own, even
// one stored as 0. That single key decides both writes.
Engine::IPreferenceStore& WithFirstPlay(Engine::IPreferenceStore& store, GameRig::FirstPlay firstPlay) {
    // Its end leaves both: the script's merges and the flag.
    if (firstPlay == GameRig::FirstPlay::Passed && !store.HasKey(Game::MainFields::TutorialPassedField)) {
        store.SetInt(Game::MainFields::TutorialPassedField, 1);
        store.SetInt(Game::MainFields::TutorialFirstMergeDoneField, 1);
    }
    return store;
}

} // namespace

// Members are built in the order the class declares them: the backend and resources come first
// because the binding, the input and the scene content are made from them.
GameRig::GameRig(Engine::IPreferenceStore& store, std::uint32_t seed,
                 std::function<Platform::Integration::AnalyticsSdks()> analytics,
                 std::shared_ptr<Platform::LocalNotification::INotificationPackage> notifications,
                 const Game::Assets::ArtCache& art, FirstPlay firstPlay)
    : mResources(SourceResources::Root() + "/resources"), mBinding(mBackend.GetRuntime(), &mResources),
      mInput(mBackend.GetRuntime()),
      mContent(Game::Scenes::SceneContent::Build(mBackend.GetRuntime(), mResources, art)) {
    // The store gets its first-play flags while the references are being made, before Main exists
    // to read them.
    Game::MainReferences references =
        Game::MainSceneReferences::Of(mBackend.GetRuntime(), mContent, WithFirstPlay(store, firstPlay), mResources);
    references.RandomSeed = seed;
    references.Analytics = std::move(analytics);
    references.Notifications = std::move(notifications);
    mMain = &mBackend.GetScene().CreateGameObject("Main").AddComponent<Game::Main>(references);
}

GameRig::~GameRig() = default;

bool GameRig::StartUp() {
    // The start-up runs in the first frame; the HUD takes a little longer to
    // come up and thaw the board, and the loading window, which covers the
    // whole screen and takes every tap, goes only once the HUD has shown.
    for (int frame = 0; frame < 600; ++frame) {
        // Steps before looking, as the popups may not exist in the early frames; hence the null
        // check too. After 600 frames it gives up.
        mBackend.Step();
        const Game::UI::Windows::Popups* popups = mMain->GetPopups();
        if (mMain->State() == Game::Main::Lifecycle::Running && popups != nullptr &&
            popups->TopWindow() == mContent.Hud.Window && mContent.Field.DragDrop->IsEnabled() &&
            !mContent.UILoad->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

std::size_t GameRig::RunningJobs() {
    // A job updater of another type gives 0, the same as an empty set.
    const auto* jobs = dynamic_cast<const Game::Utils::Jobs::ParalelSet*>(mBinding.GetJobManager().JobUpdater());
    return jobs != nullptr ? jobs->Count() : 0;
}

const Game::Utils::BigInteger& GameRig::Coins() const {
    return mContent.Field.Level->UserRevenueCoins()->Value();
}

Engine::Vector2 GameRig::ScreenPointOf(const Game::Views::ViewField& field) const {
    const Engine::Camera* camera = mContent.Field.DragDrop->TargetCamera();
    // Only x and y are kept; the depth means nothing to a tap.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(field.GetTransform().Position());
    return {screen.x, screen.y};
}

Engine::Vector2 GameRig::ScreenPointOf(const Engine::Button& button) {
    // On a screen-space canvas the world rectangle is already in screen units, so no camera is
    // needed. A button without a RectTransform gives a default point.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&button.GetTransform());
    return rect != nullptr ? rect->GetWorldRect().Center() : Engine::Vector2{};
}

} // namespace Testing
