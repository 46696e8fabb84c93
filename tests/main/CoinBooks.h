#pragma once

#include "framework/BigInteger.h"
#include "framework/Parameter.h"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// The books of a player's coins, kept from what the screen showed: every rise
// of "UserRevenueCoins" must be a pay-out the board reported or an income the
// player saw announced before the tap that brought it (the unload revenue on
// the ship's button, the offline total in its window, a quest's reward ...),
// every fall a price shown before a purchase. Rises and falls are matched to
// the coin; what nothing explains is an error of the books.
class CoinBooks {
public:
    enum class Source {
        Buildings,
        ShipTourists,
        TouristIcons,
        OfflineEarnings,
        TaskRewards,
        CityRewards,
        LevelRewards,
        Count
    };

    explicit CoinBooks(std::shared_ptr<Game::Utils::Parameter<Game::Utils::BigInteger>> coins);
    CoinBooks(const CoinBooks&) = delete;
    CoinBooks& operator=(const CoinBooks&) = delete;
    ~CoinBooks();

    // A building's pay-out, as the board reports it (right after its rise).
    void HeardPayout(const Game::Utils::BigInteger& coins);
    // An income the screen announced: a rise of exactly this amount is
    // expected from `source`, now or later (the ship's tourists pay once the
    // bus has reached town).
    void Announce(Source source, Game::Utils::BigInteger amount);
    // A price the player agreed to pay by a tap.
    void AnnounceCost(Game::Utils::BigInteger price);
    // Matches what the balance did since the last call with what was
    // announced; what nothing explains goes to Errors(). Then checks that
    // the opening balance, the income and the spending add up to the balance.
    void Settle();
    // Announced amounts still to come; none left is a clean close of the books.
    std::size_t Owed() const { return mOwed.size(); }
    // What is owed, for a failure's message.
    std::string OwedText() const;

    const Game::Utils::BigInteger& Opening() const { return mOpening; }
    const Game::Utils::BigInteger& Income(Source source) const {
        return mIncome[static_cast<std::size_t>(source)];
    }
    Game::Utils::BigInteger TotalIncome() const;
    const Game::Utils::BigInteger& Spent() const { return mSpent; }
    const std::vector<std::string>& Errors() const { return mErrors; }

private:
    struct Due {
        Source From;
        Game::Utils::BigInteger Amount;
    };

    std::shared_ptr<Game::Utils::Parameter<Game::Utils::BigInteger>> mCoins;
    Game::Utils::SubscriptionId mSubscription{};
    Game::Utils::BigInteger mLast;
    Game::Utils::BigInteger mOpening;
    // Seen on the balance, not yet explained.
    std::vector<Game::Utils::BigInteger> mRises;
    std::vector<Game::Utils::BigInteger> mFalls;
    std::deque<Due> mOwed;
    std::deque<Game::Utils::BigInteger> mCosts;
    std::array<Game::Utils::BigInteger, static_cast<std::size_t>(Source::Count)> mIncome{};
    Game::Utils::BigInteger mSpent;
    std::vector<std::string> mErrors;
};

} // namespace Testing
