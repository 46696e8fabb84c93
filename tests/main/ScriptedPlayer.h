#pragma once

#include "CoinBooks.h"
#include "engine/Vector2.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Component;
} // namespace Engine

namespace Game::UI {
class UITaskItemQuest;
}

namespace Game::Views {
class ViewField;
}

namespace Game::UI::Windows {
class IWindow;
}

namespace Testing {

class GameRig;

// A player that acts only through the screen: taps on plots and on the HUD,
// drags with pointer samples between plots. It reads the board and the HUD
// to decide, as a player looks at the screen, and keeps the books of the
// coins: every pay-out of the board (heard where the board reports it to the
// level statistics) and every change of "UserRevenueCoins" it sees.
class ScriptedPlayer {
public:
    struct Purchase {
        int Level = 0;
        // What the quick-build button showed before the tap.
        Game::Utils::BigInteger PriceShown;
        std::string PriceText;
    };
    struct Merge {
        int From = 0;
        int To = 0;
        // The level of the twins.
        int Level = 0;
    };

    // Hooks into the rig's running game: call after its start-up.
    explicit ScriptedPlayer(GameRig& rig);
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;
    ~ScriptedPlayer();

    // Taps a plot and waits for the tap to be delivered.
    void Tap(const Game::Views::ViewField& field);
    // Presses on `from`, moves to `to` in `samples` steps, one frame each,
    // and releases there.
    void Drag(const Game::Views::ViewField& from, const Game::Views::ViewField& to, int samples = 6);

    // A new building's window or the reward it offers, come up over the
    // board: closed with its OK or close button, as a player goes on
    // playing, each in turn; how many.
    int CloseCelebrations();
    // A secretary's panel on screen with her line typed: tapped away, as a
    // player reads on; true when there was one.
    bool DismissSecretary();
    // A new player's first play, led by the secretary: her greeting read,
    // the first city chosen on the map, the starter buildings merged and the
    // houses bought the hands ask for, until the tutorial is passed; false
    // when it never was.
    bool PlayTheFirstPlay();
    // Takes rewards, closes celebrations and taps the secretary away until
    // the board is on top again; every action below does this first.
    void SettleWindows();
    // The windows closed so.
    int Celebrations() const { return mCelebrations; }

    // Taps every box on the board open; how many opened.
    int OpenBoxes();
    // Two opened buildings the board would merge, in plot order; none.
    std::optional<Merge> FindPair() const;
    // Drags one building of a pair onto its twin; the pair it tried, if any.
    std::optional<Merge> MergeAPair();
    // Drags the lowest opened building onto the HUD's trash can; the level
    // thrown away, if any.
    std::optional<int> TrashLowest();
    // Taps the quick-build button while it shows a purchase as possible;
    // true when the tap bought something.
    bool BuyWhenAffordable();
    // Takes what the windows the board opens over itself offer, as a player
    // does before playing on: a new level's plain reward by its close
    // button, a box on offer opened as it was packed; true when there was one.
    bool TakeRewards();
    // Plays for `seconds` of game time: each turn takes what a window
    // offers, opens boxes, merges every pair, buys while it can, makes room
    // in the trash when the board is full with nothing to merge, then lets
    // `turnSeconds` pass.
    void Play(double seconds, double turnSeconds = 1.0);

    // Taps every building that shows tourists left from an absence; how many.
    int CollectTouristIcons();
    // Sends the ship out when its button offers it; true when it sailed.
    bool SailShip();
    // Takes the tourists of a ship back in port; true when it did.
    bool UnloadTourists();
    // Buys the speed-up with buks when the player has them and it is offered;
    // true when it started.
    bool SpeedUp();
    // Opens the task window, claims what it offers and closes it; how many
    // claims were paid.
    int ClaimTasks();
    // Answers whatever window is over the HUD as a player would (collects
    // the offline income, confirms a completed city, goes to a city that has
    // opened, closes the rest) until the HUD is on top again; false when it
    // would not go.
    bool BackToTheHud();
    // Opens the map and plays in the latest city that has opened; true when
    // the player moved there.
    bool VisitTheNewestCity();
    // Play, with everything else a player does: the windows that come up,
    // the tourist icons, the ship, the speed-up and, every `taskEvery`
    // seconds, the task window; the books are settled each turn.
    void PlayAll(double seconds, double turnSeconds = 1.0, double taskEvery = 60.0);
    // Lets `seconds` pass with the HUD on top, so what was announced is paid
    // (the ship's bus takes a few seconds into town), and settles the books.
    void Settle(double seconds);
    // Frames per second of the game time the player lets pass between its
    // turns; fewer, larger frames where nothing on screen needs more.
    void SetFrameRate(int framesPerSecond) { mFrameRate = framesPerSecond; }
    // The books of every coin since the player sat down.
    CoinBooks& Books() { return *mBooks; }

    // The coins the board paid out.
    const Game::Utils::BigInteger& Earned() const { return mEarned; }
    // The coins the level-up window paid, as it showed them.
    const Game::Utils::BigInteger& LevelRewards() const { return mLevelRewards; }
    // The prices shown before each purchase, summed.
    Game::Utils::BigInteger Spent() const;
    // The rises and falls of "UserRevenueCoins", summed separately.
    const Game::Utils::BigInteger& Rises() const { return mRises; }
    const std::vector<Game::Utils::BigInteger>& Falls() const { return mFalls; }
    const std::vector<Purchase>& Purchases() const { return mPurchases; }
    const std::vector<Merge>& Merges() const { return mMerges; }
    int BoxesOpened() const { return mBoxesOpened; }
    // The ship's trips the player sent, the task steps it claimed and the
    // speed-ups it bought.
    int Sailings() const { return mSailings; }
    int Claims() const { return mClaims; }
    int SpeedUps() const { return mSpeedUps; }
    int Trashed() const { return mTrashed; }
    // Actions the screen refused although the board said they would work.
    const std::vector<std::string>& Failures() const { return mFailures; }

private:
    class PayoutRecorder;
    int IndexOf(const Game::Views::ViewField& field) const;
    // The opened building it held has left it.
    static bool IsFreed(const Game::Views::ViewField& field);
    void Frames(int count);
    // Taps the middle of a widget on a screen-space canvas.
    void TapWidget(const Engine::Component& widget);
    // Announces what the tourist icons on the board pay; their plots.
    std::vector<Game::Views::ViewField*> AnnounceTouristIcons();
    int ClaimRows(const std::vector<Game::UI::UITaskItemQuest*>& rows);
    // Chooses the latest city open on the map, or closes the map when the
    // player is there already.
    void GoToTheNewestCity();
    bool Tops(const Game::UI::Windows::IWindow* window) const;
    bool HudOnTop() const;
    void DragTo(Engine::Vector2 start, Engine::Vector2 end, int samples);

    GameRig& mRig;
    std::unique_ptr<CoinBooks> mBooks;
    std::shared_ptr<PayoutRecorder> mRecorder;
    std::shared_ptr<Game::Utils::Parameter<Game::Utils::BigInteger>> mCoins;
    Game::Utils::SubscriptionId mCoinsSubscription{};
    Game::Utils::BigInteger mLastCoins;
    Game::Utils::BigInteger mEarned;
    Game::Utils::BigInteger mLevelRewards;
    Game::Utils::BigInteger mRises;
    std::vector<Game::Utils::BigInteger> mFalls;
    std::vector<Purchase> mPurchases;
    std::vector<Merge> mMerges;
    int mFrameRate = 60;
    int mBoxesOpened = 0;
    int mCelebrations = 0;
    int mSailings = 0;
    int mClaims = 0;
    int mSpeedUps = 0;
    int mTrashed = 0;
    std::vector<std::string> mFailures;
};

} // namespace Testing
