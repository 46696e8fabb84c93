#include "engine/Label.h"

#include "engine/RichText.h"
#include "engine/Selectable.h"

namespace Engine {

void Label::SetText(std::string text) {
    mText = std::move(text);
    Reparse();
}

void Label::AppendText(std::string_view text) {
    mText.append(text);
    // A tag may straddle the old end ("<col" + "or=...>"), so parse it whole.
    Reparse();
}

void Label::SetRichTextEnabled(bool enabled) {
    if (enabled != mRichText) {
        mRichText = enabled;
        Reparse();
    }
}

void Label::Reparse() {
    mRuns = mRichText ? RichText::Parse(mText) : RichText::Plain(mText);
}

std::vector<TextRun> Label::VisibleRuns() const {
    return mMaxVisible < 0 ? mRuns : RichText::Truncate(mRuns, static_cast<std::size_t>(mMaxVisible));
}

std::string Label::PlainText() const {
    return RichText::Concatenate(mRuns);
}

std::size_t Label::CodePointCount() const {
    return RichText::CodePointCount(mRuns);
}

int Label::LineCount() const {
    return RichText::LineCount(mRuns);
}

Color Label::RunColor(const TextRun& run) const {
    const Color own = EffectiveColor();
    if (!run.TagColor) {
        return own;
    }
    // A coloured word greys with its button like the rest of the caption.
    const Color tinted = *run.TagColor * Selectable::TintAt(GetGameObject());
    return tinted.WithAlpha(run.TagColor->a * own.a);
}

} // namespace Engine
