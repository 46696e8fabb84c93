#pragma once

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HookConnection.h"
#include "engine/Image.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/UIInput.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <string>
#include <vector>

namespace Testing {

// A headless game with click routing on a 1000×2000 screen, and makers for
// canvases and widgets placed by their pixel rectangle.
class UIWorld {
public:
    Engine::HeadlessBackend Backend{1000, 2000};
    Engine::Scene& Scene = Backend.GetScene();
    Engine::UIInput Input{Backend.GetRuntime()};
    // The names of the buttons clicked, in order.
    std::vector<std::string> Clicks;
    std::vector<Engine::HookConnection> Connections;

    Engine::Canvas& MakeCanvas(const std::string& name, int sortOrder = 0) {
        Engine::GameObject& object = Scene.CreateUIObject(name);
        Engine::Canvas& canvas = object.AddComponent<Engine::Canvas>(Backend.GetRuntime().GetScreen());
        canvas.SetSortOrder(sortOrder);
        return canvas;
    }

    // A UI object under `parent` covering `rect`, given in the parent's units
    // from its lower-left corner.
    Engine::GameObject& MakeBox(Engine::GameObject& parent, const std::string& name, Engine::Rect rect) {
        Engine::GameObject& object = Scene.CreateUIObject(name, &parent);
        Engine::RectTransform& t = *object.GetRectTransform();
        t.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        t.SetPivot({0.0f, 0.0f});
        t.SetAnchoredPosition(rect.Min());
        t.SetSizeDelta(rect.Size());
        return object;
    }

    // An image with a button that writes its name into Clicks.
    Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name, Engine::Rect rect) {
        Engine::GameObject& object = MakeBox(parent, name, rect);
        object.AddComponent<Engine::Image>();
        Engine::Button& button = object.AddComponent<Engine::Button>();
        Connections.push_back(button.AddClickListener([this, name] { Clicks.push_back(name); }));
        return button;
    }

    // A press and a release at one point, over the two frames they take.
    void Tap(Engine::Vector2 at) { PressAndRelease(at, at); }
    void PressAndRelease(Engine::Vector2 down, Engine::Vector2 up) {
        Backend.PressAt(down.x, down.y);
        Backend.Step();
        Backend.MoveTo(up.x, up.y);
        Backend.Release();
        Backend.Step();
    }
};

} // namespace Testing
