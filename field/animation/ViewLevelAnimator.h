#pragma once

#include "engine/ComponentHandle.h"
#include "field/IFieldAnimator.h"

namespace Engine {
class Scene;
}

namespace Game::Views {
class ViewLevel;
}

namespace Game::Animation {

// The board's hint hands and the tourist bus, each one sequence on the job
// runner:
// - the merge hand (the world sprite "IconFinger") passes three times from
//   one plot to the other: fade in, an eased move, fade out;
// - the trash hand (the HUD's image "IconFingerUI", in screen points) passes
//   three times from a plot to the trash can, which opens as the hand
//   arrives and closes as it fades;
// - the bus drives its path, floats its payout with the coin effect and the
//   "BusCoinsReceived" sound, fades and goes. The coins are the caller's.
// The board's parts are read when an animation is built; one that is
// missing skips that animation with a log line and the game goes on. The
// board is held by handle: none once it is gone.
class ViewLevelAnimator final : public Views::IFieldAnimator {
public:
    static constexpr float HandFadeTime = 0.1f;
    static constexpr float MergeMoveTime = 0.8f;
    static constexpr float TrashMoveTime = 1.5f;
    static constexpr int HandPasses = 3;
    static constexpr float BusFadeTime = 0.5f;
    static constexpr float BusFirstLegTime = 0.5f;
    static constexpr float BusSecondLegTime = 2.5f;
    static constexpr float BusLingerTime = 2.0f;

    explicit ViewLevelAnimator(Views::ViewLevel& level);

    void ShowMoveHandAnimation(Engine::Vector3 from, Engine::Vector3 to) override;
    std::shared_ptr<Utils::Jobs::IJob> ShowMoveToTrashAnimation(Engine::Vector3 from) override;
    std::shared_ptr<Utils::Jobs::IJob> ShowBusAnimation(const Utils::BigInteger& revenue) override;

private:
    Views::ViewLevel* Level() const;

    Engine::Scene* mScene;
    Engine::ComponentHandle<Views::ViewLevel> mLevel;
};

} // namespace Game::Animation
