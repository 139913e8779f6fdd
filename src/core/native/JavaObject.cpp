/*
 * Forwards each operation to the device's Java bridge with a string handle that names the object
 * or class. The wrapper holds nothing else, so copies refer to the same Java object.
 */
#include "core/native/JavaObject.h"

#include "device/Device.h"
#include "engine/base/Error.h"

using engine::Value;

namespace Tarnwell::Native {
namespace {

constexpr const char* kPlayerClass = "com.tarnwell.lumora.GamePlayer";

device::JavaBridge& Bridge() {
    return *device::Device::Get().java;
}

JavaObject ObjectIn(const Value& answer, const std::string& source) {
    // Handles travel as strings, so any other kind of answer cannot be an object. A Java text
    // would pass this test too; methods that return text go through Call() instead.
    if (!answer.Is<std::string>()) throw engine::Error(source + " gave no object");
    return JavaObject(answer.As<std::string>());
}

}  // namespace

JavaObject JavaObject::New(const std::string& className) {
    return JavaObject(Bridge().New(className));
}

JavaObject JavaObject::CurrentActivity() {
    // Read from the player class at each call, so a recreated activity is picked up.
    return ObjectIn(JavaObject(kPlayerClass).Field("currentActivity"), "currentActivity");
}

Value JavaObject::Call(const std::string& method, const Value::Array& arguments) const {
    return Bridge().Call(handle, method, arguments);
}

JavaObject JavaObject::CallForObject(const std::string& method, const Value::Array& arguments) const {
    return ObjectIn(Call(method, arguments), method);
}

Value JavaObject::Field(const std::string& name) const {
    return Bridge().Field(handle, name);
}

}  // namespace Tarnwell::Native
