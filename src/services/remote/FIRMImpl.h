// The push service's topic subscriptions. There is no push service, so only the dummy does anything.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace TWCommon {

class FIRMImpl {
public:
    virtual ~FIRMImpl() = default;
    static std::unique_ptr<FIRMImpl> Create();

    virtual void Subscribe(const std::string& /*topic*/) {}
    virtual void UnSubscribe(const std::string& /*topic*/) {}
    virtual void DoAction() {}
};

class FIRMRuntimeImpl : public FIRMImpl {
public:
    void DoAction() override {}
};

class FIRMDummyImpl : public FIRMImpl {
public:
    // Whether each topic that was ever named is subscribed.
    std::map<std::string, bool> topics;

    void Subscribe(const std::string& topic) override { topics[topic] = true; }
    void UnSubscribe(const std::string& topic) override { topics[topic] = false; }
};

inline std::unique_ptr<FIRMImpl> FIRMImpl::Create() {
    return std::make_unique<FIRMRuntimeImpl>();
}

}  // namespace TWCommon
