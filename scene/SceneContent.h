#pragma once

#include "scene/Board.h"
#include "scene/ConfirmCloseFrame.h"
#include "scene/HudFrame.h"
#include "scene/ShopFrame.h"
#include "scene/ToastFrame.h"

#include <memory>

namespace Engine {
class GameObject;
class Resources;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UILoad;
}

namespace Game::Scenes {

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
    ShopFrame::Widgets Shop;
    ConfirmCloseFrame::Widgets ConfirmClose;
    ToastFrame::Widgets Toast;
    Engine::GameObject* UILoad = nullptr;
    // Its window component.
    UI::UILoad* LoadWindow = nullptr;
    // "AtlasMega": until the generated art is built, flat stand-ins by the
    // names the tables use.
    std::shared_ptr<const Engine::SpriteAtlas> AtlasMega;

    static SceneContent Build(Engine::Runtime& runtime, Engine::Resources& resources);
};

} // namespace Game::Scenes
