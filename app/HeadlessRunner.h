#pragma once

namespace App {

class GameLauncher;

// Plays the game's frame loop with no window: the same scene and start-up as
// the window, on a simulated clock at 60 frames per second, then prints a
// short summary. The smoke test of a whole run.
class HeadlessRunner {
public:
    explicit HeadlessRunner(GameLauncher& launcher);
    int Run(double seconds);

private:
    GameLauncher& mLauncher;
};

} // namespace App
