// The windows over the board in the whole game, headless with the real
// scene: the quit confirmation the back key opens, the shop the HUD's button
// opens, the toast a full board answers with, and the board frozen under
// every window but the HUD. Input goes the player's way: taps at the widgets'
// places on the screen and the back key.
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/UIInput.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/DragDrop.h"
#include "field/ViewField.h"
#include "field/ISpeedUpTimer.h"
#include "field/ViewLevel.h"
#include "field/plugins/GeneratorPlugin.h"
#include "framework/BigInteger.h"
#include "framework/NumericsExtension.h"
#include "framework/Parameter.h"
#include "framework/scene/AnimatorBehaviour.h"
#include "framework/scene/RuntimeBinding.h"
#include "main/Main.h"
#include "main/MainSceneReferences.h"
#include "platform/sound/SoundsPlayer.h"
#include "scene/SceneContent.h"
#include "support/LogCapture.h"
#include "support/SourceResources.h"
#include "services/tasks/ServiceTasks.h"
#include "ui/AdOverlay.h"
#include "ui/UIConfirmClose.h"
#include "ui/UIHud.h"
#include "ui/UIMessageExtensions.h"
#include "ui/UIShop.h"
#include "ui/UIShopItem.h"
#include "ui/UIShopService.h"
#include "ui/UISettings.h"
#include "ui/UISpeed.h"
#include "ui/windows/Popups.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using Game::Main;
using Game::Utils::BigInteger;
using States = Game::UI::UIShopItem::States;

class SceneWindowsTest : public ::testing::Test {
protected:
    SceneWindowsTest() {
        // A player past the first-play tutorial: the HUD comes up on the board.
        store.SetInt(Main::TutorialPassedField, 1);
        store.SetInt(Main::TutorialFirstMergeDoneField, 1);
        Game::MainReferences references =
            Game::MainSceneReferences::Of(backend.GetRuntime(), content, store, resources);
        references.Quit = [this] { ++quits; };
        main = &backend.GetScene().CreateGameObject("Main").AddComponent<Main>(references);
    }

    // Start-up, and the HUD's entrance over the loading window.
    void StartGame() {
        backend.Step();
        ASSERT_EQ(main->State(), Main::Lifecycle::Running);
        Settle();
        ASSERT_EQ(Top(), content.Hud.Window);
    }
    // Longer than any window's entrance or exit.
    void Settle() { backend.Advance(0.5); }

    const Game::UI::Windows::IWindow* Top() const { return main->GetPopups()->TopWindow(); }
    std::size_t Queued() const { return main->GetPopups()->Queue().Size(); }

    // A press and a release on the middle of the widget, as the screen shows
    // it now; the release lands a frame later.
    void Tap(const Engine::Component& widget) {
        const Engine::Vector2 at = widget.GetGameObject().GetRectTransform()->GetWorldRect().Center();
        backend.Tap(at.x, at.y);
        backend.Step();
        backend.Step();
    }
    void Back() {
        backend.PressBack();
        backend.Step();
    }

    Game::Views::ViewLevel& Level() { return *content.Field.Level; }
    bool Frozen() {
        const auto* generator = Level().Plugins().GetPlugin<Game::Plugins::ViewLevel::GeneratorPlugin>();
        EXPECT_NE(generator, nullptr);
        const bool gestures = content.Field.DragDrop->IsEnabled();
        // Frozen is both at once: no gestures and no boxes.
        EXPECT_EQ(!gestures, generator != nullptr && generator->IsPaused());
        return !gestures;
    }
    Game::Utils::Parameter<BigInteger>& Coins() { return *Level().UserRevenueCoins(); }
    int Buildings() {
        int count = 0;
        for (const Game::Views::ViewField* field : Level().ViewFields()) {
            count += field->Building() != nullptr ? 1 : 0;
        }
        return count;
    }
    bool ToastShows(const std::string& text) const {
        return content.Toast.Toast->ActiveSelf() && content.Toast.Text->Text() == text;
    }

    Testing::LogCapture log;
    Engine::MemoryPreferenceStore store;
    Engine::HeadlessBackend backend;
    Engine::Resources resources{Testing::SourceResources::Root() + "/resources"};
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    // The pointer reaches the widgets as in the game.
    Engine::UIInput input{backend.GetRuntime()};
    Game::Scenes::SceneContent content = Game::Scenes::SceneContent::Build(backend.GetRuntime(), resources);
    Main* main = nullptr;
    int quits = 0;
};

TEST_F(SceneWindowsTest, TheBoardIsFrozenUnderTheLoadingWindowAndThawsWithTheHud) {
    backend.Step();
    ASSERT_EQ(main->State(), Main::Lifecycle::Running);
    // The HUD is still coming in over the loading window.
    ASSERT_TRUE(content.UILoad->ActiveSelf());
    EXPECT_TRUE(Frozen());
    Settle();
    EXPECT_FALSE(content.UILoad->ActiveSelf());
    EXPECT_FALSE(Frozen());
    // Boxes drop once the HUD is up.
    backend.Advance(30.0);
    EXPECT_GT(Buildings(), 0);
}

TEST_F(SceneWindowsTest, TheBackKeyAsksOnceAndNoGoesBackToTheGame) {
    StartGame();
    Back();
    EXPECT_EQ(Top(), content.ConfirmClose.Window);
    Settle();
    // The press that opened it did not close it again.
    EXPECT_EQ(Top(), content.ConfirmClose.Window);
    EXPECT_TRUE(content.ConfirmClose.Window->IsOpen());
    EXPECT_EQ(Queued(), 3u);
    EXPECT_TRUE(Frozen());
    // Asked again while it is up: it is not queued twice.
    content.Hud.Window->ClickClose();
    EXPECT_EQ(Queued(), 3u);

    Tap(*content.ConfirmClose.No);
    Settle();
    EXPECT_EQ(Top(), content.Hud.Window);
    EXPECT_FALSE(content.ConfirmClose.Root->ActiveSelf());
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(quits, 0);

    // Again, now that the window has run before: the opening press still
    // leaves it up, and the next press is its own back key, to the game.
    Back();
    Settle();
    EXPECT_EQ(Top(), content.ConfirmClose.Window);
    Back();
    Settle();
    EXPECT_EQ(Top(), content.Hud.Window);
    EXPECT_EQ(Queued(), 2u);
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(store.HasKey("WorldState"));
}

TEST_F(SceneWindowsTest, YesSavesTheGameAndAsksToQuitOnce) {
    StartGame();
    Coins().SetValue(BigInteger(4321));
    Back();
    Settle();
    ASSERT_FALSE(store.HasKey("WorldState"));

    Tap(*content.ConfirmClose.Yes);
    EXPECT_EQ(quits, 1);
    EXPECT_NE(store.GetString("WorldState").find("\"LevelState\""), std::string::npos);
    EXPECT_NE(store.GetString("StoreState").find("\"PurchaseCount\""), std::string::npos);
    EXPECT_EQ(store.GetString("UserRevenueCoins"), "4321");

    // The application goes down a moment later; a second tap meanwhile
    // saves and asks nothing more.
    Coins().SetValue(BigInteger(5));
    Tap(*content.ConfirmClose.Yes);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(store.GetString("UserRevenueCoins"), "4321");
}

TEST_F(SceneWindowsTest, TheShopOpensFromTheHudAndSellsABuildingForTheCoinsItShows) {
    StartGame();
    Coins().SetValue(BigInteger(1'000'000));
    Tap(*content.Hud.Shop);
    EXPECT_EQ(Top(), content.Shop.Window);
    Settle();
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(content.Shop.Coins->Text(), Scripts::Utils::NumericsExtension::FormatM(BigInteger(1'000'000)));

    // A new game in New York: the first building is for sale.
    Game::UI::UIShop& shop = *content.Shop.Window;
    ASSERT_FALSE(shop.Items().empty());
    Game::UI::UIShopItem& row = *shop.Items().front();
    ASSERT_EQ(row.State(), States::Enabled);
    Engine::Button* buy = backend.GetScene().Resolve(row.ButtonBuyEnabled);
    ASSERT_NE(buy, nullptr);
    const BigInteger price = row.CurrentCost();
    ASSERT_GT(price, BigInteger(0));
    EXPECT_EQ(backend.GetScene().Resolve(row.TextCostEnabled)->Text(),
              Scripts::Utils::NumericsExtension::FormatM(price));
    const int before = Buildings();
    ASSERT_TRUE(Level().FieldsAvailable());

    Tap(*buy);
    EXPECT_EQ(Coins().Value(), BigInteger(1'000'000) - price);
    EXPECT_EQ(Buildings(), before + 1);
    EXPECT_EQ(content.Shop.Window->ShopService()->Find(0)->PurchaseCount(), 1);
    // The next one costs more, and the row says so.
    EXPECT_GT(row.CurrentCost(), price);
    EXPECT_EQ(Top(), content.Shop.Window);

    // Closed with its button, and with the back key.
    Tap(*content.Shop.Close);
    Settle();
    EXPECT_EQ(Top(), content.Hud.Window);
    EXPECT_FALSE(content.Shop.Root->ActiveSelf());
    EXPECT_FALSE(Frozen());
    Tap(*content.Hud.Shop);
    Settle();
    ASSERT_EQ(Top(), content.Shop.Window);
    Back();
    Settle();
    EXPECT_EQ(Top(), content.Hud.Window);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(log.Contains("[Popups] Can't find window"));
}

TEST_F(SceneWindowsTest, AFullBoardAnswersAPurchaseWithTheToast) {
    StartGame();
    Coins().SetValue(BigInteger(1'000'000'000));
    // The quick-build button fills every free plot, one building a tap.
    for (int i = 0; i < 20 && Level().FieldsAvailable(); ++i) {
        Tap(*content.Hud.QuickBuild);
    }
    ASSERT_FALSE(Level().FieldsAvailable());
    const BigInteger coins = Coins().Value();
    EXPECT_FALSE(content.Toast.Toast->ActiveSelf());

    Tap(*content.Hud.QuickBuild);
    EXPECT_TRUE(ToastShows("Not enough space"));
    EXPECT_EQ(Coins().Value(), coins);
    backend.Advance(3.0);
    EXPECT_FALSE(content.Toast.Toast->ActiveSelf());

    // The shop's rows say the same, over the shop.
    Tap(*content.Hud.Shop);
    Settle();
    Game::UI::UIShopItem& row = *content.Shop.Window->Items().front();
    Tap(*backend.GetScene().Resolve(row.ButtonBuyEnabled));
    EXPECT_TRUE(ToastShows("Not enough space"));
    EXPECT_EQ(Coins().Value(), coins);
    EXPECT_EQ(Top(), content.Shop.Window);
}

// An exit animation, as a scene may give a window, that breaks.
class BrokenExit : public Game::Utils::AnimatorBehaviour {
public:
    Game::Utils::Job::JobSetPtr Play() override { throw std::runtime_error("the exit broke"); }
};

// A window left up by its broken exit would keep its shade over the HUD,
// which the window manager has already brought back.
TEST_F(SceneWindowsTest, AShopWhoseExitBreaksStillGoesAndTheHudTakesTapsAgain) {
    StartGame();
    Tap(*content.Hud.Shop);
    Settle();
    ASSERT_EQ(Top(), content.Shop.Window);
    auto& exit = content.Shop.Root->AddComponent<BrokenExit>();
    content.Shop.Window->OnHide = Engine::Scene::HandleOf<Game::Utils::AnimatorBehaviour>(exit);

    Tap(*content.Shop.Close);
    Settle();
    EXPECT_TRUE(log.Contains("the exit broke"));
    EXPECT_FALSE(content.Shop.Root->ActiveSelf());
    EXPECT_EQ(Top(), content.Hud.Window);
    EXPECT_FALSE(Frozen());

    // The HUD's button answers again: the shop comes back up.
    content.Shop.Window->OnHide = {};
    Tap(*content.Hud.Shop);
    Settle();
    EXPECT_EQ(Top(), content.Shop.Window);
    EXPECT_TRUE(content.Shop.Window->IsOpen());
}

TEST_F(SceneWindowsTest, TheSettingsSwitchesMuteTheMixerAtOnceAndAreSaved) {
    StartGame();
    Tap(*content.Hud.Settings);
    Settle();
    ASSERT_EQ(Top(), content.Settings.Window);
    Game::UI::UISettings& settings = *content.Settings.Window;
    Platform::SoundPlayer::SoundsPlayer* mixer = settings.GetSoundsPlayer();
    ASSERT_NE(mixer, nullptr);
    const auto shown = [this](const Engine::ObjectHandle& face) {
        return backend.GetScene().Resolve(face)->ActiveSelf();
    };
    EXPECT_FALSE(mixer->IsMuteSounds());
    EXPECT_TRUE(shown(settings.SoundOn));
    EXPECT_FALSE(shown(settings.SoundOff));

    Tap(*content.Settings.Sound);
    EXPECT_TRUE(mixer->IsMuteSounds());
    EXPECT_FALSE(mixer->IsMuteMusic());
    EXPECT_TRUE(shown(settings.SoundOff));
    Tap(*content.Settings.Music);
    EXPECT_TRUE(mixer->IsMuteMusic());
    EXPECT_TRUE(shown(settings.MusicOff));

    backend.Pause();
    EXPECT_EQ(store.GetInt(Main::IsSoundEnabledField), 0);
    EXPECT_EQ(store.GetInt(Main::IsMusicEnabledField), 0);
    backend.Resume();
    backend.Step();
    Tap(*content.Settings.Sound);
    EXPECT_FALSE(mixer->IsMuteSounds());
    Tap(*content.Settings.Close);
    Settle();
    EXPECT_EQ(Top(), content.Hud.Window);
}

// The video plays over every window on the ad's overlay, which keeps the taps
// and the back key until it has ended.
TEST_F(SceneWindowsTest, TheSpeedUpsVideoPlaysOverTheWindowAndAppliesTheBoostAtItsEnd) {
    StartGame();
    Tap(*content.Hud.SpeedUp);
    Settle();
    ASSERT_EQ(Top(), content.Speed.Window);
    // Behind it the HUD stays in sight, the board frozen.
    EXPECT_TRUE(content.Hud.Window->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Frozen());
    Tap(*content.Speed.Video);
    const Game::UI::AdOverlay& overlay = *content.AdOverlay.Overlay;
    ASSERT_TRUE(overlay.IsPlaying());
    EXPECT_TRUE(content.AdOverlay.Root->ActiveSelf());
    Back();
    Tap(*content.Speed.Bucks);
    Settle();
    EXPECT_TRUE(overlay.IsPlaying());
    EXPECT_EQ(Top(), content.Speed.Window);
    EXPECT_FALSE(Level().TimerX() && Level().TimerX()->IsCounting());

    backend.Advance(Game::UI::AdOverlay::RewardedSeconds + Game::UI::AdOverlay::EndedSeconds);
    Settle();
    EXPECT_FALSE(overlay.IsPlaying());
    EXPECT_TRUE(Level().TimerX() && Level().TimerX()->IsCounting());
    EXPECT_EQ(Top(), content.Hud.Window);
    EXPECT_TRUE(log.Contains("[AdAnalytics] rewarded_watched rewarded_source=x100"));
}

// Closed before its end the video pays nothing, and the window stays.
TEST_F(SceneWindowsTest, TheShopsVideoRowPaysTwoBuildingsOnlyForAVideoWatchedToItsEnd) {
    StartGame();
    // The row after the highest building reached is offered for a video.
    content.Hud.Window->City()->UserBuildingLevelMax->SetValue(4);
    Tap(*content.Hud.Shop);
    Settle();
    Game::UI::UIShopItem* videoRow = nullptr;
    for (Game::UI::UIShopItem* item : content.Shop.Window->Items()) {
        if (item->State() == States::EnabledVideo) {
            videoRow = item;
        }
    }
    ASSERT_NE(videoRow, nullptr);
    const int before = Buildings();
    const Game::UI::AdOverlay& overlay = *content.AdOverlay.Overlay;

    Tap(*backend.GetScene().Resolve(videoRow->ButtonBuyVideo));
    ASSERT_TRUE(overlay.IsPlaying());
    backend.Advance(1.0);
    Tap(*content.AdOverlay.Close);
    Settle();
    backend.Advance(1.5);
    EXPECT_FALSE(overlay.IsPlaying());
    EXPECT_EQ(Buildings(), before);
    EXPECT_EQ(Top(), content.Shop.Window);

    // The next video comes back in stock a moment later.
    Game::Services::ServiceTasks& tasks = *main->GetContainer()->Resolve<Game::Services::ServiceTasks>();
    const auto counted = [&](std::string_view name) { return tasks.FindParameter(name)->Value(); };
    const BigInteger videos = counted("video");
    const BigInteger bought = counted("buy");
    Tap(*backend.GetScene().Resolve(videoRow->ButtonBuyVideo));
    ASSERT_TRUE(overlay.IsPlaying());
    backend.Advance(Game::UI::AdOverlay::RewardedSeconds + Game::UI::AdOverlay::EndedSeconds);
    Settle();
    EXPECT_EQ(Buildings(), before + 2);
    EXPECT_EQ(Top(), content.Shop.Window);
    // Each building counts as a purchase of its own, by video.
    EXPECT_EQ(counted("video"), videos + BigInteger(2));
    EXPECT_EQ(counted("buy"), bought + BigInteger(2));
}

} // namespace
