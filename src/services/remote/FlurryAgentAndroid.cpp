/*
 * Forwards each operation, by method name, to one Java class over the device's bridge. The session
 * calls also hand over the current activity. Nothing is remembered here between calls, and only
 * the version query uses the answer.
 */
#include "services/remote/FlurryAgentAndroid.h"

#include "core/native/JavaObject.h"
#include "device/Device.h"

using engine::Value;

namespace {

constexpr const char* kAgentClass = "com.tarnwell.analytics.Agent";

device::JavaBridge& Java() {
    return *device::Device::Get().java;
}

// Names the class as the target, whereas calls on a Java object pass the handle that New gave.
Value CallAgent(const std::string& method, const Value::Array& arguments = {}) {
    return Java().Call(kAgentClass, method, arguments);
}

Value Activity() {
    return Tarnwell::Native::JavaObject::CurrentActivity().Handle();
}

}  // namespace

void FlurryAgentAndroid::init(const std::string& apiKey) {
    CallAgent("init", {Activity(), apiKey});
}

void FlurryAgentAndroid::startSession(const std::string& apiKey) {
    CallAgent("onStartSession", {Activity(), apiKey});
}

void FlurryAgentAndroid::endSession() {
    CallAgent("onEndSession", {Activity()});
}

void FlurryAgentAndroid::setVersionName(const std::string& versionName) {
    CallAgent("setVersionName", {versionName});
}

int FlurryAgentAndroid::getAgentVersion() {
    return CallAgent("getAgentVersion").Or(0);
}

void FlurryAgentAndroid::setReportLocation(bool reportLocation) {
    CallAgent("setReportLocation", {reportLocation});
}

// The argument list grows with what is given: the id, then the map, then the flag. A timed event
// without parameters is sent as id and true, and an untimed one leaves the flag out instead of
// sending false.
void FlurryAgentAndroid::logEvent(const std::string& eventId, const Parameters& parameters, bool timed) {
    Value::Array arguments{eventId};
    // Parameters that are present but empty still send an empty map; only absent ones shorten the
    // call.
    if (parameters) {
        const std::string map = Java().New("java.util.HashMap");
        for (const auto& [key, value] : *parameters) Java().Call(map, "put", {key, value});
        arguments.emplace_back(map);
    }
    if (timed) arguments.emplace_back(true);
    CallAgent("logEvent", arguments);
}

void FlurryAgentAndroid::endTimedEvent(const std::string& eventId, const Parameters& /*notUsed*/) {
    CallAgent("endTimedEvent", {eventId});
}

void FlurryAgentAndroid::logError(const std::string& errorId, const std::string& message) {
    const std::string exception = Java().New("java.lang.Exception");
    Java().Call(exception, "<init>", {errorId});
    CallAgent("onError", {errorId, message, exception});
}

void FlurryAgentAndroid::setSessionContinueSeconds(int sec) {
    // Widened before the multiplication: 3,000,000 seconds make 3,000,000,000 milliseconds, more
    // than a 32-bit int can hold.
    CallAgent("setContinueSessionMillis", {std::int64_t{sec} * 1000});
}

void FlurryAgentAndroid::setLogEnabled(bool enabled) {
    CallAgent("setLogEnabled", {enabled});
}

void FlurryAgentAndroid::setUserID(const std::string& userId) {
    CallAgent("setUserId", {userId});
}
