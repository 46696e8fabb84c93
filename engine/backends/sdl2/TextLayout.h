#pragma once

#include "engine/TextAlignment.h"
#include "engine/TextRun.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Lays rich text out in lines: breaks at '\n', and with a wrap width also
// between words, never inside one (a word wider than the box sits alone on
// its line and overflows). Spaces where a line wraps are dropped, as are
// spaces at the end of a line; spaces at the start of the text or after a
// '\n' are kept, so indentation shows. Each line is a row of pieces, one per
// stretch of a single run, each measured whole so its letters keep their
// spacing. Coordinates are pixels from the top-left, y down, as the
// renderer draws; the measure stands in for the font, so this needs no SDL.
class TextLayout {
public:
    // Width in pixels of `text` drawn in the run's style.
    using Measure = std::function<float(std::string_view text, bool bold)>;

    struct Piece {
        std::string Text;
        // Index into the runs that were laid out.
        std::size_t Run = 0;
        int Line = 0;
        // From the start of its line.
        float X = 0.0f;
        float Width = 0.0f;
    };

    // `wrapWidth` of 0 or less lays each line out whole.
    TextLayout(const std::vector<TextRun>& runs, const Measure& measure, float wrapWidth);

    const std::vector<Piece>& Pieces() const { return mPieces; }
    // At least one, even for empty text.
    int LineCount() const { return static_cast<int>(mLineWidths.size()); }
    float LineWidth(int line) const { return mLineWidths.at(static_cast<std::size_t>(line)); }
    // The widest line.
    float Width() const;

    // Where `line` starts across a box from `left` to `left + width`.
    float LineLeft(int line, TextAlignment alignment, float left, float width) const;
    // Where the first line's top lies in a box from `top` down to
    // `top + height`, with lines `lineHeight` apart. A block taller than the
    // box overflows evenly (middle), downwards (upper) or upwards (lower).
    float BlockTop(TextAlignment alignment, float top, float height, float lineHeight) const;

private:
    struct Fragment {
        std::size_t Run;
        std::string Text;
    };

    void Build(const std::vector<TextRun>& runs, const Measure& measure, float wrapWidth);
    void EndLine(std::vector<Fragment>& line, const std::vector<TextRun>& runs, const Measure& measure);

    std::vector<Piece> mPieces;
    std::vector<float> mLineWidths;
};

} // namespace Engine
