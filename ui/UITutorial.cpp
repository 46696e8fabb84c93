/*
 * Directs the tutorial: it shows text panels, points hands at buttons and runs the scripted first
 * play. Run methods check their flag, where they have one, and call ShowPanel or start a hand. A
 * tap comes back through OnClose, which finds the panel, and ClosePanel waits for the hide before
 * running that panel's tail, which may set a flag, deactivate the director or start a hand. Panels
 * running decide when the director's object may go inactive; panels on screen drive the
 * TutorialActive flag. Some job steps capture this, so the director must outlive them.
 */
#include "ui/UITutorial.h"

#include "core/models/ModelPacking.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "field/IFieldWorld.h"
#include "field/OptionalHandle.h"
#include "field/ViewLevel.h"
#include "field/animation/TextAnimator.h"
#include "field/animation/ViewTutorialButtonHand.h"
#include "field/plugins/IGeneratorPlugin.h"
#include "field/plugins/TutorialPlugin.h"
#include "framework/DetachedTask.h"
#include "framework/Job.h"
#include "framework/Log.h"
#include "framework/scene/SceneJob.h"
#include "ui/ITutorialDirectorAnalytics.h"
#include "ui/TutorialScene.h"
#include "ui/UIMap.h"
#include "ui/UIMapCity.h"

#include <utility>
#include <vector>

namespace Game::UI {

UITutorial::UITutorial() {
    for (PanelState& state : mPanels) {
        // Starts as typing, so ClosePanel refuses a tap until the line is done.
        state.IsTyping = std::make_shared<Utils::Parameter<bool>>(true);
    }
}

UITutorial::~UITutorial() = default;

void UITutorial::SetParts(const Parts& parts) {
    // Panels are stored by the number of their Panel value, and Find casts the index back to one,
    // so parts.Panels must keep the enum's order.
    for (std::size_t i = 0; i < PanelCount; ++i) {
        mPanels[i].Scene = Views::OptionalHandle(parts.Panels[i]);
    }
    mHand = Views::OptionalHandle(parts.Hand);
    mXSpeedHand = Views::OptionalHandle(parts.XSpeedHand);
    mMapButtonHand = Views::OptionalHandle(parts.MapButtonHand);
    mShipTutorialHand = Views::OptionalHandle(parts.ShipTutorialHand);
    mTouristTutorialHand = Views::OptionalHandle(parts.TouristTutorialHand);
}

TutorialScene* UITutorial::GetPanel(Panel panel) const {
    return GetScene().Resolve(State(panel).Scene);
}

const std::shared_ptr<Utils::Parameter<bool>>& UITutorial::IsTyping(Panel panel) const {
    return State(panel).IsTyping;
}

// A null flag counts as not set and Set drops the write, so a tutorial guarded by one is not
// stopped from showing again.
bool UITutorial::IsSet(const std::shared_ptr<Utils::Parameter<bool>>& flag) const {
    return flag != nullptr && flag->Value();
}

void UITutorial::Set(const std::shared_ptr<Utils::Parameter<bool>>& flag) {
    if (flag != nullptr) {
        flag->SetValue(true);
    }
}

bool UITutorial::Find(const TutorialScene* scene, Panel& panel) const {
    // A panel that is not in the scene resolves to null, so a null scene has to be turned away
    // first or it would match that panel. The out value is written only on success.
    if (scene == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < PanelCount; ++i) {
        if (GetScene().Resolve(mPanels[i].Scene) == scene) {
            panel = static_cast<Panel>(i);
            return true;
        }
    }
    return false;
}

// ---- Entry points.

void UITutorial::RunBaseTutorial() {
    if (IsSet(mFlags.TutorialPassed)) {
        return;
    }
    ShowPanel(Panel::Scene1);
}

void UITutorial::RunShopTutorial() {
    if (IsSet(mFlags.TutorialShopPassed)) {
        return;
    }
    ShowPanel(Panel::ShopTutorial);
}

void UITutorial::RunXSpeedTutorial() {
    // The HUD asks on every quick-build tap short of coins: one hand at a time.
    if (mXSpeedRunning) {
        return;
    }
    mXSpeedRunning = true;
    const auto sequence = Utils::Job::Sequence();
    // The passed flag waits for one click on the hand and then XSpeedPassDelay. A missing hand is
    // skipped, and the flag is still set.
    AddHand(sequence, mXSpeedHand, 1);
    Utils::Job::Action(Utils::Job::Delay(sequence, XSpeedPassDelay), [this] {
        Set(mFlags.TutorialXSpeedPassed);
        mXSpeedRunning = false;
    });
    Utils::Job::RunAsync(sequence);
}

void UITutorial::RunTutorialLevel2() {
    ShowPanel(Panel::TutorialLevel2);
}

void UITutorial::RunTutorialFirstBoat() {
    ShowPanel(Panel::TutorialFirstBoat);
}

void UITutorial::RunTutorialNewVisitors() {
    // While the director's object is active the request is dropped without setting the flag, so a
    // later one can still show the hand.
    if (IsSet(mFlags.TutorialFirstTouristArrivedDone) || GetGameObject().ActiveInHierarchy()) {
        return;
    }
    if (mAnalytics != nullptr) {
        mAnalytics->OnTutorialTourist5TouristFinger();
    }
    RunHand(mTouristTutorialHand, 1, HandDelay);
    // Set as soon as the hand is launched, not when it is tapped, so a second request can't start
    // another.
    Set(mFlags.TutorialFirstTouristArrivedDone);
}

void UITutorial::RunTutorialNewBoatAvailable() {
    if (mAnalytics != nullptr) {
        mAnalytics->OnTutorialTourist7();
    }
    ShowPanel(Panel::TutorialNewBoatAvailable);
}

void UITutorial::RunNewCityAvailableTutorial() {
    if (IsSet(mFlags.TutorialCityAvailablePassed)) {
        return;
    }
    ShowPanel(Panel::CityAvailable);
}

void UITutorial::RunTutorialFirstOffline() {
    if (mAnalytics != nullptr) {
        mAnalytics->OnTutorialTourist8Offline();
    }
    ShowPanel(Panel::TutorialFirstOffline);
}

void UITutorial::RunTutorialSecondShipSend() {
    if (IsSet(mFlags.TutorialSecondShipSendDone)) {
        return;
    }
    RunHand(mShipTutorialHand, 1, 0.0f);
    Set(mFlags.TutorialSecondShipSendDone);
}

void UITutorial::RunFirstSceneTutorial() {
    // With no scene Find fails, so this skips the Scene1 panel and goes straight to the field
    // script.
    HandelBaseTutorial(nullptr);
}

void UITutorial::ShowPanel(Panel panel) {
    PanelState& state = State(panel);
    TutorialScene* scene = GetScene().Resolve(state.Scene);
    // The refusals come before any state is touched, so a failed show leaves the running count
    // right and can be asked for again.
    if (scene == nullptr) {
        Utils::Log::Error("[UITutorial] No panel " + std::to_string(static_cast<std::size_t>(panel)) +
                          " in the scene");
        return;
    }
    if (mTextAnimator == nullptr) {
        Utils::Log::Error("[UITutorial] No text typer: the panel cannot be shown");
        return;
    }
    // A panel already on its way keeps its show; a second one would take a
    // second tap and run its tail twice.
    if (state.IsRunning) {
        return;
    }
    state.IsRunning = true;
    state.IsClosing = false;
    // Typed anew: a panel shown again waits for its line before it takes a tap.
    state.IsTyping->SetValue(true);
    // Paired with the decrement in ClosePanel, which a tap has to reach before Deactivate can hide
    // the object.
    ++mPanelsRunning;
    GetGameObject().SetActive(true);
    // Hooked up before Run so that a change reported during Run is counted.
    scene->OnTutorialActive = [this](bool active) { OnTutorialActiveStateChanged(active); };
    scene->Run(mPopups, *mTextAnimator, state.IsTyping);
}

void UITutorial::OnTutorialActiveStateChanged(bool active) {
    // Panels can overlap: going from 1 to 2 and back to 1 keeps TutorialActive true, and the step
    // to 0 clears it. Without the clamp a stray hide would leave -1, and the next show would then
    // count as 0 and leave the flag false.
    mPanelsOnScreen += active ? 1 : -1;
    if (mPanelsOnScreen < 0) {
        mPanelsOnScreen = 0;
    }
    if (mFlags.TutorialActive != nullptr) {
        mFlags.TutorialActive->SetValue(mPanelsOnScreen > 0);
    }
}

void UITutorial::Deactivate() {
    // One panel's tail may run while another panel is still up; the object stays active for that
    // one.
    if (mPanelsRunning == 0) {
        GetGameObject().SetActive(false);
    }
}

// ---- Taps.

void UITutorial::OnClose(TutorialScene* scene) {
    Panel panel{};
    if (!Find(scene, panel)) {
        return;
    }
    switch (panel) {
    case Panel::ShopTutorial:
        if (!IsSet(mFlags.TutorialShopPassed)) {
            HandleShopTutorial();
            return;
        }
        break;
    case Panel::CityAvailable:
        if (!IsSet(mFlags.TutorialCityAvailablePassed)) {
            HandleCityAvailableTutorial();
            return;
        }
        break;
    case Panel::TutorialLevel2:
        HandleTutorialLevel3Tutorial();
        return;
    case Panel::TutorialFirstBoat:
        HandleTutorialFirstBoat();
        return;
    case Panel::TutorialNewBoatAvailable:
        HandleTutorialNewBoatAvailable();
        return;
    case Panel::TutorialFirstOffline:
        HandleTutorialFirstOffline();
        return;
    case Panel::Scene1:
        break;
    }
    if (!IsSet(mFlags.TutorialPassed)) {
        HandelBaseTutorial(scene);
    }
}

// The tail is taken by value so that the coroutine's own frame keeps it alive while the hide is
// awaited. A refused tap returns without running it.
Utils::Task<void> UITutorial::ClosePanel(Panel panel, std::function<void()> tail) {
    PanelState& state = State(panel);
    TutorialScene* scene = GetScene().Resolve(state.Scene);
    // Until the line is typed, and once a tap was taken (its hide is
    // playing), taps do nothing.
    if (scene == nullptr || state.IsTyping->Value() || state.IsClosing || !state.IsRunning) {
        co_return;
    }
    // Set before the await, since further taps can arrive while the hide plays; ShowPanel clears
    // it for the next show.
    state.IsClosing = true;
    co_await scene->Dispose();
    // Both are updated before the tail, because a tail may call Deactivate, which hides the object
    // only at a count of 0.
    state.IsRunning = false;
    --mPanelsRunning;
    if (tail) {
        tail();
    }
}

void UITutorial::HandleShopTutorial() {
    Utils::RunDetached(ClosePanel(Panel::ShopTutorial,
                                  [this] {
                                      // Setting the flag in the tail means a tap ignored during
                                      // typing doesn't mark the shop tutorial as passed.
                                      Set(mFlags.TutorialShopPassed);
                                      Deactivate();
                                  }),
                       "UITutorial");
}

void UITutorial::HandleCityAvailableTutorial() {
    Utils::RunDetached(ClosePanel(Panel::CityAvailable,
                                  [this] {
                                      Set(mFlags.TutorialCityAvailablePassed);
                                      Deactivate();
                                  }),
                       "UITutorial");
}

void UITutorial::HandleTutorialLevel3Tutorial() {
    Utils::RunDetached(ClosePanel(Panel::TutorialLevel2, [this] { Deactivate(); }), "UITutorial");
}

void UITutorial::HandleTutorialFirstBoat() {
    Utils::RunDetached(ClosePanel(Panel::TutorialFirstBoat,
                                  [this] {
                                      Deactivate();
                                      if (mAnalytics != nullptr) {
                                          mAnalytics->OnTutorialTourist3BoatFinger();
                                      }
                                      // The panel has already gone when this is queued; the hand
                                      // follows HandDelay later and asks for one click.
                                      RunHand(mShipTutorialHand, 1, HandDelay);
                                  }),
                       "UITutorial");
}

void UITutorial::HandleTutorialNewBoatAvailable() {
    Utils::RunDetached(ClosePanel(Panel::TutorialNewBoatAvailable, [this] { Deactivate(); }), "UITutorial");
}

void UITutorial::HandleTutorialFirstOffline() {
    Utils::RunDetached(ClosePanel(Panel::TutorialFirstOffline,
                                  [this] {
                                      Deactivate();
                                      Set(mFlags.TutorialFirstOfflinePassed);
                                  }),
                       "UITutorial");
}

// ---- The first play.

void UITutorial::HandelBaseTutorial(TutorialScene* scene) {
    if (IsSet(mFlags.TutorialPassed)) {
        return;
    }
    Panel panel{};
    // Only a tap on Scene1 closes a panel here; another scene, or none, goes on to the field
    // script. TutorialPassed stays unset until that script ends, so before then RunBaseTutorial
    // can show Scene1 again.
    if (Find(scene, panel) && panel == Panel::Scene1) {
        // The director stays active through the whole first play.
        Utils::RunDetached(ClosePanel(Panel::Scene1,
                                      [this] {
                                          Engine::Button* card = nullptr;
                                          if (mMap != nullptr) {
                                              mMap->ScrollToFirstItem();
                                              const std::vector<UIMapCity*> cards = mMap->Cards();
                                              if (!cards.empty()) {
                                                  // The card taken is the last in the list. With no
                                                  // map or no cards, the hand isn't given a new
                                                  // button.
                                                  card = GetScene().Resolve(cards.back()->ChooseButton);
                                              }
                                          }
                                          // The first city's card exists only once the map is built.
                                          if (auto* hand = GetScene().Resolve(mMapButtonHand); hand && card) {
                                              hand->SetButton(card);
                                          }
                                          RunHand(mMapButtonHand, 1, HandDelay);
                                      }),
                           "UITutorial");
        return;
    }
    RunFieldScript();
}

void UITutorial::RunFieldScript() {
    // Every close of the map asks for the script; one run at a time, or each
    // close would add four more buildings and complete the tutorial twice.
    if (mFieldScriptRunning) {
        return;
    }
    Views::ViewLevel* level = mLevel;
    // Refused before the running flag is raised, so a later call can try again once the board has
    // buildings.
    if (level == nullptr || level->WorldService() == nullptr ||
        level->WorldService()->ModelBuildings().empty()) {
        Utils::Log::Error("[UITutorial] No board or no buildings: the first-play script cannot run");
        return;
    }
    mFieldScriptRunning = true;
    const auto script = Utils::Job::Sequence();
    for (int i = 0; i < StarterBuildings; ++i) {
        // The steps capture level as a plain pointer, so it must outlive the script. The ladder is
        // read again when the step runs, because it may have changed since the check above.
        Utils::Job::Action(script, [level] {
            const std::vector<Models::ModelBuilding>& ladder = level->WorldService()->ModelBuildings();
            if (!ladder.empty()) {
                level->GenerateBuilding(ladder.front(), Models::ModelPacking::None(), true);
            }
        });
        // With 4 buildings, StarterBuildingGap follows the first three and MergeGestureDelay the
        // fourth.
        Utils::Job::Delay(script, i + 1 < StarterBuildings ? StarterBuildingGap : MergeGestureDelay);
    }
    Utils::Job::Action(script, [level] { level->ShowPossibleMerge(); });
    Utils::Job::Delay(script, MergeHintsDelay);
    // The merge hints: the script waits here for three merges.
    Deferred(script, [level]() -> std::shared_ptr<Utils::Jobs::IJob> {
        // Looked up when the script gets here, so the plugin need not exist when the script is
        // built.
        auto* hints = level->Plugins().GetPlugin<Plugins::ViewLevel::TutorialPlugin>();
        if (hints == nullptr) {
            Utils::Log::Error("[UITutorial] No merge hint on the board: the script goes on without it");
            return nullptr;
        }
        return hints->Initialize(MergesToShow, MergeHintInterval);
    });
    Utils::Job::Delay(script, FieldHandDelay);
    AddHand(script, mHand, FieldHandTaps);
    // AddHand has queued the hiding of the hand before this, so listeners run with the taps over.
    Utils::Job::Action(script, [this] { OnTutorialStep4.Invoke(); });
    Utils::Job::Delay(script, CompleteDelay);
    Utils::Job::Action(script, [this, level] {
        // The generator's pause is lifted before listeners hear of completion. TutorialPassed is
        // set before the running flag drops, so when that flag falls the passed check already
        // holds, and a map closed by a listener can't start a second run.
        level->Plugins().PausePlugin<Plugins::IGeneratorPlugin>(false);
        OnTutorialComplete.Invoke();
        Set(mFlags.TutorialPassed);
        mFieldScriptRunning = false;
    });
    Utils::Job::RunAsync(script);
}

void UITutorial::Deferred(const std::shared_ptr<Utils::Job::JobSequence>& sequence,
                          std::function<std::shared_ptr<Utils::Jobs::IJob>()> make) {
    // Made when the sequence reaches it and stepped in that same frame.
    Utils::Job::Update(sequence, [make = std::move(make),
                                  job = std::shared_ptr<Utils::Jobs::IJob>()](float deltaTime) mutable {
        // The job is kept in the lambda between frames, so make is called once. A null job counts
        // as done, and the sequence moves on.
        if (!job) {
            job = make();
            if (!job) {
                return true;
            }
        }
        job->Update(deltaTime);
        return job->IsDone();
    });
}

void UITutorial::AddHand(const std::shared_ptr<Utils::Job::JobSequence>& sequence,
                         const Engine::ComponentHandle<Animation::ViewTutorialButtonHand>& hand, int clicks) {
    // The steps capture the scene and a copy of the handle and look the hand up when they run,
    // since it may have gone by then.
    Engine::Scene* scene = &GetScene();
    Deferred(sequence, [scene, hand, clicks]() -> std::shared_ptr<Utils::Jobs::IJob> {
        Animation::ViewTutorialButtonHand* view = scene->Resolve(hand);
        if (view == nullptr) {
            Utils::Log::Warning(
                "[UITutorial] A hand is missing from the scene: its tutorial goes on without it");
            return nullptr;
        }
        return view->Initialize(clicks, HandInterval);
    });
    // The hand stays where it was when satisfied; the tutorial hides it.
    Utils::Job::Action(sequence, [scene, hand] {
        if (Animation::ViewTutorialButtonHand* view = scene->Resolve(hand)) {
            view->Hide();
        }
    });
}

void UITutorial::RunHand(const Engine::ComponentHandle<Animation::ViewTutorialButtonHand>& hand, int clicks,
                         float delay, std::function<void()> after) {
    // A new sequence is built per call, so hands from different calls can overlap. The after
    // callback, if given, runs once the hand has been hidden.
    const auto sequence = Utils::Job::Sequence();
    if (delay > 0.0f) {
        Utils::Job::Delay(sequence, delay);
    }
    AddHand(sequence, hand, clicks);
    if (after) {
        Utils::Job::Action(sequence, std::move(after));
    }
    Utils::Job::RunAsync(sequence);
}

} // namespace Game::UI
