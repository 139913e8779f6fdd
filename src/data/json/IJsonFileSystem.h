#pragma once

#include <stdexcept>
#include <string>

class FileNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where JSON texts live: source texts by path, and progress records by key.
class IJsonFileSystem {
public:
    virtual ~IJsonFileSystem() = default;

    // Throws FileNotFoundException when there is no such text.
    virtual std::string Read(const std::string& path) = 0;
    virtual void Write(const std::string& path, const std::string& content) = 0;
    // Empty when nothing is stored under the key.
    virtual std::string LoadContext(const std::string& key) = 0;
    virtual void SaveContext(const std::string& key, const std::string& content) = 0;
};
