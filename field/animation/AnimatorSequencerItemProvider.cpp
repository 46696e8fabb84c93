/*
 * Turns the animators on a root's direct children into a list of timed steps. GetModels drives it:
 * Collect fills the list while it is empty, Sort reorders it in place, and the offsets are then
 * numbered from the new order. The list lives in the provider, and callers get a reference to it,
 * so a later call or SetRoot changes what they see.
 */
#include "field/animation/AnimatorSequencerItemProvider.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/OptionalHandle.h"
#include "framework/SystemRandom.h"
#include "framework/scene/Extensions.h"

#include <algorithm>
#include <utility>

namespace Game::Animation {

AnimatorSequencerItemProvider::AnimatorSequencerItemProvider()
    : mRandom(std::make_shared<Utils::SystemRandom>()) {}

AnimatorSequencerItemProvider::~AnimatorSequencerItemProvider() = default;

void AnimatorSequencerItemProvider::SetRoot(const Engine::GameObject* root) {
    mRoot = Views::OptionalHandle(root);
    // The empty list is what makes the next GetModels collect from the new root.
    mResult.clear();
}

void AnimatorSequencerItemProvider::SetRandom(std::shared_ptr<Utils::IRandom> random) {
    // A null source is ignored, since the shuffle uses mRandom without a check.
    if (random) {
        mRandom = std::move(random);
    }
}

void AnimatorSequencerItemProvider::Collect() {
    const Engine::GameObject* root = GetScene().Resolve(mRoot);
    if (root == nullptr) {
        return;
    }
    for (Engine::Transform* child : Utils::Extensions::ChildrenToList(root->GetTransform())) {
        if (Engine::Animator* animator = child->GetGameObject().GetComponent<Engine::Animator>()) {
            // Group and State are copied here, so changing them later leaves collected steps as
            // they are. The zero offset is a placeholder until GetModels numbers the list.
            mResult.push_back({Group, 0.0f, Engine::Scene::HandleOf(*animator), State});
        }
    }
}

float AnimatorSequencerItemProvider::WorldY(const AnimatorSequencerStep& step) const {
    const Engine::Animator* animator = GetScene().Resolve(step.Animator);
    // A step whose animator is gone sorts as if it stood at height 0.
    return animator != nullptr ? animator->GetTransform().Position().y : 0.0f;
}

void AnimatorSequencerItemProvider::Sort() {
    switch (Order) {
    case Orders::Down:
        // Stable, so children at equal height keep the order they had.
        std::stable_sort(mResult.begin(), mResult.end(),
                         [this](const auto& a, const auto& b) { return WorldY(a) > WorldY(b); });
        break;
    case Orders::Up:
        std::stable_sort(mResult.begin(), mResult.end(),
                         [this](const auto& a, const auto& b) { return WorldY(a) < WorldY(b); });
        break;
    case Orders::Random: {
        const int count = static_cast<int>(mResult.size());
        for (int i = 0; i < count; ++i) {
            std::swap(mResult[static_cast<std::size_t>(i)],
                      mResult[static_cast<std::size_t>(mRandom->Range(0, count))]);
        }
        break;
    }
    }
}

const std::vector<AnimatorSequencerStep>& AnimatorSequencerItemProvider::GetModels() {
    if (mResult.empty()) {
        Collect();
    }
    Sort();
    for (std::size_t k = 0; k < mResult.size(); ++k) {
        // Counts from k + 1: with Offset 1 and Step 0.05 the first two steps start at 1.05 and
        // 1.10.
        mResult[k].Offset = Offset + Step * static_cast<float>(k + 1);
    }
    return mResult;
}

} // namespace Game::Animation
