/*
 * Keeps a ledger of one observed balance and reports whatever it cannot explain. A subscription
 * sorts each change into rises and falls; Settle later matches them by exact amount with the
 * announced incomes and prices, then checks the totals. Pay-outs take a shorter path: HeardPayout
 * claims the newest rise at once, so Settle no longer sees it. An announcement has to be made
 * before the Settle that meets its change.
 */
#include "CoinBooks.h"

#include <algorithm>
#include <utility>

namespace Testing {

using Game::Utils::BigInteger;

namespace {

const char* NameOf(CoinBooks::Source source) {
    switch (source) {
    case CoinBooks::Source::Buildings:
        return "buildings";
    case CoinBooks::Source::ShipTourists:
        return "the ship's tourists";
    case CoinBooks::Source::TouristIcons:
        return "tourist icons";
    case CoinBooks::Source::OfflineEarnings:
        return "offline earnings";
    case CoinBooks::Source::TaskRewards:
        return "task rewards";
    case CoinBooks::Source::CityRewards:
        return "city rewards";
    case CoinBooks::Source::LevelRewards:
        return "level rewards";
    case CoinBooks::Source::Count:
        break;
    }
    return "?";
}

} // namespace

// mLast is declared before mOpening, so it already holds the balance when mOpening copies it.
CoinBooks::CoinBooks(std::shared_ptr<Game::Utils::Parameter<BigInteger>> coins)
    : mCoins(std::move(coins)), mLast(mCoins->Value()), mOpening(mLast) {
    mSubscription = mCoins->Subscribe([this](const BigInteger& now) {
        if (now > mLast) {
            mRises.push_back(now - mLast);
        } else if (now < mLast) {
            mFalls.push_back(mLast - now);
        }
        // Moves on with each change, so 10 to 15 to 12 is kept as a rise of 5 and a fall of 3, not
        // as a net 2.
        mLast = now;
    });
}

CoinBooks::~CoinBooks() {
    // The callback captures `this`, so it has to go before the members it writes to.
    mCoins->Unsubscribe(mSubscription);
}

void CoinBooks::HeardPayout(const BigInteger& coins) {
    // The board raises the balance first and reports the pay-out after it.
    if (!mRises.empty() && mRises.back() == coins) {
        mRises.pop_back();
        mIncome[static_cast<std::size_t>(Source::Buildings)] += coins;
        return;
    }
    mErrors.push_back("a pay-out of " + coins.ToString() + " came with no rise of the balance");
}

void CoinBooks::Announce(Source source, BigInteger amount) {
    // A zero amount makes no rise, so its entry would stay owed for good.
    if (amount > BigInteger(0)) {
        mOwed.push_back({source, std::move(amount)});
    }
}

void CoinBooks::AnnounceCost(BigInteger price) {
    if (price > BigInteger(0)) {
        mCosts.push_back(std::move(price));
    }
}

void CoinBooks::Settle() {
    for (const BigInteger& rise : mRises) {
        // With two equal amounts owed, the one announced first gets the credit.
        const auto owed =
            std::find_if(mOwed.begin(), mOwed.end(), [&rise](const Due& entry) { return entry.Amount == rise; });
        if (owed == mOwed.end()) {
            mErrors.push_back("the balance rose by " + rise.ToString() + " and nothing on screen announced it");
            continue;
        }
        mIncome[static_cast<std::size_t>(owed->From)] += rise;
        // One announcement explains one rise: two rises of 50 need two entries.
        mOwed.erase(owed);
    }
    mRises.clear();
    for (const BigInteger& fall : mFalls) {
        const auto cost = std::find(mCosts.begin(), mCosts.end(), fall);
        if (cost == mCosts.end()) {
            mErrors.push_back("the balance fell by " + fall.ToString() + " and no price agreed to was that");
            continue;
        }
        mSpent += fall;
        mCosts.erase(cost);
    }
    mFalls.clear();
    // A price agreed to that was not taken is the purchase's own check.
    mCosts.clear();
    // Opening 100, income 30 and spending 20 need a balance of 110, as 130 = 110 + 20. An
    // unexplained change enters neither total, so it fails here as well.
    if (mOpening + TotalIncome() != mCoins->Value() + mSpent) {
        mErrors.push_back("the books say " + (mOpening + TotalIncome() - mSpent).ToString() +
                          " and the balance is " + mCoins->Value().ToString());
        // Start again from what is there, so one fault is told once.
        mOpening = mCoins->Value() + mSpent - TotalIncome();
    }
}

BigInteger CoinBooks::TotalIncome() const {
    BigInteger total;
    for (const BigInteger& income : mIncome) {
        total += income;
    }
    return total;
}

std::string CoinBooks::OwedText() const {
    std::string text;
    for (const Due& owed : mOwed) {
        text += (text.empty() ? "" : ", ") + owed.Amount.ToString() + " from " + NameOf(owed.From);
    }
    return text;
}

} // namespace Testing
