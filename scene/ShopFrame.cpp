/*
 * Builds the shop window and its rows. Build makes the frame, the list and one template row, then
 * adds the UIShop component and gives it the labels, the template and a factory that calls MakeRow
 * for further rows. MakeRow is thus the one place where a row's look and its handles are set, for
 * the template and the others alike. Rows and window are both left inactive, to be shown by the
 * code that fills or opens them.
 */
#include "scene/ShopFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteAtlas.h"
#include "scene/Anchors.h"
#include "scene/ScrollList.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UIShop.h"
#include "ui/UIShopItem.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>
#include <utility>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Color White = Engine::Color::White();
constexpr Engine::Color Income{0.22f, 0.52f, 0.16f, 1.0f};
constexpr Engine::Color RowFace{1.0f, 0.99f, 0.97f, 1.0f};
constexpr Engine::Vector2 BuyButtonSize{300.0f, 130.0f};
// These two give the list 1160 - 100 = 1060 across, and its side padding of 20 leaves 1020, the
// width of a row. Its height is 1880 - 250 - 50 = 1580: seven rows need 7 * 200 + 6 * 14 + 20 =
// 1504 and fit, while an eighth makes 1718 and has to be scrolled to.
constexpr float ListTop = 250.0f;
constexpr float ListMargin = 50.0f;

// A buy button at the row's right end: its frame, an icon, and a caption.
Engine::Button& BuyButton(Engine::Scene& scene, const char* name, Engine::GameObject& row,
                          const Engine::SpriteAtlas* atlas, std::string_view frame, Engine::Color fallback,
                          std::string_view icon, Engine::Color iconColor, Engine::Label*& caption,
                          const std::string& text) {
    Engine::Button& button =
        UiParts::ImageButton(scene, name, row, Right, {-24.0f, 0.0f}, BuyButtonSize, fallback);
    // Relies on ImageButton having put an Image on the button's own object.
    W::Skin(*button.GetGameObject().GetComponent<Engine::Image>(), atlas, frame, fallback);
    Engine::GameObject& object = button.GetGameObject();
    W::Icon(scene, "Icon", object, atlas, icon, Left, {24.0f, 6.0f}, {66.0f, 66.0f}, iconColor);
    // The caption starts 96 in, past the icon, and is 190 wide, so it ends 14 short of the
    // button's right edge.
    caption = &UiParts::Text(scene, "Caption", object, Left, {96.0f, 6.0f}, {BuyButtonSize.x - 110.0f, 90.0f},
                             text, 48.0f, White);
    return button;
}

} // namespace

UI::UIShopItem& ShopFrame::MakeRow(Engine::GameObject& content, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = content.GetScene();
    Engine::GameObject& row = ScrollList::Row(content, "Item", RowSize);
    W::Skin(row.AddComponent<Engine::Image>(), atlas, Names::Row, RowFace);
    UI::UIShopItem& item = row.AddComponent<UI::UIShopItem>();

    // The picture, locked or not, with the level badge on its corner and the
    // ship badge at its foot.
    Engine::Image& building =
        W::Icon(scene, "ImageBuilding", row, atlas, "", Left, {36.0f, 0.0f}, {176.0f, 176.0f}, White);
    // Same place and size as the picture before it, so either can stand in for the other; the item
    // holds a handle to both.
    Engine::Image& locked =
        W::Icon(scene, "ImageInactive", row, atlas, "", Left, {36.0f, 0.0f}, {176.0f, 176.0f}, White);
    item.ImageBuilding = Engine::Scene::HandleOf(building);
    item.ImageInactive = Engine::Scene::HandleOf(locked);
    // Made after the pictures so that it is drawn over them: it spans 14 to 90 across the row, and
    // the picture starts at 36.
    Engine::Image& badge =
        W::Icon(scene, "Badge", row, atlas, Names::Badge, TopLeft, {14.0f, -8.0f}, {76.0f, 76.0f}, W::Blue);
    item.TextBadgeLevel =
        Engine::Scene::HandleOf(UiParts::Text(scene, "TextBadgeLevel", badge.GetGameObject(), Center,
                                              {0.0f, 0.0f}, {76.0f, 76.0f}, "1", 38.0f, White));
    item.ImageShipUpgrade =
        Engine::Scene::HandleOf(W::Icon(scene, "ImageShipUpgrade", row, atlas, Names::Ship, BottomLeft,
                                        {160.0f, 8.0f}, {70.0f, 70.0f}, W::Blue));

    // The name over the income.
    item.TextTitle = Engine::Scene::HandleOf(UiParts::Text(scene, "TextTitle", row, TopLeft, {250.0f, -26.0f},
                                                           {420.0f, 70.0f}, "", 48.0f, W::Ink,
                                                           Engine::TextAlignment::MiddleLeft));
    // The icon ends at 302, the income runs from 312 to 672, and the buy button starts at 1020 -
    // 24 - 300 = 696. A wider text would run under the button.
    W::Icon(scene, "IncomeIcon", row, atlas, Names::Coin, BottomLeft, {250.0f, 42.0f}, {52.0f, 52.0f},
            W::Gold);
    item.TextRevenueSec = Engine::Scene::HandleOf(UiParts::Text(scene, "TextRevenueSec", row, BottomLeft,
                                                                {312.0f, 36.0f}, {360.0f, 64.0f}, "", 42.0f,
                                                                Income, Engine::TextAlignment::MiddleLeft));

    // One variable serves all four buttons and each call overwrites it, so a price label's handle
    // has to be taken before the next button is made. The captions of the last two are fixed texts
    // and are not kept. All four buttons share one place at the right end, so only one should show
    // at a time.
    Engine::Label* caption = nullptr;
    item.ButtonBuyEnabled =
        Engine::Scene::HandleOf(BuyButton(scene, "ButtonBuyEnabled", row, atlas, Names::ButtonGreen, W::Green,
                                          Names::Coin, W::Gold, caption, ""));
    item.TextCostEnabled = Engine::Scene::HandleOf(*caption);
    item.ButtonBuyDisabled =
        Engine::Scene::HandleOf(BuyButton(scene, "ButtonBuyDisabled", row, atlas, Names::ButtonGrey, W::Grey,
                                          Names::Coin, W::Gold, caption, ""));
    item.TextCostDisabled = Engine::Scene::HandleOf(*caption);
    item.ButtonBuyLocked =
        Engine::Scene::HandleOf(BuyButton(scene, "ButtonBuyLocked", row, atlas, Names::ButtonGrey, W::Grey,
                                          Names::Lock, W::Ink, caption, "Locked"));
    item.ButtonBuyVideo =
        Engine::Scene::HandleOf(BuyButton(scene, "ButtonBuyVideo", row, atlas, Names::ButtonOrange, W::Orange,
                                          Names::Video, White, caption, "Free"));
    // Kept after the four button handles are set, so that the item has its buttons when it binds
    // them.
    item.BindButtons();
    row.SetActive(false);
    return item;
}

ShopFrame::Widgets ShopFrame::Build(Engine::Runtime& runtime,
                                    std::shared_ptr<const Engine::SpriteAtlas> atlas) {
    Engine::Scene& scene = runtime.GetScene();
    // A plain pointer for the building calls. The shared pointer is moved into the row factory
    // further down and must not be used after that.
    const Engine::SpriteAtlas* art = atlas.get();
    Widgets w;
    const W::Tall tall = W::TallWindow(runtime, "UIShop", CanvasSortOrder, art, PanelSize, "Shop");
    const W::Root& root = tall.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *tall.Frame;
    w.Close = tall.Close;
    w.Coins = tall.Money.Coins;
    w.Bucks = tall.Money.Bucks;

    // The list: rows stacked from the top, the view cutting them off.
    const ScrollList::Parts list = ScrollList::Build(
        scene, "Scroll", frame, Top, {0.0f, -ListTop},
        {PanelSize.x - 2.0f * ListMargin, PanelSize.y - ListTop - ListMargin},
        {.Spacing = RowSpacing, .Padding = {.Left = 20.0f, .Right = 20.0f, .Top = 10.0f, .Bottom = 10.0f}});
    w.List = list.Scroll;
    // The template goes through the same function as the factory's rows, so it is also a child of
    // the content and starts inactive.
    UI::UIShopItem& first = MakeRow(*list.Content, art);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIShop>(runtime.Back());
    UI::UIShop& shop = *w.Window;
    shop.RevenueCoins = Engine::Scene::HandleOf(*w.Coins);
    shop.RevenueBucks = Engine::Scene::HandleOf(*w.Bucks);
    shop.Item = Engine::Scene::HandleOf(first);
    // The factory holds its own share of the atlas, which keeps the sprites alive for as long as
    // the shop can still make rows.
    shop.SetItemFactory(
        [atlas = std::move(atlas)](Engine::GameObject& parent) { return &MakeRow(parent, atlas.get()); });
    shop.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
