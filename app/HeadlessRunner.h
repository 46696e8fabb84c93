#pragma once

namespace App {

class GameLauncher;

// Plays the game with no window: the same scene, start-up and saved game in
// the data folder as the window, on a simulated clock at 60 frames per
// second that starts at the machine's local time. The run's end, and SIGTERM
// or SIGINT during it, is a quit like the window's: a pause (which saves),
// then the end. Prints a short summary.
class HeadlessRunner {
public:
    explicit HeadlessRunner(GameLauncher& launcher);
    int Run(double seconds);

private:
    GameLauncher& mLauncher;
};

} // namespace App
