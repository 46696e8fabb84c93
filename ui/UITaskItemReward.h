#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "engine/ObjectHandle.h"
#include "services/tasks/ServiceTask.h"

#include <memory>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
} // namespace Engine

namespace Game::UI {

class UITask;

// One day of the task window's login track: the day's reward, and how far
// the run has come. A day reached when the window opens is claimed by itself
// shortly after, so the player sees it tick over without a dialog.
class UITaskItemReward : public Engine::Component {
public:
    enum class Sizes { Big = 0, Med = 1, Sml = 2 };
    enum class Looks { None, CurrentNext, CurrentClaimed, Previous, CurrentAchieved };
    static constexpr float AlphaPrevious = 0.75f;
    static constexpr float AlphaNext = 1.0f;
    // Between the window opening and a reached day claiming itself.
    static constexpr float ClaimDelay = 1.5f;

    void Initialize(UITask& window, std::shared_ptr<Services::ServiceTask> task);
    void BindButtons();
    void ClickClaim();
    Looks Look() const { return mLook; }

    // Scene-set: the step this item shows and its size on the track.
    int Id = 0;
    Sizes Size = Sizes::Sml;
    Engine::ComponentHandle<Engine::CanvasGroup> Alpha;
    Engine::ObjectHandle BackPrev;
    Engine::ObjectHandle BackCurr;
    Engine::ObjectHandle BackNext;
    Engine::ComponentHandle<Engine::Image> IconReward;
    Engine::ObjectHandle DonePrev;
    Engine::ObjectHandle DoneCurr;
    Engine::ComponentHandle<Engine::Button> ButtonClaim;

private:
    void SetupIcon();
    void SetClaimedState();
    void SetLook(Looks look);
    void SetActive(Engine::ObjectHandle handle, bool active) const;

    std::shared_ptr<Services::ServiceTask> mTask;
    UITask* mTaskWindow = nullptr;
    Looks mLook = Looks::None;
    Engine::HookConnection mClaim;
};

} // namespace Game::UI
