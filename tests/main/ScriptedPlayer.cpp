/*
 * Plays the game through a headless backend as a person would: it finds screen points, taps and
 * drags there, steps frames, then looks at the board, the windows or the coin balance to see what
 * happened. Actions that did not have the expected effect are mostly written to mFailures as text,
 * so a run goes on after them. Two listeners set up in the constructor feed the coin records: a
 * subscription to the balance and a recorder for building pay-outs. Play repeats a short turn of
 * opening, merging, buying and trashing, while PlayAll adds tourists, the ship, speed-ups and
 * tasks. A window on top blocks the board, so turns clear windows before they touch it.
 */
#include "ScriptedPlayer.h"

#include "GameRig.h"
#include "core/MainFields.h"
#include "core/models/CityAvailableState.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelTask.h"
#include "core/models/ServiceTimerState.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "field/FieldRules.h"
#include "field/IPlayerStatLevel.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "main/Main.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/ServiceTasksExtensions.h"
#include "ui/TutorialScene.h"
#include "ui/UIBuilding.h"
#include "ui/UIBuildingLevelReward.h"
#include "ui/UICityCompleted.h"
#include "ui/UIClaim.h"
#include "ui/UIEarnings.h"
#include "ui/UIExperience.h"
#include "ui/UIHud.h"
#include "ui/UIMap.h"
#include "ui/UIMapCity.h"
#include "ui/UINewCityReward.h"
#include "ui/UISpeed.h"
#include "ui/UITask.h"
#include "ui/UITaskItemQuest.h"
#include "ui/UITutorial.h"
#include "ui/UIUpgrade.h"
#include "ui/windows/Popups.h"
#include "ui/windows/WindowAnimated.h"

#include <algorithm>
#include <utility>

namespace Testing {

using Game::Utils::BigInteger;
using Game::Views::ViewBuilding;
using Game::Views::ViewField;

// Hears each pay-out where the board reports it, and passes it on to the
// statistics the game had there, if any.
class ScriptedPlayer::PayoutRecorder final : public Game::Views::IPlayerStatLevel {
public:
    // Both references point into the ScriptedPlayer that made this recorder, so it must not hear a
    // pay-out after that player is gone. The player's destructor sees to this by taking it off the
    // level.
    PayoutRecorder(BigInteger& earned, CoinBooks& books, std::shared_ptr<Game::Views::IPlayerStatLevel> next)
        : mEarned(earned), mBooks(books), mNext(std::move(next)) {}

    void AddReceivedCoinsBuilding(const BigInteger& coins) override {
        mEarned = mEarned + coins;
        mBooks.HeardPayout(coins);
        // The game may have had no statistics object here, so the call is passed on only when
        // there is one. Without this step the game's own count would stop while a player is
        // attached.
        if (mNext) {
            mNext->AddReceivedCoinsBuilding(coins);
        }
    }

    const std::shared_ptr<Game::Views::IPlayerStatLevel>& Next() const { return mNext; }

private:
    BigInteger& mEarned;
    CoinBooks& mBooks;
    std::shared_ptr<Game::Views::IPlayerStatLevel> mNext;
};

// The order matters: the recorder takes a reference to *mBooks, so the books come first, and it
// takes the level's present statistics object as its next before it replaces that object.
// mLastCoins is set before subscribing so that the first change is measured from the true balance.
ScriptedPlayer::ScriptedPlayer(GameRig& rig) : mRig(rig), mCoins(rig.Level().UserRevenueCoins()) {
    Game::Views::ViewLevel& level = rig.Level();
    mBooks = std::make_unique<CoinBooks>(mCoins);
    mRecorder = std::make_shared<PayoutRecorder>(mEarned, *mBooks, level.PlayerStatLevel());
    level.SetPlayerStatLevel(mRecorder);
    mLastCoins = mCoins->Value();
    mCoinsSubscription = mCoins->Subscribe([this](const BigInteger& coins) {
        // Turns successive balances into differences. Going from 100 to 130 adds 30 to mRises, and
        // from 130 to 110 appends 20 to mFalls. Rises are summed, while falls stay separate so
        // that BuyWhenAffordable can match a single one to a price.
        if (coins > mLastCoins) {
            mRises = mRises + (coins - mLastCoins);
        } else {
            mFalls.push_back(mLastCoins - coins);
        }
        mLastCoins = coins;
    });
}

// Undoes both hooks. The subscription's callback captured this, so it must not outlive the player,
// and the level gets back the statistics object it had before, which may be null.
ScriptedPlayer::~ScriptedPlayer() {
    mCoins->Unsubscribe(mCoinsSubscription);
    mRig.Level().SetPlayerStatLevel(mRecorder->Next());
}

// Game time moves only when the backend is stepped or advanced, so the effect of an input shows up
// only after a call like this one.
void ScriptedPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        mRig.Backend().Step();
    }
}

bool ScriptedPlayer::IsFreed(const ViewField& field) {
    // The generator may already have dropped a new box on the plot, within
    // the frames the gesture took to finish; the opened building is gone.
    const ViewBuilding* building = field.Building();
    return building == nullptr || !building->IsUnpacked();
}

// Finds the plot by address, not by content, and gives -1 for a field that is not on the current
// level. The failure texts use this number.
int ScriptedPlayer::IndexOf(const ViewField& field) const {
    const Game::Views::FieldList fields = mRig.Level().ViewFields();
    const auto found = std::find(fields.begin(), fields.end(), &field);
    return found != fields.end() ? static_cast<int>(found - fields.begin()) : -1;
}

void ScriptedPlayer::Tap(const ViewField& field) {
    const Engine::Vector2 at = mRig.ScreenPointOf(field);
    mRig.Backend().Tap(at.x, at.y);
    // The press and the release come in two frames.
    Frames(2);
}

void ScriptedPlayer::Drag(const ViewField& from, const ViewField& to, int samples) {
    DragTo(mRig.ScreenPointOf(from), mRig.ScreenPointOf(to), samples);
}

// Press, moves and release each get frames of their own, so the game sees a gesture and not a
// jump. With 8 samples the pointer goes to 1/8, 2/8 and so on up to 8/8 of the way, so the last
// move is at the end point before the release. With no samples it would be a press and release at
// the start.
void ScriptedPlayer::DragTo(Engine::Vector2 start, Engine::Vector2 end, int samples) {
    Engine::HeadlessBackend& backend = mRig.Backend();
    backend.PressAt(start.x, start.y);
    Frames(1);
    for (int i = 1; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        backend.MoveTo(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
        Frames(1);
    }
    backend.Release();
    Frames(2);
}

// Closes level-up and upgrade windows for as long as one of them is on top, and tells whether it
// closed any. Another window on top stops it at once, even if a reward window waits beneath.
bool ScriptedPlayer::TakeRewards() {
    Game::Scenes::SceneContent& content = mRig.Content();
    bool took = false;
    // Bounded: one window may bring the next (two levels reached at once).
    for (int i = 0; i < 8; ++i) {
        const Game::UI::Windows::IWindow* top = mRig.GetMain().GetPopups()->TopWindow();
        const Engine::Button* close = nullptr;
        if (top != nullptr && top == content.LevelUp.Window) {
            close = content.LevelUp.Close;
        } else if (top != nullptr && top == content.Upgrade.Window) {
            close = content.Upgrade.Close;
        }
        // Stays null when neither of the two windows is on top, which is the normal way out of the
        // loop.
        if (close == nullptr) {
            return took;
        }
        // Into the screen before the tap, as a player waits for it.
        mRig.Backend().Advance(0.5);
        // Only a level-up brings coins here; an upgrade offer is simply declined. The amount is
        // read and announced before the tap that closes the window.
        if (top == content.LevelUp.Window) {
            mLevelRewards = mLevelRewards + content.LevelUp.Window->RewardCoinsValue();
            mBooks->Announce(CoinBooks::Source::LevelRewards, content.LevelUp.Window->RewardCoinsValue());
        }
        const Engine::Vector2 at = GameRig::ScreenPointOf(*close);
        mRig.Backend().Tap(at.x, at.y);
        Frames(2);
        mRig.Backend().Advance(0.5);
        took = true;
    }
    return took;
}

// Taps away the new-building and level-reward windows and returns how many it dealt with, also
// adding them to mCelebrations. Waiting is done by window state, at most 120 frames each way, so a
// stuck animation cannot hang the run.
int ScriptedPlayer::CloseCelebrations() {
    using State = Game::UI::Windows::WindowState;
    const Game::Scenes::SceneContent& content = mRig.Content();
    const Game::UI::Windows::Popups* popups = mRig.GetMain().GetPopups();
    int closed = 0;
    // Bounded: quick merges queue a window each, and a rewarded level one more.
    for (int turn = 0; turn < 16 && popups != nullptr; ++turn) {
        const Game::UI::Windows::IWindow* top = popups->TopWindow();
        const Game::UI::Windows::WindowAnimated* window = nullptr;
        const Engine::Button* button = nullptr;
        if (top == content.Building.Window) {
            window = content.Building.Window;
            button = content.Building.Ok;
        } else if (top == content.BuildingLevelReward.Window) {
            window = content.BuildingLevelReward.Window;
            button = content.BuildingLevelReward.Close;
        }
        if (button == nullptr) {
            break;
        }
        // A button is only where it belongs once the window has come in.
        for (int i = 0; i < 120 && window->State() != State::OnScreen; ++i) {
            Frames(1);
        }
        const Engine::Vector2 at = GameRig::ScreenPointOf(*button);
        mRig.Backend().Tap(at.x, at.y);
        Frames(2);
        // The next turn asks for the top window again, so this one is first given time to finish
        // closing; otherwise it could be found and tapped twice.
        for (int i = 0; i < 120 && window->State() == State::Closing; ++i) {
            Frames(1);
        }
        ++closed;
    }
    mCelebrations += closed;
    return closed;
}

// Handles at most one tutorial panel per call, the first active one, and returns false when none
// is showing. Callers repeat the call to get through several panels.
bool ScriptedPlayer::DismissSecretary() {
    const Game::Scenes::TutorialFrame::Widgets& tutorial = mRig.Content().Tutorial;
    if (tutorial.Tutorial == nullptr) {
        return false;
    }
    // Panels and Taps run in parallel, and the index is also the Panel value, so the same i picks
    // the panel, its typing flag and the spot to tap.
    for (std::size_t i = 0; i < tutorial.Panels.size(); ++i) {
        const auto panel = static_cast<Game::UI::UITutorial::Panel>(i);
        if (tutorial.Panels[i] == nullptr || !tutorial.Panels[i]->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        // She is read to the end before the tap counts.
        for (int frame = 0; frame < 60 * 20 && tutorial.Tutorial->IsTyping(panel)->Value(); ++frame) {
            Frames(1);
        }
        const Engine::Vector2 at = GameRig::ScreenPointOf(*tutorial.Taps[i]);
        mRig.Backend().Tap(at.x, at.y);
        Frames(2);
        // Her hide animation.
        mRig.Backend().Advance(1.0);
        return true;
    }
    return false;
}

// Each turn does one thing and then looks again, in a fixed order: a tutorial panel, the city map,
// other windows, a merge, a purchase, and otherwise 30 frames of waiting. The result is the game's
// own passed flag, so it is false if the 600 turns run out first.
bool ScriptedPlayer::PlayTheFirstPlay() {
    const Game::Scenes::SceneContent& content = mRig.Content();
    const Game::UI::Windows::Popups* popups = mRig.GetMain().GetPopups();
    const std::shared_ptr<Game::Utils::Parameter<bool>> passed =
        mRig.GetMain().GetContainer()->Resolve<Game::Utils::Parameter<bool>>(
            Game::MainFields::TutorialPassedField);
    // Bounded: the first play takes a couple of minutes of game time.
    for (int turn = 0; turn < 600 && !passed->Value(); ++turn) {
        if (DismissSecretary()) {
            continue;
        }
        if (popups != nullptr && popups->TopWindow() == content.Map.Window) {
            // The first city is the map's last card, where her hand points.
            const std::vector<Game::UI::UIMapCity*> cards = content.Map.Window->Cards();
            // With no cards, or a button that does not resolve, nothing is tapped; the wait below
            // still lets time pass before the next turn tries again.
            if (!cards.empty()) {
                if (const Engine::Button* play =
                        mRig.Backend().GetScene().Resolve(cards.back()->ChooseButton)) {
                    const Engine::Vector2 at = GameRig::ScreenPointOf(*play);
                    mRig.Backend().Tap(at.x, at.y);
                }
            }
            Frames(30);
            continue;
        }
        SettleWindows();
        // The pair found here only decides between merging and buying. MergeAPair settles windows
        // and searches again, since the board may change in between.
        if (FindPair()) {
            MergeAPair();
        } else if (!BuyWhenAffordable()) {
            Frames(30);
        }
    }
    return passed->Value();
}

void ScriptedPlayer::SettleWindows() {
    // Bounded: a closed celebration may bring a level-up, and back.
    for (int i = 0; i < 8; ++i) {
        // All three are called before the test, so each pass handles every kind of window. Joined
        // in one condition with a short circuit, the first success would skip the others. A pass
        // in which none of them did anything ends the loop.
        const bool told = DismissSecretary();
        const bool took = TakeRewards();
        const bool closed = CloseCelebrations() > 0;
        if (!told && !took && !closed) {
            return;
        }
    }
}

// Taps each packed box and counts those that turned into an unpacked building. Windows are settled
// before every plot, because opening one box can bring up a window that would swallow the next
// tap.
int ScriptedPlayer::OpenBoxes() {
    int opened = 0;
    for (ViewField* field : mRig.Level().ViewFields()) {
        SettleWindows();
        // A window that came up meanwhile has frozen the board.
        if (!HudOnTop()) {
            break;
        }
        const ViewBuilding* box = field->Building();
        if (box == nullptr || box->IsUnpacked()) {
            continue;
        }
        Tap(*field);
        // An upgrade on offer: the player keeps the box as it was.
        TakeRewards();
        // The building is fetched again, because the tap and the windows after it may have changed
        // what stands on the plot.
        const ViewBuilding* after = field->Building();
        if (after != nullptr && after->IsUnpacked()) {
            ++opened;
        } else {
            mFailures.push_back("the box on plot " + std::to_string(IndexOf(*field)) + " did not open");
        }
    }
    mBoxesOpened += opened;
    return opened;
}

// Searches without touching the board. The lower plot is the target and the higher one is dragged:
// with unpacked levels 3, 1, 3 on plots 0 to 2 it gives From 2, To 0, Level 3. Equal levels are
// not enough; the game's own CheckDrop must also answer Merged, or the search goes on.
std::optional<ScriptedPlayer::Merge> ScriptedPlayer::FindPair() const {
    Game::Views::ViewLevel& level = mRig.Level();
    const Game::Views::FieldList fields = level.ViewFields();
    for (std::size_t to = 0; to < fields.size(); ++to) {
        const ViewBuilding* a = fields[to]->Building();
        if (a == nullptr || !a->IsUnpacked()) {
            continue;
        }
        for (std::size_t from = to + 1; from < fields.size(); ++from) {
            const ViewBuilding* b = fields[from]->Building();
            if (b == nullptr || !b->IsUnpacked() || b->Model().Level != a->Model().Level) {
                continue;
            }
            if (level.CheckDrop(*fields[from], *fields[to]).Result == Game::Helpers::DropResult::Merged) {
                return Merge{static_cast<int>(from), static_cast<int>(to), a->Model().Level};
            }
        }
    }
    return std::nullopt;
}

// Returns the pair it tried even when the merge failed, and nothing only when there was no pair or
// the board was covered. Loops that run until it returns nothing therefore need their own limit.
std::optional<ScriptedPlayer::Merge> ScriptedPlayer::MergeAPair() {
    SettleWindows();
    // A window that came up meanwhile (a completed city) has frozen the board.
    const std::optional<Merge> pair = HudOnTop() ? FindPair() : std::nullopt;
    if (!pair) {
        return std::nullopt;
    }
    const Game::Views::FieldList fields = mRig.Level().ViewFields();
    const ViewField& from = *fields[static_cast<std::size_t>(pair->From)];
    const ViewField& to = *fields[static_cast<std::size_t>(pair->To)];
    Drag(from, to);
    const ViewBuilding* merged = to.Building();
    // Success needs both halves: the source plot freed and the target one level higher, so two
    // buildings of level 3 must leave one of level 4.
    if (IsFreed(from) && merged != nullptr && merged->Model().Level == pair->Level + 1) {
        mMerges.push_back(*pair);
    } else {
        mFailures.push_back("the pair of level " + std::to_string(pair->Level) + " on plots " +
                            std::to_string(pair->From) + " and " + std::to_string(pair->To) +
                            " did not merge");
    }
    return pair;
}

// Drags the unpacked building of the lowest level onto the trash button and returns its level,
// whether or not it went. Nothing is returned when there is no trash button or no unpacked
// building.
std::optional<int> ScriptedPlayer::TrashLowest() {
    SettleWindows();
    const Engine::Button* trash = mRig.Content().Hud.Trash;
    ViewField* lowest = nullptr;
    for (ViewField* field : mRig.Level().ViewFields()) {
        const ViewBuilding* building = field->Building();
        // The strict comparison keeps the first of equals: for levels 4, 2, 2 the building on the
        // second plot is chosen.
        if (building != nullptr && building->IsUnpacked() &&
            (lowest == nullptr || building->Model().Level < lowest->Building()->Model().Level)) {
            lowest = field;
        }
    }
    if (trash == nullptr || lowest == nullptr) {
        return std::nullopt;
    }
    // Read before the drag, since the building is gone from the plot afterwards.
    const int level = lowest->Building()->Model().Level;
    DragTo(mRig.ScreenPointOf(*lowest), GameRig::ScreenPointOf(*trash), 8);
    if (IsFreed(*lowest)) {
        ++mTrashed;
    } else {
        mFailures.push_back("the building of level " + std::to_string(level) + " on plot " +
                            std::to_string(IndexOf(*lowest)) + " did not go in the trash");
    }
    return level;
}

// Buys through the quick-build button and returns true only when the balance fell exactly once and
// by exactly the price shown. Level and price are noted before the tap, as the button may show
// another offer after it.
bool ScriptedPlayer::BuyWhenAffordable() {
    SettleWindows();
    Game::UI::UIHud& hud = *mRig.Content().Hud.Window;
    Engine::Button* button = mRig.Content().Hud.QuickBuild;
    if (button == nullptr || !HudOnTop() || !hud.Build.Model() || !hud.Build.IsEnabled()) {
        return false;
    }
    Purchase purchase;
    purchase.Level = hud.Build.Model()->Level;
    purchase.PriceShown = hud.Build.Cost();
    const Engine::Label* price = mRig.Content().Hud.QuickBuildPrice;
    purchase.PriceText = price != nullptr ? price->Text() : std::string();

    // Marks the end of the list, so that whatever is appended during the tap can be told apart.
    // With 5 falls before and 6 after, only the sixth is judged.
    const std::size_t fallsBefore = mFalls.size();
    mBooks->AnnounceCost(purchase.PriceShown);
    const Engine::Vector2 at = GameRig::ScreenPointOf(*button);
    mRig.Backend().Tap(at.x, at.y);
    Frames(2);
    // Only a purchase takes coins away, and it takes the price shown.
    const std::vector<BigInteger> falls(mFalls.begin() + static_cast<std::ptrdiff_t>(fallsBefore),
                                        mFalls.end());
    if (falls.size() == 1 && falls.front() == purchase.PriceShown) {
        mPurchases.push_back(std::move(purchase));
        return true;
    }
    const std::string what = "the quick-build button showed a purchase of level " +
                             std::to_string(purchase.Level) + " for " + purchase.PriceShown.ToString();
    // Sorts out why the purchase was not clean. Falls that do not match are a failure; no fall is
    // excused if a reward window had come up, and calling TakeRewards in the condition also closes
    // it. Otherwise it is a failure only if a plot is free and the coins still suffice.
    if (!falls.empty()) {
        mFailures.push_back(what + " but took " + std::to_string(falls.size()) +
                            " other amounts, the first " + falls.front().ToString());
    } else if (TakeRewards()) {
        // A new level came up between the look and the tap, and took it.
    } else if (mRig.Level().FieldsAvailable() && mCoins->Value() >= purchase.PriceShown) {
        // Nothing bought although nothing changed: the tap was lost. (A box
        // that dropped on the last free plot while the tap was on its way
        // explains a refusal.)
        const Engine::GameObject* hit = mRig.Input().RaycastAt(at);
        mFailures.push_back(what + " but bought nothing; the tap landed on " +
                            (hit != nullptr ? hit->Name() : "nothing"));
    }
    return false;
}

// Adds the prices of confirmed purchases only, so it can be compared with the falls of the
// balance.
BigInteger ScriptedPlayer::Spent() const {
    BigInteger sum;
    for (const Purchase& purchase : mPurchases) {
        sum = sum + purchase.PriceShown;
    }
    return sum;
}

// Time is counted in ticks, 10,000,000 to the second, so 60 seconds are 600,000,000 ticks. The end
// is checked between turns, so the taps of the last turn may run past it.
void ScriptedPlayer::Play(double seconds, double turnSeconds) {
    Engine::HeadlessBackend& backend = mRig.Backend();
    const std::int64_t end = backend.NowTicks() + static_cast<std::int64_t>(seconds * 10'000'000.0);
    while (backend.NowTicks() < end) {
        SettleWindows();
        OpenBoxes();
        // Bounded: a pair that will not merge is reported, not retried for ever.
        for (int i = 0; i < 16 && MergeAPair(); ++i) {
        }
        for (int i = 0; i < 16 && BuyWhenAffordable(); ++i) {
        }
        // The board is stuck only when all three hold: no free plot, no box left to open and no
        // pair to merge. Trashing the lowest building then makes room at the least cost in level.
        if (!mRig.Level().FieldsAvailable() && !mRig.Level().HavePackedBuildings() && !FindPair()) {
            TrashLowest();
        }
        const double left = static_cast<double>(end - backend.NowTicks()) / 10'000'000.0;
        // The last wait is cut to what is left: with turns of 2 seconds and 0.5 left, it waits
        // 0.5. When the turn has overrun, left is not positive and there is no wait.
        if (left > 0.0) {
            backend.Advance(std::min(turnSeconds, left));
        }
    }
}

namespace {

// Accepts null, so a widget that is absent from the scene counts as not shown and callers need no
// check of their own.
bool Shown(const Engine::Component* widget) {
    return widget != nullptr && widget->GetGameObject().ActiveInHierarchy();
}

template <class T> std::shared_ptr<T> Service(GameRig& rig) {
    return rig.GetMain().GetContainer()->Resolve<T>();
}

template <class T> std::shared_ptr<Game::Utils::Parameter<T>> Named(GameRig& rig, const char* key) {
    return rig.GetMain().GetContainer()->Resolve<Game::Utils::Parameter<T>>(key);
}

// A tap that hits `hit` lands on `target` or on something of it.
bool Reaches(const Engine::GameObject* hit, const Engine::GameObject& target) {
    // Climbs from the object hit towards the root. A hit on a label inside a button reaches the
    // button, while a hit on a panel lying over it does not.
    for (; hit != nullptr; hit = hit->Parent()) {
        if (hit == &target) {
            return true;
        }
    }
    return false;
}

// A coin reward a task step pays when claimed; none for buks or nothing.
BigInteger CoinsOf(const Game::Services::ServiceTask& task) {
    // Each part is checked before use, because a task may have no current step and a step may have
    // no reward or model. A result of 0 lets callers announce it without asking what kind of
    // reward it is.
    const Game::Services::TaskStep* step = task.CurrentStep.Value();
    if (step == nullptr || !step->Reward || !step->Model ||
        step->Model->RewardType() != Game::Services::ModelTask::RewardTypeCoins) {
        return BigInteger(0);
    }
    return step->Reward->GetReward();
}

} // namespace

bool ScriptedPlayer::HudOnTop() const {
    return Tops(mRig.Content().Hud.Window);
}

// The null test on window matters: without it a missing window would count as being on top
// whenever TopWindow is null too.
bool ScriptedPlayer::Tops(const Game::UI::Windows::IWindow* window) const {
    const Game::UI::Windows::Popups* popups = mRig.GetMain().GetPopups();
    return window != nullptr && popups != nullptr && popups->TopWindow() == window;
}

// Announces the coins of every unpacked building with tourists waiting and returns those plots,
// but taps nothing. It serves both the player who taps the icons and the one who leaves the city,
// where the board pays them by itself.
std::vector<ViewField*> ScriptedPlayer::AnnounceTouristIcons() {
    const std::shared_ptr<Game::Services::ServiceTourist> ship =
        Service<Game::Services::ServiceTourist>(mRig);
    std::vector<ViewField*> icons;
    for (ViewField* field : mRig.Level().ViewFields()) {
        const ViewBuilding* building = field->Building();
        if (ship == nullptr || building == nullptr || !building->IsUnpacked() ||
            building->TouristsCount() <= BigInteger(0)) {
            continue;
        }
        // The icon's pay is what the ship's price list gives its tourists.
        mBooks->Announce(CoinBooks::Source::TouristIcons, ship->GetOfflineRevenue(building->TouristsCount()));
        icons.push_back(field);
    }
    return icons;
}

// Does nothing while a window covers the board, since the amounts would be announced and the taps
// lost. The result is the number of icons tapped, not of payments seen.
int ScriptedPlayer::CollectTouristIcons() {
    if (!HudOnTop()) {
        return 0;
    }
    const std::vector<ViewField*> icons = AnnounceTouristIcons();
    for (ViewField* field : icons) {
        Tap(*field);
    }
    return static_cast<int>(icons.size());
}

bool ScriptedPlayer::SailShip() {
    const Engine::Button* button = mRig.Content().Hud.Window->Ship.ButtonShip();
    if (!Shown(button) || !button->IsInteractable()) {
        return false;
    }
    TapWidget(*button);
    ++mSailings;
    return true;
}

bool ScriptedPlayer::UnloadTourists() {
    const Engine::Button* button = mRig.Content().Hud.Window->Ship.ButtonTourists();
    if (!Shown(button) || !button->IsInteractable()) {
        return false;
    }
    // The button shows the trip's revenue; the bus pays it once in town. A
    // city with no room for the tourists keeps them on board, and the
    // revenue on the button.
    const auto revenue = Named<BigInteger>(mRig, Game::MainFields::TouristsUnloadRevenueField);
    // Kept from before the tap, because a change in this value is the sign that the unloading
    // began. If it showed 500 and still does, nothing is announced; if it changed, 500 is
    // announced.
    const BigInteger shown = revenue ? revenue->Value() : BigInteger(0);
    TapWidget(*button);
    if (!revenue || revenue->Value() == shown) {
        return false;
    }
    mBooks->Announce(CoinBooks::Source::ShipTourists, shown);
    return true;
}

// Tries only when the timer is idle, the buks suffice and the button is visible; otherwise it
// returns false with no failure noted. Once the pay button has been tapped, a timer that is not
// counting is a failure.
bool ScriptedPlayer::SpeedUp() {
    using Phase = Game::Services::States::ServiceTimerState;
    const auto phase = Named<Phase>(mRig, Game::MainFields::XTimerStateField);
    const auto buks = Named<BigInteger>(mRig, Game::MainFields::UserRevenueBucksField);
    const Engine::Button* open = mRig.Content().Hud.SpeedUp;
    if (!phase || phase->Value() != Phase::Idle || !buks ||
        buks->Value() < BigInteger(Game::UI::UISpeed::SpeedUpCostBucks) || !Shown(open)) {
        return false;
    }
    TapWidget(*open);
    mRig.Backend().Advance(0.5);
    if (!Tops(mRig.Content().Speed.Window)) {
        return false;
    }
    TapWidget(*mRig.Content().Speed.Bucks);
    mRig.Backend().Advance(0.5);
    if (phase->Value() != Phase::Counting) {
        mFailures.push_back("the speed-up paid with buks did not start");
        return false;
    }
    ++mSpeedUps;
    return true;
}

// Claims each row whose button can really be hit and returns how many claims went through. A row
// that is hidden, has no task or is covered is passed over without a failure.
int ScriptedPlayer::ClaimRows(const std::vector<Game::UI::UITaskItemQuest*>& rows) {
    int claimed = 0;
    for (Game::UI::UITaskItemQuest* row : rows) {
        const Engine::Button* claim = mRig.Backend().GetScene().Resolve(row->ButtonClaim);
        const std::shared_ptr<Game::Services::ServiceTask> task = row->Task();
        // Only a claim the player can see and reach: a row scrolled out of
        // its list is not there to tap.
        if (!Shown(claim) || task == nullptr ||
            !Reaches(mRig.Input().RaycastAt(GameRig::ScreenPointOf(*claim)), claim->GetGameObject())) {
            continue;
        }
        // A claim is proved by this count going up, not by the dialog having appeared. The reward
        // is likewise read and announced before the tap, while the step being claimed is still the
        // current one.
        const int before = task->ClaimedSteps();
        mBooks->Announce(CoinBooks::Source::TaskRewards, CoinsOf(*task));
        TapWidget(*claim);
        mRig.Backend().Advance(1.0);
        // The claim dialog shows the reward; its OK pays.
        if (Tops(mRig.Content().Claim.Window)) {
            TapWidget(*mRig.Content().Claim.Ok);
            mRig.Backend().Advance(1.0);
        }
        if (task->ClaimedSteps() > before) {
            ++claimed;
            ++mClaims;
        } else {
            mFailures.push_back("the claim of task " + std::to_string(task->Id()) + " paid nothing");
        }
    }
    return claimed;
}

// Opens the task window, claims the quests, then the achievements if their tab is shown, and
// closes it. The returned count covers the rows tapped, not the daily reward.
int ScriptedPlayer::ClaimTasks() {
    const auto tasks = Service<Game::Services::ServiceTasks>(mRig);
    const Engine::Button* open = mRig.Content().Hud.Tasks;
    if (!tasks || !Shown(open)) {
        return 0;
    }
    // The login day's reward claims itself once the window is up.
    if (const auto daily = Game::Services::ServiceTasksExtensions::FindDailyTask(*tasks);
        daily && daily->State.Value() == Game::Services::ServiceTask::StepStates::Achieved) {
        mBooks->Announce(CoinBooks::Source::TaskRewards, CoinsOf(*daily));
    }
    TapWidget(*open);
    mRig.Backend().Advance(3.0);
    Game::UI::UITask& window = *mRig.Content().Tasks.Window;
    // Another window came out on top, so no row could be tapped. It is left for BackToTheHud to
    // clear.
    if (!Tops(&window)) {
        return 0;
    }
    int claimed = ClaimRows(window.Quests());
    if (Engine::Toggle* tab = mRig.Content().Tasks.TabAchievements; Shown(tab)) {
        TapWidget(*tab);
        mRig.Backend().Advance(0.5);
        claimed += ClaimRows(window.Achievements());
    }
    TapWidget(*mRig.Content().Tasks.Close);
    mRig.Backend().Advance(0.5);
    return claimed;
}

// Taps the middle of the widget's rectangle and gives the press and release their two frames. A
// widget without a rectangle is silently not tapped, so callers that care must check the effect.
void ScriptedPlayer::TapWidget(const Engine::Component& widget) {
    const auto* rect = widget.GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const Engine::Vector2 at = rect->GetWorldRect().Center();
    mRig.Backend().Tap(at.x, at.y);
    Frames(2);
}

// Deals with whichever window is on top, one per pass, until the HUD is there. Windows with a
// known button are closed through it and the rest with the back key. After 12 passes it gives up,
// notes the window's name and returns false.
bool ScriptedPlayer::BackToTheHud() {
    Game::Scenes::SceneContent& content = mRig.Content();
    for (int i = 0; i < 12; ++i) {
        if (Tops(content.Hud.Window)) {
            return true;
        }
        // TakeRewards advances the clock itself, so these passes skip the wait at the end of the
        // loop.
        if (TakeRewards()) {
            continue;
        }
        if (Tops(content.Earnings.Window)) {
            // The window shows the total it pays; collecting takes it as it is.
            mBooks->Announce(CoinBooks::Source::OfflineEarnings,
                             content.Earnings.Window->TotalRevenue().FloorBigInteger());
            TapWidget(*content.Earnings.Collect);
        } else if (Tops(content.CityCompleted.Window)) {
            TapWidget(*content.CityCompleted.Ok);
        } else if (Tops(content.Map.Window)) {
            GoToTheNewestCity();
        } else if (Tops(content.Claim.Window)) {
            TapWidget(*content.Claim.Ok);
        } else if (Tops(content.Tasks.Window)) {
            TapWidget(*content.Tasks.Close);
        } else if (Tops(content.Speed.Window)) {
            TapWidget(*content.Speed.Close);
        } else if (Tops(content.NewCityReward.Window)) {
            TapWidget(*content.NewCityReward.Close);
        } else {
            // Any other window goes with the back key, as every close does.
            mRig.Backend().PressBack();
            Frames(2);
        }
        mRig.Backend().Advance(1.0);
    }
    // Checked once more, because the twelfth pass may have closed the last window after the check
    // at the top of the loop.
    if (!Tops(content.Hud.Window)) {
        // The cast gives null when there is no top window or it is of another type; the message
        // then shows a question mark for the name.
        const auto* top =
            dynamic_cast<const Game::UI::Windows::WindowAnimated*>(mRig.GetMain().GetPopups()->TopWindow());
        mFailures.push_back("the window " + (top != nullptr ? top->Name() : std::string("?")) +
                            " over the HUD would not go");
        return false;
    }
    return true;
}

// Expects the map to be on top. It picks the open and available city with the greatest CityAlias
// and chooses it, or closes the map when that city is already active or its button cannot be used.
void ScriptedPlayer::GoToTheNewestCity() {
    Game::UI::UIMap& map = *mRig.Content().Map.Window;
    const auto world = Service<Game::Services::WorldService>(mRig);
    Game::UI::UIMapCity* newest = nullptr;
    for (Game::UI::UIMapCity* card : map.Cards()) {
        // A city still counting down its opening offers only its reward window.
        if (card->IsOpen() && card->Model() &&
            card->Model()->CityAvailableState == Game::Config::CityAvailableState::Available) {
            if (newest == nullptr || card->Model()->CityAlias > newest->Model()->CityAlias) {
                newest = card;
            }
        }
    }
    if (newest != nullptr && world && world->ActiveCity() != newest->Model().get()) {
        // The list needs to scroll and come to rest first, as the tap goes to where the button is
        // at that moment.
        map.ScrollToCity(*newest->Model());
        mRig.Backend().Advance(1.5);
        if (const Engine::Button* choose = mRig.Backend().GetScene().Resolve(newest->ChooseButton);
            Shown(choose)) {
            // The board the player leaves pays the tourists its icons show.
            AnnounceTouristIcons();
            TapWidget(*choose);
            mRig.Backend().Advance(1.0);
            return;
        }
    }
    // Reached when there is no city to move to and also when the chosen card's button is not
    // shown, so the map does not stay open in either case.
    TapWidget(*mRig.Content().Map.Close);
}

// Success is judged by the active city before and after, so opening the map and coming back to the
// same city gives false.
bool ScriptedPlayer::VisitTheNewestCity() {
    const auto world = Service<Game::Services::WorldService>(mRig);
    const Engine::Button* open = mRig.Content().Hud.Map;
    if (!world || !HudOnTop() || !Shown(open)) {
        return false;
    }
    const Game::Models::ModelCity* before = world->ActiveCity();
    TapWidget(*open);
    mRig.Backend().Advance(1.0);
    if (Tops(mRig.Content().Map.Window)) {
        GoToTheNewestCity();
    }
    BackToTheHud();
    return world->ActiveCity() != before;
}

void ScriptedPlayer::PlayAll(double seconds, double turnSeconds, double taskEvery) {
    Engine::HeadlessBackend& backend = mRig.Backend();
    const std::int64_t end = backend.NowTicks() + static_cast<std::int64_t>(seconds * 10'000'000.0);
    const std::int64_t taskTicks = static_cast<std::int64_t>(taskEvery * 10'000'000.0);
    // The first look at the tasks comes one full interval into the run. Later ones are timed from
    // the end of the previous visit, so the time spent claiming is not counted in the interval.
    std::int64_t nextTasks = backend.NowTicks() + taskTicks;
    while (backend.NowTicks() < end) {
        // A turn that cannot reach the HUD is skipped whole, including the settling of the books,
        // but time still passes, so the loop comes to its end.
        if (!BackToTheHud()) {
            // Nothing of the HUD or the board takes a tap under a window.
            backend.Advance(turnSeconds, mFrameRate);
            continue;
        }
        CollectTouristIcons();
        OpenBoxes();
        for (int i = 0; i < 16 && MergeAPair(); ++i) {
        }
        for (int i = 0; i < 16 && BuyWhenAffordable(); ++i) {
        }
        if (!mRig.Level().FieldsAvailable() && !mRig.Level().HavePackedBuildings() && !FindPair()) {
            TrashLowest();
        }
        UnloadTourists();
        SailShip();
        SpeedUp();
        if (backend.NowTicks() >= nextTasks) {
            ClaimTasks();
            nextTasks = backend.NowTicks() + taskTicks;
        }
        // Settled once per turn, after the steps above have made their announcements.
        mBooks->Settle();
        const double left = static_cast<double>(end - backend.NowTicks()) / 10'000'000.0;
        if (left > 0.0) {
            backend.Advance(std::min(turnSeconds, left), mFrameRate);
        }
    }
    // The last wait may have brought up another window, so it is cleared, and its coins announced,
    // before the final settling.
    BackToTheHud();
    mBooks->Settle();
}

// Clears the windows, then lets time run without any taps, so that coins announced but paid later,
// such as those the bus brings from the ship, can arrive before the books are settled.
void ScriptedPlayer::Settle(double seconds) {
    BackToTheHud();
    mRig.Backend().Advance(seconds);
    mBooks->Settle();
}

} // namespace Testing
