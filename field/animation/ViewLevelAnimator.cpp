/*
 * Plays the board's hint hands and the tourist bus ride. Each Show method first looks up the parts
 * it needs, then builds one sequence of steps and hands it to the job runner. The small factories
 * at the top make the steps that place, hide or trigger something; they carry handles and look the
 * target up only when the step runs, so an object destroyed in between is passed over. PassHand
 * holds the pattern both hands share, and the caller supplies only the movement.
 */
#include "field/animation/ViewLevelAnimator.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "field/IFieldSounds.h"
#include "field/OptionalHandle.h"
#include "field/ViewCollider.h"
#include "field/ViewLevel.h"
#include "field/animation/ObjectAnimator.h"
#include "field/animation/ViewTouristBus.h"
#include "field/plugins/HUDPlugin.h"
#include "framework/Easings.h"
#include "framework/Job.h"
#include "framework/Log.h"
#include "framework/scene/SceneJob.h"

#include <string_view>

namespace Game::Animation {

namespace {

using Ease = Utils::Easings::Ease;
using Utils::Job::JobSetPtr;

// Puts the object at a world position and shows it, when it still exists.
std::function<void()> PlaceAndShow(Engine::Scene* scene, Engine::ObjectHandle object, Engine::Vector3 at) {
    return [scene, object, at] {
        if (Engine::GameObject* target = scene->Resolve(object)) {
            target->GetTransform().SetPosition(at);
            target->SetActive(true);
        }
    };
}

// The counterpart of PlaceAndShow: it only switches the object off, leaving its position and alpha
// as they are.
std::function<void()> Hide(Engine::Scene* scene, Engine::ObjectHandle object) {
    return [scene, object] {
        if (Engine::GameObject* target = scene->Resolve(object)) {
            target->SetActive(false);
        }
    };
}

std::function<void()> Trigger(Engine::Scene* scene, Engine::ComponentHandle<Engine::Animator> animator,
                              std::string_view trigger) {
    // The closure keeps a view and not a copy, so the trigger name must live as long as the
    // sequence; the callers pass the HUD plugin's constants.
    return [scene, animator, trigger] {
        if (Engine::Animator* target = scene->Resolve(animator)) {
            target->SetTrigger(trigger);
        }
    };
}

// The passes both hands make: from the start, fade in, `pass` (the move and
// what goes with it), again from the start. The first fade holds at full.
template <class Graphic, class Pass>
void PassHand(const JobSetPtr& sequence, Engine::Scene* scene, Graphic& hand, Engine::Vector3 start,
              const Pass& pass) {
    const Engine::ObjectHandle object = hand.GetGameObject().Handle();
    // Placed before it is shown, so the hand doesn't flash where its last pass ended.
    Utils::Job::Action(sequence, PlaceAndShow(scene, object, start));
    // Sets the alpha back to full, because an earlier hint's last pass left the hand at 0. It also
    // takes the same time as a real fade, so all the passes last equally long.
    Utils::Job::Alpha(sequence, hand, 1.0f, 1.0f, ViewLevelAnimator::HandFadeTime);
    for (int i = 0; i < ViewLevelAnimator::HandPasses; ++i) {
        if (i > 0) {
            Utils::Job::Action(sequence, PlaceAndShow(scene, object, start));
            // Starts from 0, the alpha at which the previous pass faded out.
            Utils::Job::Alpha(sequence, hand, 0.0f, 1.0f, ViewLevelAnimator::HandFadeTime);
        }
        // Called now, while the sequence is being built, to append its steps. That is why the
        // callers' lambdas may capture locals by reference: they are not kept for later.
        pass();
    }
    Utils::Job::Action(sequence, Hide(scene, object));
}

// The sequence once it runs; none when there was no runner to start it on.
std::shared_ptr<Utils::Jobs::IJob> Started(const std::shared_ptr<Utils::Job::JobSequence>& sequence) {
    // Callers get a job only if the runner took it, so a returned job is one that really runs.
    return Utils::Job::RunAsync(sequence) != nullptr ? sequence : nullptr;
}

} // namespace

// The scene is kept as a plain pointer and must outlive the animator; the level may go earlier, as
// it is held by handle.
ViewLevelAnimator::ViewLevelAnimator(Views::ViewLevel& level)
    : mScene(&level.GetScene()), mLevel(Engine::Scene::HandleOf(level)) {}

Views::ViewLevel* ViewLevelAnimator::Level() const {
    return mScene->Resolve(mLevel);
}

void ViewLevelAnimator::ShowMoveHandAnimation(Engine::Vector3 from, Engine::Vector3 to) {
    const Views::ViewLevel* level = Level();
    // A board that is gone and a board without a hand both end up as null here and take the same
    // way out.
    Engine::SpriteRenderer* hand = level != nullptr ? level->IconFinger() : nullptr;
    if (hand == nullptr) {
        Utils::Log::Warning("[ViewLevelAnimator] The board has no hint hand: the merge hint is skipped");
        return;
    }
    const auto sequence = Utils::Job::Sequence();
    // One pass takes 0.1 s to appear, 0.8 s to move and 0.1 s to fade, so the three take about 3
    // s.
    PassHand(sequence, mScene, *hand, from, [&] {
        Utils::Job::MoveWorld(sequence, hand->GetTransform(), from, to, MergeMoveTime, Ease::EaseInOutCubic);
        Utils::Job::Alpha(sequence, *hand, 1.0f, 0.0f, HandFadeTime);
    });
    // Nothing is returned, so the caller can't wait for this hint as it can for the trash one.
    Utils::Job::RunAsync(sequence);
}

std::shared_ptr<Utils::Jobs::IJob> ViewLevelAnimator::ShowMoveToTrashAnimation(Engine::Vector3 from) {
    const Views::ViewLevel* level = Level();
    Engine::Image* hand = level != nullptr ? level->IconFingerUI() : nullptr;
    const Views::ViewCollider* trash = level != nullptr ? level->Trash() : nullptr;
    const Engine::GameObject* target = trash != nullptr ? trash->Field() : nullptr;
    // The camera is needed only while building, to turn the two world positions into screen
    // points. If the camera moves later, the hand keeps its path.
    const Engine::Camera* camera = Engine::Camera::Main(*mScene);
    if (hand == nullptr || target == nullptr || camera == nullptr) {
        Utils::Log::Warning(
            "[ViewLevelAnimator] The trash hint needs the HUD's hand, the trash's drop target "
            "and the board's camera: it is skipped");
        return nullptr;
    }
    // The hand is an image on the HUD's screen canvas, whose world is screen
    // pixels: both ends are turned into screen points once, here.
    Engine::Vector3 start = camera->WorldToScreenPoint(from);
    Engine::Vector3 end = camera->WorldToScreenPoint(target->GetTransform().Position());
    // Whatever z the projection gives is dropped, so the hand moves in the plane z = 0.
    start.z = 0.0f;
    end.z = 0.0f;
    // The can's animator is optional: without it the hand still makes its passes, and only the
    // opening and closing are left out.
    const Engine::ComponentHandle<Engine::Animator> can = level->TrashButton() != nullptr
                                                              ? Engine::Scene::HandleOf(*level->TrashButton())
                                                              : Engine::ComponentHandle<Engine::Animator>{};
    const auto sequence = Utils::Job::Sequence();
    // One pass takes 0.1 + 1.5 + 0.1 = 1.7 s, so the three take about 5.1 s.
    PassHand(sequence, mScene, *hand, start, [&] {
        Utils::Job::MoveWorld(sequence, hand->GetTransform(), start, end, TrashMoveTime,
                              Ease::EaseInOutCubic);
        // Between the move and the fade, so the can opens once the hand has arrived; the closing
        // trigger below waits for the fade to end.
        Utils::Job::Action(sequence, Trigger(mScene, can, Plugins::ViewLevel::HUDPlugin::OpenTrigger));
        Utils::Job::Alpha(sequence, *hand, 1.0f, 0.0f, HandFadeTime);
        Utils::Job::Action(sequence, Trigger(mScene, can, Plugins::ViewLevel::HUDPlugin::CloseTrigger));
    });
    return Started(sequence);
}

std::shared_ptr<Utils::Jobs::IJob> ViewLevelAnimator::ShowBusAnimation(const Utils::BigInteger& revenue) {
    const Views::ViewLevel* level = Level();
    Engine::GameObject* object = level != nullptr ? level->TouristsBus() : nullptr;
    ViewTouristBus* bus = object != nullptr ? object->GetComponent<ViewTouristBus>() : nullptr;
    const Engine::GameObject* start = bus != nullptr ? bus->StartPoint() : nullptr;
    const Engine::GameObject* mid1 = bus != nullptr ? bus->MidPoint1() : nullptr;
    const Engine::GameObject* mid2 = bus != nullptr ? bus->MidPoint2() : nullptr;
    const Engine::GameObject* final = bus != nullptr ? bus->FinalPoint() : nullptr;
    Engine::SpriteRenderer* icon = bus != nullptr ? bus->Icon() : nullptr;
    Engine::TextMesh* text = bus != nullptr ? bus->Revenue() : nullptr;
    // Without a level, object or bus component all six are null, so this one test covers those
    // cases too. The coin effect and the sound player are not tested, as the ride can do without
    // them.
    if (start == nullptr || mid1 == nullptr || mid2 == nullptr || final == nullptr || icon == nullptr ||
        text == nullptr) {
        Utils::Log::Warning(
            "[ViewLevelAnimator] The board has no bus with its path, picture and payout text: "
            "the ride into town is skipped");
        return nullptr;
    }
    Engine::Transform& transform = object->GetTransform();
    // The path is read once, here; markers moved during the ride have no effect on it.
    const Engine::Vector3 startAt = start->GetTransform().Position();
    const Engine::ObjectHandle busHandle = object->Handle();
    const Engine::ObjectHandle fx = Views::OptionalHandle(bus->RevenueFx());
    const std::shared_ptr<Views::IFieldSounds> sounds = level->SoundsPlayer();

    const auto sequence = Utils::Job::Sequence();
    Utils::Job::Action(sequence, PlaceAndShow(mScene, busHandle, startAt));
    // Brings back the picture that an earlier ride faded to 0. With the delay after it the bus
    // stands at the start for 0.5 + 0.5 = 1 s.
    Utils::Job::Alpha(sequence, *icon, 1.0f, 1.0f, BusFadeTime, Ease::EaseInOutCubic);
    Utils::Job::Delay(sequence, BusFadeTime);
    Utils::Job::MoveWorld(sequence, transform, startAt, mid1->GetTransform().Position(), BusFirstLegTime,
                          Ease::EaseInCubic);
    // Starts from the second middle point and not from where the first leg ended, so the bus jumps
    // between the two. Easing in on the first leg and out on this one hides any stop at the jump.
    Utils::Job::MoveWorld(sequence, transform, mid2->GetTransform().Position(),
                          final->GetTransform().Position(), BusSecondLegTime, Ease::EaseOutCubic);
    // Inside the ride, not beside it: the bus fades once its payout has
    // floated up.
    Utils::Job::Add(sequence, ObjectAnimator::RevenueSequence(*text, revenue, [scene = mScene, fx, sounds] {
                        // Runs as the payout's onStart, so the coins and the sound begin just
                        // before the text appears.
                        if (Engine::GameObject* effect = scene->Resolve(fx)) {
                            effect->SetActive(true);
                        }
                        if (sounds) {
                            sounds->Play(Config::SoundType::BusCoinsReceived);
                        }
                    }));
    Utils::Job::Alpha(sequence, *icon, 1.0f, 0.0f, BusFadeTime, Ease::EaseInOutCubic);
    // Keeps the coin effect on after the bus has faded: it shows for about 1 + 0.5 + 2 = 3.5 s in
    // all.
    Utils::Job::Delay(sequence, BusLingerTime);
    Utils::Job::Action(sequence, Hide(mScene, fx));
    // The object is switched off last; the next ride's first step places it at the start and shows
    // it again.
    Utils::Job::Action(sequence, Hide(mScene, busHandle));
    return Started(sequence);
}

} // namespace Game::Animation
