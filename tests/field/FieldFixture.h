/*
 * Builds a board on a headless engine with recorders and fakes as collaborators, so tests can
 * check both the plots and the order of calls. The recorders and FakeWorld push lines such as
 * "task.Merge" into one Events list held by FieldFixture, which keeps calls to different
 * collaborators in sequence. A test calls Build to create the plots and wire ViewLevel, then Start
 * to initialize it and empty the list, and only then acts on the board. Lines and Board filter the
 * list, while Layout and BadgeText read the views themselves.
 */
#pragma once

#include "core/models/FieldState.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelExperience.h"
#include "core/models/ModelField.h"
#include "core/models/ModelPacking.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ParticleEmitter.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/ICityLayouts.h"
#include "field/IDragDropControl.h"
#include "field/IFieldAnalytics.h"
#include "field/IFieldSounds.h"
#include "field/IFieldTaskCounters.h"
#include "field/IFieldWindows.h"
#include "field/IFieldWorld.h"
#include "field/IUpgradeOffer.h"
#include "field/ServiceFactory.h"
#include "field/ViewBadge.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/IGeneratorPlugin.h"
#include "framework/Parameter.h"
#include "framework/scene/RuntimeBinding.h"
#include "support/ScriptedRandom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FieldTesting {

using Game::Models::FieldState;
using Game::Models::ModelBuilding;
using Game::Models::ModelPacking;
using Game::Views::ViewBuilding;
using Game::Views::ViewField;
using Game::Views::ViewLevel;

// Everything the board tells its collaborators, in one ordered list, so a
// test can pin the order of counters, plugin calls and windows together.
using Events = std::vector<std::string>;

// "3@Field1": a building's level and the plot it stands on ("-" once it has
// left it); " box" for an unopened one, " pooled" once it is back in the pool.
inline std::string Describe(const ViewBuilding& building) {
    // The suffixes follow in a fixed order, so a level 2 box that is detached and inactive reads
    // "2@- box pooled".
    const Engine::GameObject* parent = building.GetGameObject().Parent();
    std::string text = std::to_string(building.Model().Level) + "@" + (parent != nullptr ? parent->Name() : "-");
    if (!building.IsUnpacked()) {
        text += " box";
    }
    // Pooling is told by the object's active flag alone, so a building that a test deactivates by
    // hand also reads as pooled.
    if (!building.GetGameObject().ActiveSelf()) {
        text += " pooled";
    }
    return text;
}

// Logs every event with its arguments; the generator flavour also logs its
// pause flag, which the board's freeze sets.
template <class Base> class Recording : public Base {
public:
    // Keeps a reference to the list, so the list must outlive the recorder. The name is given
    // without a dot; Log adds it, and Lines and Board match on the result.
    Recording(Events& events, std::string name) : mEvents(events), mName(std::move(name)) {}

    bool IsPaused() const { return mIsPaused; }
    int Initializations() const { return mInitializations; }
    // Levels in the order they were unpacked, copied as each call arrives, so later changes to the
    // building do not alter them.
    std::vector<int> UnpackedLevels;

    void SetIsPaused(bool isPaused) override {
        mIsPaused = isPaused;
        Log("SetIsPaused(" + std::string(isPaused ? "true" : "false") + ")");
    }
    void Initialize(ViewLevel&) override {
        // The count outlasts FieldFixture::Start, which clears the line logged below, so a test
        // can still tell how often the board initialized this plugin.
        ++mInitializations;
        Log("Initialize");
    }
    void OnCreated(ViewBuilding& b) override { Log("OnCreated(" + Describe(b) + ")"); }
    void OnUnpacked(ViewBuilding& b) override {
        UnpackedLevels.push_back(b.Model().Level);
        Log("OnUnpacked(" + Describe(b) + ")");
    }
    void OnDragged(bool dragged, ViewBuilding& b) override {
        Log("OnDragged(" + std::string(dragged ? "true" : "false") + "," + Describe(b) + ")");
    }
    void OnMerged(ViewBuilding& a, ViewBuilding& b) override {
        Log("OnMerged(" + Describe(a) + "," + Describe(b) + ")");
    }
    void OnTrashed(ViewBuilding& b) override { Log("OnTrashed(" + Describe(b) + ")"); }
    void OnDisposed(ViewBuilding& b) override { Log("OnDisposed(" + Describe(b) + ")"); }
    void OnClick(ViewBuilding& b) override { Log("OnClick(" + Describe(b) + ")"); }
    // Counted but not logged: a line per frame would bury the events whose order the tests
    // compare.
    void OnUpdate(float) override { ++Updates; }
    int Updates = 0;

private:
    // Gives lines such as "plugin.OnClick(3@Field1)".
    void Log(const std::string& text) { mEvents.push_back(mName + "." + text); }

    Events& mEvents;
    std::string mName;
    bool mIsPaused = false;
    int mInitializations = 0;
};

using RecordingPlugin = Recording<Game::Plugins::IPlugin>;
using RecordingGenerator = Recording<Game::Plugins::IGeneratorPlugin>;

// Two cities on one ladder: New York holds levels 0..4, London 5..9.
class FakeWorld final : public Game::Views::IFieldWorld, public Game::Views::ICityLayouts {
public:
    static constexpr int NewYorkTop = 4;
    static constexpr int LadderSize = 10;

    explicit FakeWorld(Events& events) : mEvents(events) {
        // The ladder is filled before either city is made, because MakeCity copies its slice from
        // it. Index and level agree, so Ladder[7] is level 7 with "house_7" and "shadow_7";
        // FieldFixture::Put relies on this.
        for (int level = 0; level < LadderSize; ++level) {
            ModelBuilding model;
            model.Level = level;
            model.Name = "House" + std::to_string(level);
            model.SpriteBuilding = "house_" + std::to_string(level);
            model.SpriteShadow = "shadow_" + std::to_string(level);
            model.City = level <= NewYorkTop ? Game::Config::City::NewYork : Game::Config::City::London;
            Ladder.push_back(model);
        }
        // The last argument is exclusive: [0, 5) gives New York levels 0 to 4, and [5, 10) gives
        // London 5 to 9.
        NewYork = MakeCity(Game::Config::City::NewYork, "Back/newyork_back", 0, NewYorkTop + 1);
        London = MakeCity(Game::Config::City::London, "Back/london_back", NewYorkTop + 1, LadderSize);
        Active = NewYork.get();
    }

    // Lends a pointer to a city this fake owns. A test changes city by pointing Active at
    // London.get().
    Game::Models::ModelCity* ActiveCity() const override { return Active; }
    const std::vector<ModelBuilding>& ModelBuildings() const override { return Ladder; }
    void SetGlobalBuildingLevel(int level) override {
        GlobalBuildingLevel = level;
        mEvents.push_back("world.GlobalBuildingLevel(" + std::to_string(level) + ")");
    }
    // Records the request only. Active stays as it was, so the board keeps its city until the test
    // changes it.
    void TryActivateNextCity(const ModelBuilding& model) override {
        mEvents.push_back("world.TryActivateNextCity(" + std::to_string(model.Level) + ")");
    }
    // Returns a copy, so editing the result leaves the city's saved layout as it was.
    std::vector<Game::Models::ViewLevelState> GetLayout(const Game::Models::ModelCity& city) const override {
        return city.State;
    }
    void SetLayout(Game::Models::ModelCity& city, std::vector<Game::Models::ViewLevelState> layout) override {
        // Logged before the move below, after which the size of `layout` could no longer be relied
        // on.
        mEvents.push_back("world.SetLayout(" + city.Name + "," + std::to_string(layout.size()) + ")");
        city.State = std::move(layout);
    }

    std::vector<ModelBuilding> Ladder;
    std::unique_ptr<Game::Models::ModelCity> NewYork;
    std::unique_ptr<Game::Models::ModelCity> London;
    Game::Models::ModelCity* Active = nullptr;
    int GlobalBuildingLevel = 0;

private:
    // Makes a city from the ladder levels in [first, end). Both bounds index Ladder, so they must
    // lie within it.
    std::unique_ptr<Game::Models::ModelCity> MakeCity(Game::Config::City alias, std::string background, int first,
                                                      int end) {
        auto city = std::make_unique<Game::Models::ModelCity>(
            alias, "", std::move(background), "", std::string(Game::Config::EnumName(alias)),
            Game::Config::CityAvailableState::Available, Game::Utils::TimeSpan::Zero());
        // The shift is the ladder level of the city's first building: 0 for New York, 5 for
        // London. The copied models keep their ladder levels, so index 0 of London's list holds
        // level 5.
        city->BuildingLevelShift = first;
        city->ModelBuildings.assign(Ladder.begin() + first, Ladder.begin() + end);
        // Progress starts at the city's own first level, so London begins at 5 and not at 0.
        city->UserBuildingLevelMax->SetValue(first);
        for (int row = 0; row < 4; ++row) {
            Game::Models::ModelExperience experience;
            experience.Index = row;
            // Gives 3, 4, 5 and 6 for rows 0 to 3, the same in both cities.
            experience.MaxBuilding = 3 + row;
            // Golden boxes of row 0 draw between the city's second and third levels.
            experience.MinescreenBuildingLevelA = first + 1;
            // For London, where first is 5, the pair is levels 6 and 7. The equal weights below
            // favour neither.
            experience.MinescreenBuildingLevelB = first + 2;
            experience.MinescreenBuildingWeightA = 1;
            experience.MinescreenBuildingWeightB = 1;
            city->ModelExperiences.push_back(experience);
        }
        return city;
    }

    Events& mEvents;
};

// Turns each counter call into a "task." line, so a test can see where it falls among plugin,
// world and window lines.
class RecordingCounters final : public Game::Views::IFieldTaskCounters {
public:
    explicit RecordingCounters(Events& events) : mEvents(events) {}
    void Merge() override { mEvents.push_back("task.Merge"); }
    void Get(int level) override { mEvents.push_back("task.Get(" + std::to_string(level) + ")"); }
    void Box() override { mEvents.push_back("task.Box"); }

private:
    Events& mEvents;
};

// Opens no window: each call leaves a "popups." line that names the row or the building it was
// asked to show.
class RecordingWindows final : public Game::Views::IFieldWindows {
public:
    explicit RecordingWindows(Events& events) : mEvents(events) {}
    void ShowLevelUp(const Game::Models::ModelExperience& row) override {
        mEvents.push_back("popups.ShowLevelUp(" + std::to_string(row.Index) + ")");
    }
    void ShowNewBuilding(const ModelBuilding& model) override {
        mEvents.push_back("popups.ShowNewBuilding(" + std::to_string(model.Level) + ")");
    }
    void ShowUpgrade(ViewBuilding& building) override {
        // The log line holds only text, so the handle is what lets a test reach the offered
        // building afterwards.
        Offered = Engine::Scene::HandleOf(building);
        mEvents.push_back("popups.ShowUpgrade(" + Describe(building) + ")");
    }
    // Refers to the building of the latest ShowUpgrade call; a new call replaces the one before.
    Engine::ComponentHandle<ViewBuilding> Offered;

private:
    Events& mEvents;
};

// Serves two interfaces with one object, which is why Build passes it to both SetSoundsPlayer and
// SetAnalytics. The "analytics." and "sound." prefixes keep the two apart, while the shared list
// keeps their order.
class RecordingFeedback final : public Game::Views::IFieldAnalytics, public Game::Views::IFieldSounds {
public:
    explicit RecordingFeedback(Events& events) : mEvents(events) {}
    void OnBoxDropped() override { mEvents.push_back("analytics.OnBoxDropped"); }
    void OnBuildingRemoved(int level) override {
        mEvents.push_back("analytics.OnBuildingRemoved(" + std::to_string(level) + ")");
    }
    void Play(Game::Config::SoundType sound) override {
        mEvents.push_back("sound." + std::string(Game::Config::EnumName(sound)));
    }

private:
    Events& mEvents;
};

// Handles no input. It keeps the merge receiver and the last enabled flag it was given, so a test
// can inspect the flag or call the receiver itself. Receiver is not owned and stays null until
// SetOnMerge is called.
class FakeDragDrop final : public Game::Views::IDragDropControl {
public:
    void SetOnMerge(Game::Views::IMergeProcessor* receiver) override { Receiver = receiver; }
    void SetIsEnabled(bool enabled) override { IsEnabled = enabled; }
    Game::Views::IMergeProcessor* Receiver = nullptr;
    bool IsEnabled = true;
};

// Answers each request with a copy of Offer, which starts empty, meaning no upgrade. Asking does
// not use the offer up, so it stands until the test changes it.
class FakeUpgradeOffer final : public Game::Views::IUpgradeOffer {
public:
    std::optional<ModelBuilding> GetUpgrade() override { return Offer; }
    std::optional<ModelBuilding> Offer;
};

// The building template as the scene will register it, with every piece the
// view draws and an animator that knows the view's parameters. "Unpack"
// plays for half a second.
inline void RegisterBuildingTemplate(Engine::Resources& resources) {
    // Shared by the buildings made from this template: the lambda below captures the pointer by
    // copy, which keeps the controller alive after this function returns.
    auto controller = std::make_shared<Engine::AnimatorController>("Building");
    controller->AddState({.Name = "Idle", .Length = 1.0f, .Loop = true});
    controller->AddState({.Name = "Unpack", .Length = 0.5f});
    controller->AddBool("IsPacked");
    controller->AddBool("IsAppear");
    // None of these triggers is used by a transition below; they are declared so that the view can
    // set them.
    for (const char* trigger : {"Appear", "Merge", "Drag", "Drop", "Rewenue"}) {
        controller->AddTrigger(trigger);
    }
    // Leaves from any state, so unpacking does not depend on what is playing at the time.
    controller->AddTransition({.From = std::string(Engine::AnimatorController::AnyState),
                               .To = "Unpack",
                               .Trigger = "Unpack"});
    // Needs no trigger: once the 0.5 s of Unpack have played, the animator returns to the looping
    // Idle by itself.
    controller->AddTransition({.From = "Unpack", .To = "Idle", .HasExitTime = true});

    resources.Templates().Register(
        "ViewBuilding", [controller](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
            Engine::GameObject& root = scene.CreateGameObject("ViewBuilding", parent);
            // Makes a child of the building's root with a renderer of its own. Capturing by
            // reference is enough because the helper is used only during this call.
            const auto sprite = [&scene, &root](const char* name) {
                return &scene.CreateGameObject(name, &root).AddComponent<Engine::SpriteRenderer>();
            };
            ViewBuilding::Parts parts;
            parts.SpriteBuilding = sprite("Building");
            parts.SpriteShadow = sprite("Shadow");
            parts.SpritePacking = sprite("Packing");
            parts.SpriteBuildingTo = sprite("BuildingTo");
            parts.SpriteBuildingFrom = sprite("BuildingFrom");
            parts.SpriteTourists = sprite("Tourists");
            parts.Revenue = &scene.CreateGameObject("Revenue", &root).AddComponent<Engine::TextMesh>();
            parts.RevenueFx = &scene.CreateGameObject("RevenueFx", &root);
            parts.RevenueTouristsFx = &scene.CreateGameObject("RevenueTouristsFx", &root);
            parts.BoxOpenFxRenderer =
                &scene.CreateGameObject("BoxOpenFx", &root).AddComponent<Engine::ParticleEmitter>();
            parts.Animator = &root.AddComponent<Engine::Animator>(controller);
            // The parts go in last, once the children and the animator exist, because the view
            // receives plain pointers to them.
            root.AddComponent<ViewBuilding>().SetParts(parts);
            return root;
        });
}

// A programmatic board: plots "Field0".."FieldN-1" under the board object,
// each with its own first child (the badge), a sprite renderer and a
// configuration row of the given state, with recording collaborators and
// one recording plugin and one recording generator.
class FieldFixture : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the recorders, the fake world and both plugins
    // hold references to it. Keep the members in this order, since later initializers use
    // `events`, `resources` and `backend`.
    Events events;
    // The path is not meant to exist, so tests rely on what is registered in code and not on
    // files.
    Engine::Resources resources{"/nonexistent-resources"};
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    std::shared_ptr<Engine::SpriteAtlas> atlas = std::make_shared<Engine::SpriteAtlas>("AtlasMega");
    std::shared_ptr<Game::Helpers::ServiceFactory> factory =
        std::make_shared<Game::Helpers::ServiceFactory>(resources);
    std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>(events);
    std::shared_ptr<RecordingCounters> counters = std::make_shared<RecordingCounters>(events);
    std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>(events);
    std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>(events);
    std::shared_ptr<FakeDragDrop> dragDrop = std::make_shared<FakeDragDrop>();
    std::shared_ptr<FakeUpgradeOffer> upgrade = std::make_shared<FakeUpgradeOffer>();
    // Rolls are the values a test pushes beforehand, so random choices are known in advance.
    std::shared_ptr<Testing::ScriptedRandom> random = std::make_shared<Testing::ScriptedRandom>();
    std::shared_ptr<RecordingGenerator> generator = std::make_shared<RecordingGenerator>(events, "generator");
    std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>(events, "plugin");
    std::shared_ptr<Game::Utils::Parameter<Game::Views::FieldList>> updatedFields =
        std::make_shared<Game::Utils::Parameter<Game::Views::FieldList>>();
    std::shared_ptr<Game::Utils::Parameter<bool>> firstMergeDone = std::make_shared<Game::Utils::Parameter<bool>>();
    // The pointers here and in the next two members are null or empty until Build fills them. The
    // scene owns the objects, so they are not deleted here.
    Engine::SpriteRenderer* background = nullptr;
    ViewLevel* level = nullptr;
    std::vector<ViewField*> plots;

    FieldFixture() {
        RegisterBuildingTemplate(resources);
        // The "field_" names are the ones Build writes into each configuration row.
        for (const char* name : {"field_01", "field_03", "field_04", "Packing_01", "Packing_02"}) {
            AddSprite(name);
        }
        // These names must match the SpriteBuilding and SpriteShadow strings that FakeWorld gives
        // its models, so both loops run to LadderSize.
        for (int i = 0; i < FakeWorld::LadderSize; ++i) {
            AddSprite("house_" + std::to_string(i));
            AddSprite("shadow_" + std::to_string(i));
        }
        for (const char* name : {"Packing_01", "Packing_02"}) {
            resources.Register<Engine::Material>(std::string("Materials/") + name,
                                                 std::make_shared<const Engine::Material>(name));
        }
        // The cities hold "Back/newyork_back" and "Back/london_back"; the keys here put "Sprites/"
        // in front of that.
        for (const char* name : {"newyork_back", "london_back"}) {
            resources.Register<Engine::Sprite>(std::string("Sprites/Back/") + name,
                                               std::make_shared<const Engine::Sprite>(
                                                   name, Engine::TextureId{}, Engine::Rect{0, 0, 10, 10}));
        }
    }

    void AddSprite(const std::string& name) {
        atlas->Add(Engine::Sprite(name, Engine::TextureId{}, Engine::Rect{0, 0, 100, 100}));
    }

    // The board with one plot per entry, each configured in that state;
    // `unconfigured` plots get no configuration row. The city opens
    // `openPlots` plots. Not started yet: call Start().
    void Build(const std::vector<FieldState>& configured, int openPlots, const std::vector<int>& unconfigured = {}) {
        Engine::GameObject& board = scene.CreateGameObject("Board");
        background = &scene.CreateGameObject("Background").AddComponent<Engine::SpriteRenderer>();
        std::vector<Game::Models::ModelField> rows;
        // `plots` gets an entry for every index, so plots[i] is always "Field" plus i; only `rows`
        // gets shorter. With three entries and unconfigured {1}, there are plots Field0 to Field2
        // but rows for Field0 and Field2 alone.
        for (std::size_t i = 0; i < configured.size(); ++i) {
            const std::string name = "Field" + std::to_string(i);
            Engine::GameObject& plot = scene.CreateGameObject(name, &board);
            // Each plot gets a different position: x is the index and y cycles through 0, 1 and 2,
            // so plot 4 stands at (4, 1).
            plot.GetTransform().SetLocalPosition({static_cast<float>(i), static_cast<float>(i % 3), 0.0f});
            plot.AddComponent<Engine::SpriteRenderer>();
            // Must be created before anything else is parented to the plot, so that it is the
            // first child. ViewField is not handed the badge here.
            Engine::GameObject& badge = scene.CreateGameObject("Badge", &plot);
            badge.AddComponent<Engine::TextMesh>();
            badge.AddComponent<Game::Views::ViewBadge>().SetTextLevel(badge.GetComponent<Engine::TextMesh>());
            plots.push_back(&plot.AddComponent<ViewField>());
            if (std::find(unconfigured.begin(), unconfigured.end(), static_cast<int>(i)) == unconfigured.end()) {
                rows.emplace_back(name, "field_01", "field_03", "field_04", configured[i]);
            }
        }
        // Added once the plots are in place under the board. The setters that follow must all run
        // before Start calls Initialize.
        level = &board.AddComponent<ViewLevel>();
        level->SetFactory(factory);
        level->SetTasks(counters);
        level->SetAtlasMega(atlas);
        level->SetDragDrop(dragDrop);
        level->SetModelFields(rows);
        level->SetUpdatedFields(updatedFields);
        level->SetTutorialFirstMergeDone(firstMergeDone);
        level->SetPopups(windows);
        level->SetSoundsPlayer(feedback);
        level->SetAnalytics(feedback);
        level->SetServiceUpgrade(upgrade);
        level->SetWorldService(world);
        level->SetCityLayouts(world);
        level->SetRandom(random);
        ViewLevel::SceneParts parts;
        parts.Background = background;
        level->SetSceneParts(parts);
        level->Plugins().Add(generator);
        level->Plugins().Add(plugin);
        // Both cities open the same number of plots, so pointing Active at London leaves that
        // number unchanged.
        world->NewYork->BuildingCountMax->SetValue(openPlots);
        world->London->BuildingCountMax->SetValue(openPlots);
    }

    // Initialize already reaches the recorders, so the list is emptied afterwards and tests see
    // only what they cause. Extra plugins, or another active city to start with, belong between
    // Build and Start.
    void Start() {
        level->Initialize();
        events.clear();
    }

    // A building of `level` (or a box of it) placed on `plot` directly,
    // reaching the plugins as a placement would.
    ViewBuilding* Put(int plot, int buildingLevel, bool box = false) {
        // Neither index is checked: `plot` must be below plots.size() and `buildingLevel` below
        // LadderSize.
        ViewBuilding* b =
            plots[plot]->Create(world->Ladder[buildingLevel], box ? ModelPacking::UsualPacking() : ModelPacking::None(),
                                false, upgrade);
        // The building was put on the plot without the board's own placement, so the plugins have
        // to be told here. The lines this logs stay in the list and show up in later comparisons
        // unless the test clears it.
        level->Plugins().OnCreated(*b);
        return b;
    }

    // Only the lines of one collaborator ("plugin.", "task.", ...), or all.
    Events Lines(const std::string& prefix = {}) const {
        Events picked;
        for (const std::string& line : events) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. An empty prefix matches every line.
            if (line.rfind(prefix, 0) == 0) {
                picked.push_back(line);
            }
        }
        return picked;
    }

    // Everything but the generator's copy of the plugin calls.
    Events Board() const {
        Events picked;
        for (const std::string& line : events) {
            if (line.rfind("generator.", 0) != 0) {
                picked.push_back(line);
            }
        }
        return picked;
    }

    // The board as text: each plot's level ("-" when empty, "b" after a box).
    std::string Layout() const {
        std::string text;
        for (const ViewField* plot : plots) {
            if (!text.empty()) {
                text += ",";
            }
            // A level 1 box, an empty plot and an opened level 2 building read "1b,-,2".
            const ViewBuilding* b = plot->Building();
            text += b == nullptr ? "-" : std::to_string(b->Model().Level) + (b->IsUnpacked() ? "" : "b");
        }
        return text;
    }

    std::string BadgeText(int plot) const {
        // The active flag decides first, because a hidden badge may still hold text that nobody
        // would see.
        const Engine::TextMesh* text = plots[plot]->Badge()->TextLevel();
        return text->GetGameObject().ActiveSelf() ? text->Text() : "hidden";
    }
};

} // namespace FieldTesting
