/*
 * Starts the opener as a child process for web and mail addresses, with one detached thread per
 * child to wait for its exit status. A failure is posted to the world from that thread, so the
 * alert is raised there and not on the waiting thread. The shared Watch tells a late thread or
 * post whether the links object still exists.
 */
#include "device/desktop/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/world/World.h"

namespace device {

DesktopLinks::DesktopLinks(std::string opener, Alerts& alerts) : opener(std::move(opener)), alerts(alerts) {}

DesktopLinks::~DesktopLinks() {
    // The threads hold this lock while they look at isOpen and post, so none can be halfway
    // through that while the flag changes.
    const std::scoped_lock lock(watch->mutex);
    watch->isOpen = false;
}

void DesktopLinks::Open(const std::string& url) {
    engine::Log::Info("Open link: " + url);
    const std::string lower = engine::text::Lower(url);
    const bool isHandedOn =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    if (!isHandedOn) return ShowUnopened(url);
    if (opener.empty()) return;

    // posix_spawnp takes pointers to mutable characters, so the const url is copied first.
    std::string address = url;
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        engine::Log::Warning("Cannot start " + opener);
        return ShowUnopened(url);
    }
    // The opener says by its exit status whether it found a program for the address (for mail, a mail program).
    std::thread([child, url, watch = watch, this] {
        int status = 0;
        // waitpid also reaps the child, which would otherwise stay behind as a zombie.
        const bool isOpened = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const std::scoped_lock lock(watch->mutex);
        if (isOpened || !watch->isOpen) return;
        engine::World::Get().Post([url, watch, this] {
            // Asked again because the object may be destroyed between the post and its turn.
            if (watch->isOpen) ShowUnopened(url);
        });
    }).detach();
}

void DesktopLinks::ShowUnopened(const std::string& url) {
    // A mail link's subject and body are the letter, not the address.
    const bool isMail = engine::text::Lower(url).starts_with("mailto:");
    // "mailto:ann?subject=Hi" becomes "mailto:ann"; without a question mark find gives npos and
    // the whole address stays.
    const std::string address = isMail ? url.substr(0, url.find('?')) : url;
    alerts.Show({.title = "Cannot open the link", .message = "Nothing on this computer could open\n" + address});
}

}  // namespace device
