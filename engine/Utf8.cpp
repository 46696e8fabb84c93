/*
 * Walks UTF-8 text one code point at a time. Counting and cutting both advance by SequenceLength,
 * which gives at least 1 for text that is not empty, so their loops end even on broken bytes.
 */
#include "engine/Utf8.h"

namespace Engine {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

} // namespace

std::size_t Utf8::SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    // C0 and C1 could only begin overlong forms, and F5 and up lie past U+10FFFF, so they keep
    // length 1, as stray continuation bytes do.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
    }
    if (length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            return 1;
        }
    }
    return length;
}

std::size_t Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        text.remove_prefix(SequenceLength(text));
        ++count;
    }
    return count;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count && bytes < text.size(); ++i) {
        bytes += SequenceLength(text.substr(bytes));
    }
    return text.substr(0, bytes);
}

} // namespace Engine
