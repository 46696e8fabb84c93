#pragma once

#include "CoinBooks.h"
#include "framework/BigInteger.h"
#include "support/LogCapture.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Testing {

class ScriptedPlayer;

// The log of a long scenario: a game played as a player plays it logs no
// error.
class ScenarioLog {
public:
    std::vector<std::string> Errors() const;

private:
    LogCapture mCapture;
};

// What the player did over many sessions, each player's books checked as it
// leaves: none of its actions refused, nothing on the balance unexplained,
// nothing announced left unpaid.
struct PlayTotals {
    int Merges = 0;
    int Purchases = 0;
    int Boxes = 0;
    int Sailings = 0;
    int Claims = 0;
    int SpeedUps = 0;
    std::array<Game::Utils::BigInteger, static_cast<std::size_t>(CoinBooks::Source::Count)> Incomes{};

    // Settles the player's books (what the bus still owes comes within its
    // ride) and adds them up.
    void Add(ScriptedPlayer& player);
    const Game::Utils::BigInteger& Income(CoinBooks::Source source) const {
        return Incomes[static_cast<std::size_t>(source)];
    }
};

} // namespace Testing
