#include "services/online/TarnwellRequest.h"

#include "core/toolkit/TaskManager.h"
#include "device/Device.h"
#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"
#include "services/online/Encryptor.h"

namespace Tarnwell {
namespace {

using Request = std::shared_ptr<const device::WebRequest>;
using ReplyReader = std::string (*)(const device::WebRequest&);

std::string Deciphered(const device::WebRequest& request) {
    if (!request.error.empty()) {
        Debugger::LogWarning("TarnwellRequest www.error : " + request.error);
        return {};
    }
    try {
        std::string plain = Encryptor::Decrypt(request.body);
        Debugger::Log("TarnwellRequest.decrypted : " + plain);
        return plain;
    } catch (const std::exception&) {
        Debugger::LogError("TarnwellRequest.decrypt Fail.. text : " + request.body);
        return {};
    }
}

std::string Unchanged(const device::WebRequest& request) {
    if (request.error.empty()) return request.body;
    Debugger::LogWarning("TarnwellRequest Lite www.error : " + request.error);
    return {};
}

Routine CoComplete(Request request, ReplyReader read, TarnwellRequest::Callback callback) {
    co_await Until([request] { return request->isDone; });
    callback(read(*request));
}

Request Send(const std::string& url, ReplyReader read, TarnwellRequest::Callback callback) {
    Request request = device::Device::Get().web->Get(url);
    if (!callback) return nullptr;
    TaskManager::StartRoutine(CoComplete(request, read, std::move(callback)));
    return request;
}

}  // namespace

Request TarnwellRequest::GET(const std::string& url, Callback callback) {
    Debugger::Log("TarnwellRequest.Get " + url);
    return Send(url, Deciphered, std::move(callback));
}

Request TarnwellRequest::GET_Plain(const std::string& url, Callback callback) {
    Debugger::Log("TarnwellRequest.GET_Plain " + url);
    return Send(url, Unchanged, std::move(callback));
}

}  // namespace Tarnwell
