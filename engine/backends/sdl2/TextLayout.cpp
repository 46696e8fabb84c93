/*
 * Splits rich text into words, stretches of spaces and line breaks, then fills lines greedily from
 * left to right. The constructor does all the measuring, through Build, which hands each finished
 * line to EndLine; that turns the line into positioned pieces and records its width. The alignment
 * queries afterwards work from those stored widths alone. Wrapping adds up widths measured
 * fragment by fragment, while stored widths come from whole pieces, so the two can differ slightly
 * where a font's spacing depends on neighbouring letters.
 */
#include "engine/backends/sdl2/TextLayout.h"

#include <algorithm>

namespace Engine {

namespace {

enum class Unit { Word, Spaces, Break };

// Each fragment is measured in its own run's weight, so a word that turns bold halfway is the sum
// of its parts.
float Measured(const std::vector<TextRun>& runs, const TextLayout::Measure& measure,
               const std::vector<std::pair<std::size_t, std::string>>& fragments) {
    float width = 0.0f;
    for (const auto& [run, text] : fragments) {
        width += measure(text, runs[run].Bold);
    }
    return width;
}

// Horizontal share of the free space: 0 left, 0.5 centre, 1 right.
float Column(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft:
        return 0.0f;
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter:
        return 0.5f;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
        return 1.0f;
    }
    return 0.5f;
}

// Vertical share of the free space, from the top: 0 upper, 0.5 middle, 1 lower.
float Row(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::UpperLeft:
    case TextAlignment::UpperCenter:
    case TextAlignment::UpperRight:
        return 0.0f;
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight:
        return 0.5f;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight:
        return 1.0f;
    }
    return 0.5f;
}

} // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, const Measure& measure, float wrapWidth) {
    Build(runs, measure, wrapWidth);
}

void TextLayout::Build(const std::vector<TextRun>& runs, const Measure& measure, float wrapWidth) {
    using Fragments = std::vector<std::pair<std::size_t, std::string>>;
    // The text as a sequence of units, each a list of fragments (a word may
    // change colour halfway and still be one word).
    std::vector<std::pair<Unit, Fragments>> units;
    // Going byte by byte is fine for UTF-8: neither '\n' nor ' ' occurs inside a multi-byte
    // character, so such a character stays whole within its word. Runs "ab" and "cd e" give the
    // word "ab"+"cd" in two fragments, a space, and the word "e".
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (const char c : runs[r].Text) {
            const Unit kind = c == '\n' ? Unit::Break : (c == ' ' ? Unit::Spaces : Unit::Word);
            if (kind == Unit::Break) {
                // Breaks are never merged, so "\n\n" leaves an empty line between.
                units.push_back({Unit::Break, {}});
                continue;
            }
            if (units.empty() || units.back().first != kind) {
                units.push_back({kind, {}});
            }
            Fragments& fragments = units.back().second;
            if (fragments.empty() || fragments.back().first != r) {
                fragments.push_back({r, {}});
            }
            fragments.back().second.push_back(c);
        }
    }

    std::vector<Fragment> line;
    float lineWidth = 0.0f;
    bool lineHasWord = false;
    // Spaces wait here until the next unit shows whether they fall inside a line or at its end.
    Fragments pendingSpaces;
    const auto append = [&line](const Fragments& fragments) {
        for (const auto& [run, text] : fragments) {
            line.push_back({run, text});
        }
    };
    for (const auto& [kind, fragments] : units) {
        switch (kind) {
        case Unit::Spaces:
            pendingSpaces.insert(pendingSpaces.end(), fragments.begin(), fragments.end());
            break;
        case Unit::Break:
            pendingSpaces.clear();
            EndLine(line, runs, measure);
            lineWidth = 0.0f;
            lineHasWord = false;
            break;
        case Unit::Word: {
            const float spaces = Measured(runs, measure, pendingSpaces);
            const float word = Measured(runs, measure, fragments);
            // With a wrap width of 100, a line at 60 and a space of 10, a word of 30 just fits and
            // one of 40 wraps. Without lineHasWord, a word wider than the box would leave an empty
            // line above it.
            if (wrapWidth > 0.0f && lineHasWord && lineWidth + spaces + word > wrapWidth) {
                EndLine(line, runs, measure);
                lineWidth = 0.0f;
            } else {
                append(pendingSpaces);
                lineWidth += spaces;
            }
            pendingSpaces.clear();
            append(fragments);
            lineWidth += word;
            lineHasWord = true;
            break;
        }
        }
    }
    if (!lineHasWord) {
        // Spaces alone on the last line still take room where they were meant
        // as text ("   "); trailing ones after a word do not.
        append(pendingSpaces);
    }
    // Runs unconditionally, so empty text still has one line and a final '\n' adds an empty one.
    EndLine(line, runs, measure);
}

void TextLayout::EndLine(std::vector<Fragment>& line, const std::vector<TextRun>& runs,
                         const Measure& measure) {
    // Lines finished so far, which is this line's index; the width must be pushed after its pieces
    // are numbered.
    const int index = static_cast<int>(mLineWidths.size());
    float x = 0.0f;
    std::size_t i = 0;
    while (i < line.size()) {
        Piece piece;
        piece.Run = line[i].Run;
        piece.Line = index;
        // Neighbouring fragments of one run, such as word, space, word, join into one piece before
        // measuring. Pieces 30 and 20 wide then start at 0 and 30, and the line is 50.
        while (i < line.size() && line[i].Run == piece.Run) {
            piece.Text += line[i].Text;
            ++i;
        }
        piece.X = x;
        piece.Width = measure(piece.Text, runs[piece.Run].Bold);
        x += piece.Width;
        mPieces.push_back(std::move(piece));
    }
    mLineWidths.push_back(x);
    line.clear();
}

float TextLayout::Width() const {
    return mLineWidths.empty() ? 0.0f : *std::max_element(mLineWidths.begin(), mLineWidths.end());
}

float TextLayout::LineLeft(int line, TextAlignment alignment, float left, float width) const {
    // A 50 wide line centred in a box of 200 starts 75 in. A line wider than the box makes the
    // free space negative, so centred text sticks out equally on both sides.
    return left + (width - LineWidth(line)) * Column(alignment);
}

float TextLayout::BlockTop(TextAlignment alignment, float top, float height, float lineHeight) const {
    // Empty lines count towards the block's height: three lines of 20 at the bottom of a box of
    // 100 start 40 down.
    const float block = lineHeight * static_cast<float>(LineCount());
    return top + (height - block) * Row(alignment);
}

} // namespace Engine
