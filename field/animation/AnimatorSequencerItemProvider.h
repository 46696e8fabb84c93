#pragma once

#include "engine/Component.h"
#include "engine/ObjectHandle.h"
#include "field/animation/AnimatorSequencerStep.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Utils {
class IRandom;
}

namespace Game::Animation {

// Steps for every direct child of Root that has an animator, Step seconds
// apart after Offset (the first one Step after it), ordered from the top of
// the screen down, from the bottom up, or shuffled anew at every call. The
// children are collected once, at the first call.
class AnimatorSequencerItemProvider : public Engine::Component {
public:
    enum class Orders { Down = 0, Up = 1, Random = 2 };

    int Group = 0;
    float Offset = 0.0f;
    float Step = 0.05f;
    AnimatorSequencerState State = AnimatorSequencerState::Play;
    Orders Order = Orders::Down;

    AnimatorSequencerItemProvider();
    ~AnimatorSequencerItemProvider() override;

    void SetRoot(const Engine::GameObject* root);
    // The shuffle's source; a system one by default.
    void SetRandom(std::shared_ptr<Utils::IRandom> random);

    // The steps, reordered and given fresh offsets.
    const std::vector<AnimatorSequencerStep>& GetModels();

private:
    void Collect();
    void Sort();
    float WorldY(const AnimatorSequencerStep& step) const;

    Engine::ObjectHandle mRoot;
    std::shared_ptr<Utils::IRandom> mRandom;
    std::vector<AnimatorSequencerStep> mResult;
};

} // namespace Game::Animation
