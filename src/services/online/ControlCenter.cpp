#include "services/online/ControlCenter.h"

#include <fmt/format.h>

#include "core/native/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/toolkit/TaskManager.h"
#include "core/toolkit/Url.h"
#include "data/json/JsonReader.h"
#include "data/profile/Profile.h"
#include "data/wallet/Wallet.h"
#include "services/diagnostics/Debugger.h"
#include "services/store/CoffrelContext.h"

namespace Tarnwell {
namespace {

using Msg = ControlCenter::Msg;

constexpr const char* kServerCoinId = "gamemoney";
constexpr const char* kCoinId = "coin";

std::string StoreCode(PlatformContext::StoreType type) {
    switch (type) {
        case PlatformContext::StoreType::AppleStore: return "ap";
        case PlatformContext::StoreType::GoogleStore: return "go";
        case PlatformContext::StoreType::AmazonStore: return "az";
        default: Debugger::Assert(false, "storeType unknown : " + PlatformContext::ToString(type)); return {};
    }
}

// The server chooses the id, so only a number, which no setting of the game is named, is a key as it stands.
std::string UsedKey(const Msg& msg) {
    const bool isNumber = !msg.idx.empty() && msg.idx.find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? msg.idx : "ControlCenter_" + msg.idx;
}

bool HasContent(const Msg& msg, const char* complaint) {
    const bool hasContent = !msg.item.empty() || !msg.desc.empty();
    Debugger::Assert(hasContent, complaint);
    return hasContent;
}

// Nothing when it is not a number. `operation` begins the complaints.
std::optional<int> AmountOf(const Msg& msg, const std::string& operation) {
    const std::optional<int> amount = msg.amount.empty() ? 0 : text::ToInt(msg.amount);
    if (amount) {
        Debugger::Assert(*amount > 0, operation + " amount is Zero");
    } else {
        Debugger::LogError(fmt::format("{} The amount \"{}\" is not a number", operation, msg.amount));
    }
    return amount;
}

struct Gift {
    std::string itemId;
    std::string displayName;
};

std::optional<Gift> GiftOf(const Msg& msg) {
    if (msg.item == kServerCoinId) return Gift{kCoinId, kCoinId};
    const InventoryItem* item = Context::Coffrel->GetInventoryItemByID(msg.item);
    Debugger::Assert(item != nullptr, "ControlCenter.Showmessage inventory item not found " + msg.item);
    if (!item) return std::nullopt;
    return Gift{item->id, item->name.empty() ? item->id : item->name};
}

}  // namespace

void ControlCenter::GetControlCenterInfo() {
    if (!requestParam.empty()) return;
    requestParam = InitParam();
    TaskManager::StartRoutine(CoRegisterFIRMessageReceived());
}

std::string ControlCenter::InitParam() {
    const std::string storeCode = StoreCode(Platform::Info()->storeType);
    return WWWTarnwell::GetParametar({{"protocolVer", protocolVersion},
                                      {"appId", Platform::Info()->appID},
                                      {"UUID", Profile::UUID()},
                                      {"aid", Profile::ADID()},
                                      {"it", Profile::InstallTimeStr()},
                                      {"iv", Profile::InstallVersion()},
                                      {"cv", NativeInterface::GetBundleVersion()},
                                      {"country", NativeInterface::GetCurrentLocaleID()},
                                      {"platform", storeCode},
                                      {"device", "phone"}});
}

Routine ControlCenter::CoRegisterFIRMessageReceived() {
    co_await Until([] { return Platform::FinishedCheckFirebase; });
    if (!Platform::CheckAndFixedFirebase) {
        Debugger::Log("Can not use firebase at ControlCenter.CoRegisterFIRMessageReceived");
    }
}

std::optional<ControlCenter::Data> ControlCenter::ParseControlCenterInfo(const std::string& json) {
    Debugger::Assert(!json.empty(), "ControlCenter.ParseControlCenterInfo - json is NullOrEmpty");
    if (json.empty()) return std::nullopt;

    std::shared_ptr<Data> reply;
    try {
        reply = JsonReader::Deserialize<std::shared_ptr<Data>>(json);
    } catch (const JsonDeserializationException& error) {
        Debugger::LogError(
            fmt::format("ControlCenter.ParseControlCenterInfo - JsonDeserializationException - {}", error.what()));
        return std::nullopt;
    }
    Debugger::Assert(reply != nullptr, "ControlCenter.ParseControlCenterInfo json parse fail : " + json);
    if (!reply) return std::nullopt;
    ValidateMessage(*reply);
    return *reply;
}

void ControlCenter::ValidateMessage(Data& reply) {
    std::erase_if(reply.message, [](const Msg& msg) {
        if (!HasContent(msg, "ControlCenter.ValidateMessage item or desc is null")) return true;
        const bool isUsed = Settings().Has(UsedKey(msg));
        if (isUsed) Debugger::Log("ControlCenter.ValidateMessage already use message - " + msg.idx);
        return isUsed;
    });
}

void ControlCenter::InvokeMessageCallback(const Msg* msg) {
    Debugger::Assert(msg != nullptr);
    if (!msg) return;
    if (OnMessageArrived) return OnMessageArrived(*msg);
    ShowAlert(*msg);
}

void ControlCenter::ShowAlert(const Msg& msg) {
    if (!HasContent(msg, "ControlCenter.ShowMessage item and desc is null")) return;
    Debugger::Log("ControlCenter.ShowMessage - " + msg.idx);

    std::string body = Url::Unescape(msg.desc);
    if (!msg.item.empty()) {
        const std::optional<int> amount = AmountOf(msg, "ControlCenter.ShowMessage");
        const std::optional<Gift> gift = amount ? GiftOf(msg) : std::nullopt;
        if (!gift) return;
        body += fmt::format("{}{} x {}", body.empty() ? "" : "\n", gift->displayName, *amount);
    }
    NativeInterface::ShowAlert(Url::Unescape(msg.title), body, "OK", [msg](bool isConfirmed) {
        if (isConfirmed) UseMessage(&msg);
    });
}

std::optional<WWWTarnwell::Parameters> ControlCenter::UseMessage(const Msg* msg) {
    Debugger::Assert(msg != nullptr, "ControlCenter.UseMessage msg is null");
    if (!msg) return std::nullopt;
    Debugger::Log("ControlCenter.UseMessage - " + msg->idx);
    if (!HasContent(*msg, "ControlCenter.UseMessage item or desc is null")) return std::nullopt;

    if (!msg->item.empty()) {
        const int amount = AmountOf(*msg, "ControlCenter.UseMessage").value_or(0);
        const std::optional<Gift> gift = amount > 0 ? GiftOf(*msg) : std::nullopt;
        if (!gift) return std::nullopt;
        Wallet::Gain(gift->itemId, amount, "ControlCenter_" + msg->idx);
    }
    // Marked before the wallet is saved, so that the gift and its mark reach the disk together.
    Settings().SetInt(UsedKey(*msg), 1);
    if (!msg->item.empty()) Wallet::Save();
    Settings().Save();

    if (msg->needAck != "1") return std::nullopt;
    return WWWTarnwell::Parameters{{"protocolVer", protocolVersion}, {"aid", Profile::ADID()}, {"idx", msg->idx}};
}

}  // namespace Tarnwell
