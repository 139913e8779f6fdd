/*
 * Turns the arguments into the options of a run, or into the status with which the process ends
 * instead. Defaults are filled in first, and parsing then overwrites what the player named: plain
 * values go straight into the options, while sizes, times, seeds and addresses pass through a
 * reader that checks their form. A reader refuses a value by throwing the parser's own validation
 * error, so a bad value and an unknown option end in the same handler, as one line and one status.
 */
#include "app/CommandLine.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/BuildInfo.h"
#include "app/ErrorLine.h"
#include "engine/base/Text.h"

namespace {

namespace text = engine::text;

constexpr int kBadOption = 2;
constexpr int kUnwritten = 1;

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder lies under the working
// directory.
std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "lumora";
    return std::filesystem::path(home ? home : ".") / ".local/share/lumora";
}

void ReadSize(const std::string& size, device::LaunchOptions& options) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    const auto sides = text::Split(size, 'x');
    // A side that is no number becomes 0, which the range check below refuses.
    options.screenWidth = text::ToInt(sides.front()).value_or(0);
    options.screenHeight = text::ToInt(sides.back()).value_or(0);
    const auto [least, most] = std::minmax(options.screenWidth, options.screenHeight);
    // The count matters as well as the range: 640x9x1136 has a good first and last part, and only
    // its three parts give it away.
    if (sides.size() != 2 || least < kSmallest || most > kLargest) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
    }
}

void ReadNow(const std::string& now, device::LaunchOptions& options) {
    options.now = engine::DateTime::Parse(now);
    if (!options.now) throw CLI::ValidationError("--now", "expected \"YYYY-MM-DD HH:MM:SS\"");
}

void ReadSeed(const std::string& seed, device::LaunchOptions& options) {
    const auto number = text::ToInt64(seed);
    if (!number) throw CLI::ValidationError("--seed", "expected a whole number");
    // A negative seed wraps around, so -1 becomes 18446744073709551615.
    options.seed = static_cast<std::uint64_t>(*number);
}

// A name, an IPv4 address or an IPv6 address, which is written in brackets so that its colons stand apart from the
// port's; brackets around anything else, or only on one side, are not an address that could be listened on.
bool IsHost(std::string_view host) {
    const bool isBracketed = host.size() >= 2 && host.starts_with('[') && host.ends_with(']');
    if (isBracketed) host = host.substr(1, host.size() - 2);
    if (host.empty() || host.find_first_of("[]") != std::string_view::npos) return false;
    // Without a colon it is a name or an IPv4 address, so [localhost] is refused.
    if (host.find(':') == std::string_view::npos) return !isBracketed;
    in6_addr parsed{};
    return inet_pton(AF_INET6, std::string(host).c_str(), &parsed) == 1;
}

void ReadAddress(const std::string& address, device::LaunchOptions& options) {
    constexpr int kLastPort = 65535;
    // The last colon parts host from port, as an IPv6 host has its own: [::1]:14813 gives [::1]
    // and 14813. With no colon the port stays 0 and is refused.
    const std::size_t colon = address.rfind(':');
    const int port = colon != std::string::npos ? text::ToInt(address.substr(colon + 1)).value_or(0) : 0;
    // An empty address passes: it is the option given without a value, and still sets the field,
    // which is what asks for the agent.
    if (!address.empty() && (port < 1 || port > kLastPort || !IsHost(std::string_view(address).substr(0, colon))))
        throw CLI::ValidationError("--automation", "expected HOST:PORT");
    options.automation = address;
}

}  // namespace

std::variant<device::LaunchOptions, int> ReadCommandLine(int argc, char** argv) {
    device::LaunchOptions options{.dataDir = DefaultDataDir(),
                                  .assetsDir = BuildInfo::kAssetsDir,
                                  .bakedDir = BuildInfo::kBakedDir,
                                  .linkOpener = "xdg-open"};
    CLI::App cli("Lumora, a bubble-shooter by a pond at dusk.", "lumora");
    const auto add = [&](const char* name, const char* form, const char* help, auto read) {
        // The reader is copied into the callback, which runs only during the parse, after this
        // call has returned.
        return cli
            .add_option_function<std::string>(
                name, [&options, read](const std::string& value) { read(value, options); }, help)
            ->type_name(form);
    };
    // The emptied description keeps the check's own wording out of the help, beside DIR.
    const auto folder = CLI::Validator(CLI::ExistingDirectory).description("");

    cli.set_version_flag("--version", std::string("Lumora ") + BuildInfo::kVersion);
    // Unlike the other folders this one need not exist, since the app creates it.
    cli.add_option("--data-dir", options.dataDir, "Where progress is kept (default: $XDG_DATA_HOME/lumora)")
        ->type_name("DIR");
    add("--size", "WxH", "The device's screen (default: 640x1136)", ReadSize);
    add("--seed", "N", "The random seed", ReadSeed);
    add("--now", "\"YYYY-MM-DD HH:MM:SS\"", "The local time at which the clock starts", ReadNow);
    cli.add_option("--assets", options.assetsDir, "The designers' folder (default: the checkout's Assets)")
        ->type_name("DIR")
        ->check(folder);
    cli.add_option("--resources", options.resourcesDir, "Looked into before the baked resources")
        ->type_name("DIR")
        ->check(folder);
    cli.add_flag("--editor", options.editor, "Open the level editor");
    add("--automation", "[HOST:PORT]", "Let the test agent listen in this run (default: 127.0.0.1:14813)", ReadAddress)
        ->expected(0, 1);

    try {
        // Help and version also arrive as exceptions. Their type derives from ParseError, so it
        // has to be caught first, or they would end as bad options.
        cli.parse(argc, argv);
    } catch (const CLI::Success& done) {
        const int exitCode = cli.exit(done);
        // The help or the version is the whole answer: one that was not written is no success.
        if (!std::cout.flush() || std::fflush(stdout) != 0) {
            PrintErrorLine(fmt::format("cannot write to standard output: {}", std::strerror(errno)));
            return kUnwritten;
        }
        return exitCode;
    } catch (const CLI::ParseError& error) {
        PrintErrorLine(error.what());
        return kBadOption;
    }
    return options;
}
