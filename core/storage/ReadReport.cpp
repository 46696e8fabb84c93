/*
 * Joins the left-out parts: "a" and "b" give "a; b", none gives an empty text.
 */
#include "core/storage/ReadReport.h"

namespace Game::Services::Storage {

std::string ReadReport::LeftOutText() const {
    std::string text;
    for (const std::string& part : mLeftOut) {
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

} // namespace Game::Services::Storage
