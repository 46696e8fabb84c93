/*
 * Reads the captured log back for its error lines, and closes one player's session by checking its
 * books and adding its counts to running totals.
 */
#include "ScenarioLog.h"

#include "GameRig.h"
#include "SaveOnDisk.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace Testing {

std::vector<std::string> ScenarioLog::Errors() const {
    std::vector<std::string> errors;
    for (const LogCapture::Line& line : mCapture.Lines()) {
        if (line.Level == Game::Utils::LogLevel::Error) {
            errors.push_back(line.Text);
        }
    }
    return errors;
}

void PlayTotals::Add(ScriptedPlayer& player) {
    // Runs first because the checks and sums below read the books as they stand: a payment still
    // on its way would count as owed and be missing from the incomes.
    player.Settle(6.0);
    EXPECT_TRUE(player.Failures().empty()) << Joined(player.Failures());
    EXPECT_TRUE(player.Books().Errors().empty()) << Joined(player.Books().Errors());
    EXPECT_EQ(player.Books().Owed(), 0u) << player.Books().OwedText();
    for (std::size_t source = 0; source < Incomes.size(); ++source) {
        Incomes[source] += player.Books().Income(static_cast<CoinBooks::Source>(source));
    }
    Merges += static_cast<int>(player.Merges().size());
    Purchases += static_cast<int>(player.Purchases().size());
    Boxes += player.BoxesOpened();
    Sailings += player.Sailings();
    Claims += player.Claims();
    SpeedUps += player.SpeedUps();
}

} // namespace Testing
