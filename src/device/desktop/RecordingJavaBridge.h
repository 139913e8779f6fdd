// The desktop has no Java side: this records the calls and gives fixed answers.
#pragma once

#include <map>
#include <vector>

#include "device/JavaBridge.h"

namespace device {

class RecordingJavaBridge : public JavaBridge {
public:
    engine::Value Call(const std::string& target, const std::string& method,
                       const engine::Value::Array& arguments) override;
    engine::Value Field(const std::string& target, const std::string& field) override;
    std::string New(const std::string& className) override;

    // By method or field name. Any other answers with a handle: "target.member".
    std::map<std::string, engine::Value> answers{{"isRotationLock", false}, {"getLaunchIntentForPackage", nullptr}};
    // Such as "target.method(1, text)", "target.field" and "new class".
    std::vector<std::string> calls;

private:
    engine::Value Answer(const std::string& target, const std::string& member) const;
};

}  // namespace device
