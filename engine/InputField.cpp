/*
 * Edits the field's text and mirrors it to a label. Each change goes through Show, which adds the
 * caret at the end while focused; the caret never enters mText.
 */
#include "engine/InputField.h"

#include "engine/Keyboard.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"

#include <utility>

namespace Engine {

void InputField::SetText(std::string text) {
    mText = std::move(text);
    Show();
}

void InputField::Type(std::string_view typed) {
    if (typed.empty()) {
        return;
    }
    for (std::size_t at = 0; at < typed.size();) {
        if (typed[at] == Keyboard::Backspace) {
            // Counted in code points, so a multi-byte character goes as a whole; on empty text a
            // backspace does nothing.
            const std::size_t count = Utf8::CodePointCount(mText);
            if (count > 0) {
                mText.resize(Utf8::Prefix(mText, count - 1).size());
            }
            ++at;
            continue;
        }
        // Takes the run up to the next backspace in one step: "ab", backspace, "c" typed into an
        // empty field leaves "ac".
        const std::size_t next = typed.find(Keyboard::Backspace, at);
        const std::size_t end = next == std::string_view::npos ? typed.size() : next;
        mText += typed.substr(at, end - at);
        at = end;
    }
    Show();
}

void InputField::SetFocused(bool focused) {
    if (mFocused != focused) {
        mFocused = focused;
        Show();
    }
}

void InputField::SetTextComponent(Label* label) {
    mLabel = Scene::HandleOf(label);
    if (label != nullptr) {
        label->SetRichTextEnabled(false);
    }
    Show();
}

void InputField::Show() const {
    // Without a label to resolve, the text is still kept, just not shown.
    if (Label* label = GetScene().Resolve(mLabel)) {
        label->SetText(mFocused ? mText + std::string(Caret) : mText);
    }
}

} // namespace Engine
