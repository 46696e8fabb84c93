/*
 * Steps an alpha between two ends and writes it to the target the tween was built with. Each
 * public constructor delegates to the private one and then fills one of the two handles; Write
 * finds the target by trying the image handle first and the sprite handle second.
 */
#include "framework/scene/TweenerAlpha.h"

#include "engine/Scene.h"
#include "framework/MathUtils.h"
#include "framework/scene/ResolveTarget.h"

namespace Game::Utils::Job {

TweenerAlpha::TweenerAlpha(Engine::Scene& scene, float from, float to, float time, Easings::Ease ease)
    : Tweener(time, ease), mScene(&scene), mFrom(from), mTo(to) {}

TweenerAlpha::TweenerAlpha(Engine::Image& image, float from, float to, float time, Easings::Ease ease)
    : TweenerAlpha(image.GetScene(), from, to, time, ease) {
    mImage = Engine::Scene::HandleOf(image);
}

TweenerAlpha::TweenerAlpha(Engine::SpriteRenderer& sprite, float from, float to, float time,
                           Easings::Ease ease)
    : TweenerAlpha(sprite.GetScene(), from, to, time, ease) {
    mSprite = Engine::Scene::HandleOf(sprite);
}

bool TweenerAlpha::Write(float alpha) const {
    if (Engine::Image* image = ResolveTarget(*mScene, mImage)) {
        image->SetAlpha(alpha);
        return true;
    }
    // An image tween whose image is gone gets here too. Its mSprite was never set, so ending with
    // false relies on an unset handle resolving to null.
    if (Engine::SpriteRenderer* sprite = ResolveTarget(*mScene, mSprite)) {
        sprite->SetAlpha(alpha);
        return true;
    }
    return false;
}

bool TweenerAlpha::WriteAt(float t) {
    return Write(LerpClamped(mFrom, mTo, t));
}

bool TweenerAlpha::WriteEnd() {
    return Write(mTo);
}

} // namespace Game::Utils::Job
