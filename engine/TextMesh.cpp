/*
 * Replaces a label's text, then parses the stored member, since the argument has been moved from.
 */
#include "engine/TextMesh.h"

#include "engine/RichText.h"

namespace Engine {

void TextMesh::SetText(std::string text) {
    mText = std::move(text);
    mRuns = RichText::Parse(mText);
}

} // namespace Engine
