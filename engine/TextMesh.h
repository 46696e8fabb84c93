#pragma once

#include "engine/Renderer.h"
#include "engine/TextAlignment.h"
#include "engine/TextOutline.h"
#include "engine/TextRun.h"

#include <string>
#include <vector>

namespace Engine {

// A label drawn in the world (a building's level badge, floating revenue),
// ordered with the sprites by z and sort order. The text is UTF-8 with the
// rich-text subset of RichText; the alignment says which point of the text
// sits at the object's position. World text stands over the board's art, so
// it is outlined in the house's dark outline unless told otherwise.
class TextMesh : public Renderer {
public:
    // About two pixels on the 576-pixel-wide window.
    static constexpr TextOutline DefaultOutline{TextOutline::Dark, 0.02f};

    TextMesh() = default;
    explicit TextMesh(std::string text) { SetText(std::move(text)); }

    const std::string& Text() const { return mText; }
    void SetText(std::string text);

    // The height of one line, in world units at scale 1.
    float CharacterSize() const { return mCharacterSize; }
    void SetCharacterSize(float size) { mCharacterSize = size; }
    TextAlignment Alignment() const { return mAlignment; }
    void SetAlignment(TextAlignment alignment) { mAlignment = alignment; }

    // In world units at scale 1, like the character size.
    const TextOutline& Outline() const { return mOutline; }
    void SetOutline(TextOutline outline) { mOutline = outline; }

    // The parsed text, kept in step with Text().
    const std::vector<TextRun>& Runs() const { return mRuns; }

private:
    std::string mText;
    std::vector<TextRun> mRuns;
    float mCharacterSize = 0.25f;
    TextAlignment mAlignment = TextAlignment::MiddleCenter;
    TextOutline mOutline = DefaultOutline;
};

} // namespace Engine
