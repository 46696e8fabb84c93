#pragma once

#include "FieldFixture.h"
#include "field/IPlayerStatLevel.h"
#include "field/ISpeedUpTimer.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace FieldTesting {

using Game::Utils::BigInteger;
using Platform::Utils::BigDecimal;

class RecordingStats final : public Game::Views::IPlayerStatLevel {
public:
    void AddReceivedCoinsBuilding(const BigInteger& coins) override {
        Payouts.push_back(coins);
        Total += coins;
    }
    std::vector<BigInteger> Payouts;
    BigInteger Total;
};

class FakeSpeedUpTimer final : public Game::Views::ISpeedUpTimer {
public:
    bool IsCounting() const override { return Counting; }
    bool Counting = false;
};

// The fixture's board with an economy: every ladder level earns, at rates
// with decimals a float would not keep, on timers of whole and half seconds,
// and the board is wired to the coin balance, coins per second, the speed-up
// factor and timer and the level statistics.
class PluginFixture : public FieldFixture {
public:
    // Per level: coins per second, seconds per cycle. The cycle pays
    // floor(rate x timer): 7, 15, 24, 60, 119, 249, 490, 1024, 2256, 4999.
    static constexpr std::array<const char*, FakeWorld::LadderSize> Rates = {
        "1.4", "2.75", "4.125", "9.3", "17.05", "33.3", "61.25", "120.5", "250.75", "499.99"};
    static constexpr std::array<float, FakeWorld::LadderSize> Timers = {5.0f, 5.5f, 6.0f, 6.5f, 7.0f,
                                                                        7.5f, 8.0f, 8.5f, 9.0f, 10.0f};

    static BigDecimal RateOf(int buildingLevel) {
        return *BigDecimal::Parse(Rates[static_cast<std::size_t>(buildingLevel)]);
    }

protected:
    std::shared_ptr<Game::Utils::Parameter<BigInteger>> coins =
        std::make_shared<Game::Utils::Parameter<BigInteger>>(BigInteger(1000));
    std::shared_ptr<Game::Utils::Parameter<BigDecimal>> rate =
        std::make_shared<Game::Utils::Parameter<BigDecimal>>();
    std::shared_ptr<Game::Utils::Parameter<float>> timeCoef =
        std::make_shared<Game::Utils::Parameter<float>>(1.0f);
    std::shared_ptr<RecordingStats> stats = std::make_shared<RecordingStats>();
    std::shared_ptr<FakeSpeedUpTimer> timer = std::make_shared<FakeSpeedUpTimer>();

    PluginFixture() {
        for (int i = 0; i < FakeWorld::LadderSize; ++i) {
            ModelBuilding& model = world->Ladder[static_cast<std::size_t>(i)];
            model.ProfitPerSec = *BigDecimal::Parse(Rates[static_cast<std::size_t>(i)]);
            model.Timer = Timers[static_cast<std::size_t>(i)];
            model.MergeExp = BigInteger(10 * i + 5);
        }
    }

    // The fixture's board (not started), wired to the economy.
    void BuildEconomy(const std::vector<FieldState>& configured, int openPlots) {
        Build(configured, openPlots);
        level->SetUserRevenueCoins(coins);
        level->SetUserRevenueCoinsSec(rate);
        level->SetTimeCoef(timeCoef);
        level->SetTimerX(timer);
        level->SetPlayerStatLevel(stats);
    }

    static std::vector<FieldState> Open(int plots) {
        return std::vector<FieldState>(plots, FieldState::Available);
    }

    static BigInteger PerCycle(int buildingLevel) {
        return (*BigDecimal::Parse(Rates[static_cast<std::size_t>(buildingLevel)]) *
                BigDecimal::FromFloat(Timers[static_cast<std::size_t>(buildingLevel)]))
            .FloorBigInteger();
    }

    // What coins per second must be: the opened buildings' rates summed anew.
    BigDecimal ReSum() const {
        BigDecimal sum;
        for (const ViewField* plot : plots) {
            if (const ViewBuilding* b = plot->Building(); b != nullptr && b->IsUnpacked()) {
                sum += b->Model().ProfitPerSec;
            }
        }
        return sum;
    }

    BigInteger Earned() const { return coins->Value() - BigInteger(1000); }

    void Frames(int count, float deltaTime) {
        for (int i = 0; i < count; ++i) {
            backend.Step(deltaTime);
        }
    }
};

} // namespace FieldTesting
