// Calls into a phone's Java side. An object is named by a text handle, and a class by its full name. A failed call
// throws.
#pragma once

#include <string>

#include "engine/base/Value.h"

namespace device {

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // A static method when `target` is a class. A Java object comes back as its handle.
    virtual engine::Value Call(const std::string& target, const std::string& method,
                               const engine::Value::Array& arguments = {}) = 0;
    virtual engine::Value Field(const std::string& target, const std::string& field) = 0;
    // Gives the new object's handle.
    virtual std::string New(const std::string& className) = 0;
};

}  // namespace device
