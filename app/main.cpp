// The game's executable: reads the command line, prepares the data folder and
// starts the game, or the headless runner that plays the same frame loop on a
// simulated clock.
#include "app/GameLauncher.h"
#include "app/HeadlessRunner.h"
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"Quayvale: an idle city-building merge game"};
    app.set_version_flag("--version", std::string("quayvale ") + QUAYVALE_VERSION);

    App::LaunchOptions options;
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Folder for saves, logs and analytics (default: the XDG folders)");
    app.add_flag("--headless", options.Headless, "Run the frame loop without a window on a simulated clock");
    app.add_option("--seconds", options.Seconds, "Simulated seconds for --headless")
        ->check(CLI::Range(0.0, 86400.0 * 30));

    CLI11_PARSE(app, argc, argv);
    if (!dataDir.empty()) {
        options.DataDir = dataDir;
    }

    if (!options.Headless) {
        std::puts("The window is not built yet; running the headless runner instead.");
    }

    App::GameLauncher launcher(options);
    if (!launcher.Prepare()) {
        std::fprintf(stderr, "quayvale: %s\n", launcher.Error().c_str());
        return 1;
    }
    App::HeadlessRunner runner(launcher);
    return runner.Run(options.Seconds);
}
