#pragma once

#include <string>

namespace Engine {

// A text resource (a config, a table) as read from resources/.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : mName(std::move(name)), mText(std::move(text)) {}

    // The path it was loaded by ("Config/DefaultConfig").
    const std::string& Name() const { return mName; }
    const std::string& Text() const { return mText; }

private:
    std::string mName;
    std::string mText;
};

} // namespace Engine
