// Loaded into the real program with LD_PRELOAD, it notes in order every write and sync of the files in one folder and
// every rename, so that a test can see what reached the disk before what. SYNC_TRACE names the file of notes, and
// SYNC_TRACE_FOLDER the folder, as the system names it (no links on the way). Each note is one line: "write PATH",
// "sync PATH" or "rename PATH", the last with the new name as the program gave it. A call is noted once it has
// succeeded.
// Two more variables make the disk misbehave at a chosen moment. SYNC_TRACE_FAIL_SYNC names a file (by its name in the
// folder) whose every sync fails with EIO, as a failing disk's would. SYNC_TRACE_KILL_AT "NAME N" ends the program with
// SIGKILL just before the Nth rename onto a file of that name, so that nothing after that moment happens.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Note(std::string_view operation, std::string_view path) {
    // Straight to the system, so that the notes are not noted themselves.
    static const int notes = [] {
        const char* file = getenv("SYNC_TRACE");
        return file ? static_cast<int>(
                          syscall(SYS_openat, AT_FDCWD, file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644))
                    : -1;
    }();
    if (notes < 0) return;
    const std::string line = std::string(operation) + " " + std::string(path) + "\n";
    syscall(SYS_write, notes, line.data(), line.size());
}

// The file that the descriptor stands for, as the system names it; empty when that cannot be read.
std::string PathOf(int descriptor) {
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[PATH_MAX];
    const ssize_t length = readlink(link, path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

void NoteDescriptor(std::string_view operation, int descriptor) {
    static const char* folder = getenv("SYNC_TRACE_FOLDER");
    if (!folder || !*folder) return;
    const std::string name = PathOf(descriptor);
    if (name.starts_with(folder) && name.size() > std::string_view(folder).size()) Note(operation, name);
}

std::string_view FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Whether the descriptor's file is the one whose syncs fail.
bool IsFailingSync(int descriptor) {
    static const char* failing = getenv("SYNC_TRACE_FAIL_SYNC");
    return failing && *failing && FileName(PathOf(descriptor)) == failing;
}

void KillIfDue(const char* to) {
    static const std::string_view setting = getenv("SYNC_TRACE_KILL_AT") ? getenv("SYNC_TRACE_KILL_AT") : "";
    static const std::size_t blank = setting.find(' ');
    static const long due = blank == std::string_view::npos ? 1 : atol(setting.data() + blank + 1);
    static long seen = 0;
    if (!setting.empty() && FileName(to) == setting.substr(0, blank) && ++seen == due) {
        syscall(SYS_kill, getpid(), SIGKILL);
    }
}

// Either sync, failed where asked and noted where it succeeded.
int Sync(int (*next)(int), int descriptor) {
    if (IsFailingSync(descriptor)) {
        errno = EIO;
        return -1;
    }
    const int status = next(descriptor);
    if (status == 0) NoteDescriptor("sync", descriptor);
    return status;
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    static auto* const next = Next<ssize_t(int, const void*, size_t)>("write");
    const ssize_t written = next(descriptor, bytes, size);
    if (written > 0) NoteDescriptor("write", descriptor);
    return written;
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    static auto* const next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    const ssize_t written = next(descriptor, bytes, size, offset);
    if (written > 0) NoteDescriptor("write", descriptor);
    return written;
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
    static auto* const next = Next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    const ssize_t written = next(descriptor, bytes, size, offset);
    if (written > 0) NoteDescriptor("write", descriptor);
    return written;
}

int fsync(int descriptor) {
    static auto* const next = Next<int(int)>("fsync");
    return Sync(next, descriptor);
}

int fdatasync(int descriptor) {
    static auto* const next = Next<int(int)>("fdatasync");
    return Sync(next, descriptor);
}

int rename(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    KillIfDue(to);
    const int status = next(from, to);
    if (status == 0) Note("rename", to);
    return status;
}

}  // extern "C"
