/*
 * Builds a row of toggle headers with one stretched page per caption, and returns pointers to the
 * pieces for the window to fill. Each pass of the loop creates a header, its two looks, its badge
 * and its page, then joins them through a UITab while the header is inactive. The strip's
 * ToggleGroup is added before the loop because each header's toggle joins it, and the layout group
 * places the headers once they all exist.
 */
#include "scene/TabStrip.h"

#include "assets/SpriteNames.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "scene/Anchors.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UITab.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr float Spacing = 16.0f;
constexpr float BadgeSize = 60.0f;

// One of a header's two looks: its frame and caption, stretched over it.
Engine::GameObject& Look(Engine::Scene& scene, const char* name, Engine::GameObject& header,
                         const Engine::SpriteAtlas* atlas, std::string_view sprite, Engine::Color face,
                         Engine::Color ink, Engine::Vector2 size, const std::string& caption) {
    Engine::GameObject& look = UiParts::Stretch(scene, name, header);
    Engine::Image& frame = look.AddComponent<Engine::Image>();
    W::Skin(frame, atlas, sprite, face);
    frame.SetRaycastTarget(false);
    // The caption keeps 20 units free at each side and scales with the header's height: a header
    // 120 high gets a text box 96 high and a font size of 54.
    UiParts::Text(scene, "Caption", look, Center, {0.0f, 0.0f}, {size.x - 40.0f, size.y * 0.8f}, caption,
                  size.y * 0.45f, ink);
    return look;
}

} // namespace

TabStrip::Parts TabStrip::Build(Engine::Scene& scene, Engine::GameObject& parent, Engine::GameObject& pages,
                                const Engine::SpriteAtlas* atlas, Engine::Vector2 position,
                                Engine::Vector2 size, const std::vector<std::string>& captions) {
    Parts parts;
    Engine::GameObject& strip = UiParts::Place(scene, "Tabs", parent, Top, position, size);
    parts.Strip = &strip;
    parts.Group = &strip.AddComponent<Engine::ToggleGroup>();
    Engine::HorizontalLayoutGroup& row = strip.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(Spacing);
    const float count = static_cast<float>(captions.size());
    // The gaps come off the width before it is shared out: 1060 wide with two captions gives (1060
    // - 16) / 2 = 522 each. With no captions the check avoids a division by zero, and the loop
    // below then makes nothing.
    const Engine::Vector2 headerSize{count > 0.0f ? (size.x - Spacing * (count - 1.0f)) / count : 0.0f,
                                     size.y};

    for (std::size_t i = 0; i < captions.size(); ++i) {
        Tab tab;
        // Every header starts at the same spot; the layout pass after the loop spreads them along
        // the strip.
        Engine::GameObject& header =
            UiParts::Place(scene, "Tab" + std::to_string(i), strip, TopLeft, {0.0f, 0.0f}, headerSize);
        // The header takes the taps; its looks only show.
        header.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
        tab.Toggle = &header.AddComponent<Engine::Toggle>();
        Engine::GameObject& on = Look(scene, "StateEnabled", header, atlas, Names::TabOn, W::Cream, W::Ink,
                                      headerSize, captions[i]);
        Engine::GameObject& off = Look(scene, "StateDisabled", header, atlas, Names::TabOff, W::Grey,
                                       Engine::Color::White(), headerSize, captions[i]);
        tab.Badge = &W::Icon(scene, "Badge", header, atlas, Names::Badge, TopRight, {10.0f, 10.0f},
                             {BadgeSize, BadgeSize}, W::Red)
                         .GetGameObject();
        tab.Badge->SetActive(false);
        tab.Page = &UiParts::Stretch(scene, "Page" + std::to_string(i), pages);

        // The header listens to its toggle from when it is enabled, so its
        // parts are set while it is off.
        header.SetActive(false);
        tab.Header = &header.AddComponent<UI::UITab>();
        tab.Header->Toggle = Engine::Scene::HandleOf(*tab.Toggle);
        tab.Header->StateEnabled = on.Handle();
        tab.Header->StateDisabled = off.Handle();
        tab.Header->Tabs = {tab.Page->Handle()};
        // Set silently, and before the toggle joins the group, so choosing the first tab raises no
        // change event while the strip is half built.
        tab.Toggle->SetIsOnWithoutNotify(i == 0);
        tab.Toggle->SetGroup(parts.Group);
        header.SetActive(true);
        // As the toggle was set without a notification, the look and page are brought in line with
        // it by hand, using the same value.
        tab.Header->UpdateState(i == 0);
        parts.Tabs.push_back(tab);
    }
    row.LayoutNow();
    return parts;
}

} // namespace Game::Scenes
