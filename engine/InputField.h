#pragma once

#include "engine/ComponentHandle.h"
#include "engine/Selectable.h"

#include <string>
#include <string_view>

namespace Engine {

class Label;

// A one-line text field. A press on it gives it the focus and a press
// anywhere else takes it away (UIInput); while focused it takes what is
// typed, a backspace removing the last code point, and shows its text on its
// label, with a caret. The label shows the text as it is: no rich text, so a
// typed "<" stays a "<".
class InputField : public Selectable {
public:
    static constexpr std::string_view Caret = "|";

    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    // What was typed into it (Keyboard::Typed), applied in order.
    void Type(std::string_view typed);

    bool IsFocused() const { return mFocused; }
    void SetFocused(bool focused);

    // Where the text shows; none: nowhere.
    void SetTextComponent(Label* label);

protected:
    // The press itself focuses it; a click has nothing more to do.
    void OnClick() override {}

private:
    void Show() const;

    std::string mText;
    bool mFocused = false;
    ComponentHandle<Label> mLabel;
};

} // namespace Engine
