#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace Game::UI {

class ViewBubbleBase;

// The HUD's task bubbles take turns: one is on screen at a time and the
// others wait here, at most one entry per bubble. Entries come out in the
// order they went in, except that a new entry takes the place the most
// recently removed one left, and one asked again keeps its place with the
// newer action.
class BubbleQueue {
public:
    struct Entry {
        int Id = 0;
        ViewBubbleBase* Bubble = nullptr;
        std::function<void()> OnShow;
    };

    void Store(int id, ViewBubbleBase* bubble, std::function<void()> onShow);
    void Remove(int id);
    // The first waiting entry; none when no bubble waits.
    std::optional<Entry> First() const;

    // The bubble on screen; none between bubbles.
    ViewBubbleBase* Current = nullptr;

private:
    std::vector<std::optional<Entry>> mSlots;
    std::vector<std::size_t> mFree;
};

} // namespace Game::UI
