/*
 * Builds the floating payout text as a job sequence: show, rise, hide. ShowRevenue starts what
 * RevenueSequence returns, while other owners can add that same sequence to their own. The steps
 * run after the building call has returned, so they share only the scene pointer and a handle, and
 * look the text up again each time.
 */
#include "field/animation/ObjectAnimator.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "framework/Easings.h"
#include "framework/Job.h"
#include "framework/NumericsExtension.h"
#include "framework/scene/SceneJob.h"

#include <string>
#include <utility>

namespace Game::Animation {

Utils::Job::JobManager* ObjectAnimator::ShowRevenue(Engine::TextMesh& text, const Utils::BigInteger& amount,
                                                    std::function<void()> onStart) {
    return Utils::Job::RunAsync(RevenueSequence(text, amount, std::move(onStart)));
}

std::shared_ptr<Utils::Job::JobSequence> ObjectAnimator::RevenueSequence(Engine::TextMesh& text,
                                                                         const Utils::BigInteger& amount,
                                                                         std::function<void()> onStart) {
    Engine::Scene* scene = &text.GetScene();
    const Engine::ComponentHandle<Engine::TextMesh> handle = Engine::Scene::HandleOf(text);
    std::shared_ptr<Utils::Job::JobSequence> sequence = Utils::Job::Sequence();
    // The label is formatted while building, so the step doesn't depend on the caller's amount
    // living on. onStart runs even when the text is already gone.
    Utils::Job::Action(sequence, [scene, handle, onStart = std::move(onStart),
                                  label = "+" + Scripts::Utils::NumericsExtension::FormatM(amount)] {
        if (onStart) {
            onStart();
        }
        if (Engine::TextMesh* target = scene->Resolve(handle)) {
            // The new label goes in before the object is shown, so an old amount never appears.
            target->SetText(label);
            target->GetGameObject().SetActive(true);
        }
    });
    Utils::Job::MoveLocal(sequence, text.GetTransform(), Engine::Vector3(0.0f, 1.0f, 0.0f),
                          Engine::Vector3(0.0f, 2.0f, 0.0f), 1.0f, Utils::Easings::Ease::EaseInOutSine);
    Utils::Job::Action(sequence, [scene, handle] {
        if (Engine::TextMesh* target = scene->Resolve(handle)) {
            target->GetGameObject().SetActive(false);
        }
    });
    return sequence;
}

} // namespace Game::Animation
