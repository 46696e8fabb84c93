#pragma once

#include <string>
#include <string_view>

namespace Engine {

// What the player typed, for the focused text field: the backend queues the
// text its text-input events bring (UTF-8, as the desktop's input method
// composed it) and the backspace key, and each frame's Input phase takes
// what came since the last one.
class Keyboard {
public:
    // A backspace in the typed text.
    static constexpr char Backspace = '\b';

    // The backend's side.
    void QueueText(std::string_view text) { mQueued += text; }
    void QueueBackspace() { mQueued += Backspace; }
    // Once per frame, in the Input phase.
    void Sample();

    // Typed in this frame, in order; each Backspace stands for one press.
    const std::string& Typed() const { return mTyped; }

private:
    std::string mQueued;
    std::string mTyped;
};

} // namespace Engine
