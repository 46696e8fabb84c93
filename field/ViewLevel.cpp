/*
 * Runs the board: it finds the plots among its child objects, fills them from the saved layout of
 * the active city, and carries out placing, merging, moving and trashing. Most decisions follow
 * one path: Resolve takes a snapshot of the plots, FieldRules answers with plot indices, and this
 * class applies the answer to the objects and tells the plugins. Initialize must run before
 * ChangeCity has any effect. SetCity then saves the city being left, swaps the bindings and
 * restores the new layout. Builds that find no free plot wait in a queue kept per city.
 */
#include "field/ViewLevel.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "field/ICityLayouts.h"
#include "field/IDragDropControl.h"
#include "field/IFieldAnalytics.h"
#include "field/IFieldAnimator.h"
#include "field/IFieldSounds.h"
#include "field/IFieldTaskCounters.h"
#include "field/IFieldWindows.h"
#include "field/IFieldWorld.h"
#include "field/IPlayerStatLevel.h"
#include "field/ISpeedUpTimer.h"
#include "field/ITutorialDirector.h"
#include "field/IUpgradeOffer.h"
#include "field/OptionalHandle.h"
#include "field/ServiceFactory.h"
#include "field/ViewBuilding.h"
#include "field/ViewCollider.h"
#include "field/ViewField.h"
#include "field/plugins/IGeneratorPlugin.h"
#include "framework/Binding.h"
#include "framework/Log.h"
#include "framework/SystemRandom.h"
#include "framework/scene/TaskExtensions.h"

#include <stdexcept>

namespace Game::Views {

namespace {

// Each text continues the warning in RestoreLayout after the level, as in: Saved placement "A" at
// level -1 has a negative level; skipped.
const char* SkipText(Helpers::RestoreSkip reason) {
    switch (reason) {
    case Helpers::RestoreSkip::UnknownPlot:
        return "names no plot";
    case Helpers::RestoreSkip::PlotOccupied:
        return "names a plot already built on";
    case Helpers::RestoreSkip::NegativeLevel:
        return "has a negative level";
    case Helpers::RestoreSkip::UnknownLevel:
        return "has a level the ladder does not know";
    }
    return "was skipped";
}

} // namespace

ViewLevel::ViewLevel()
    : mRandom(std::make_shared<Utils::SystemRandom>()),
      mCityBindings(std::make_unique<Utils::BindingContainer>()) {}

ViewLevel::~ViewLevel() {
    // The city's values outlive the board; a binding left behind would call
    // into it after it is gone.
    ReleaseCityBindings();
    // Initialize is what registers the board for merges, so a board that never got that far has
    // nothing to take back.
    if (mDragDrop && mIsInitialized) {
        mDragDrop->SetOnMerge(nullptr);
    }
}

void ViewLevel::Awake() {
    // Update is needed even before Initialize has run, since it also picks up a finished
    // background load.
    SetUpdating(true);
}

void ViewLevel::SetRandom(std::shared_ptr<Utils::IRandom> random) {
    // Null is ignored and the generator from the constructor stays, because GetBuildModel
    // dereferences mRandom without a test.
    if (random) {
        mRandom = std::move(random);
    }
}

void ViewLevel::SetSceneParts(const SceneParts& parts) {
    // The whole set is overwritten on each call, so pass every part together rather than one at a
    // time.
    mIconFinger = OptionalHandle(parts.IconFinger);
    mIconFingerUI = OptionalHandle(parts.IconFingerUI);
    mTrash = OptionalHandle(parts.Trash);
    mTrashButton = OptionalHandle(parts.TrashButton);
    mFxCoinsRain = OptionalHandle(parts.FxCoinsRain);
    mBackground = OptionalHandle(parts.Background);
    mTouristsBus = OptionalHandle(parts.TouristsBus);
}

Engine::SpriteRenderer* ViewLevel::IconFinger() const {
    return GetScene().Resolve(mIconFinger);
}
Engine::Image* ViewLevel::IconFingerUI() const {
    return GetScene().Resolve(mIconFingerUI);
}
ViewCollider* ViewLevel::Trash() const {
    return GetScene().Resolve(mTrash);
}
Engine::Animator* ViewLevel::TrashButton() const {
    return GetScene().Resolve(mTrashButton);
}
Engine::GameObject* ViewLevel::FxCoinsRain() const {
    return GetScene().Resolve(mFxCoinsRain);
}
Engine::SpriteRenderer* ViewLevel::Background() const {
    return GetScene().Resolve(mBackground);
}
Engine::GameObject* ViewLevel::TouristsBus() const {
    return GetScene().Resolve(mTouristsBus);
}

// ---------------------------------------------------------------- start-up

void ViewLevel::Initialize() {
    if (mIsInitialized) {
        Utils::Log::Warning("[ViewLevel] Initialize runs once; a second call does nothing");
        return;
    }
    if (mDragDrop) {
        mDragDrop->SetOnMerge(this);
    }

    // The rows are indexed by plot name first, because the loop over the children below looks each
    // plot up by its object's name.
    mFields.clear();
    for (const Models::ModelField& field : mModelFields) {
        mFields.emplace(field.Name, field);
    }
    mViewFields.clear();
    const Engine::GameObject& self = GetGameObject();
    for (int i = 0; i < self.ChildCount(); ++i) {
        Engine::GameObject& child = self.GetChild(i);
        ViewField* field = child.GetComponent<ViewField>();
        if (field == nullptr) {
            continue;
        }
        // Only direct children are plots, and their order here is the board order: it decides
        // which plots SetFieldsState opens first and how Resolve numbers them.
        mViewFields.push_back({child.Name(), Engine::Scene::HandleOf(*field)});
        const auto row = mFields.find(child.Name());
        // A null row makes the plot log the mismatch and stay unavailable. The plot copies the
        // row, so it keeps no pointer into mFields.
        field->Initialize(*this, row != mFields.end() ? &row->second : nullptr);
    }

    // Must be filled before SetCity, since restoring the layout looks buildings up here by level.
    mBuildings.clear();
    if (mWorldService) {
        for (const Models::ModelBuilding& building : mWorldService->ModelBuildings()) {
            mBuildings.emplace(building.Level, building);
        }
    } else {
        Utils::Log::Error("[ViewLevel] No world service: the board knows no buildings");
    }

    // The plugins are set up before SetCity because restoring a layout already reports each new
    // building to them through OnCreated.
    mPlugins.Initialize(*this);
    SetCity();
    if (mAnimatorFactory) {
        mAnimator = mAnimatorFactory(*this);
    }
    // Set last: until now ChangeCity returned at once and Update kept the plugins waiting.
    mIsInitialized = true;
}

void ViewLevel::ChangeCity() {
    if (!mIsInitialized) {
        return;
    }
    SetCity();
}

void ViewLevel::ReleaseCityBindings() {
    // The old container is disposed and replaced by an empty one, so SetCity can add the next
    // city's bindings straight away.
    if (mCityBindings) {
        mCityBindings->Dispose();
    }
    mCityBindings = std::make_unique<Utils::BindingContainer>();
}

void ViewLevel::SetCity() {
    // Without an active city the method stops here, and the board, its bindings and mShownCity
    // stay as they were.
    Models::ModelCity* city = mWorldService ? mWorldService->ActiveCity() : nullptr;
    if (city == nullptr) {
        Utils::Log::Error("[ViewLevel] No active city to show");
        return;
    }
    // The world has already moved on; the board still shows the city it
    // leaves, whose layout would otherwise be only as fresh as its last save.
    if (mShownCity != nullptr && mCityLayouts) {
        mCityLayouts->SetLayout(*mShownCity, GetState());
    }
    // Dropped before the new city is bound, so a change in the old city's values can no longer
    // reach this board.
    ReleaseCityBindings();

    if (city->UserLevel) {
        // The binding holds the raw city pointer, so it must be released while that city still
        // exists.
        mCityBindings->Add(Utils::Bind(city->UserLevel,
                                       [this, city](const int& level) { OnUserLevelChanged(*city, level); }));
    }
    SetState(*city);
    // Bound after the layout is restored, so the plot list published from SetFieldsState already
    // shows the new city's buildings.
    if (city->BuildingCountMax) {
        mCityBindings->Add(
            Utils::Bind(city->BuildingCountMax, [this](const int& count) { SetFieldsState(count); }));
    }
    mPlugins.Initialize(*this);
}

void ViewLevel::OnUserLevelChanged(Models::ModelCity& city, int level) {
    if (level < 0 || level >= static_cast<int>(city.ModelExperiences.size())) {
        // The HUD keeps the level inside the table; a level past it has no
        // row to celebrate.
        return;
    }
    // Only a new maximum is celebrated. With a maximum of 4, reaching level 5 stores 5 and shows
    // row 5 of the table; dropping to 4 and reaching 5 again does nothing. Without a maximum to
    // compare with, nothing is shown either.
    if (!city.UserLevelMax || city.UserLevelMax->Value() >= level) {
        return;
    }
    // Stored before the window opens, so a repeated change to the same level stops at the test
    // above.
    city.UserLevelMax->SetValue(level);
    if (mPopups) {
        mPopups->ShowLevelUp(city.ModelExperiences[static_cast<std::size_t>(level)]);
    }
}

void ViewLevel::SetState(Models::ModelCity& city) {
    // Set before the layout is restored, because QueueCity reads it: anything queued from here on
    // belongs to this city.
    mShownCity = &city;
    // Assigning over a load still under way drops it, so the previous city's background cannot
    // arrive late and cover this one.
    mBackgroundLoad =
        Platform::Utils::TaskExtensions::LoadResource<Engine::Sprite>("Sprites/" + city.SpriteBackground);
    // Covers a load that is already done; otherwise Update repeats this call until it is.
    ApplyBackgroundIfLoaded();
    if (mCityLayouts) {
        const std::vector<Models::ViewLevelState> layout = mCityLayouts->GetLayout(city);
        RestoreLayout(&layout, true);
    } else {
        Utils::Log::Warning("[ViewLevel] No city layouts: the board starts empty");
        RestoreLayout(nullptr, true);
    }
}

void ViewLevel::ApplyBackgroundIfLoaded() {
    if (!mBackgroundLoad.IsValid() || !mBackgroundLoad.IsDone()) {
        return;
    }
    std::shared_ptr<const Engine::Sprite> sprite =
        mBackgroundLoad.IsFaulted() ? nullptr : std::move(mBackgroundLoad).Result();
    // Emptied before the sprite is used, so one load is applied, or warned about, once and not on
    // every update.
    mBackgroundLoad = {};
    if (sprite == nullptr) {
        Utils::Log::Warning("[ViewLevel] The city background did not load");
        return;
    }
    // The previous background is released with the renderer's reference;
    // our resources keep nothing nobody holds.
    if (Engine::SpriteRenderer* background = Background()) {
        background->SetSprite(std::move(sprite));
    }
}

void ViewLevel::Update(float deltaTime) {
    ApplyBackgroundIfLoaded();
    // The background does not wait for Initialize, but the plugins do.
    if (mIsInitialized) {
        mPlugins.OnUpdate(deltaTime);
    }
}

// ---------------------------------------------------------------- plots

FieldList ViewLevel::ViewFields() const {
    FieldList fields;
    fields.reserve(mViewFields.size());
    for (const PlotEntry& entry : mViewFields) {
        // Plots whose object is gone are left out, so a position in this list need not match the
        // one in mViewFields.
        if (ViewField* field = GetScene().Resolve(entry.Field)) {
            fields.push_back(field);
        }
    }
    return fields;
}

ViewField* ViewLevel::FindField(std::string_view name) const {
    for (const PlotEntry& entry : mViewFields) {
        // Names are compared in board order and the first match decides; if that plot's object is
        // gone the result is null, with no further search.
        if (entry.Name == name) {
            return GetScene().Resolve(entry.Field);
        }
    }
    return nullptr;
}

// Builds two parallel lists: Fields[i] and Snapshot.Plots[i] are the same plot. The indices
// FieldRules returns are valid only for the board they were worked out from, so keep that board
// until they have been used.
ViewLevel::Board ViewLevel::Resolve() const {
    Board board;
    board.Fields.reserve(mViewFields.size());
    board.Snapshot.Plots.reserve(mViewFields.size());
    for (const PlotEntry& entry : mViewFields) {
        ViewField* field = GetScene().Resolve(entry.Field);
        // A lost plot is skipped in both lists at once, which keeps them parallel. With plots A, B
        // and C where B is gone, C gets index 1.
        if (field == nullptr) {
            continue;
        }
        Helpers::PlotSnapshot plot;
        plot.Name = entry.Name;
        plot.State = field->State();
        plot.IsOccupied = field->IsOccupied();
        // Occupied and Building are recorded separately, since a plot can have an extra child that
        // is not a building.
        if (const ViewBuilding* building = field->Building()) {
            plot.Building = Helpers::BuildingSnapshot{building->Model().Level, building->IsUnpacked()};
        }
        board.Fields.push_back(field);
        board.Snapshot.Plots.push_back(plot);
    }
    if (const Models::ModelCity* city = mWorldService ? mWorldService->ActiveCity() : nullptr) {
        if (!city->ModelBuildings.empty()) {
            // The top level comes from the last row of the city's own list, so that list must be
            // in rising order of level.
            board.Snapshot.TopLevel = city->ModelBuildings.back().Level;
        }
        board.Snapshot.UserBuildingLevelMax =
            city->UserBuildingLevelMax ? city->UserBuildingLevelMax->Value() : 0;
    }
    return board;
}

Helpers::BoardSnapshot ViewLevel::Snapshot() const {
    return Resolve().Snapshot;
}

int ViewLevel::IndexOf(const Board& board, const ViewField& field) const {
    for (std::size_t i = 0; i < board.Fields.size(); ++i) {
        if (board.Fields[i] == &field) {
            return static_cast<int>(i);
        }
    }
    // Plots are matched by address; -1 stands for a plot that is not on the resolved board and is
    // passed on to FieldRules as it is.
    return -1;
}

// Opens the first availableCount plots that the configuration marks as available and locks the
// rest of those. With a count of 2 and rows Available, Locked, Available, Available, the first and
// third open, the fourth is locked and the second is not touched.
void ViewLevel::SetFieldsState(int availableCount) {
    int opened = 0;
    for (ViewField* field : ViewFields()) {
        const std::optional<Models::ModelField>& model = field->Model();
        // Tests the configured state, not the current one; otherwise a plot locked here earlier
        // could not open again when the count grows.
        if (!model || model->State != Models::FieldState::Available) {
            continue;
        }
        field->SetState(opened < availableCount ? Models::FieldState::Available : Models::FieldState::Locked);
        ++opened;
    }
    PublishFields();
}

void ViewLevel::PublishFields() {
    if (!mUpdatedFields) {
        return;
    }
    FieldList fields = ViewFields();
    // The list holds pointers to plots, so it compares equal even when their states have changed.
    // Listeners are then told through Notify.
    if (mUpdatedFields->Value() == fields) {
        mUpdatedFields->Notify();
    } else {
        mUpdatedFields->SetValue(std::move(fields));
    }
}

void ViewLevel::RefreshFields() {
    for (ViewField* field : ViewFields()) {
        field->RefreshBadge();
    }
}

int ViewLevel::GetAvailableFieldsCount() const {
    int count = 0;
    for (const ViewField* field : ViewFields()) {
        // Buildable means both open and empty, so a free but locked plot does not count.
        count += field->IsBuildable() ? 1 : 0;
    }
    return count;
}

bool ViewLevel::FieldsAvailable() const {
    for (const ViewField* field : ViewFields()) {
        if (field->IsBuildable()) {
            return true;
        }
    }
    return false;
}

bool ViewLevel::HavePackedBuildings() const {
    for (const ViewField* field : ViewFields()) {
        if (const ViewBuilding* building = field->Building();
            building != nullptr && !building->IsUnpacked()) {
            return true;
        }
    }
    return false;
}

bool ViewLevel::IsReadyForGenerate() const {
    // Waiting builds have the first claim on free plots, so nothing new is generated until this
    // city's queue is empty.
    return FieldsAvailable() && BuildingTasks().empty();
}

// ---------------------------------------------------------------- layout

std::vector<Models::ViewLevelState> ViewLevel::GetState() const {
    std::vector<Models::ViewLevelState> layout;
    for (const PlotEntry& entry : mViewFields) {
        const ViewField* field = GetScene().Resolve(entry.Field);
        // Empty plots give no entry, and only the level is kept: whether the building was still
        // packed is lost in a saved layout.
        if (const ViewBuilding* building = field != nullptr ? field->Building() : nullptr) {
            layout.push_back({entry.Name, building->Model().Level});
        }
    }
    return layout;
}

std::vector<Models::ModelBuilding> ViewLevel::GetActiveBuildings() const {
    std::vector<Models::ModelBuilding> models;
    if (!mWorldService) {
        return models;
    }
    const std::vector<Models::ModelBuilding>& ladder = mWorldService->ModelBuildings();
    for (const Models::ViewLevelState& entry : GetState()) {
        // The level is used as a position in the ladder, so this needs the ladder's rows to stand
        // at the index of their level. Levels outside it are left out.
        if (entry.BuildingLevel >= 0 && entry.BuildingLevel < static_cast<int>(ladder.size())) {
            models.push_back(ladder[static_cast<std::size_t>(entry.BuildingLevel)]);
        }
    }
    return models;
}

void ViewLevel::ClearFields() {
    for (ViewField* field : ViewFields()) {
        ViewBuilding* building = field->Building();
        if (building == nullptr) {
            continue;
        }
        // Detached first, because a plot is occupied by whatever is parented to it; the badge
        // refresh at the end then sees an empty plot.
        building->GetTransform().SetParent(nullptr);
        // The plugins are told before the factory takes the building back, while it still has its
        // model.
        mPlugins.OnTrashed(*building);
        if (mFactory) {
            mFactory->Dispose(*building);
        }
        field->RefreshBadge();
    }
}

void ViewLevel::RestoreLayout(const std::vector<Models::ViewLevelState>* layout, bool force) {
    // A missing layout leaves the board alone unless forced; with force it empties the board.
    if (layout == nullptr && !force) {
        return;
    }
    ClearFields();
    if (layout == nullptr) {
        return;
    }
    // Resolved only after ClearFields, so the plots count as free and the old buildings do not
    // block the saved ones.
    const Board board = Resolve();
    // The plan uses two kinds of index: a skipped Entry points into the layout, a placement's Plot
    // into board.Fields.
    const Helpers::RestorePlan plan = Helpers::FieldRules::Restore(board.Snapshot, mBuildings, *layout);
    for (const Helpers::RestoreSkipped& skipped : plan.Skipped) {
        const Models::ViewLevelState& entry = (*layout)[static_cast<std::size_t>(skipped.Entry)];
        Utils::Log::Warning("[ViewLevel] Saved placement \"" + entry.FieldName + "\" at level " +
                            std::to_string(entry.BuildingLevel) + " " + SkipText(skipped.Reason) +
                            "; skipped");
    }
    for (const Helpers::RestorePlacement& placement : plan.Placements) {
        if (placement.Clamped) {
            const std::string& name =
                board.Fields[static_cast<std::size_t>(placement.Plot)]->GetGameObject().Name();
            Utils::Log::Warning("[ViewLevel] Saved placement \"" + name +
                                "\" lay above the city's top level; " + "restored at level " +
                                std::to_string(placement.Level));
        }
        // Opened and without animation: a layout keeps levels only, so a
        // saved box comes back as its building.
        PutBuilding(*board.Fields[static_cast<std::size_t>(placement.Plot)], mBuildings.at(placement.Level),
                    Models::ModelPacking::None(), false);
    }
}

// ---------------------------------------------------------------- placement

ViewBuilding* ViewLevel::PutBuilding(ViewField& field, const Models::ModelBuilding& model,
                                     const Models::ModelPacking& packing, bool isAnimated) {
    // Restoring, placing and the queue all create through here, so the plugins hear of each of
    // those buildings. A failed creation is passed on as null and not reported.
    ViewBuilding* building = field.Create(model, packing, isAnimated, mServiceUpgrade);
    if (building != nullptr) {
        mPlugins.OnCreated(*building);
    }
    return building;
}

Config::City ViewLevel::QueueCity() const {
    // The shown city comes before the active one, because the world may have switched while the
    // board still shows the old city. The later fallbacks only make sure there is a key.
    if (mShownCity != nullptr) {
        return mShownCity->CityAlias;
    }
    const Models::ModelCity* active = mWorldService ? mWorldService->ActiveCity() : nullptr;
    return active != nullptr ? active->CityAlias : Config::City::NewYork;
}

const std::deque<BuildTask>& ViewLevel::BuildingTasks() const {
    // A shared empty queue lets this const method return a reference without adding an entry for a
    // city that has none.
    static const std::deque<BuildTask> none;
    const auto found = mBuildingTasks.find(QueueCity());
    return found != mBuildingTasks.end() ? found->second : none;
}

ViewBuilding* ViewLevel::Place(const Models::ModelBuilding& model, const Models::ModelPacking& packing,
                               bool isAnimated, bool mayQueue) {
    // Resolved afresh on each call, so when several buildings are placed in a row the next one
    // sees the plot just taken.
    const Board board = Resolve();
    const Helpers::PlacementOutcome outcome = Helpers::FieldRules::Place(board.Snapshot, mayQueue);
    switch (outcome.Result) {
    case Helpers::PlacementResult::Placed:
        return PutBuilding(*board.Fields[static_cast<std::size_t>(outcome.Plot)], model, packing, isAnimated);
    case Helpers::PlacementResult::Queued:
        mBuildingTasks[QueueCity()].push_back({model, packing, isAnimated});
        // Null covers both a queued build and a refused one; the caller cannot tell them apart
        // from the result.
        return nullptr;
    case Helpers::PlacementResult::NoFreePlot:
        return nullptr;
    }
    return nullptr;
}

ViewBuilding* ViewLevel::GenerateBuilding(const Models::ModelBuilding& model,
                                          const Models::ModelPacking& packing, bool isAnimated) {
    return Place(model, packing, isAnimated, true);
}

void ViewLevel::GenerateBuilding(const Models::ModelBuilding& model, const Models::ModelPacking& packing,
                                 bool isAnimated, int count) {
    // A count of zero or less places nothing. Each building is decided separately, so one call can
    // both fill plots and queue the remainder.
    for (int i = 0; i < count; ++i) {
        Place(model, packing, isAnimated, true);
    }
}

ViewBuilding* ViewLevel::GenerateBuildingOnEmptyFields(const Models::ModelBuilding& model,
                                                       const Models::ModelPacking& packing, bool isAnimated) {
    // Passing false for mayQueue means a full board drops the request instead of keeping it for
    // later.
    return Place(model, packing, isAnimated, false);
}

ViewBuilding* ViewLevel::GenerateFromBuildingQueue() {
    const auto found = mBuildingTasks.find(QueueCity());
    if (found == mBuildingTasks.end() || found->second.empty()) {
        return nullptr;
    }
    const Board board = Resolve();
    const std::optional<int> plot = Helpers::FieldRules::FirstFreePlot(board.Snapshot);
    // The free plot is looked for before the task is taken, so a full board leaves the queue as it
    // was. One call places one task.
    if (!plot) {
        return nullptr;
    }
    // Moved out before pop_front, which destroys the front element, and removed before placing,
    // since the plugins called from there may look at the queue.
    const BuildTask task = std::move(found->second.front());
    found->second.pop_front();
    return PutBuilding(*board.Fields[static_cast<std::size_t>(*plot)], task.ModelBuilding, task.ModelPacking,
                       task.IsAnimated);
}

// Two lookups: level picks a row of the active city's experience table, and that row draws a
// position in the ladder using mRandom. The result points into the world's list, so copy it before
// calling anything that might change that list.
const Models::ModelBuilding* ViewLevel::GetBuildModel(int level) {
    const Models::ModelCity* city = mWorldService ? mWorldService->ActiveCity() : nullptr;
    if (city == nullptr || level < 0 || level >= static_cast<int>(city->ModelExperiences.size())) {
        Utils::Log::Warning("[ViewLevel] No experience row " + std::to_string(level) +
                            " to draw a building from");
        return nullptr;
    }
    const std::int64_t drawn =
        city->ModelExperiences[static_cast<std::size_t>(level)].GetMinescreenBuildingLevel(*mRandom);
    const std::vector<Models::ModelBuilding>& ladder = mWorldService->ModelBuildings();
    // Compared as 64-bit values before the cast, so a huge draw cannot be cut down to a valid
    // index.
    if (drawn < 0 || drawn >= static_cast<std::int64_t>(ladder.size())) {
        Utils::Log::Warning("[ViewLevel] Experience row " + std::to_string(level) + " draws level " +
                            std::to_string(drawn) + ", which the ladder does not have");
        return nullptr;
    }
    return &ladder[static_cast<std::size_t>(drawn)];
}

void ViewLevel::GenerateGoldenBoxes(int boxesCount) {
    if (boxesCount <= 0) {
        return;
    }
    const Models::ModelCity* city = mWorldService ? mWorldService->ActiveCity() : nullptr;
    // Without a city or a user level the draw asks for row 0; GetBuildModel still refuses if there
    // is no city.
    const int userLevel = city != nullptr && city->UserLevel ? city->UserLevel->Value() : 0;
    const Models::ModelBuilding* model = GetBuildModel(userLevel);
    if (model == nullptr) {
        return;
    }
    // A copy: placing reaches the plugins, which may reach the world's list.
    const Models::ModelBuilding golden = *model;
    // The model is drawn once, so all boxes of one call hold the same building; those that find no
    // plot are queued.
    GenerateBuilding(golden, Models::ModelPacking::ShopPacking(), true, boxesCount);
}

const Models::ModelGenerator* ViewLevel::GetModelGenerator() const {
    const Models::ModelCity* city = mWorldService ? mWorldService->ActiveCity() : nullptr;
    if (city == nullptr || !city->UserBuildingLevelMax) {
        return nullptr;
    }
    const int level = city->UserBuildingLevelMax->Value();
    for (const Models::ModelGenerator& generator : mModelGenerators) {
        // Only an exact match counts. With generators for levels 3 and 6, a maximum of 5 gives
        // null rather than the nearest one.
        if (generator.MaxBuildingLevel == level) {
            return &generator;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- gestures

void ViewLevel::OnUpacked(ViewBuilding& building) {
    mPlugins.OnUnpacked(building);
    if (mTasks) {
        mTasks->Box();
    }
}

void ViewLevel::SetFreeze(bool frozen) {
    if (mDragDrop) {
        mDragDrop->SetIsEnabled(!frozen);
    }
    // Freezing pauses the generator whatever the tutorial's state. Unfreezing resumes it only
    // after the first merge of the tutorial is done; before that, only drag and drop comes back.
    if (frozen || (mTutorialFirstMergeDone && mTutorialFirstMergeDone->Value())) {
        mPlugins.PausePlugin<Plugins::IGeneratorPlugin>(frozen);
    }
}

void ViewLevel::OnDrag(MergeProcessorDragState state, ViewField& from) {
    bool isDragged = false;
    switch (state) {
    case MergeProcessorDragState::Started:
        isDragged = true;
        break;
    case MergeProcessorDragState::Ended:
    case MergeProcessorDragState::Click:
        isDragged = false;
        break;
    default:
        // Thrown before the plugins or the plot are touched, so an unknown state changes nothing.
        throw std::out_of_range("state");
    }
    // The plot may be empty by now, for example when its building was moved or merged away, so
    // only the plot is told in that case.
    if (ViewBuilding* building = from.Building()) {
        mPlugins.OnDragged(isDragged, *building);
    }
    from.SetDragged(isDragged);
}

void ViewLevel::OnClick(ViewField& target) {
    if (ViewBuilding* building = target.Building()) {
        mPlugins.OnClick(*building);
    }
}

void ViewLevel::OnTag(ViewField& target, const std::string& tag) {
    (void)tag;
    // The tag itself makes no difference here: a drop on any tagged target is treated as trashing.
    const Board board = Resolve();
    const Helpers::TrashOutcome outcome = Helpers::FieldRules::Trash(board.Snapshot, IndexOf(board, target));
    ViewBuilding* building = target.Building();
    if (outcome.Result != Helpers::TrashResult::Trashed || building == nullptr) {
        return;
    }
    if (mAnalytics) {
        // Levels start at zero on the board and at one in the analytics, so a building of level 0
        // is reported as 1.
        mAnalytics->OnBuildingRemoved(outcome.Level + 1);
    }
    // Detached before the badge refresh below, which would otherwise still find the building on
    // the plot.
    building->GetTransform().SetParent(nullptr);
    if (mSoundsPlayer) {
        mSoundsPlayer->Play(Config::SoundType::HouseDeleted);
    }
    mPlugins.OnTrashed(*building);
    if (mFactory) {
        mFactory->Dispose(*building);
    }
    target.RefreshBadge();
}

// Decides without changing anything, so it can also be asked about a drop that is not carried out.
Helpers::DropOutcome ViewLevel::CheckDrop(const ViewField& from, const ViewField& to) const {
    const Board board = Resolve();
    return Helpers::FieldRules::Drop(board.Snapshot, mBuildings, IndexOf(board, from), IndexOf(board, to));
}

// True means the drop was accepted, which includes dropping a building back on its own plot; false
// means nothing on the board changed.
bool ViewLevel::OnMerge(ViewField& from, ViewField& to) {
    const Helpers::DropOutcome outcome = CheckDrop(from, to);
    switch (outcome.Result) {
    case Helpers::DropResult::Refused:
        return false;
    case Helpers::DropResult::SamePlot:
        return true;
    case Helpers::DropResult::Moved:
        // Kept where it was dropped; drag and drop slides it to the centre.
        from.Building()->GetTransform().SetParent(&to.GetTransform(), true);
        // The parent change alone moves the building from one plot to the other; both badges must
        // then be refreshed to show it.
        from.RefreshBadge();
        to.RefreshBadge();
        return true;
    case Helpers::DropResult::Merged:
        if (!mFactory || !mFactory->CanCreate<ViewBuilding>(GetScene())) {
            // Checked before anything is counted or removed, so a board
            // without its template keeps the pair.
            Utils::Log::Error("[ViewLevel] No building view to merge into; the pair stays");
            return false;
        }
        Merge(from, to, outcome);
        return true;
    }
    return false;
}

// Relies on OnMerge having checked that the outcome is a merge and that the factory can create a
// building; both plots must hold one, as they are dereferenced untested.
void ViewLevel::Merge(ViewField& from, ViewField& to, const Helpers::DropOutcome& outcome) {
    ViewBuilding& a = *from.Building();
    ViewBuilding& b = *to.Building();
    const int newLevel = outcome.NewLevel;
    // A copy: what the plugins do may reach the ladder's owner.
    const Models::ModelBuilding model = mBuildings.at(newLevel);

    if (mTasks) {
        mTasks->Merge();
        mTasks->Get(newLevel);
    }
    // Told while both buildings still stand on their plots with their models intact.
    mPlugins.OnMerged(a, b);

    // The new building is made while the old one is still on the target, so for a moment the plot
    // holds both. That is why the returned pointer is used here and not to.Building().
    ViewBuilding* merged = mFactory->Create<ViewBuilding>(to.GetGameObject(), Engine::Vector3::Zero());
    if (merged != nullptr) {
        merged->Initialize(this, model, Models::ModelPacking::None(), mServiceUpgrade);
        mPlugins.OnCreated(*merged);
        // Needs the sprites of both old buildings, so it must run before they are handed back
        // below.
        merged->AnimateMerge(a.Model().SpriteBuilding, b.Model().SpriteBuilding);
    }

    a.GetTransform().SetParent(nullptr);
    b.GetTransform().SetParent(nullptr);
    mFactory->Dispose(a);
    mFactory->Dispose(b);
    // Both references are used again after Dispose, so this order depends on the factory keeping
    // the objects alive when it takes them back.
    mPlugins.OnDisposed(a);
    mPlugins.OnDisposed(b);

    Models::ModelCity* city = mWorldService ? mWorldService->ActiveCity() : nullptr;
    // The record was judged on the snapshot taken before the merge. A merge that sets none skips
    // the stored maximum, the global level and the window.
    if (outcome.IsRecord && city != nullptr) {
        if (city->UserBuildingLevelMax) {
            city->UserBuildingLevelMax->SetValue(newLevel);
        }
        mWorldService->SetGlobalBuildingLevel(newLevel);
        if (mPopups) {
            mPopups->ShowNewBuilding(model);
        }
    }
    if (mWorldService) {
        // Asked after every merge, record or not, and only once a new record has been stored, so
        // the world decides on up-to-date levels.
        mWorldService->TryActivateNextCity(model);
    }
    from.RefreshBadge();
    to.RefreshBadge();
}

// ---------------------------------------------------------------- hints

void ViewLevel::ShowPossibleMerge() {
    const Board board = Resolve();
    const std::optional<std::pair<int, int>> pair = Helpers::FieldRules::PossibleMerge(board.Snapshot);
    // Does nothing when no pair can be merged or there is no animator. Both indices come from the
    // board resolved above, and the hand moves from the first plot to the second.
    if (!pair || !mAnimator) {
        return;
    }
    mAnimator->ShowMoveHandAnimation(
        board.Fields[static_cast<std::size_t>(pair->first)]->GetTransform().Position(),
        board.Fields[static_cast<std::size_t>(pair->second)]->GetTransform().Position());
}

ViewField* ViewLevel::GetViewFieldForTrashTip() const {
    const Board board = Resolve();
    const std::optional<int> plot = Helpers::FieldRules::TrashTip(board.Snapshot);
    // Null when the rules have no plot to suggest.
    return plot ? board.Fields[static_cast<std::size_t>(*plot)] : nullptr;
}

std::shared_ptr<Utils::Jobs::IJob> ViewLevel::ShowMoveToTrashAnimation(Engine::Vector3 from) {
    // Without an animator there is no job to wait for, so callers must be ready for null; the bus
    // animation below behaves the same.
    return mAnimator ? mAnimator->ShowMoveToTrashAnimation(from) : nullptr;
}

std::shared_ptr<Utils::Jobs::IJob> ViewLevel::ShowBusAnimation(const Utils::BigInteger& revenue) {
    return mAnimator ? mAnimator->ShowBusAnimation(revenue) : nullptr;
}

} // namespace Game::Views
