#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class AnimatorController;
}

namespace Game::Scenes {

// The building view's states, written in code: it idles as a building or as
// a box ("IsPacked"), drops in when it appears, pops open ("Unpack", whose
// end the view takes for the opening), bounces on a merge and on a payout
// ("Rewenue"), and dims while another building is dragged ("Drag" until
// "Drop"). Motions scale the view's own object; dimming tints its renderers.
class BuildingAnimatorController {
public:
    static constexpr std::string_view StateIdle = "Idle";
    static constexpr std::string_view StatePacked = "Packed";
    static constexpr std::string_view StateAppear = "Appear";
    static constexpr std::string_view StateUnpack = "Unpack";
    static constexpr std::string_view StateMerge = "Merge";
    static constexpr std::string_view StateRevenue = "Rewenue";
    static constexpr std::string_view StateDragged = "Dragged";

    static constexpr float AppearTime = 0.35f;
    static constexpr float UnpackTime = 0.3f;
    static constexpr float MergeTime = 0.35f;
    static constexpr float RevenueTime = 0.4f;
    // How dark the other buildings get while one is dragged.
    static constexpr float DimmedShade = 0.55f;

    static std::shared_ptr<const Engine::AnimatorController> Create();
};

} // namespace Game::Scenes
