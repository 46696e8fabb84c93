/*
 * Builds a camera and a loading canvas with one line of text in the runtime's scene. The canvas
 * object is returned inactive, and the text hangs under it, so activating that one object shows
 * the whole screen.
 */
#include "app/PlaceholderScene.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

#include <string>

namespace App {

Engine::GameObject& PlaceholderScene::Build(Engine::Runtime& runtime) {
    Engine::Scene& scene = runtime.GetScene();

    Engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Engine::Camera>(runtime.GetScreen()).SetBackgroundColor(Background);

    Engine::GameObject& loading = scene.CreateUIObject("UILoad");
    Engine::Canvas& canvas = loading.AddComponent<Engine::Canvas>(runtime.GetScreen());
    canvas.SetReferenceResolution(ReferenceResolution, 0.5f);

    Engine::GameObject& textObject = scene.CreateUIObject("LoadingText", &loading);
    Engine::RectTransform& rect = *textObject.GetRectTransform();
    // Both anchors meet at the parent's centre, so the box does not stretch with the canvas: it
    // keeps TextBoxSize, and its position is an offset from the middle.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSize(TextBoxSize);
    rect.SetAnchoredPosition({0.0f, TextOffsetY});
    // The tag colours the name alone; the rest of the line takes the label's own colour.
    Engine::Label& label = textObject.AddComponent<Engine::Label>("<color=" + NameColor.ToHex() +
                                                                  ">Quayvale</color> is starting…");
    label.SetColor(TextColor);
    label.SetFontSize(FontSize);
    label.SetAlignment(Engine::TextAlignment::MiddleCenter);

    // The composition root shows it; until then it waits hidden.
    loading.SetActive(false);
    return loading;
}

} // namespace App
