#pragma once

namespace App {

// How the process's heap hands memory back. The game makes and drops big
// blocks all the time (pictures being painted, scaled copies of sprites for
// the software renderer, rendered texts); with the C library's defaults the
// threshold for giving such blocks their own pages grows after the first
// ones are freed, later ones land inside the heap, and freed space there is
// kept resident: over a few minutes the game would carry tens of megabytes
// of nothing. Blocks from 64 KB up get their own pages, returned when freed,
// and free space past 1 MB at the heap's top is returned too. Applied once
// at launch, before anything is drawn.
class HeapPolicy {
public:
    static constexpr int OwnPagesFromBytes = 64 * 1024;
    static constexpr int ReturnTopFromBytes = 1024 * 1024;

    static void Apply();
};

} // namespace App
