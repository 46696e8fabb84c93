#pragma once

#include <string>

namespace Game::Views {

class ViewField;

// What drag and drop reports about a gesture on a plot. The numbers are the
// game's own and never change.
enum class MergeProcessorDragState { Unknown = 0, Started = 1, Ended = 2, Click = 3 };

// What drag and drop asks of the board: it turns touches into these calls and
// leaves every rule to the receiver. The plots are the board's; a reference
// is good for the call only.
class IMergeProcessor {
public:
    virtual ~IMergeProcessor() = default;

    // The drag state changed for the plot whose building was picked.
    virtual void OnDrag(MergeProcessorDragState state, ViewField& from) = 0;
    // The picked building was dropped on a plot; true when the board took it
    // (merged, moved, or dropped back where it was).
    virtual bool OnMerge(ViewField& from, ViewField& to) = 0;
    // A tap on a plot.
    virtual void OnClick(ViewField& target) = 0;
    // The picked building was dropped on a tagged drop target (the trash); the
    // tag is not read.
    virtual void OnTag(ViewField& target, const std::string& tag) = 0;
};

} // namespace Game::Views
