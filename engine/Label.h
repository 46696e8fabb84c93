#pragma once

#include "engine/Graphic.h"
#include "engine/TextAlignment.h"
#include "engine/TextOutline.h"
#include "engine/TextRun.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// UTF-8 text on a canvas, laid out in its RectTransform by the backend. With
// rich text on (the default) the subset of RichText is read; the parsed runs
// are kept in step with the text. Not a raycast target unless told, so text
// over a button never steals its clicks.
class Label : public Graphic {
public:
    Label() : Graphic(false) {}
    explicit Label(std::string text) : Graphic(false) { SetText(std::move(text)); }

    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    void AppendText(std::string_view text);

    // Pixel height of a line at canvas scale 1.
    float FontSize() const { return mFontSize; }
    void SetFontSize(float size) { mFontSize = size; }
    TextAlignment Alignment() const { return mAlignment; }
    void SetAlignment(TextAlignment alignment) { mAlignment = alignment; }
    bool WordWrap() const { return mWordWrap; }
    void SetWordWrap(bool wrap) { mWordWrap = wrap; }
    // None by default: most labels sit on panels and bars. In canvas pixels
    // at scale 1, like the font size.
    const TextOutline& Outline() const { return mOutline; }
    void SetOutline(TextOutline outline) { mOutline = outline; }
    bool RichTextEnabled() const { return mRichText; }
    void SetRichTextEnabled(bool enabled);

    // How many code points show; negative shows all. A typewriter effect
    // raises it one at a time while the tags keep their colours.
    int MaxVisibleCharacters() const { return mMaxVisible; }
    void SetMaxVisibleCharacters(int count) { mMaxVisible = count; }

    // Every run of the text.
    const std::vector<TextRun>& Runs() const { return mRuns; }
    // The runs that show under MaxVisibleCharacters: what is drawn.
    std::vector<TextRun> VisibleRuns() const;
    // The text without its tags.
    std::string PlainText() const;
    // Code points of the text without its tags.
    std::size_t CodePointCount() const;
    int LineCount() const;

    // The colour a run is drawn in: its tag's colour or else the label's, with
    // the label's alpha and its canvas groups' alpha multiplied in, so fading
    // a label fades its coloured words too.
    Color RunColor(const TextRun& run) const;

private:
    void Reparse();

    std::string mText;
    std::vector<TextRun> mRuns;
    float mFontSize = 32.0f;
    TextAlignment mAlignment = TextAlignment::MiddleCenter;
    bool mWordWrap = true;
    bool mRichText = true;
    int mMaxVisible = -1;
    TextOutline mOutline;
};

} // namespace Engine
