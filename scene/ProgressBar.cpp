/*
 * Assembles a bar as one object with two children: the trough's panel also carries the slider, and
 * the fill and the caption hang under it. Moving or hiding the trough therefore takes the whole
 * bar along. The slider sizes the fill, so callers change the value through the slider and the
 * text through the caption.
 */
#include "scene/ProgressBar.h"

#include "assets/SpriteNames.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
constexpr Engine::Color Trough{0.23f, 0.20f, 0.31f, 0.85f};

} // namespace

// Leaves FontSize out, so the caption takes the struct's default of 40.
ProgressBar::Look ProgressBar::Green() {
    return {Names::BarFill, WindowParts::Green};
}

ProgressBar::Parts ProgressBar::Build(Engine::Scene& scene, const std::string& name,
                                      Engine::GameObject& parent, const Engine::SpriteAtlas* atlas,
                                      Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                                      const Look& look) {
    Parts parts;
    parts.Back = &UiParts::Panel(scene, name, parent, anchor, position, size, Trough);
    WindowParts::Skin(*parts.Back, atlas, Names::BarBack, Trough);
    // Neither the trough nor the fill catches the pointer, so a bar laid over a button does not
    // block it.
    parts.Back->SetRaycastTarget(false);
    Engine::GameObject& bar = parts.Back->GetGameObject();
    parts.Fill = &UiParts::Stretch(scene, "Fill", bar).AddComponent<Engine::Image>();
    WindowParts::Skin(*parts.Fill, atlas, look.FillSprite, look.FillColor);
    parts.Fill->SetRaycastTarget(false);
    parts.Slider = &bar.AddComponent<Engine::Slider>();
    parts.Slider->SetFillRect(parts.Fill->GetRectTransform());
    // Set after the fill rectangle is attached, so the slider has a fill to bring to empty.
    parts.Slider->SetNormalizedValue(0.0f);
    parts.Caption = &UiParts::Text(scene, "Caption", bar, {0.5f, 0.5f}, {0.0f, 0.0f}, size, "", look.FontSize,
                                   Engine::Color::White());
    parts.Caption->SetOutline({WindowParts::Ink, 3.0f});
    return parts;
}

} // namespace Game::Scenes
