// The game's executable: reads the command line, prepares the data folder and
// opens the game's window, or runs the headless runner that plays the same
// frame loop on a simulated clock.
#include "app/GameLauncher.h"
#include "app/HeadlessRunner.h"
#include "app/LaunchOptions.h"
#include "app/WindowRunner.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "platform/notifications/NotificationAlias.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

// Parses the command line into LaunchOptions, prepares the launcher and returns the exit code of
// the runner that was chosen.
int main(int argc, char** argv) {
    CLI::App app{"Quayvale: an idle city-building merge game"};
    app.set_version_flag("--version", std::string("quayvale ") + QUAYVALE_VERSION);

    App::LaunchOptions options;
    // The parser fills these plain strings by reference, so they must live until parsing is done.
    // An empty one afterwards means the option was not given, and its optional stays unset.
    std::string dataDir;
    std::string screenshot;
    app.add_option("--data-dir", dataDir, "Folder for saves, logs and analytics (default: the XDG folders)");
    CLI::Option* headless = app.add_flag("--headless", options.Headless,
                                         "Run the frame loop without a window on a simulated clock");
    // The upper bound is thirty days, 2,592,000 simulated seconds.
    app.add_option("--seconds", options.Seconds, "Simulated seconds for --headless")
        ->check(CLI::Range(0.0, 86400.0 * 30));
    // Zero is refused here because LaunchOptions uses it for a run without a limit.
    CLI::Option* frames =
        app.add_option("--frames", options.Frames, "Run this many frames in the window, then quit")
            ->check(CLI::Range(1, 100'000'000))
            ->excludes(headless);
    // A frame count is required because a run without one ends only by a quit, and WindowRunner
    // writes no picture after a quit.
    app.add_option("--screenshot", screenshot, "Write the last of the --frames frames to this PNG file")
        ->needs(frames)
        ->excludes(headless);

    std::string size;
    app.add_option("--size", size, "Open the window at WIDTHxHEIGHT (default 576x1024)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // A CLI11 validator answers with an empty string to accept the text and with the
                // complaint to refuse it.
                return App::LaunchOptions::ParseWindowSize(text) ? std::string()
                                                                 : std::string("expected WIDTHxHEIGHT");
            },
            "WIDTHxHEIGHT"))
        ->excludes(headless);
    app.add_flag("--fullscreen", options.Fullscreen, "Open the window full screen (F11 toggles it)")
        ->excludes(headless);
    app.add_flag("--sdk-panel", options.SdkPanel,
                 "Open the developer's SDK test panel (ad and analytics calls by hand) instead of the game")
        ->excludes(headless);

    std::string notification;
    app.add_option("--notification", notification,
                   "Start as if opened from the reminder ALIAS (Offline, DailyTask, ShipDepartured, ...)")
        ->check(CLI::Validator(
            [](std::string& text) {
                return Platform::LocalNotification::ParseNotificationAlias(text) ? std::string()
                                                                                 : std::string("unknown reminder");
            },
            "ALIAS"));

    // The macro returns from main itself on a parse error, and also after --help or --version, so
    // nothing below runs in those cases.
    CLI11_PARSE(app, argc, argv);
    if (!notification.empty()) {
        options.OpenedFromNotification = notification;
    }
    // Without --size the text is empty and does not parse, so both sides stay 0 and the window
    // opens at its default size.
    if (const std::optional<std::pair<int, int>> parsed = App::LaunchOptions::ParseWindowSize(size)) {
        options.WindowWidth = parsed->first;
        options.WindowHeight = parsed->second;
    }
    if (!dataDir.empty()) {
        options.DataDir = dataDir;
    }
    if (!screenshot.empty()) {
        options.Screenshot = screenshot;
    }

    // Before anything is written: with nowhere to show the window, say so.
    if (!options.Headless && !Engine::Sdl2Backend::DisplayAvailable()) {
        App::WindowRunner::ReportNoDisplay("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
        return 1;
    }

    // The launcher is declared before either runner, which holds a reference to it, and so it
    // outlives them.
    App::GameLauncher launcher(options);
    if (!launcher.Prepare()) {
        std::fprintf(stderr, "quayvale: %s\n", launcher.Error().c_str());
        return 1;
    }
    if (options.Headless) {
        App::HeadlessRunner runner(launcher);
        return runner.Run(options.Seconds);
    }
    App::WindowRunner runner(launcher);
    return runner.Run();
}
