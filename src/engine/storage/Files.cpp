#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Makes the rename itself outlast a power cut; a folder that cannot be synced changes nothing else.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Either name absent, or both regular files with the same bytes. Links and folders are never the same as anything.
bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const fs::file_status statusA = fs::symlink_status(a, error), statusB = fs::symlink_status(b, error);
    if (!fs::exists(statusA) || !fs::exists(statusB)) return !fs::exists(statusA) && !fs::exists(statusB);
    if (!fs::is_regular_file(statusA) || !fs::is_regular_file(statusB)) return false;
    if (fs::file_size(a, error) != fs::file_size(b, error) || error) return false;
    const std::optional<std::string> bytesA = ReadFile(a), bytesB = ReadFile(b);
    return bytesA && bytesB && *bytesA == *bytesB;
}

}  // namespace

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

int OpenOwnFile(const std::filesystem::path& file, int flags, mode_t mode) {
    // Once to find a link, and once more after it has gone; a link that comes back at once is refused.
    constexpr int kTries = 2;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int descriptor = ::open(file.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != ELOOP) return descriptor;
        struct stat status{};
        // ELOOP may also come from a loop of links on the way, which is not ours to remove.
        if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            errno = ELOOP;
            return -1;
        }
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) return -1;
    }
    errno = ELOOP;
    return -1;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path temporary = file.string() + ".tmp";
    // A stale temporary, or anything planted under its name, goes first; O_EXCL then refuses whatever reappears.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return false;
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);  // Less the umask.
    if (descriptor < 0) return false;
    const bool isWritten = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const bool isClosed = ::close(descriptor) == 0;
    if (isWritten && isClosed && ::rename(temporary.c_str(), file.c_str()) == 0) {
        SyncFolder(file.parent_path());
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

std::string CasualtyName(std::string_view name, const std::function<Occupant(const std::string&)>& holds) {
    std::string candidate = fmt::format("{}.unreadable", name);
    for (int number = 2; holds(candidate) == Occupant::Other; ++number) {
        candidate = fmt::format("{}.unreadable-{}", name, number);
    }
    return candidate;
}

std::filesystem::path AsideName(const std::filesystem::path& file, std::initializer_list<std::string_view> companions) {
    return CasualtyName(file.string(), [&](const std::string& candidate) {
        const auto isTaken = [&](std::string_view part) {
            std::error_code error;
            return fs::exists(fs::symlink_status(candidate + std::string(part), error));
        };
        const auto isSame = [&](std::string_view part) {
            return IsSameFile(file.string() + std::string(part), candidate + std::string(part));
        };
        if (!isTaken("") && std::ranges::none_of(companions, isTaken)) return Occupant::Nothing;
        return isSame("") && std::ranges::all_of(companions, isSame) ? Occupant::ThisCasualty : Occupant::Other;
    });
}

}  // namespace engine
