#include "scene/SceneContent.h"

#include "core/config/ServiceConf.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextAsset.h"
#include "field/ViewLevel.h"
#include "framework/Log.h"
#include "scene/BuildingTemplate.h"
#include "scene/LoadingScreen.h"
#include "scene/PlaceholderArt.h"
#include "ui/UILoad.h"

namespace Game::Scenes {

namespace {

// The names the stand-in art must cover, from the built-in tables (the
// remote configuration does not rename sprites).
PlaceholderArt::Tables BuiltInTables(const Engine::Resources& resources) {
    PlaceholderArt::Tables tables;
    Services::TextResourceLoader loader = [&resources](std::string_view path) -> std::optional<std::string> {
        std::shared_ptr<const Engine::TextAsset> text = resources.LoadText(path);
        return text ? std::optional<std::string>(text->Text()) : std::nullopt;
    };
    Services::ServiceConf::CreateResult created =
        Services::ServiceConf::Create(Services::Environment::Production, 1, loader);
    if (!created.Ok()) {
        Utils::Log::Warning("[SceneContent] No built-in tables: the board's art has plots only");
        tables.Fields = Services::ServiceConf::GetDefaultModelFields();
        tables.Cities = Services::ServiceConf::GetDefaultModelCities();
        return tables;
    }
    tables.Fields = created.Conf->ModelFields();
    tables.Buildings = created.Conf->ModelBuildings();
    tables.Cities = created.Conf->ModelCities();
    return tables;
}

} // namespace

SceneContent SceneContent::Build(Engine::Runtime& runtime, Engine::Resources& resources) {
    SceneContent content;
    content.AtlasMega = PlaceholderArt::Build(runtime.Textures(), resources, BuiltInTables(resources));
    BuildingTemplate::Register(resources);

    content.Field = Board::Build(runtime);
    content.Hud = HudFrame::Build(runtime);
    content.Shop = ShopFrame::Build(runtime, content.AtlasMega);
    content.ConfirmClose = ConfirmCloseFrame::Build(runtime, content.AtlasMega.get());
    content.Toast = ToastFrame::Build(runtime, content.AtlasMega.get());
    content.UILoad = &LoadingScreen::Build(runtime);
    content.LoadWindow = content.UILoad->GetComponent<UI::UILoad>();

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
