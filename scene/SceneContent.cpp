/*
 * Builds the scene in dependency order and hands back pointers to what was made. The built-in
 * tables give the list of art, the art gives the atlas, and the board, HUD and windows are then
 * built on that atlas. The tutorial and the board's scene references come after the objects they
 * point at. If the tables cannot be read, the build still goes on with a reduced art list and an
 * empty BuiltInConf.
 */
#include "scene/SceneContent.h"

#include "assets/GeneratedAssets.h"
#include "core/config/ServiceConf.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextAsset.h"
#include "field/ViewLevel.h"
#include "framework/Log.h"
#include "scene/AssetManifestBuilder.h"
#include "scene/BuildingTemplate.h"
#include "scene/LoadingScreen.h"
#include "scene/SceneArt.h"
#include "scene/SceneLayout.h"
#include "ui/UILoad.h"

namespace Game::Scenes {

namespace {

// The HUD buttons the tutorial's hands point at; the unload button is the
// ship controls' own, found by its name.
TutorialFrame::Targets TutorialTargets(const Engine::Scene& scene, const HudFrame::Widgets& hud) {
    // Three targets are copied from the HUD's widgets, so the HUD must be built before this runs.
    // If no button has the searched name, Tourists keeps its default.
    TutorialFrame::Targets targets;
    targets.QuickBuild = hud.QuickBuild;
    targets.SpeedUp = hud.SpeedUp;
    targets.Ship = hud.Ship;
    // Inactive buttons are searched too, since the controls may be hidden while the scene is
    // built. The loop does not stop at a match, so with two buttons of that name the later one
    // wins.
    for (Engine::Button* button : scene.FindComponents<Engine::Button>(Engine::FindInactive::Include)) {
        if (button->GetGameObject().Name() == "ButtonTourists") {
            targets.Tourists = button;
        }
    }
    return targets;
}

} // namespace

std::unique_ptr<Services::ServiceConf> SceneContent::ReadBuiltInConf(const Engine::Resources& resources) {
    // A missing text becomes nullopt, which keeps it apart from a text that exists but is empty.
    // The lambda holds `resources` by reference and must not outlive it.
    Services::TextResourceLoader loader = [&resources](std::string_view path) -> std::optional<std::string> {
        std::shared_ptr<const Engine::TextAsset> text = resources.LoadText(path);
        return text ? std::optional<std::string>(text->Text()) : std::nullopt;
    };
    Services::ServiceConf::CreateResult created =
        Services::ServiceConf::Create(Services::Environment::Production, 1, loader);
    // Ownership passes to the caller; the pointer is null when no configuration was created, which
    // ManifestOf accepts.
    return std::move(created.Conf);
}

Assets::AssetManifest SceneContent::ManifestOf(const Services::ServiceConf* conf) {
    Assets::AssetManifest manifest;
    if (conf != nullptr) {
        manifest = AssetManifestBuilder::FromConfiguration(*conf);
    } else {
        // Start-up stops on the same tables with its own message; the fixed
        // icons and frames are still drawn for the loading window.
        Utils::Log::Warning("[SceneContent] No built-in tables: only the fixed icons and frames are drawn");
    }
    // Set after the branch because the assignment above replaces the whole manifest; this way both
    // cases get the board's scale.
    manifest.PixelsPerUnit = SceneLayout::PixelsPerUnit;
    return manifest;
}

Assets::AssetManifest SceneContent::BuiltInManifest(const Engine::Resources& resources) {
    // The temporary configuration lives until ManifestOf has returned, and the manifest is
    // returned by value.
    return ManifestOf(ReadBuiltInConf(resources).get());
}

SceneContent SceneContent::Build(Engine::Runtime& runtime, Engine::Resources& resources,
                                 const Assets::ArtCache& cache,
                                 const std::shared_ptr<const Engine::IPlayedForm>& sounds) {
    SceneContent content;
    content.BuiltInConf = ReadBuiltInConf(resources);
    Assets::AssetManifest manifest = ManifestOf(content.BuiltInConf.get());
    // Must be set before the manifest is passed on: the painting starts from it, and SceneArt
    // keeps a copy whose Resolution decides whether a later redraw is finer. A screen 1024 pixels
    // tall gives 1024 / 2272 = 0.45, rounded up to 0.5.
    manifest.Resolution = SceneLayout::ArtResolution(runtime.GetScreen().Height());
    // The painters begin once the first frame is shown (SceneArt).
    Assets::GeneratedAssets::Started art = Assets::GeneratedAssets::Start(
        manifest, runtime.Textures(), resources, cache, sounds, Assets::Easel::Threads::Later);
    std::shared_ptr<Engine::SpriteAtlas> atlas = art.Atlas;
    // Shares ownership of the atlas with the returned content, so the atlas outlives this function
    // for the frames that were given a bare pointer to it.
    content.AtlasMega = atlas;
    content.Art = &runtime.GetScene()
                       .CreateGameObject("SceneArt")
                       .AddComponent<SceneArt>(runtime, manifest, cache, std::move(art.Painting));
    BuildingTemplate::Register(resources);

    content.Field = Board::Build(runtime, *atlas, &resources);
    content.Hud = HudFrame::Build(runtime, *atlas);
    content.Earnings = EarningsFrame::Build(runtime, atlas.get());
    content.LevelUp = LevelUpFrame::Build(runtime, atlas.get());
    content.Building = BuildingFrame::Build(runtime, atlas.get());
    content.Shop = ShopFrame::Build(runtime, content.AtlasMega);
    content.Speed = SpeedFrame::Build(runtime, atlas.get());
    content.Settings = SettingsFrame::Build(runtime, atlas.get());
    content.Tasks = TaskFrame::Build(runtime, content.AtlasMega);
    content.Claim = ClaimFrame::Build(runtime, atlas.get());
    content.Upgrade = UpgradeFrame::Build(runtime, atlas.get());
    content.NotEnoughCoins = NotEnoughCoinsFrame::Build(runtime, atlas.get());
    content.Map = MapFrame::Build(runtime, content.AtlasMega);
    content.BuildingLevelReward = BuildingLevelRewardFrame::Build(runtime, atlas.get());
    content.NewCityReward = NewCityRewardFrame::Build(runtime, atlas.get());
    content.PremiumTourists = PremiumTouristsFrame::Build(runtime, atlas.get());
    content.CityCompleted = CityCompletedFrame::Build(runtime, atlas.get());
    content.ConfirmClose = ConfirmCloseFrame::Build(runtime, atlas.get());
    // The target search walks the scene as it stands at this moment, so the object holding the
    // tourists' button has to exist by now.
    content.Tutorial = TutorialFrame::Build(runtime, atlas.get(), TutorialTargets(runtime.GetScene(), content.Hud));
    content.Toast = ToastFrame::Build(runtime, atlas.get());
    content.AdOverlay = AdOverlayFrame::Build(runtime, atlas.get());
    content.UILoad = &LoadingScreen::Build(runtime);
    content.LoadWindow = content.UILoad->GetComponent<UI::UILoad>();

    // Gathers objects from both the board and the HUD, so it can be filled in once both are built;
    // the level then receives them in a single call.
    Views::ViewLevel::SceneParts parts;
    parts.IconFinger = content.Field.IconFinger;
    parts.Trash = content.Hud.TrashTarget;
    parts.TrashButton = content.Hud.TrashAnimator;
    parts.Background = content.Field.Background;
    parts.IconFingerUI = content.Hud.IconFingerUI;
    parts.FxCoinsRain = content.Field.FxCoinsRain;
    parts.TouristsBus = content.Field.TouristsBus;
    content.Field.Level->SetSceneParts(parts);
    return content;
}

} // namespace Game::Scenes
