/*
 * Notes calls, field reads and constructions as text in `calls`, in the order they come, and
 * answers them without running any Java.
 */
#include "device/desktop/RecordingJavaBridge.h"

#include "engine/base/Text.h"

namespace device {

using engine::Value;

Value RecordingJavaBridge::Call(const std::string& target, const std::string& method, const Value::Array& arguments) {
    std::vector<std::string> texts;
    for (const Value& argument : arguments) texts.push_back(argument.ToText());
    calls.push_back(target + "." + method + "(" + engine::text::Join(texts, ", ") + ")");
    return Answer(target, method);
}

Value RecordingJavaBridge::Field(const std::string& target, const std::string& field) {
    calls.push_back(target + "." + field);
    return Answer(target, field);
}

std::string RecordingJavaBridge::New(const std::string& className) {
    calls.push_back("new " + className);
    return className;
}

Value RecordingJavaBridge::Answer(const std::string& target, const std::string& member) const {
    // Looked up by the member's name alone, so one entry serves whatever the target is. The text
    // given otherwise reads like a target itself, so chained calls stay legible in the record.
    const auto fixed = answers.find(member);
    return fixed != answers.end() ? fixed->second : Value(target + "." + member);
}

}  // namespace device
