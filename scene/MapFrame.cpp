/*
 * Builds the city map window and the cards in its list. Build lays out the window and its scroll
 * list, adds the map component, makes a first card as the template and hands the map a factory for
 * further cards. MakeCard draws the card in both cases and stores handles to its parts in the
 * card's own component. Its buttons are bound to the map it is given, so the map component has to
 * exist before the first card does.
 */
#include "scene/MapFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "scene/Anchors.h"
#include "scene/ScrollList.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UIMap.h"
#include "ui/UIMapCity.h"
#include "ui/windows/WindowAnimatorController.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Color White = Engine::Color::White();
constexpr Engine::Color CardFace{1.0f, 0.99f, 0.97f, 1.0f};
constexpr Engine::Color Sky{0.62f, 0.80f, 0.95f, 1.0f};
// At 980 wide on a card of 1020 the picture leaves 20 at each side, the same as its offset from
// the top. It ends 400 down, which leaves 120 of the card's 520 for the foot row.
constexpr Engine::Vector2 PictureSize{980.0f, 380.0f};
constexpr float ListTop = 140.0f;
constexpr float ListMargin = 50.0f;
constexpr Engine::Vector2 BottomRight{1.0f, 0.0f};

} // namespace

UI::UIMapCity& MapFrame::MakeCard(Engine::GameObject& content, const Engine::SpriteAtlas* atlas, UI::UIMap& map) {
    Engine::Scene& scene = content.GetScene();
    Engine::GameObject& card = ScrollList::Row(content, "Item", CardSize);
    W::Skin(card.AddComponent<Engine::Image>(), atlas, Names::Row, CardFace);
    UI::UIMapCity& city = card.AddComponent<UI::UIMapCity>();

    // The picture across the card's top, the clouds and the lock over it.
    UiParts::Panel(scene, "Sky", card, Top, {0.0f, -20.0f}, PictureSize, Sky);
    // The sky, the picture, the clouds and the unlock button share one anchor, offset and size.
    // Move or resize them together, or the clouds and the tap area no longer match the picture.
    Engine::Image& picture = W::Icon(scene, "CityImage", card, atlas, "", Top, {0.0f, -20.0f}, PictureSize, White);
    city.CityImage = Engine::Scene::HandleOf(picture);
    city.ImageClouds =
        W::Icon(scene, "ImageClouds", card, atlas, Names::MapClouds, Top, {0.0f, -20.0f}, PictureSize, White)
            .GetGameObject()
            .Handle();
    city.LockSignImage = W::Icon(scene, "LockSignImage", card, atlas, Names::Lock, Top, {0.0f, -110.0f},
                                 {200.0f, 200.0f}, W::Ink)
                             .GetGameObject()
                             .Handle();
    // A tap anywhere on a locked picture says what opens it.
    Engine::Button& unlock = UiParts::ImageButton(scene, "UnlockButton", card, Top, {0.0f, -20.0f}, PictureSize,
                                                  Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // The button's colour has zero alpha, so it covers the picture without hiding it.
    city.UnlockButton = Engine::Scene::HandleOf(unlock);

    // The flag and the name along the foot, the choose button at its right.
    city.ImageFlagEnabled =
        W::Icon(scene, "ImageFlagEnabled", card, atlas, Names::FlagOn, BottomLeft, {30.0f, 14.0f}, {96.0f, 96.0f},
                W::Green)
            .GetGameObject()
            .Handle();
    // Lies exactly where the enabled flag does, so the two are meant to be shown one at a time.
    city.ImageFlagDisabled =
        W::Icon(scene, "ImageFlagDisabled", card, atlas, Names::FlagOff, BottomLeft, {30.0f, 14.0f},
                {96.0f, 96.0f}, W::Grey)
            .GetGameObject()
            .Handle();
    city.CityNameText =
        Engine::Scene::HandleOf(UiParts::Text(scene, "CityNameText", card, BottomLeft, {140.0f, 14.0f},
                                              {520.0f, 96.0f}, "", 56.0f, W::Ink, Engine::TextAlignment::MiddleLeft));
    Engine::Button& choose = W::TextButton(scene, "ChooseButton", card, atlas, Names::ButtonGreen, W::Green,
                                           BottomRight, {-30.0f, 14.0f}, {300.0f, 100.0f}, "Play", 52.0f);
    city.ChooseButton = Engine::Scene::HandleOf(choose);
    city.Hand = W::Icon(scene, "Hand", card, atlas, Names::Finger, BottomRight, {-60.0f, -30.0f}, {120.0f, 120.0f},
                        White)
                    .GetGameObject()
                    .Handle();

    // The handlers are registered with the map but hold the card's component by reference, so that
    // component has to stay alive and in place for as long as the map can call them.
    map.AddClickHandler(choose, [&city] { city.OnClickChoose(); });
    map.AddClickHandler(unlock, [&city] { city.OnClickUnlock(); });
    // The template and the factory's cards alike start inactive, so whoever asks for a card has to
    // activate it.
    card.SetActive(false);
    return city;
}

MapFrame::Widgets MapFrame::Build(Engine::Runtime& runtime, std::shared_ptr<const Engine::SpriteAtlas> atlas) {
    Engine::Scene& scene = runtime.GetScene();
    const Engine::SpriteAtlas* art = atlas.get();
    Widgets w;
    // The map shows no balance: nothing on it is bought.
    const W::Tall tall =
        W::TallWindow(runtime, "UIMap", CanvasSortOrder, art, PanelSize, "Map", W::Purse::None);
    const W::Root& root = tall.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *tall.Frame;
    w.Close = tall.Close;

    // The list gets 1160 - 2 * 50 = 1060 by 1880 - 140 - 50 = 1690. Its side padding of 20 each
    // leaves 1020, exactly the width of a card, so CardSize, PanelSize and the margins have to
    // change together.
    const ScrollList::Parts list = ScrollList::Build(
        scene, "Scroll", frame, Top, {0.0f, -ListTop},
        {PanelSize.x - 2.0f * ListMargin, PanelSize.y - ListTop - ListMargin},
        {.Spacing = 24.0f, .Padding = {.Left = 20.0f, .Right = 20.0f, .Top = 10.0f, .Bottom = 10.0f}});
    w.List = list.Scroll;

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIMap>(runtime.Back());
    UI::UIMap& map = *w.Window;
    map.Item = Engine::Scene::HandleOf(MakeCard(*list.Content, art, map));
    // The factory runs after Build has returned, so it keeps its own share of the atlas instead of
    // the raw pointer used for the layout. The move leaves the `atlas` parameter empty, and
    // nothing below may use it.
    map.SetItemFactory([atlas = std::move(atlas), &map](Engine::GameObject& parent) {
        return &MakeCard(parent, atlas.get(), map);
    });
    map.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
