#pragma once

#include <string>

#include "engine/base/Value.h"

namespace Tarnwell::Native {

// A Java object, or a Java class by its full name, on the other side of the device's bridge. A failed call throws.
class JavaObject {
public:
    explicit JavaObject(std::string handle) : handle(std::move(handle)) {}

    static JavaObject New(const std::string& className);
    static JavaObject CurrentActivity();

    const std::string& Handle() const { return handle; }
    engine::Value Call(const std::string& method, const engine::Value::Array& arguments = {}) const;
    // For a method that gives an object; throws when it gives none.
    JavaObject CallForObject(const std::string& method, const engine::Value::Array& arguments = {}) const;
    engine::Value Field(const std::string& name) const;

private:
    std::string handle;
};

}  // namespace Tarnwell::Native
