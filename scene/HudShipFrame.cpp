#include "scene/HudShipFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "scene/Anchors.h"
#include "scene/ProgressBar.h"
#include "scene/ShipAnimatorController.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "services/ShipReminder.h"

#include <string>

namespace Game::Scenes {

namespace {

using namespace Anchors;
using Names = Assets::SpriteNames;
constexpr Engine::Color White = Engine::Color::White();
constexpr float CaptionFont = 28.0f;
constexpr float TimerFont = 34.0f;

// An empty holder at `anchor` of `parent` with an image standing on its
// bottom, `box` the most it takes: the controls fit each ship into it. The
// holder is what an animator moves.
Engine::Image& ShipPicture(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                           Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 box) {
    Engine::GameObject& holder = UiParts::Place(scene, name, parent, anchor, position, {0.0f, 0.0f});
    Engine::Image& image = UiParts::Picture(scene, "Image", holder, Bottom, {0.0f, 0.0f}, box, nullptr);
    image.SetRaycastTarget(false);
    image.GetGameObject().SetActive(false);
    return image;
}

// A round button of the bar's size with its icon and a caption under it.
Engine::Button& RoundButton(Engine::Scene& scene, const Engine::SpriteAtlas& atlas, const std::string& name,
                            Engine::GameObject& parent, Engine::Vector2 position, Engine::Vector2 size,
                            std::string_view icon, const std::string& caption) {
    Engine::Button& button = UiParts::ImageButton(scene, name, parent, Center, position, size,
                                                  atlas.GetSprite(Names::ButtonRound));
    UiParts::Picture(scene, "Icon", button.GetGameObject(), Center, {0.0f, 6.0f}, size * 0.6f,
                     atlas.GetSprite(icon))
        .SetRaycastTarget(false);
    if (!caption.empty()) {
        UiParts::Text(scene, "Caption", button.GetGameObject(), Bottom, {0.0f, -40.0f},
                      {size.x + 40.0f, 40.0f}, caption, CaptionFont, White);
    }
    return button;
}

} // namespace

UI::HudShipControls::Widgets HudShipFrame::Build(Engine::Scene& scene, const Engine::SpriteAtlas& atlas,
                                                 Engine::Button& shipButton, Engine::GameObject& panel,
                                                 float bottomBarHeight) {
    UI::HudShipControls::Widgets w;
    Engine::GameObject& ship = shipButton.GetGameObject();
    // The harbour's other buttons share the bar's place, not its row of
    // buttons.
    Engine::GameObject& bar = UiParts::Stretch(scene, "Harbour", *ship.Parent());
    const Engine::RectTransform& place = *ship.GetRectTransform();
    const Engine::Vector2 at = place.AnchoredPosition();
    const Engine::Vector2 size = place.SizeDelta();
    w.ButtonShip = &shipButton;

    // The ship rides over its button; the holder is what its animator sails.
    w.ImageShipCurrent = &ShipPicture(scene, "ShipPicture", ship, Top,
                                      {0.0f, ShipAnimatorController::PictureLift}, PictureBox);
    Engine::GameObject& picture = *w.ImageShipCurrent->GetGameObject().Parent();
    w.ShipAnimator = &picture.AddComponent<Engine::Animator>(ShipAnimatorController::CreateShip());
    w.ReminderAnimator = &ship.AddComponent<Engine::Animator>(ShipAnimatorController::CreateReminder());
    w.Reminder = &ship.AddComponent<Services::ShipReminder>();
    w.Reminder->Animator = Engine::Scene::HandleOf(*w.ReminderAnimator);

    // The countdown takes the ship button's place while the ship is out.
    w.ShipTimer = &RoundButton(scene, atlas, "ShipTimer", bar, at, size, Names::Clock, "");
    w.TextShipTimer = &UiParts::Text(scene, "TextShipTimer", w.ShipTimer->GetGameObject(), Bottom,
                                     {0.0f, -40.0f}, {size.x + 60.0f, 40.0f}, "00:00", TimerFont, White);
    w.ShipTimer->GetGameObject().SetActive(false);

    // Over the docked ship, once it is back with tourists.
    w.ButtonTourists = &RoundButton(scene, atlas, "ButtonTourists", bar, {at.x, at.y + size.y + 150.0f},
                                    size * 0.85f, Names::Tourist, "Unload");
    w.TextTouristsRevenue =
        &UiParts::Text(scene, "TextTouristsRevenue", w.ButtonTourists->GetGameObject(), Top, {0.0f, 46.0f},
                       {size.x + 120.0f, 44.0f}, "", TimerFont, White);
    w.ButtonTourists->GetGameObject().SetActive(false);

    // The way to the next ship, over the bar's left end.
    Engine::Image& progress =
        UiParts::Picture(scene, "ButtonShipProgress", panel, BottomLeft, {24.0f, bottomBarHeight + 16.0f},
                         {470.0f, 130.0f}, atlas.GetSprite(Names::Counter));
    progress.SetRaycastTarget(false);
    Engine::GameObject& frame = progress.GetGameObject();
    w.ButtonShipProgress = &frame;
    w.ImageShipFrom = &ShipPicture(scene, "ShipFrom", frame, Left, {70.0f, -IconBox.y * 0.5f}, IconBox);
    w.ImageShipTo = &ShipPicture(scene, "ShipTo", frame, Right, {-70.0f, -IconBox.y * 0.5f}, IconBox);
    const ProgressBar::Parts upgrade =
        ProgressBar::Build(scene, "SliderUpgradeProgress", frame, &atlas, Center, {0.0f, 0.0f},
                           {230.0f, 48.0f}, ProgressBar::Green());
    w.SliderUpgradeProgress = upgrade.Slider;
    w.TextUpgradeProgress = upgrade.Caption;
    frame.SetActive(false);
    return w;
}

} // namespace Game::Scenes
