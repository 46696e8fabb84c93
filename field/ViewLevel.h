#pragma once

#include "core/models/City.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelField.h"
#include "core/models/ModelGenerator.h"
#include "core/models/ModelPacking.h"
#include "core/models/ViewLevelState.h"
#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"
#include "engine/Vector3.h"
#include "field/BuildTask.h"
#include "field/FieldRules.h"
#include "field/IMergeProcessor.h"
#include "field/plugins/ContainerPlugin.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/BindingContainer.h"
#include "framework/IJob.h"
#include "framework/Parameter.h"
#include "framework/Task.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
} // namespace Engine

namespace Game::Utils {
class IRandom;
namespace Job {
class JobManager;
}
} // namespace Game::Utils

namespace Game::Helpers {
class ServiceFactory;
}

namespace Game::Views {

class ICityLayouts;
class IDragDropControl;
class IFieldAnalytics;
class IFieldAnimator;
class IFieldSounds;
class IFieldTaskCounters;
class IFieldWindows;
class IFieldWorld;
class IPlayerStatLevel;
class ISpeedUpTimer;
class ITutorialDirector;
class IUpgradeOffer;
class ViewBuilding;
class ViewCollider;
class ViewField;

// The plots as the named value "UpdatedFields" carries them, in plot order.
// The plots live as long as the board; read them in the notification.
using FieldList = std::vector<ViewField*>;

// The merge board of the active city: one component whose direct children
// are the plots. It owns the board's rules (they are the plain FieldRules;
// the board applies and animates their outcomes): placement on the first free
// plot or into the build queue, opening boxes, merge, move and trash,
// clearing and restoring a city's layout, plot states and the freeze. Every
// change reaches the plugin container in a fixed order and advances the task
// counters "merge", "get" and "box".
//
// The composition root sets the collaborators and named values, adds the
// plugins, then calls Initialize. A collaborator left unset is skipped.
class ViewLevel : public Engine::Component, public IMergeProcessor {
public:
    // The board's scene references, held by handle.
    struct SceneParts {
        // The world-space hand of the merge hint.
        Engine::SpriteRenderer* IconFinger = nullptr;
        // The screen-space hand of the trash hint.
        Engine::Image* IconFingerUI = nullptr;
        // The drop target over the HUD trash button.
        ViewCollider* Trash = nullptr;
        // The HUD trash can's animator ("Open", "Close").
        Engine::Animator* TrashButton = nullptr;
        // Held for the HUD and the speed-up timer.
        Engine::GameObject* FxCoinsRain = nullptr;
        Engine::SpriteRenderer* Background = nullptr;
        Engine::GameObject* TouristsBus = nullptr;
    };

    using AnimatorFactory = std::function<std::unique_ptr<IFieldAnimator>(ViewLevel& level)>;

    ViewLevel();
    ~ViewLevel() override;

    // ---- Set by the composition root before Initialize.
    void SetSceneParts(const SceneParts& parts);
    void SetFactory(std::shared_ptr<Helpers::ServiceFactory> factory) { mFactory = std::move(factory); }
    void SetTasks(std::shared_ptr<IFieldTaskCounters> tasks) { mTasks = std::move(tasks); }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    void SetDragDrop(std::shared_ptr<IDragDropControl> dragDrop) { mDragDrop = std::move(dragDrop); }
    void SetModelFields(std::vector<Models::ModelField> fields) { mModelFields = std::move(fields); }
    void SetModelGenerators(std::vector<Models::ModelGenerator> generators) {
        mModelGenerators = std::move(generators);
    }
    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> value) {
        mUserRevenueCoins = std::move(value);
    }
    void SetUserRevenueCoinsSec(std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> value) {
        mUserRevenueCoinsSec = std::move(value);
    }
    void SetUpdatedFields(std::shared_ptr<Utils::Parameter<FieldList>> value) {
        mUpdatedFields = std::move(value);
    }
    void SetTutorialFirstMergeDone(std::shared_ptr<Utils::Parameter<bool>> value) {
        mTutorialFirstMergeDone = std::move(value);
    }
    void SetTimeCoef(std::shared_ptr<Utils::Parameter<float>> value) { mTimeCoef = std::move(value); }
    void SetPopups(std::shared_ptr<IFieldWindows> popups) { mPopups = std::move(popups); }
    void SetTimerX(std::shared_ptr<ISpeedUpTimer> timer) { mTimerX = std::move(timer); }
    void SetSoundsPlayer(std::shared_ptr<IFieldSounds> sounds) { mSoundsPlayer = std::move(sounds); }
    void SetAnalytics(std::shared_ptr<IFieldAnalytics> analytics) { mAnalytics = std::move(analytics); }
    void SetPlayerStatLevel(std::shared_ptr<IPlayerStatLevel> stats) { mPlayerStatLevel = std::move(stats); }
    void SetServiceUpgrade(std::shared_ptr<IUpgradeOffer> upgrade) { mServiceUpgrade = std::move(upgrade); }
    void SetWorldService(std::shared_ptr<IFieldWorld> world) { mWorldService = std::move(world); }
    void SetCityLayouts(std::shared_ptr<ICityLayouts> layouts) { mCityLayouts = std::move(layouts); }
    void SetUITutorial(std::shared_ptr<ITutorialDirector> tutorial) { mUITutorial = std::move(tutorial); }
    // The source of the golden boxes' level draw; a system source by default.
    void SetRandom(std::shared_ptr<Utils::IRandom> random);
    // Makes the field animator at Initialize.
    void SetAnimatorFactory(AnimatorFactory factory) { mAnimatorFactory = std::move(factory); }

    // ---- What the plugins and windows read.
    const std::shared_ptr<Helpers::ServiceFactory>& Factory() const { return mFactory; }
    const std::shared_ptr<IFieldTaskCounters>& Tasks() const { return mTasks; }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    const std::shared_ptr<IDragDropControl>& DragDrop() const { return mDragDrop; }
    const std::vector<Models::ModelField>& ModelFields() const { return mModelFields; }
    const std::vector<Models::ModelGenerator>& ModelGenerators() const { return mModelGenerators; }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    const std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>>& UserRevenueCoinsSec() const {
        return mUserRevenueCoinsSec;
    }
    const std::shared_ptr<Utils::Parameter<FieldList>>& UpdatedFields() const { return mUpdatedFields; }
    const std::shared_ptr<Utils::Parameter<bool>>& TutorialFirstMergeDone() const {
        return mTutorialFirstMergeDone;
    }
    const std::shared_ptr<Utils::Parameter<float>>& TimeCoef() const { return mTimeCoef; }
    const std::shared_ptr<IFieldWindows>& Popups() const { return mPopups; }
    const std::shared_ptr<ISpeedUpTimer>& TimerX() const { return mTimerX; }
    const std::shared_ptr<IFieldSounds>& SoundsPlayer() const { return mSoundsPlayer; }
    const std::shared_ptr<IFieldAnalytics>& Analytics() const { return mAnalytics; }
    const std::shared_ptr<IPlayerStatLevel>& PlayerStatLevel() const { return mPlayerStatLevel; }
    const std::shared_ptr<IUpgradeOffer>& ServiceUpgrade() const { return mServiceUpgrade; }
    const std::shared_ptr<IFieldWorld>& WorldService() const { return mWorldService; }
    const std::shared_ptr<ITutorialDirector>& UITutorial() const { return mUITutorial; }
    Plugins::ContainerPlugin& Plugins() { return mPlugins; }
    IFieldAnimator* Animator() const { return mAnimator.get(); }

    Engine::SpriteRenderer* IconFinger() const;
    Engine::Image* IconFingerUI() const;
    ViewCollider* Trash() const;
    Engine::Animator* TrashButton() const;
    Engine::GameObject* FxCoinsRain() const;
    Engine::SpriteRenderer* Background() const;
    Engine::GameObject* TouristsBus() const;

    // ---- The board.
    // Once, at start-up right after the world service: takes the drag and
    // drop, indexes the plots, the configuration and the ladder, initialises
    // the plugins, loads the active city, makes the animator.
    void Initialize();
    bool IsInitialized() const { return mIsInitialized; }
    // After Initialize only: the active city changed. The outgoing city's
    // layout is written back first, so what was placed since the last save
    // stays with it.
    void ChangeCity();

    // The plots in child order (destroyed ones left out).
    FieldList ViewFields() const;
    ViewField* FindField(std::string_view name) const;

    // On the first free plot, else queued for the board's city (none back).
    ViewBuilding* GenerateBuilding(const Models::ModelBuilding& model, const Models::ModelPacking& packing,
                                   bool isAnimated);
    // On the first free plot; none, and nothing queued, when there is none.
    ViewBuilding* GenerateBuildingOnEmptyFields(const Models::ModelBuilding& model,
                                                const Models::ModelPacking& packing, bool isAnimated);
    // One queued build of the board's city on the first free plot.
    ViewBuilding* GenerateFromBuildingQueue();
    // `boxesCount` animated golden boxes of one model drawn for the user
    // level; those without a plot are queued in order.
    void GenerateGoldenBoxes(int boxesCount);
    // The building the active city's experience row `level` draws; none for
    // a row or a level the tables do not have. Points into the world's list.
    const Models::ModelBuilding* GetBuildModel(int level);
    // The generator row for the city's highest building level; none when no
    // row matches.
    const Models::ModelGenerator* GetModelGenerator() const;
    // The queued builds of the board's city, first out first. The queue is
    // kept per city: a build bought in one city waits for a plot there
    // rather than landing on another city's board, where it could never
    // merge.
    const std::deque<BuildTask>& BuildingTasks() const;

    // One entry per plot with a building or box, in plot order.
    std::vector<Models::ViewLevelState> GetState() const;
    // The city's background, then its saved layout restored with force.
    void SetState(Models::ModelCity& city);
    // The models of GetState's entries (boxes included).
    std::vector<Models::ModelBuilding> GetActiveBuildings() const;
    int GetAvailableFieldsCount() const;
    bool FieldsAvailable() const;
    bool HavePackedBuildings() const;
    bool IsReadyForGenerate() const;
    void RefreshFields();
    // The first `availableCount` plots configured Available open, the rest of
    // them lock; then "UpdatedFields" is announced.
    void SetFieldsState(int availableCount);
    // Sets "UpdatedFields" to the plots and tells its subscribers once, also
    // when the list is the same as before.
    void PublishFields();
    // A box was opened (spelled so): plugins, then the counter "box".
    void OnUpacked(ViewBuilding& building);
    // Frozen: no gestures, and the generator paused. An unfreeze resumes the
    // generator only after the first merge.
    void SetFreeze(bool frozen);

    // What a drop of `from`'s building on `to` would do; OnMerge does it.
    Helpers::DropOutcome CheckDrop(const ViewField& from, const ViewField& to) const;
    Helpers::BoardSnapshot Snapshot() const;

    void ShowPossibleMerge();
    ViewField* GetViewFieldForTrashTip() const;
    // The animator's sequences (IFieldAnimator); none without an animator.
    std::shared_ptr<Utils::Jobs::IJob> ShowMoveToTrashAnimation(Engine::Vector3 from);
    std::shared_ptr<Utils::Jobs::IJob> ShowBusAnimation(const Utils::BigInteger& revenue);

    // ---- IMergeProcessor.
    // Throws std::out_of_range ("state") for Unknown or a value outside the
    // enumeration.
    void OnDrag(MergeProcessorDragState state, ViewField& from) override;
    bool OnMerge(ViewField& from, ViewField& to) override;
    void OnClick(ViewField& target) override;
    void OnTag(ViewField& target, const std::string& tag) override;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    struct PlotEntry {
        std::string Name;
        Engine::ComponentHandle<ViewField> Field;
    };

    // The plots resolved and snapshotted together, so indices agree.
    struct Board {
        std::vector<ViewField*> Fields;
        Helpers::BoardSnapshot Snapshot;
    };
    Board Resolve() const;
    int IndexOf(const Board& board, const ViewField& field) const;

    void SetCity();
    void OnUserLevelChanged(Models::ModelCity& city, int level);
    void RestoreLayout(const std::vector<Models::ViewLevelState>* layout, bool force);
    void ClearFields();
    ViewBuilding* PutBuilding(ViewField& field, const Models::ModelBuilding& model,
                              const Models::ModelPacking& packing, bool isAnimated);
    ViewBuilding* Place(const Models::ModelBuilding& model, const Models::ModelPacking& packing,
                        bool isAnimated, bool mayQueue);
    void GenerateBuilding(const Models::ModelBuilding& model, const Models::ModelPacking& packing,
                          bool isAnimated, int count);
    void Merge(ViewField& from, ViewField& to, const Helpers::DropOutcome& outcome);
    Config::City QueueCity() const;
    void ApplyBackgroundIfLoaded();
    void ReleaseCityBindings();

    std::map<std::string, Models::ModelField, std::less<>> mFields;
    std::vector<PlotEntry> mViewFields;
    Helpers::Ladder mBuildings;

    std::shared_ptr<Helpers::ServiceFactory> mFactory;
    std::shared_ptr<IFieldTaskCounters> mTasks;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    std::shared_ptr<IDragDropControl> mDragDrop;
    std::vector<Models::ModelField> mModelFields;
    std::vector<Models::ModelGenerator> mModelGenerators;
    Plugins::ContainerPlugin mPlugins;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> mUserRevenueCoinsSec;
    std::shared_ptr<Utils::Parameter<FieldList>> mUpdatedFields;
    std::shared_ptr<Utils::Parameter<bool>> mTutorialFirstMergeDone;
    std::shared_ptr<Utils::Parameter<float>> mTimeCoef;
    std::shared_ptr<IFieldWindows> mPopups;
    std::shared_ptr<ISpeedUpTimer> mTimerX;
    std::shared_ptr<IFieldSounds> mSoundsPlayer;
    std::shared_ptr<IFieldAnalytics> mAnalytics;
    std::shared_ptr<IPlayerStatLevel> mPlayerStatLevel;
    std::shared_ptr<IUpgradeOffer> mServiceUpgrade;
    std::shared_ptr<IFieldWorld> mWorldService;
    std::shared_ptr<ICityLayouts> mCityLayouts;
    std::shared_ptr<ITutorialDirector> mUITutorial;
    std::shared_ptr<Utils::IRandom> mRandom;
    AnimatorFactory mAnimatorFactory;

    Engine::ComponentHandle<Engine::SpriteRenderer> mIconFinger;
    Engine::ComponentHandle<Engine::Image> mIconFingerUI;
    Engine::ComponentHandle<ViewCollider> mTrash;
    Engine::ComponentHandle<Engine::Animator> mTrashButton;
    Engine::ObjectHandle mFxCoinsRain;
    Engine::ComponentHandle<Engine::SpriteRenderer> mBackground;
    Engine::ObjectHandle mTouristsBus;

    bool mIsInitialized = false;
    std::map<Config::City, std::deque<BuildTask>> mBuildingTasks;
    std::unique_ptr<IFieldAnimator> mAnimator;
    // The bindings to the shown city's UserLevel and BuildingCountMax,
    // released when another city is shown.
    std::unique_ptr<Utils::BindingContainer> mCityBindings;
    // The city the board shows; cities live for the whole run.
    Models::ModelCity* mShownCity = nullptr;
    // The background being loaded for the shown city; loading another
    // city's replaces it, so a late load cannot paint over the current city.
    Utils::Task<std::shared_ptr<const Engine::Sprite>> mBackgroundLoad;
};

} // namespace Game::Views
