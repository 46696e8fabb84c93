#include "engine/Toggle.h"

#include "engine/FrameGuard.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == mIsOn) {
        return;
    }
    SetIsOnWithoutNotify(on);
    mOnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    mIsOn = on;
    ShowCheckmark();
}

HookConnection Toggle::AddValueChangedListener(std::function<void(bool)> listener) {
    return mOnValueChanged.Add([this, listener = std::move(listener)](bool on) {
        FrameGuard::Run("Toggle", *this, [&] { listener(on); });
    });
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    mCheckmark = checkmark != nullptr ? Scene::HandleOf(*checkmark) : ComponentHandle<Graphic>{};
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (Graphic* checkmark = GetScene().Resolve(mCheckmark)) {
        checkmark->SetEnabled(mIsOn);
    }
}

} // namespace Engine
