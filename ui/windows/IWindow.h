#pragma once

#include "ui/windows/WindowEvent.h"

#include <any>
#include <functional>

namespace Game::UI::Windows {

// What the window manager sees of a window. The data a window is opened with
// and the result it closes with are whatever the caller and the screen agree
// on (a model, a tab, nothing), hence std::any.
class IWindow {
public:
    using ShowedCallback = std::function<void(IWindow& window)>;
    using ClosingCallback = std::function<void(IWindow& window, const std::any& result)>;

    virtual ~IWindow() = default;

    // Appears at once, without animation.
    virtual void Sight(const std::any& data) = 0;
    // Appears with the entrance animation; returns at its first wait.
    virtual void Show(const std::any& data) = 0;
    // Leaves the screen at once, or stays behind as background.
    virtual void Hide() = 0;
    virtual WindowSubscriptionId AddOnShowed(ShowedCallback callback) = 0;
    virtual void RemoveOnShowed(WindowSubscriptionId id) = 0;
    virtual WindowSubscriptionId AddOnClosing(ClosingCallback callback) = 0;
    virtual void RemoveOnClosing(WindowSubscriptionId id) = 0;
};

} // namespace Game::UI::Windows
