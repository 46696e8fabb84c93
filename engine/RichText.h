#pragma once

#include "engine/TextRun.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The rich-text subset the game writes into its labels:
//   <color=#rrggbb> ... </color> and <color=#rrggbbaa> ... </color>
//   (the value may be quoted; colours nest, </color> returns to the outer one)
//   <b> ... </b>
// Tag names are matched in any case. Anything else that looks like a tag (an
// unknown tag, a bad colour, a closing tag with nothing open) stays in the text
// as written, so a typo shows on screen instead of swallowing words. A tag
// left open runs to the end of the text.
//
// Line breaks: "\r\n" is one break, as are a lone '\n' and a lone '\r'; runs
// only ever hold '\n'.
class RichText {
public:
    // The runs in order; neighbours with the same style are merged and empty
    // runs left out, so plain text gives at most one run.
    static std::vector<TextRun> Parse(std::string_view text);
    // The same, reading every '<' literally (a label with rich text off).
    static std::vector<TextRun> Plain(std::string_view text);

    // The text of the runs, tags gone.
    static std::string Concatenate(const std::vector<TextRun>& runs);
    // Visible code points (tags excluded; a line break counts as one).
    static std::size_t CodePointCount(const std::vector<TextRun>& runs);
    // The first `count` visible code points, styles kept: what a typewriter
    // effect shows.
    static std::vector<TextRun> Truncate(const std::vector<TextRun>& runs, std::size_t count);
    // Lines of text: one more than the line breaks.
    static int LineCount(const std::vector<TextRun>& runs);
};

} // namespace Engine
