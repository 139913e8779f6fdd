/*
 * Reads the command line, returns at once if that already gave an exit code, and otherwise boots
 * the app and runs its window until the app's own exit status is due.
 */
#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ErrorLine.h"
#include "device/desktop/WindowHost.h"

int main(int argc, char** argv) {
    const auto commandLine = ReadCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&commandLine)) return *exitCode;

    try {
        App app(std::get<device::LaunchOptions>(commandLine));
        // Declared after the app, so it is destroyed before the app whose world it was given.
        device::WindowHost host(app.World(), "Lumora");
        app.Boot();
        host.Run();
        return app.ExitStatus();
    } catch (const std::exception& error) {
        PrintErrorLine(error.what());
        return 1;
    }
}
