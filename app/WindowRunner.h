#pragma once

namespace App {

class GameLauncher;

// Plays the game in its window until the player closes it or leaves through
// the quit confirmation, or for a given number of frames, then writes the
// last one as a PNG when asked to.
class WindowRunner {
public:
    explicit WindowRunner(GameLauncher& launcher);
    int Run();

    // The one line the game prints when there is no window to open, naming
    // the ways to run without one.
    static void ReportNoDisplay(const char* reason);

private:
    GameLauncher& mLauncher;
};

} // namespace App
