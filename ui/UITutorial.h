#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "framework/Event.h"
#include "framework/IJob.h"
#include "framework/JobSequence.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "field/ITutorialDirector.h"
#include "ui/IBuildingTutorial.h"
#include "ui/IHudTutorial.h"
#include "ui/ILevelUpTutorial.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
class Button;
}

namespace Game::Animation {
class TextAnimator;
class ViewTutorialButtonHand;
} // namespace Game::Animation

namespace Game::Views {
class ViewLevel;
}

namespace Game::UI {

namespace Windows {
class Popups;
}
class ITutorialDirectorAnalytics;
class TutorialScene;
class UIMap;

// The tutorial director: introduces the game's features one at a time, at
// the moments the rest of the game picks. It owns the secretary's panels
// and the hands over buttons, and runs the first-play tutorial: the
// greeting over the city map, a hand on the first city's card, then the
// field script (four starter buildings, the merge gesture, three merges
// with hints, a hand asking for two taps), after which "TutorialPassed"
// turns true and the box generator starts.
//
// Its scene object is active while a tutorial is in progress (the
// new-visitors hint waits for that to end); "TutorialActive", which blocks
// the back key, is true while a panel is on screen. Both are kept by
// counters, so two panels up at once keep them right until the last goes.
//
// Every entry point checks its own saved flag where it has one. A panel
// takes one tap per show, and only once its line is typed; a hand or a
// script that is running is not started again.
class UITutorial : public Engine::Component,
                   public IHudTutorial,
                   public IBuildingTutorial,
                   public ILevelUpTutorial,
                   public Views::ITutorialDirector {
public:
    enum class Panel : std::size_t {
        Scene1,
        ShopTutorial,
        CityAvailable,
        TutorialLevel2,
        TutorialFirstBoat,
        TutorialNewBoatAvailable,
        TutorialFirstOffline,
    };
    static constexpr std::size_t PanelCount = 7;

    // A hand's interval between plays, seconds.
    static constexpr float HandInterval = 5.0f;
    // The hands that follow a panel wait this long after its hide.
    static constexpr float HandDelay = 0.5f;
    // The field script's timeline.
    static constexpr int StarterBuildings = 4;
    static constexpr float StarterBuildingGap = 0.3f;
    static constexpr float MergeGestureDelay = 1.0f;
    static constexpr float MergeHintsDelay = 2.0f;
    static constexpr int MergesToShow = 3;
    static constexpr float MergeHintInterval = 4.0f;
    static constexpr float FieldHandDelay = 1.0f;
    static constexpr int FieldHandTaps = 2;
    static constexpr float CompleteDelay = 6.0f;
    // After the speed-up hand was satisfied, until its flag turns true.
    static constexpr float XSpeedPassDelay = 6.0f;

    // The saved flags and the shared "TutorialActive"; any may be none (its
    // tutorial then counts as not passed, and is run).
    struct Flags {
        std::shared_ptr<Utils::Parameter<bool>> TutorialPassed;
        std::shared_ptr<Utils::Parameter<bool>> TutorialShopPassed;
        std::shared_ptr<Utils::Parameter<bool>> TutorialXSpeedPassed;
        std::shared_ptr<Utils::Parameter<bool>> TutorialCityAvailablePassed;
        std::shared_ptr<Utils::Parameter<bool>> TutorialFirstTouristArrivedDone;
        std::shared_ptr<Utils::Parameter<bool>> TutorialFirstOfflinePassed;
        std::shared_ptr<Utils::Parameter<bool>> TutorialSecondShipSendDone;
        std::shared_ptr<Utils::Parameter<bool>> TutorialActive;
    };

    // The scene's panels (by Panel) and hands.
    struct Parts {
        std::array<TutorialScene*, PanelCount> Panels{};
        Animation::ViewTutorialButtonHand* Hand = nullptr;
        Animation::ViewTutorialButtonHand* XSpeedHand = nullptr;
        Animation::ViewTutorialButtonHand* MapButtonHand = nullptr;
        Animation::ViewTutorialButtonHand* ShipTutorialHand = nullptr;
        Animation::ViewTutorialButtonHand* TouristTutorialHand = nullptr;
    };

    UITutorial();
    ~UITutorial() override;

    // ---- Set by the scene.
    void SetParts(const Parts& parts);
    // ---- Set by the composition root.
    void SetFlags(Flags flags) { mFlags = std::move(flags); }
    const Flags& GetFlags() const { return mFlags; }
    void SetTextAnimator(std::shared_ptr<Animation::TextAnimator> typer) { mTextAnimator = std::move(typer); }
    Animation::TextAnimator* TextAnimator() const { return mTextAnimator.get(); }
    void SetLevel(Views::ViewLevel* level) { mLevel = level; }
    Views::ViewLevel* Level() const { return mLevel; }
    void SetPopups(Windows::Popups* popups) { mPopups = popups; }
    Windows::Popups* Popups() const { return mPopups; }
    void SetMap(UIMap* map) { mMap = map; }
    UIMap* Map() const { return mMap; }
    void SetAnalytics(std::shared_ptr<ITutorialDirectorAnalytics> analytics) {
        mAnalytics = std::move(analytics);
    }
    ITutorialDirectorAnalytics* Analytics() const { return mAnalytics.get(); }

    // Raised by the field script: after the second hand, and at its end.
    Utils::Event<> OnTutorialStep4;
    Utils::Event<> OnTutorialComplete;

    // ---- Entry points.
    void RunBaseTutorial();
    void RunShopTutorial() override;
    void RunXSpeedTutorial() override;
    void RunTutorialLevel2() override;
    void RunTutorialFirstBoat() override;
    void RunTutorialNewVisitors() override;
    void RunTutorialNewBoatAvailable() override;
    void RunNewCityAvailableTutorial();
    void RunTutorialFirstOffline();
    void RunTutorialSecondShipSend();
    void RunFirstSceneTutorial();
    // The first-play steps: the greeting's tap (its panel given), or the
    // field script (none given: the map closed).
    void HandelBaseTutorial(TutorialScene* scene);
    // A tap on a panel.
    void OnClose(TutorialScene* scene);

    TutorialScene* GetPanel(Panel panel) const;
    // True from the panel's Run until its line is typed.
    const std::shared_ptr<Utils::Parameter<bool>>& IsTyping(Panel panel) const;
    bool IsFieldScriptRunning() const { return mFieldScriptRunning; }
    bool IsXSpeedHandRunning() const { return mXSpeedRunning; }
    // Panels between their Run and the end of their hide; on screen.
    int PanelsRunning() const { return mPanelsRunning; }
    int PanelsOnScreen() const { return mPanelsOnScreen; }

private:
    struct PanelState {
        Engine::ComponentHandle<TutorialScene> Scene;
        std::shared_ptr<Utils::Parameter<bool>> IsTyping;
        // From Run until its hide has ended.
        bool IsRunning = false;
        // A tap was taken: further taps of this show are ignored.
        bool IsClosing = false;
    };

    void ShowPanel(Panel panel);
    void OnTutorialActiveStateChanged(bool active);
    // Takes the tap for `panel` unless it is still typing or already
    // closing; the panel is hidden, then `tail` runs.
    Utils::Task<void> ClosePanel(Panel panel, std::function<void()> tail);
    void HandleShopTutorial();
    void HandleCityAvailableTutorial();
    void HandleTutorialLevel3Tutorial();
    void HandleTutorialFirstBoat();
    void HandleTutorialNewBoatAvailable();
    void HandleTutorialFirstOffline();
    void RunFieldScript();
    // Deactivates the director's object unless a panel is still running.
    void Deactivate();
    // Appends a job made by `make` when the sequence reaches it (none: skipped).
    static void Deferred(const std::shared_ptr<Utils::Job::JobSequence>& sequence,
                         std::function<std::shared_ptr<Utils::Jobs::IJob>()> make);
    // Appends the hand's job and its hiding once satisfied.
    void AddHand(const std::shared_ptr<Utils::Job::JobSequence>& sequence,
                 const Engine::ComponentHandle<Animation::ViewTutorialButtonHand>& hand, int clicks);
    // The hand's job after `delay` seconds, the hand hidden at its end, then `after`.
    void RunHand(const Engine::ComponentHandle<Animation::ViewTutorialButtonHand>& hand, int clicks,
                 float delay, std::function<void()> after = {});
    bool IsSet(const std::shared_ptr<Utils::Parameter<bool>>& flag) const;
    static void Set(const std::shared_ptr<Utils::Parameter<bool>>& flag);
    PanelState& State(Panel panel) { return mPanels[static_cast<std::size_t>(panel)]; }
    const PanelState& State(Panel panel) const { return mPanels[static_cast<std::size_t>(panel)]; }
    // Which panel `scene` is; none for a scene that is not one of ours.
    bool Find(const TutorialScene* scene, Panel& panel) const;

    std::array<PanelState, PanelCount> mPanels;
    Engine::ComponentHandle<Animation::ViewTutorialButtonHand> mHand;
    Engine::ComponentHandle<Animation::ViewTutorialButtonHand> mXSpeedHand;
    Engine::ComponentHandle<Animation::ViewTutorialButtonHand> mMapButtonHand;
    Engine::ComponentHandle<Animation::ViewTutorialButtonHand> mShipTutorialHand;
    Engine::ComponentHandle<Animation::ViewTutorialButtonHand> mTouristTutorialHand;
    Flags mFlags;
    std::shared_ptr<Animation::TextAnimator> mTextAnimator;
    Views::ViewLevel* mLevel = nullptr;
    Windows::Popups* mPopups = nullptr;
    UIMap* mMap = nullptr;
    std::shared_ptr<ITutorialDirectorAnalytics> mAnalytics;
    int mPanelsRunning = 0;
    int mPanelsOnScreen = 0;
    bool mFieldScriptRunning = false;
    bool mXSpeedRunning = false;
};

} // namespace Game::UI
