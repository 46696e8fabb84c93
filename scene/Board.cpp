#include "scene/Board.h"

#include "assets/SpriteNames.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/ParticleEmitter.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "field/DragDrop.h"
#include "field/FieldBalancer.h"
#include "field/ViewBadge.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/animation/ViewTouristBus.h"
#include "framework/scene/CameraOrthoFitWidth.h"
#include "framework/scene/CameraOrthoVerticalLimit.h"
#include "scene/BuildingTemplate.h"
#include "scene/SceneLayout.h"
#include "scene/UiParts.h"

namespace Game::Scenes {

namespace {

using L = SceneLayout;

constexpr Engine::Color BadgeDisc{0.14f, 0.16f, 0.30f, 0.9f};

Engine::Camera& BuildCamera(Engine::Runtime& runtime) {
    Engine::GameObject& object = runtime.GetScene().CreateGameObject(std::string(Board::CameraName));
    object.GetTransform().SetPosition({0.0f, 0.0f, Board::CameraDepth});
    Engine::Camera& camera = object.AddComponent<Engine::Camera>(runtime.GetScreen());
    camera.SetBackgroundColor(L::Backdrop);
    camera.SetOrthographicSize(L::OrthographicSize);
    Platform::Utils::CameraOrthoFitWidth& fit =
        object.AddComponent<Platform::Utils::CameraOrthoFitWidth>(runtime.GetScreen());
    fit.ResolutionWidth = L::ReferenceResolution.x;
    fit.ResolutionHeight = L::ReferenceResolution.y;
    fit.OrthographicSize = L::OrthographicSize;
    // The whole board at every window shape: a window wider than the portrait
    // layout shows its height, with the backdrop at the sides.
    fit.KeepReferenceHeight = true;
    fit.Initialize();
    // And the view never leaves the art's height: centred when it is taller
    // than the reference (a narrow window), pulled back should the camera
    // ever be moved off centre.
    Platform::Utils::CameraOrthoVerticalLimit& limit =
        object.AddComponent<Platform::Utils::CameraOrthoVerticalLimit>();
    limit.PixelsPerUnit = L::PixelsPerUnit;
    limit.ResolutionHeight = L::ReferenceResolution.y;
    limit.Initialize();
    return camera;
}

Views::DragDrop& BuildDragDrop(Engine::Runtime& runtime, Engine::Camera& camera) {
    Engine::Scene& scene = runtime.GetScene();
    Engine::GameObject& layer = UiParts::ScreenCanvas(runtime, "DragLayer", Board::DragLayerSortOrder);
    Engine::GameObject& icon = scene.CreateUIObject("IconDrag", &layer);
    Engine::Image& image = icon.AddComponent<Engine::Image>();
    // Drawn only, never clicked: a tap must reach the board under it.
    image.SetRaycastTarget(false);

    Engine::GameObject& object = scene.CreateGameObject("DragDrop");
    Views::DragDrop& dragDrop = object.AddComponent<Views::DragDrop>(runtime);
    dragDrop.SetTargetCamera(&camera);
    dragDrop.SetIconDrag(&image);
    dragDrop.SetDragRadius(Views::DragDrop::DragRadiusFor(runtime.GetScreen()));
    return dragDrop;
}

// The badge: the plot's own first child. Its number is what shows and
// hides; the disc behind it goes with it.
void BuildBadge(Engine::Runtime& runtime, Engine::GameObject& plot,
                const std::shared_ptr<const Engine::Sprite>& disc) {
    Engine::Scene& scene = runtime.GetScene();
    Engine::GameObject& badge = scene.CreateGameObject("Badge", &plot);
    badge.GetTransform().SetLocalPosition(
        {L::ToWorld(-L::PlotSize.x * 0.38f), L::ToWorld(-L::PlotSize.y * 0.28f), -0.4f});
    Engine::GameObject& number = scene.CreateGameObject("TextLevel", &badge);
    Engine::TextMesh& text = number.AddComponent<Engine::TextMesh>();
    text.SetCharacterSize(Board::BadgeCharacterSize);
    text.SetColor(Engine::Color::White());
    text.SetSortOrder(11);
    Engine::GameObject& back = scene.CreateGameObject("Disc", &number);
    back.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.01f});
    Engine::SpriteRenderer& renderer = back.AddComponent<Engine::SpriteRenderer>(disc);
    renderer.SetColor(BadgeDisc);
    renderer.SetSortOrder(10);
    badge.AddComponent<Views::ViewBadge>().SetTextLevel(&text);
}

// The backdrop over the world beyond the portrait layout's sides, seen on a
// window wider than the layout: the board's unusable edge plots, half cut
// off on a phone, end at the layout's edge there too. Plain rectangles on a
// canvas under the HUD, as wide as the window leaves room (none on a window
// narrower than the layout); taps go through to whatever lies below.
void BuildCurtains(Engine::Runtime& runtime) {
    Engine::Scene& scene = runtime.GetScene();
    Engine::GameObject& layer = UiParts::ScreenCanvas(runtime, "Curtains", Board::CurtainSortOrder);
    const float half = L::ReferenceResolution.x * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        Engine::GameObject& curtain =
            scene.CreateUIObject(side < 0.0f ? "CurtainLeft" : "CurtainRight", &layer);
        Engine::RectTransform& rect = *curtain.GetRectTransform();
        rect.SetAnchors({side < 0.0f ? 0.0f : 0.5f, 0.0f}, {side < 0.0f ? 0.5f : 1.0f, 1.0f});
        rect.SetPivot({side < 0.0f ? 1.0f : 0.0f, 0.5f});
        rect.SetSizeDelta({-half, 0.0f});
        rect.SetAnchoredPosition({side * half, 0.0f});
        Engine::Image& image = curtain.AddComponent<Engine::Image>();
        image.SetColor(L::Backdrop);
        image.SetRaycastTarget(false);
    }
}

Engine::GameObject& PathPoint(Engine::Scene& scene, Engine::GameObject& path, const char* name, float x) {
    Engine::GameObject& point = scene.CreateGameObject(name, &path);
    point.GetTransform().SetLocalPosition({L::ToWorld(x), 0.0f, 0.0f});
    return point;
}

// The tourist bus on the road at the foot of the skyline: it comes in off
// the left edge, speeds up to the middle of its path and slows down in the
// middle of town, where its payout floats up against the skyline. The two
// middle points are one: the two legs make one drive. Hidden until a ship
// unloads.
Engine::GameObject& BuildBus(Engine::Runtime& runtime, const Engine::SpriteAtlas& atlas,
                             const Engine::Resources* resources) {
    Engine::Scene& scene = runtime.GetScene();
    Engine::GameObject& path = scene.CreateGameObject("BusPath");
    path.GetTransform().SetPosition({0.0f, L::ToWorld(Board::BusLaneY), Board::BusDepth});
    Game::Animation::ViewTouristBus::Parts parts;
    parts.StartPoint = &PathPoint(scene, path, "StartPoint", -900.0f);
    parts.MidPoint1 = &PathPoint(scene, path, "MidPoint1", -300.0f);
    parts.MidPoint2 = &PathPoint(scene, path, "MidPoint2", -300.0f);
    parts.FinalPoint = &PathPoint(scene, path, "FinalPoint", 0.0f);

    Engine::GameObject& bus = scene.CreateGameObject("TouristsBus");
    bus.GetTransform().SetPosition(parts.StartPoint->GetTransform().Position());
    parts.Icon = &bus.AddComponent<Engine::SpriteRenderer>(atlas.GetSprite(Assets::SpriteNames::Bus));
    parts.Icon->SetSortOrder(Board::BusSortOrder);

    Engine::GameObject& revenue = scene.CreateGameObject("Revenue", &bus);
    parts.Revenue = &revenue.AddComponent<Engine::TextMesh>();
    parts.Revenue->SetCharacterSize(BuildingTemplate::RevenueCharacterSize);
    parts.Revenue->SetColor(Engine::Color::White());
    parts.Revenue->SetSortOrder(Board::BusSortOrder + 2);
    revenue.SetActive(false);

    // A shower of coins out of the bus while its payout floats up.
    Engine::GameObject& fx = scene.CreateGameObject("RevenueFx", &bus);
    fx.GetTransform().SetLocalPosition({0.0f, L::ToWorld(40.0f), -0.05f});
    Engine::ParticleSettings coins;
    coins.Burst = 14;
    coins.EmissionRate = 10.0f;
    coins.Duration = 0.8f;
    coins.Lifetime = 1.1f;
    coins.StartSpeed = 2.2f;
    coins.SpreadDegrees = 50.0f;
    coins.Gravity = {0.0f, -4.5f, 0.0f};
    coins.MaxParticles = 40;
    coins.StartSize = 0.2f;
    coins.EndSize = 0.14f;
    coins.FadeOut = true;
    coins.PlayOnEnable = true;
    Engine::ParticleEmitter& emitter = fx.AddComponent<Engine::ParticleEmitter>(coins);
    if (resources != nullptr) {
        emitter.SetMaterial(resources->Load<Engine::Material>(Assets::SpriteNames::CoinMaterial));
    }
    emitter.SetSortOrder(Board::BusSortOrder + 1);
    fx.SetActive(false);
    parts.RevenueFx = &fx;

    bus.AddComponent<Game::Animation::ViewTouristBus>().SetParts(parts);
    bus.SetActive(false);
    return bus;
}

} // namespace

std::string Board::PlotName(int index) {
    return "Field" + std::to_string(index);
}

Board::Objects Board::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas& atlas,
                            const Engine::Resources* resources) {
    Engine::Scene& scene = runtime.GetScene();
    Objects objects;
    Engine::Camera& camera = BuildCamera(runtime);

    Engine::GameObject& background = scene.CreateGameObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, BackgroundDepth});
    objects.Background = &background.AddComponent<Engine::SpriteRenderer>();
    objects.Background->SetSortOrder(-100);

    const std::shared_ptr<const Engine::Sprite> disc = atlas.GetSprite(Assets::SpriteNames::WhiteCircle);
    Engine::GameObject& field = scene.CreateGameObject(std::string(FieldName));
    objects.Level = &field.AddComponent<Views::ViewLevel>();
    for (int i = 0; i < L::PlotCount; ++i) {
        Engine::GameObject& plot = scene.CreateGameObject(PlotName(i), &field);
        const Engine::Vector2 at = L::PlotWorldCenter(i);
        plot.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        plot.AddComponent<Engine::SpriteRenderer>();
        plot.AddComponent<Engine::BoxCollider2D>(
            Engine::Vector2{L::ToWorld(L::PlotSize.x), L::ToWorld(L::PlotSize.y)});
        BuildBadge(runtime, plot, disc);
        plot.AddComponent<Views::ViewField>();
    }
    // Lower plots nearer the camera, from the first frame on.
    field.AddComponent<Views::FieldBalancer>().Balance();

    BuildCurtains(runtime);

    Engine::GameObject& finger = scene.CreateGameObject("IconFinger");
    finger.GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
    objects.IconFinger =
        &finger.AddComponent<Engine::SpriteRenderer>(atlas.GetSprite(Assets::SpriteNames::Finger));
    objects.IconFinger->SetSortOrder(HandSortOrder);
    finger.SetActive(false);

    objects.DragDrop = &BuildDragDrop(runtime, camera);

    Engine::GameObject& rain = scene.CreateGameObject("FxCoinsRain");
    rain.GetTransform().SetPosition({0.0f, L::OrthographicSize, -4.0f});
    // Gold coins falling over the whole board while the speed-up counts.
    Engine::ParticleSettings coins;
    coins.EmissionRate = 30.0f;
    coins.Lifetime = 2.4f;
    coins.StartSpeed = 0.3f;
    coins.SpreadDegrees = 180.0f;
    coins.Gravity = {0.0f, -4.0f, 0.0f};
    coins.ShapeSize = {2.0f * L::OrthographicSize * 0.6f, 0.2f};
    coins.MaxParticles = 120;
    coins.StartSize = 0.22f;
    coins.EndSize = 0.16f;
    rain.AddComponent<Engine::ParticleEmitter>(coins).SetColor({0.99f, 0.78f, 0.20f, 1.0f});
    rain.SetActive(false);
    objects.FxCoinsRain = &rain;
    objects.TouristsBus = &BuildBus(runtime, atlas, resources);
    return objects;
}

} // namespace Game::Scenes
