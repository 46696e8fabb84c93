#pragma once

#include "engine/Renderer.h"
#include "engine/TextAlignment.h"
#include "engine/TextRun.h"

#include <string>
#include <vector>

namespace Engine {

// A label drawn in the world (a building's level badge, floating revenue),
// ordered with the sprites by z and sort order. The text is UTF-8 with the
// rich-text subset of RichText; the alignment says which point of the text
// sits at the object's position.
class TextMesh : public Renderer {
public:
    TextMesh() = default;
    explicit TextMesh(std::string text) { SetText(std::move(text)); }

    const std::string& Text() const { return mText; }
    void SetText(std::string text);

    // The height of one line, in world units at scale 1.
    float CharacterSize() const { return mCharacterSize; }
    void SetCharacterSize(float size) { mCharacterSize = size; }
    TextAlignment Alignment() const { return mAlignment; }
    void SetAlignment(TextAlignment alignment) { mAlignment = alignment; }

    // The parsed text, kept in step with Text().
    const std::vector<TextRun>& Runs() const { return mRuns; }

private:
    std::string mText;
    std::vector<TextRun> mRuns;
    float mCharacterSize = 0.25f;
    TextAlignment mAlignment = TextAlignment::MiddleCenter;
};

} // namespace Engine
