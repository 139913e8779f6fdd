#include "support/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

FolderWatch::FolderWatch(const std::filesystem::path& folder) : descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The kernel merges an event into the one before it when the two are alike and unread, so renames alone would count
    // as one. The creation of each temporary comes between them.
    if (descriptor < 0 || inotify_add_watch(descriptor, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
        throw std::runtime_error("Cannot watch " + folder.string() + ": " + std::strerror(errno));
    }
}

FolderWatch::~FolderWatch() {
    close(descriptor);
}

int FolderWatch::TakeReplacements(const std::string& name) {
    Drain();
    const int count = replacements[name];
    replacements.erase(name);
    return count;
}

void FolderWatch::Drain() {
    alignas(inotify_event) char buffer[16 * 1024];
    for (ssize_t length; (length = read(descriptor, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_Q_OVERFLOW) throw std::runtime_error("The folder's events overflowed their queue");
            if ((event->mask & IN_MOVED_TO) && event->len > 0) ++replacements[event->name];
            at += sizeof(inotify_event) + event->len;
        }
    }
}
