/*
 * Builds the shared furniture of the windows from UiParts shapes and atlas sprites. MakeRoot gives
 * a window its canvas and stretched panel, MakeDialog adds the shade, frame and ribbon, and
 * TallWindow adds the close button and, if asked, the balances. Skin and Tint do all the sprite
 * lookups that dress an image, and both leave a coloured rectangle when the atlas or the sprite is
 * absent. Nothing is remembered between calls: the returned structs hold plain pointers into the
 * scene for the caller to fill or wire up.
 */
#include "scene/WindowParts.h"

#include "assets/SpriteNames.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "scene/Anchors.h"
#include "scene/SceneLayout.h"
#include "scene/UiParts.h"

#include <memory>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using namespace Anchors;

} // namespace

// The panel is created before anything else is parented to the root, which makes it the first
// child. Window content belongs under the panel, since content placed directly on the root would
// miss the animator's scaling.
WindowParts::Root WindowParts::MakeRoot(Engine::Runtime& runtime, const std::string& name, int sortOrder) {
    Engine::Scene& scene = runtime.GetScene();
    Engine::GameObject& object = UiParts::ScreenCanvas(runtime, name, sortOrder);
    object.AddComponent<Engine::CanvasGroup>();
    return {&object, &UiParts::Stretch(scene, "Panel", object)};
}

WindowParts::Dialog WindowParts::MakeDialog(Engine::Runtime& runtime, const std::string& name, int sortOrder,
                                            const Engine::SpriteAtlas* atlas, const DialogLayout& layout) {
    Engine::Scene& scene = runtime.GetScene();
    // Only Window is set here; Frame stays null until the framed panel is made below.
    Dialog dialog{MakeRoot(runtime, name, sortOrder)};
    // The shade and the frame are siblings, and the shade comes first so that the frame lies over
    // it. In the other order the shade would darken the window and take its taps.
    Dim(scene, *dialog.Window.Panel);
    dialog.Frame = &Frame(scene, *dialog.Window.Panel, atlas, layout.Position, layout.Size).GetGameObject();
    Ribbon(scene, *dialog.Frame, atlas, layout.RibbonWidth, layout.Title);
    return dialog;
}

// Chooses the colour by whether the sprite was found. With a Red fallback, a found sprite is shown
// with white, which leaves its own colours alone, and a missing one gives a flat red rectangle. A
// null atlas counts as a missing sprite.
void WindowParts::Skin(Engine::Image& image, const Engine::SpriteAtlas* atlas, std::string_view sprite,
                       Engine::Color fallback) {
    std::shared_ptr<const Engine::Sprite> found = atlas != nullptr ? atlas->GetSprite(sprite) : nullptr;
    // This must come before the move below: once moved from, the pointer is empty and the fallback
    // colour would be chosen even for a sprite that was found.
    image.SetColor(found ? Engine::Color::White() : fallback);
    image.SetSprite(std::move(found));
    // Frames with a border keep their corners at whatever size they are
    // shown; every other picture is stretched whole as before.
    image.SetImageType(Engine::Image::Type::Sliced);
}

// Unlike Skin, the colour is applied whether or not the sprite is found, so one white shape such
// as WhiteRounded can serve for pills and tiles of different colours.
void WindowParts::Tint(Engine::Image& image, const Engine::SpriteAtlas* atlas, std::string_view sprite,
                       Engine::Color color) {
    image.SetSprite(atlas != nullptr ? atlas->GetSprite(sprite) : nullptr);
    image.SetColor(color);
    image.SetImageType(Engine::Image::Type::Sliced);
}

// The raycast target is left as it is, unlike on ribbons, icons and pills, because the shade has
// to catch taps.
Engine::Image& WindowParts::Dim(Engine::Scene& scene, Engine::GameObject& parent) {
    Engine::Image& dim = UiParts::Stretch(scene, "Dim", parent).AddComponent<Engine::Image>();
    dim.SetColor(Shade);
    return dim;
}

Engine::Image& WindowParts::Frame(Engine::Scene& scene, Engine::GameObject& parent,
                                  const Engine::SpriteAtlas* atlas, Engine::Vector2 position,
                                  Engine::Vector2 size) {
    // The anchor and pivot are both the centre, so the frame grows evenly around its position when
    // the size changes.
    Engine::Image& frame = UiParts::Panel(scene, "Frame", parent, Center, position, size, Cream);
    Skin(frame, atlas, Names::Panel, Cream);
    return frame;
}

Engine::Label& WindowParts::Ribbon(Engine::Scene& scene, Engine::GameObject& frame,
                                   const Engine::SpriteAtlas* atlas, float width, const std::string& title) {
    // Half above the panel's edge, as a banner pinned across it.
    Engine::Image& ribbon = UiParts::Panel(scene, "Ribbon", frame, Top, {0.0f, 75.0f}, {width, 150.0f}, Red);
    // Callers should keep the width above 200, because the title below is 200 narrower than the
    // ribbon. At 760 the title gets 560. Its box runs from 22 to 118 of the ribbon's 150, leaving
    // 32 at the bottom.
    Skin(ribbon, atlas, Names::Ribbon, Red);
    ribbon.SetRaycastTarget(false);
    // The band's middle: the art leaves room for the tails below it.
    return UiParts::Text(scene, "Title", ribbon.GetGameObject(), Top, {0.0f, -22.0f}, {width - 200.0f, 96.0f},
                         title, 62.0f, Engine::Color::White());
}

Engine::Image& WindowParts::Icon(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                 const Engine::SpriteAtlas* atlas, std::string_view sprite,
                                 Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                                 Engine::Color fallback) {
    Engine::Image& icon = UiParts::Panel(scene, name, parent, anchor, position, size, fallback);
    Skin(icon, atlas, sprite, fallback);
    // Icons often sit on buttons; without this the icon would take the tap meant for the button
    // below it.
    icon.SetRaycastTarget(false);
    return icon;
}

// The caption scales with the button. For a size of 560 by 150 its box is 530 by 120 and is raised
// by 6, leaving 9 above it and 21 below.
Engine::Button& WindowParts::TextButton(Engine::Scene& scene, const std::string& name,
                                        Engine::GameObject& parent, const Engine::SpriteAtlas* atlas,
                                        std::string_view sprite, Engine::Color fallback,
                                        Engine::Vector2 anchor, Engine::Vector2 position,
                                        Engine::Vector2 size, const std::string& caption, float fontSize) {
    Engine::Button& button = UiParts::ImageButton(scene, name, parent, anchor, position, size, fallback);
    // The image is certain to be there, because ImageButton has just put the button on the image's
    // own object.
    Skin(*button.GetGameObject().GetComponent<Engine::Image>(), atlas, sprite, fallback);
    // A little above the middle: the frame's lip takes the lower edge.
    UiParts::Text(scene, "Caption", button.GetGameObject(), Center, {0.0f, size.y * 0.04f},
                  {size.x - 30.0f, size.y * 0.8f}, caption, fontSize, Engine::Color::White());
    return button;
}

// Makes two pills showing "0" and returns their amount labels for the window to update. They sit
// 120 below the frame's top, clear of the ribbon, which reaches 75 below it.
WindowParts::Balances WindowParts::Balance(Engine::Scene& scene, Engine::GameObject& frame,
                                           const Engine::SpriteAtlas* atlas) {
    // The same red, green and blue as Ink, but slightly see-through.
    constexpr Engine::Color Pill{0.23f, 0.20f, 0.31f, 0.92f};
    const auto pill = [&](const char* name, std::string_view icon, Engine::Color iconColor, float x,
                          float width) -> Engine::Label& {
        Engine::Image& back = UiParts::Panel(scene, name, frame, Top, {x, -120.0f}, {width, 100.0f}, Pill);
        Tint(back, atlas, Names::WhiteRounded, Pill);
        back.SetRaycastTarget(false);
        Engine::GameObject& object = back.GetGameObject();
        // The icon ends 90 from the pill's left edge and the amount starts at 105. The amount's
        // width of 120 less than the pill leaves 15 free at the right: in a pill of 440 it runs
        // from 105 to 425.
        Icon(scene, "Icon", object, atlas, icon, Left, {10.0f, 0.0f}, {80.0f, 80.0f}, iconColor);
        return UiParts::Text(scene, "Amount", object, Left, {105.0f, 0.0f}, {width - 120.0f, 90.0f}, "0",
                             56.0f, Engine::Color::White(), Engine::TextAlignment::MiddleLeft);
    };
    Balances balances;
    // Coins spans -450 to -10 around the frame's middle and Bucks spans 100 to 440, so the frame
    // needs a width of at least 900 to hold both. A change to either width or centre must keep
    // them apart.
    balances.Coins = &pill("Coins", Names::Coin, Gold, -230.0f, 440.0f);
    balances.Bucks = &pill("Bucks", Names::Buks, Green, 270.0f, 340.0f);
    return balances;
}

WindowParts::Tall WindowParts::TallWindow(Engine::Runtime& runtime, const std::string& name, int sortOrder,
                                          const Engine::SpriteAtlas* atlas, Engine::Vector2 size,
                                          const std::string& title, Purse purse) {
    Engine::Scene& scene = runtime.GetScene();
    // The frame is centred 30 below the middle of the screen, and its ribbon is 800 wide instead
    // of the layout's default 760.
    const Dialog dialog = MakeDialog(runtime, name, sortOrder, atlas, {{0.0f, -30.0f}, size, 800.0f, title});
    Tall tall;
    tall.Window = dialog.Window;
    tall.Frame = dialog.Frame;
    tall.Close = &CloseButton(scene, *tall.Frame, atlas);
    // With Purse::None both labels in Money stay null, so a window must not write balances without
    // having asked for them.
    if (purse == Purse::Shown) {
        tall.Money = Balance(scene, *tall.Frame, atlas);
    }
    return tall;
}

// Only the width of the text follows the given size: it starts at 110 and ends 10 before the right
// edge. The icon's 90 and the text's height of 100 are fixed, so a pill lower than 100 lets the
// text box stick out.
WindowParts::RewardPill WindowParts::Reward(Engine::Scene& scene, const std::string& name,
                                            Engine::GameObject& frame, const Engine::SpriteAtlas* atlas,
                                            std::string_view icon, Engine::Color iconColor,
                                            Engine::Vector2 position, Engine::Vector2 size, float fontSize) {
    Engine::Image& pill = UiParts::Panel(scene, name, frame, Top, position, size, Ink);
    Tint(pill, atlas, Names::WhiteRounded, Ink);
    Engine::GameObject& panel = pill.GetGameObject();
    Icon(scene, "Icon", panel, atlas, icon, Left, {10.0f, 0.0f}, {90.0f, 90.0f}, iconColor);
    Engine::Label& text =
        UiParts::Text(scene, "Text", panel, Left, {110.0f, 0.0f}, {size.x - 120.0f, 100.0f}, "0", fontSize,
                      Engine::Color::White(), Engine::TextAlignment::MiddleLeft);
    return {&panel, &text};
}

// Anchored by its top-right corner and moved 30 right and 30 up, the button overhangs the frame's
// corner.
Engine::Button& WindowParts::CloseButton(Engine::Scene& scene, Engine::GameObject& frame,
                                         const Engine::SpriteAtlas* atlas) {
    Engine::Button& button =
        UiParts::ImageButton(scene, "ButtonClose", frame, TopRight, {30.0f, 30.0f}, {140.0f, 140.0f}, Red);
    Skin(*button.GetGameObject().GetComponent<Engine::Image>(), atlas, Names::ButtonRound, Red);
    Engine::GameObject& object = button.GetGameObject();
    // The sprite is checked here instead of relying on Icon's fallback, which would draw a plain
    // white square that does not read as a cross. A letter X stands in for it. The null test comes
    // first, so a null atlas is never dereferenced.
    if (atlas != nullptr && atlas->GetSprite(Names::Close) != nullptr) {
        Icon(scene, "Cross", object, atlas, Names::Close, Center, {0.0f, 4.0f}, {84.0f, 84.0f},
             Engine::Color::White());
    } else {
        UiParts::Text(scene, "Cross", object, Center, {0.0f, 0.0f}, {140.0f, 140.0f}, "X", 72.0f,
                      Engine::Color::White());
    }
    return button;
}

} // namespace Game::Scenes
