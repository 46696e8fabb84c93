#pragma once

namespace Game::Views {

// The tutorial director, which the board only holds for the plugins and
// windows that reach it through the board; the board calls nothing on it.
class ITutorialDirector {
public:
    virtual ~ITutorialDirector() = default;
};

} // namespace Game::Views
