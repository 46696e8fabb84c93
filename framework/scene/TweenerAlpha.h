#pragma once

#include "engine/ComponentHandle.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "framework/Easings.h"
#include "framework/Tweener.h"

namespace Engine {
class Scene;
}

namespace Game::Utils::Job {

// Fades the alpha of a UI image or of a sprite renderer (one of the two).
class TweenerAlpha : public Jobs::Tweener {
public:
    TweenerAlpha(Engine::Image& image, float from, float to, float time, Easings::Ease ease);
    TweenerAlpha(Engine::SpriteRenderer& sprite, float from, float to, float time, Easings::Ease ease);

protected:
    bool WriteAt(float t) override;
    bool WriteEnd() override;

private:
    TweenerAlpha(Engine::Scene& scene, float from, float to, float time, Easings::Ease ease);
    // Writes to the image if it is still there, else to the sprite renderer
    // if that is; false when neither is.
    bool Write(float alpha) const;

    Engine::Scene* mScene;
    Engine::ComponentHandle<Engine::Image> mImage;
    Engine::ComponentHandle<Engine::SpriteRenderer> mSprite;
    float mFrom;
    float mTo;
};

} // namespace Game::Utils::Job
