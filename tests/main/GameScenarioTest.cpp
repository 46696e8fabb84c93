// The whole game played headless through the screen only: taps, drags and
// the HUD's quick-build button, on the real scene with a driven clock.
#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "main/Main.h"
#include "core/config/ServiceConf.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/GeneratorPlugin.h"
#include "framework/NumericsExtension.h"
#include "support/LogCapture.h"
#include "support/SourceResources.h"
#include "ui/IHudShop.h"
#include "ui/UIHud.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Utils::BigInteger;
using Game::Views::ViewBuilding;
using Game::Views::ViewField;
using Testing::GameRig;
using Testing::ScriptedPlayer;

// The shipped configuration, read as the game reads it.
const Game::Services::ServiceConf& ShippedConf() {
    static const std::shared_ptr<const Game::Services::ServiceConf> conf = [] {
        Game::Services::ServiceConf::CreateResult created = Game::Services::ServiceConf::Create(
            Game::Services::Environment::Production, 1,
            [](std::string_view path) { return Testing::SourceResources::LoadText(path); });
        if (!created.Ok()) {
            throw std::runtime_error(created.Error);
        }
        return std::shared_ptr<const Game::Services::ServiceConf>(std::move(created.Conf));
    }();
    return *conf;
}

// The start balance of a new game.
BigInteger StartBalance() {
    return BigInteger(ShippedConf().StartUserCoinsBalance());
}

// What a player would see of the game and what the save must bring back.
struct PlotState {
    bool Holds = false;
    int Level = -1;
    bool Unpacked = false;
    bool operator==(const PlotState&) const = default;
    friend void PrintTo(const PlotState& plot, std::ostream* out) {
        *out << (plot.Holds ? (plot.Unpacked ? "" : "box ") + std::to_string(plot.Level) : "-");
    }
};

struct GameState {
    std::vector<PlotState> Plots;
    BigInteger Coins;
    // The shop's next price of every building level, which follows its
    // purchase count.
    std::vector<std::optional<BigInteger>> Prices;

    static GameState Of(GameRig& rig) {
        GameState state;
        for (const ViewField* field : rig.Level().ViewFields()) {
            const ViewBuilding* building = field->Building();
            state.Plots.push_back(building != nullptr
                                      ? PlotState{true, building->Model().Level, building->IsUnpacked()}
                                      : PlotState{});
        }
        state.Coins = rig.Coins();
        const Game::UI::IHudShop* shop = rig.Content().Hud.Window->Shop();
        for (const Game::Models::ModelBuilding& model : ShippedConf().ModelBuildings()) {
            state.Prices.push_back(shop != nullptr ? shop->NextCost(model.Level) : std::nullopt);
        }
        return state;
    }
};

// The purchase count of every level as the save holds it.
std::vector<std::int64_t> SavedPurchaseCounts(const Engine::IPreferenceStore& store) {
    std::vector<std::int64_t> counts;
    const nlohmann::json saved = nlohmann::json::parse(store.GetString("StoreState"), nullptr, false);
    for (const nlohmann::json& entry : saved.value("Value", nlohmann::json::array())) {
        counts.push_back(entry.value("PurchaseCount", std::int64_t{-1}));
    }
    return counts;
}

TEST(GameScenarioTest, FirstMergeTurnsTwoOpenedTwinsIntoTheNextLevelWhichPays) {
    Testing::LogCapture log;
    Engine::MemoryPreferenceStore store;
    GameRig rig(store);
    ASSERT_TRUE(rig.StartUp());
    ScriptedPlayer player(rig);
    Game::Views::ViewLevel& level = rig.Level();
    EXPECT_EQ(rig.Coins(), StartBalance());

    // The first box lands within a few gaps of the generator.
    std::optional<int> boxPlot;
    for (int i = 0; i < 120 && !boxPlot; ++i) {
        rig.Backend().Advance(0.5);
        const Game::Views::FieldList fields = level.ViewFields();
        for (std::size_t p = 0; p < fields.size(); ++p) {
            if (fields[p]->Building() != nullptr) {
                boxPlot = static_cast<int>(p);
            }
        }
    }
    ASSERT_TRUE(boxPlot) << "no box landed in a minute";
    const ViewField& first = *level.ViewFields()[static_cast<std::size_t>(*boxPlot)];
    ASSERT_FALSE(first.Building()->IsUnpacked());
    player.Tap(first);
    ASSERT_NE(first.Building(), nullptr);
    EXPECT_TRUE(first.Building()->IsUnpacked());
    rig.Backend().Advance(1.0);

    // Boxes opened as they land until two buildings of one level stand.
    std::optional<ScriptedPlayer::Merge> pair;
    for (int i = 0; i < 240 && !pair; ++i) {
        rig.Backend().Advance(0.5);
        player.OpenBoxes();
        pair = player.FindPair();
    }
    ASSERT_TRUE(pair) << "no twins within two minutes";
    EXPECT_TRUE(player.Failures().empty()) << player.Failures().front();
    rig.Backend().Advance(1.0);
    // Not in the last second of a gap, so no new box can drop on the plot
    // the merge frees while the gesture ends.
    const auto* generator = level.Plugins().GetPlugin<Game::Plugins::ViewLevel::GeneratorPlugin>();
    ASSERT_NE(generator, nullptr);
    while (generator->CurrentTime() < 1.0f) {
        rig.Backend().Step();
    }

    const ViewField& from = *level.ViewFields()[static_cast<std::size_t>(pair->From)];
    const ViewField& to = *level.ViewFields()[static_cast<std::size_t>(pair->To)];
    player.Drag(from, to);
    EXPECT_EQ(from.Building(), nullptr);
    ASSERT_NE(to.Building(), nullptr);
    EXPECT_EQ(to.Building()->Model().Level, pair->Level + 1);
    EXPECT_TRUE(to.Building()->IsUnpacked());
    EXPECT_TRUE(from.IsBuildable());

    // The merged building pays in its cycles, as the others do.
    const BigInteger before = rig.Coins();
    const BigInteger earnedBefore = player.Earned();
    rig.Backend().Advance(to.Building()->Model().Timer * 2.0 + 1.0);
    EXPECT_GT(rig.Coins(), before);
    EXPECT_EQ(rig.Coins() - before, player.Earned() - earnedBefore);
    EXPECT_FALSE(log.Contains("[ViewLevel] No building view"));
}

TEST(GameScenarioTest, TenMinutesOfPlayKeepTheBooksAndARelaunchBringsTheGameBack) {
    Testing::LogCapture log;
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");

    GameState played;
    std::vector<std::int64_t> countsSaved;
    std::string buksSaved;
    std::string buksShown;
    std::int64_t leftAt = 0;
    {
        Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.Ok()) << opened.Error;
        GameRig rig(*opened.Store);
        ASSERT_TRUE(rig.StartUp());
        const BigInteger start = rig.Coins();
        EXPECT_EQ(start, StartBalance());
        ScriptedPlayer player(rig);
        player.Play(10 * 60.0);
        // The player stops opening boxes, making room if need be, so the save
        // holds a packed one too.
        for (int i = 0; i < 120 && !rig.Level().HavePackedBuildings(); ++i) {
            for (int merges = 0; merges < 16 && player.MergeAPair(); ++merges) {
            }
            if (!rig.Level().FieldsAvailable()) {
                player.TrashLowest();
            }
            rig.Backend().Advance(0.5);
        }
        EXPECT_TRUE(rig.Level().HavePackedBuildings());

        EXPECT_TRUE(player.Failures().empty()) << player.Failures().front();
        EXPECT_GT(player.BoxesOpened(), 0);
        EXPECT_FALSE(player.Merges().empty());
        ASSERT_FALSE(player.Purchases().empty());
        // Every coin is accounted for: what was held at the start, paid out
        // and paid for the new levels is what is held now and what was spent.
        EXPECT_EQ(start + player.Earned() + player.LevelRewards(), rig.Coins() + player.Spent());
        // Pay-outs and the levels' rewards are the only rises, purchases the
        // only falls, each of exactly the price the button showed before the tap.
        EXPECT_EQ(player.Rises(), player.Earned() + player.LevelRewards());
        std::vector<BigInteger> prices;
        for (const ScriptedPlayer::Purchase& purchase : player.Purchases()) {
            prices.push_back(purchase.PriceShown);
            EXPECT_EQ(purchase.PriceText, Scripts::Utils::NumericsExtension::FormatM(purchase.PriceShown));
        }
        EXPECT_EQ(player.Falls(), prices);

        // Leaving saves.
        rig.Backend().Pause();
        played = GameState::Of(rig);
        leftAt = rig.Backend().NowTicks();
        countsSaved = SavedPurchaseCounts(*opened.Store);
        buksSaved = opened.Store->GetString(Game::Main::UserRevenueBucksField);
        buksShown = rig.Content().Hud.BuksText->Text();
        std::int64_t bought = 0;
        for (const std::int64_t count : countsSaved) {
            bought += count;
        }
        EXPECT_EQ(bought, static_cast<std::int64_t>(player.Purchases().size()));
    }

    // A relaunch over the same folder, right after.
    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(opened.Ok()) << opened.Error;
    GameRig rig(*opened.Store);
    rig.Backend().SetNow(leftAt);
    // The save is in place at the end of the first frame, before any cycle
    // could pay.
    rig.Backend().Step();
    ASSERT_EQ(rig.GetMain().State(), Game::Main::Lifecycle::Running);
    const GameState loaded = GameState::Of(rig);
    // Every plot holds the level it held; a layout keeps levels only, so the
    // box left packed is back as its building.
    std::vector<PlotState> expected = played.Plots;
    for (PlotState& plot : expected) {
        plot.Unpacked = plot.Holds;
    }
    EXPECT_EQ(loaded.Plots, expected);
    EXPECT_NE(expected, played.Plots);
    EXPECT_EQ(loaded.Coins, played.Coins);
    EXPECT_EQ(loaded.Prices, played.Prices);
    // The coins per second are those of the buildings brought back.
    Platform::Utils::BigDecimal rate;
    for (const PlotState& plot : expected) {
        if (plot.Holds) {
            rate += ShippedConf().ModelBuildings().at(static_cast<std::size_t>(plot.Level)).ProfitPerSec;
        }
    }
    EXPECT_EQ(rig.Level().UserRevenueCoinsSec()->Value(), rate);

    ASSERT_TRUE(rig.StartUp());
    EXPECT_EQ(rig.Content().Hud.BuksText->Text(), buksShown);
    // Saved again, the shop's counts and the buks read as they were.
    rig.Backend().Pause();
    EXPECT_EQ(SavedPurchaseCounts(*opened.Store), countsSaved);
    EXPECT_EQ(opened.Store->GetString(Game::Main::UserRevenueBucksField), buksSaved);
    // Nothing of the save was unreadable or refused along the way.
    EXPECT_FALSE(log.Contains("[ServiceStorage] Can't read"));
    EXPECT_FALSE(log.Contains("[ServiceStorage] Loading"));
    EXPECT_FALSE(log.Contains("[ViewLevel] Saved placement"));

    // Back in the game, the books keep balancing from the balance brought back.
    rig.Backend().Resume();
    rig.Backend().Step();
    const BigInteger resumed = rig.Coins();
    ScriptedPlayer player(rig);
    player.Play(60.0);
    EXPECT_TRUE(player.Failures().empty()) << player.Failures().front();
    EXPECT_GT(player.Earned(), BigInteger(0));
    EXPECT_EQ(resumed + player.Earned() + player.LevelRewards(), rig.Coins() + player.Spent());
    EXPECT_EQ(player.Rises(), player.Earned() + player.LevelRewards());
}

} // namespace
