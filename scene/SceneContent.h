#pragma once

#include "assets/ArtCache.h"
#include "assets/AssetManifest.h"
#include "scene/Board.h"
#include "scene/BuildingFrame.h"
#include "scene/BuildingLevelRewardFrame.h"
#include "scene/ClaimFrame.h"
#include "scene/CityCompletedFrame.h"
#include "scene/AdOverlayFrame.h"
#include "scene/ConfirmCloseFrame.h"
#include "scene/EarningsFrame.h"
#include "scene/SettingsFrame.h"
#include "scene/HudFrame.h"
#include "scene/LevelUpFrame.h"
#include "scene/MapFrame.h"
#include "scene/NewCityRewardFrame.h"
#include "scene/NotEnoughCoinsFrame.h"
#include "scene/PremiumTouristsFrame.h"
#include "scene/ShopFrame.h"
#include "scene/SpeedFrame.h"
#include "scene/TaskFrame.h"
#include "scene/UpgradeFrame.h"
#include "scene/ToastFrame.h"
#include "scene/TutorialFrame.h"

#include <memory>

namespace Engine {
class GameObject;
class IPlayedForm;
class Resources;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::Services {
class ServiceConf;
}

namespace Game::UI {
class UILoad;
}

namespace Game::Scenes {

class SceneArt;

// The game's scene, built in code the way a scene file would hold it: the
// board, the HUD's frame, the windows over it (the shop, the quit
// confirmation), the toast, the loading window, the building template on the
// resources, and the art. The board's own scene references (background,
// trash target and can, hint hand) are set on it here, as a scene file would
// store them; what the services give it is left to the composition root.
class SceneContent {
public:
    Board::Objects Field;
    HudFrame::Widgets Hud;
    EarningsFrame::Widgets Earnings;
    LevelUpFrame::Widgets LevelUp;
    BuildingFrame::Widgets Building;
    ShopFrame::Widgets Shop;
    SpeedFrame::Widgets Speed;
    SettingsFrame::Widgets Settings;
    TaskFrame::Widgets Tasks;
    ClaimFrame::Widgets Claim;
    UpgradeFrame::Widgets Upgrade;
    NotEnoughCoinsFrame::Widgets NotEnoughCoins;
    MapFrame::Widgets Map;
    BuildingLevelRewardFrame::Widgets BuildingLevelReward;
    NewCityRewardFrame::Widgets NewCityReward;
    PremiumTouristsFrame::Widgets PremiumTourists;
    CityCompletedFrame::Widgets CityCompleted;
    ConfirmCloseFrame::Widgets ConfirmClose;
    // The tutorial director, its panels and hands, over the windows.
    TutorialFrame::Widgets Tutorial;
    ToastFrame::Widgets Toast;
    AdOverlayFrame::Widgets AdOverlay;
    Engine::GameObject* UILoad = nullptr;
    // Its window component.
    UI::UILoad* LoadWindow = nullptr;
    // "AtlasMega": the generated art, every sprite the tables and the
    // windows name (sounds and backgrounds go to the resources).
    std::shared_ptr<const Engine::SpriteAtlas> AtlasMega;
    // Paints the art again, finer, when the window grows.
    SceneArt* Art = nullptr;
    // The built-in configuration the art's list was made from, read and
    // checked once: start-up takes it rather than reading the same tables
    // again before the first frame. None when they could not be read.
    std::shared_ptr<Services::ServiceConf> BuiltInConf;

    // `cache` keeps the finished pictures between launches (none: painted every time);
    // the sounds are made in `sounds`, the played form of the output they play on.
    static SceneContent Build(Engine::Runtime& runtime, Engine::Resources& resources,
                              const Assets::ArtCache& cache = {},
                              const std::shared_ptr<const Engine::IPlayedForm>& sounds = {});
    // What the art draws, from the built-in tables (the remote configuration
    // never renames sprites or sounds, so the art can be drawn before it is
    // read), sized for the board's camera.
    static Assets::AssetManifest BuiltInManifest(const Engine::Resources& resources);

private:
    // The manifest of `conf`'s tables; only the fixed icons and frames without it.
    static Assets::AssetManifest ManifestOf(const Services::ServiceConf* conf);
    static std::unique_ptr<Services::ServiceConf> ReadBuiltInConf(const Engine::Resources& resources);
};

} // namespace Game::Scenes
