/*
 * Lays out the whole test screen in code, from the top down, and binds it to the panel component
 * on the canvas root. The component is added before the buttons, since each one is registered with
 * it as soon as it is made. The two text rows follow, then the log, which takes the height that is
 * left. Pointers to what was built are gathered in Widgets and returned.
 */
#include "scene/SdkPanelFrame.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "scene/Anchors.h"
#include "scene/UiParts.h"

#include <string>
#include <utility>

namespace Game::Scenes {

namespace {

using Dev = UI::Dev::Configuration;
using namespace Anchors;

constexpr Engine::Color Backdrop{0.11f, 0.12f, 0.16f, 1.0f};
constexpr Engine::Color ButtonFace{0.26f, 0.42f, 0.70f, 1.0f};
constexpr Engine::Color SendFace{0.30f, 0.58f, 0.33f, 1.0f};
constexpr Engine::Color FieldFace{0.93f, 0.93f, 0.90f, 1.0f};
constexpr Engine::Color LogFace{0.05f, 0.05f, 0.07f, 1.0f};
constexpr Engine::Color Ink{0.12f, 0.12f, 0.14f, 1.0f};
constexpr Engine::Color White = Engine::Color::White();

constexpr float ButtonWidth = 580.0f;
constexpr float RowHeight = 120.0f;
constexpr float RowStep = 150.0f;
constexpr float FirstRowY = -190.0f;
constexpr float CaptionSize = 46.0f;

Engine::Button& CaptionedButton(Engine::Scene& scene, Engine::GameObject& parent, std::string_view caption,
                                Engine::Vector2 position, Engine::Vector2 size, Engine::Color face) {
    Engine::Button& button =
        UiParts::ImageButton(scene, "Button" + std::string(caption), parent, Top, position, size, face);
    UiParts::Text(scene, "Caption", button.GetGameObject(), Center, {0.0f, 0.0f}, size, std::string(caption),
                  CaptionSize, White);
    return button;
}

// A field the width of the panel less its send button, with the send button
// beside it, on the row at `y`.
Engine::InputField& FieldRow(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name,
                             float y, const std::string& text, std::string_view send,
                             Engine::Button*& sendButton) {
    constexpr Engine::Vector2 FieldSize{880.0f, RowHeight};
    constexpr Engine::Vector2 SendSize{280.0f, RowHeight};
    // Measured from the centre, the field spans -600 to 280 and the send button at 450 spans 310
    // to 590, which leaves 30 between them. A change to either width needs new x positions.
    Engine::Image& face = UiParts::Panel(scene, name, parent, Top, {-160.0f, y}, FieldSize, FieldFace);
    Engine::InputField& field = face.GetGameObject().AddComponent<Engine::InputField>();
    Engine::Label& label = UiParts::Text(scene, "Text", face.GetGameObject(), Center, {0.0f, 0.0f},
                                         {FieldSize.x - 40.0f, FieldSize.y}, "", CaptionSize, Ink,
                                         Engine::TextAlignment::MiddleLeft);
    label.SetWordWrap(false);
    field.SetTextComponent(&label);
    field.SetText(text);
    // Written through the reference, so the caller's pointer is set on return and can be
    // registered with the panel.
    sendButton = &CaptionedButton(scene, parent, send, {450.0f, y}, SendSize, SendFace);
    return field;
}

} // namespace

// Seven entries fill four rows of two, the last with one button. An eighth would take the free
// place, but a ninth would start a row at -190 - 150 * 4 = -790, on top of the text row at -820.
// The length must stay that of Widgets::Buttons, as one index runs over both.
const std::array<SdkPanelFrame::Action, 7> SdkPanelFrame::Actions = {{
    {"Ads Init", &Dev::AdvertisementInit},
    {"Interstitial Load", &Dev::AdvertisementInterstitialLoad},
    {"Interstitial Show", &Dev::AdvertisementInterstitialShow},
    {"Rewarded Show", &Dev::AdvertisementRewardedShow},
    {"Banner Load", &Dev::AdvertisementBannerLoad},
    {"Banner Show", &Dev::AdvertisementBannerShow},
    {"Analytics Init", &Dev::AnalyticsInit},
}};

SdkPanelFrame::Widgets SdkPanelFrame::Build(Engine::Runtime& runtime, UI::Dev::Configuration::AdKeys keys) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    Engine::GameObject& root = UiParts::ScreenCanvas(runtime, "SdkPanel", CanvasSortOrder);
    w.Root = &root;
    UiParts::Stretch(scene, "Backdrop", root).AddComponent<Engine::Image>().SetColor(Backdrop);
    UiParts::Text(scene, "Title", root, Top, {0.0f, -40.0f}, {1200.0f, 100.0f}, "SDK test panel", 64.0f,
                  White);

    w.Panel = &root.AddComponent<UI::Dev::Configuration>(std::move(keys));
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        // Even entries go left and odd ones right, and the whole-number i / 2 gives the row: entry
        // 5 lands at x 310, y -190 - 150 * 2 = -490.
        const float x = i % 2 == 0 ? -310.0f : 310.0f;
        const float y = FirstRowY - RowStep * static_cast<float>(i / 2);
        w.Buttons[i] =
            &CaptionedButton(scene, root, Actions[i].Caption, {x, y}, {ButtonWidth, RowHeight}, ButtonFace);
        w.Panel->AddButton(*w.Buttons[i], Actions[i].Operation);
    }

    // Clear of four button rows, plus 30 to set the text rows apart: -190 - 600 - 30 = -820. The 4
    // is written out, so it does not follow the length of Actions.
    const float logRowY = FirstRowY - RowStep * 4.0f - 30.0f;
    w.LogAnalytics = &FieldRow(scene, root, "LogAnalytics", logRowY, "level_up(level: 2)", "Log", w.Log);
    w.TrackAnalytics =
        &FieldRow(scene, root, "TrackAnalytics", logRowY - RowStep, "purchase(item: box)", "Track", w.Track);
    w.Panel->AddButton(*w.Log, &Dev::AnalyticsLog);
    w.Panel->AddButton(*w.Track, &Dev::AnalyticsTrack);

    // The newest line at the bottom; older ones scroll up and out of the view.
    const float logTop = logRowY - RowStep - RowHeight - 40.0f;
    // logTop is negative, so adding it takes off the height used above: it is -820 - 150 - 120 -
    // 40 = -1130, and the view is 2272 - 1130 - 30 = 1112 high.
    Engine::GameObject& view =
        UiParts::Place(scene, "LogView", root, Top, {0.0f, logTop}, {1220.0f, 2272.0f + logTop - 30.0f});
    view.AddComponent<Engine::Image>().SetColor(LogFace);
    view.AddComponent<Engine::ScrollRect>();
    // Centred in the view and smaller by 40 across and 30 down, so the text keeps 20 clear at the
    // sides and 15 above and below.
    w.LogOutput =
        &UiParts::Text(scene, "LogOutput", view, Center, {0.0f, 0.0f}, {1180.0f, 2272.0f + logTop - 60.0f},
                       "", 34.0f, White, Engine::TextAlignment::LowerLeft);
    w.Panel->SetLogOutput(w.LogOutput);
    w.Panel->SetLogAnalytics(w.LogAnalytics);
    w.Panel->SetTrackAnalytics(w.TrackAnalytics);
    return w;
}

} // namespace Game::Scenes
