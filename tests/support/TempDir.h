// A new, empty folder that goes with this object.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// Creates a uniquely named folder under the system's temporary one and deletes it with all its
// contents in the destructor. It cannot be copied, since two owners would delete the same folder.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so afterwards `pattern` is the real name.
        std::string pattern = std::filesystem::temp_directory_path() / "lumora-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        path = pattern;
    }
    ~TempDir() {
        // Taking the error code keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};
