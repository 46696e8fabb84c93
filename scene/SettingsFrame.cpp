/*
 * Builds the settings window and hands back pointers to its parts, leaving it inactive. Each
 * switch is two faces in one place under a clear button. The faces' handles go to the UISettings
 * component, and the clear buttons are registered with it for the taps, so the component is bound
 * only after both switches and the close button exist.
 */
#include "scene/SettingsFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "scene/Anchors.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UISettings.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>
#include <string_view>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{960.0f, 760.0f};
constexpr Engine::Vector2 SwitchSize{380.0f, 140.0f};

struct Switch {
    Engine::Button* Button = nullptr;
    Engine::GameObject* On = nullptr;
    Engine::GameObject* Off = nullptr;
};

// A row: its title on the left, the switch on the right showing "On" on
// green or "Off" on grey.
Switch MakeSwitch(Engine::Scene& scene, Engine::GameObject& frame, const Engine::SpriteAtlas* atlas,
                  const std::string& name, std::string_view icon, float y) {
    // The name is both the visible title and a part of the object names, so changing the title
    // renames the objects too.
    W::Icon(scene, name + "Icon", frame, atlas, icon, Top, {-330.0f, y}, {120.0f, 120.0f}, W::Blue);
    UiParts::Text(scene, name + "Title", frame, Top, {-110.0f, y}, {300.0f, 100.0f}, name, 60.0f, W::Ink);
    Switch s;
    // Both faces take the same place and both are left active here, so the window has to settle
    // which one shows through the handles it is given. They are made as text buttons, but only
    // their objects are kept and no tap on them is bound here.
    s.On = &W::TextButton(scene, "Switch" + name + "Enabled", frame, atlas, Names::ButtonGreen, W::Green, Top,
                          {220.0f, y}, SwitchSize, "On", 60.0f)
                .GetGameObject();
    s.Off = &W::TextButton(scene, "Switch" + name + "Disabled", frame, atlas, Names::ButtonGrey, W::Grey, Top,
                           {220.0f, y}, SwitchSize, "Off", 60.0f)
                 .GetGameObject();
    // One button over both faces takes the taps, so the switch works
    // whichever face shows.
    s.Button = &UiParts::ImageButton(scene, "Button" + name, frame, Top, {220.0f, y}, SwitchSize,
                                     Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    return s;
}

} // namespace

SettingsFrame::Widgets SettingsFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UISettings", CanvasSortOrder, atlas,
                                           {{0.0f, 60.0f}, PanelSize, 760.0f, "Settings"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);

    // The rows are 200 apart and a switch is 140 high, which leaves 60 between the two switches.
    const Switch sound = MakeSwitch(scene, frame, atlas, "Sound", Names::SoundOn, -230.0f);
    const Switch music = MakeSwitch(scene, frame, atlas, "Music", Names::SoundOn, -430.0f);
    w.Sound = sound.Button;
    w.Music = music.Button;

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UISettings>(runtime.Back());
    w.Window->SoundOn = sound.On->Handle();
    w.Window->SoundOff = sound.Off->Handle();
    w.Window->MusicOn = music.On->Handle();
    w.Window->MusicOff = music.Off->Handle();
    w.Window->AddSwitches(*w.Sound, *w.Music);
    w.Window->AddCloseButton(*w.Close);
    // The window starts hidden, after everything is bound; whoever brings it up has to activate
    // it.
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
