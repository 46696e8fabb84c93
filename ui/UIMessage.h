#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "framework/Task.h"
#include "ui/IMessageHook.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Label;
} // namespace Engine

namespace Game::UI {

// The toast: a short message over whatever is on screen that goes by itself.
// It sits on a canvas above every window and is no window. One at a time:
// every message first goes to the hooks, and one that arrives while a toast is
// visible is dropped after that, not queued.
//
// Its animator (MessageAnimatorController) starts at "Show" when the toast is
// activated; the toast goes when "Show" has been entered and left. A tap sets
// "Click" and the toast goes when that state has played.
//
// Two things the plain recipe leaves open are settled here. The tap sets the
// trigger itself, before waiting, since no button of ours moves an animator.
// And each toast has a number, so a wait left over from an earlier toast (a
// tap's, or the show's, whose "Show" the tap cut short) never switches off
// the next one; the show's wait leaves a tapped toast to the tap.
class UIMessage : public Engine::Component {
public:
    static constexpr std::string_view Click = "Click";
    static constexpr std::string_view StateShow = "Show";
    static constexpr std::string_view StateClick = "Click";

    // Returns at its first wait; the toast goes by itself.
    void ShowMessage(int id, const std::string& text);
    // The toast's own button (bound at Awake when the toast object has one).
    void OnClick();

    const std::vector<std::shared_ptr<IMessageHook>>& Hooks() const { return mHooks; }
    // Replaces the list with these hooks, in order.
    void SetHooks(std::vector<std::shared_ptr<IMessageHook>> hooks) { mHooks = std::move(hooks); }

    // The toast's animator and its rich-text label, set in the scene.
    Engine::ComponentHandle<Engine::Animator> Animator;
    Engine::ComponentHandle<Engine::Label> Text;

protected:
    void Awake() override;

private:
    Utils::Task<void> ShowRoutine(std::string text);
    Utils::Task<void> ClickRoutine();
    void Deactivate(std::uint64_t toast);

    std::vector<std::shared_ptr<IMessageHook>> mHooks;
    Engine::HookConnection mButton;
    // Moves on with every toast shown.
    std::uint64_t mToast = 0;
    // The toast that was tapped, 0 for none.
    std::uint64_t mTapped = 0;
};

} // namespace Game::UI
