/*
 * Reads a message's text entries into a Msg and passes it to the subscribed handlers only if it is
 * complete and valid. Delivery credits nothing by itself: the wallet changes only when
 * ProcessGainItem is called. A single Push, made on first use, holds the switch and the handlers,
 * and each change of the switch is written to the settings.
 */
#include "services/remote/Push.h"

#include "data/wallet/Wallet.h"
#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"

namespace TWCommon {
namespace {

constexpr const char* kSwitchKey = "push_noti";

// Serves only to word the failure: "99999999999" is a whole number too big for an int, so it
// counts as overflow, while "12x" or a lone "+" is a wrong format.
bool IsWholeNumber(std::string_view number) {
    number = text::Trim(number);
    if (number.starts_with('-') || number.starts_with('+')) number.remove_prefix(1);
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

Push::Msg::Msg(const Entries& entries) {
    for (const char* key : {"title", "desc", "item", "amount"}) {
        // One missing entry leaves every field at its default, so isWrong stays true.
        if (!entries.contains(key)) return;
    }
    title = entries.at("title");
    desc = entries.at("desc");
    item = entries.at("item");

    const std::optional<int> count = text::ToInt(entries.at("amount"));
    if (!Tarnwell::Wallet::Get(item)) {
        Debugger::Assert(false, "TWCommon.Push _ itemKey is wrong");
    } else if (!count) {
        Debugger::Assert(false, IsWholeNumber(entries.at("amount")) ? "TWCommon.Push _ amount value _ overflow"
                                                                    : "TWCommon.Push _ amount value _ wrong format");
    } else if (*count <= 0) {
        Debugger::Assert(false, "TWCommon.Push _ item amount <= 0");
    } else {
        // The only branch that sets the amount, so a wrong message keeps 0 even though its texts
        // are filled in.
        amount = *count;
        isWrong = false;
    }
}

Push::Push() {
    Switch(Settings().GetInt(kSwitchKey) == 1);
}

Push& Push::Get() {
    static Push push;
    return push;
}

void Push::SetEnable(bool value) {
    Get().Switch(value);
}

void Push::Switch(bool value) {
    enable = value;
    Settings().SetInt(kSwitchKey, value ? 1 : 0);
}

void Push::ProcessMessageData(const Entries& entries) {
    const Msg msg(entries);
    Debugger::Assert(!msg.isWrong, "---- TWCommon.Push _  Message is wrong format");
    if (!msg.isWrong) Get().onMsgReceived(msg);
}

void Push::ProcessGainItem(const Msg& msg) {
    Tarnwell::Wallet::Gain(msg.item, msg.amount);
    // Saved at once, so that the gift does not wait for some later save.
    Tarnwell::Wallet::Save();
}

void Push::AddMessageHandler(const Object& owner, Handler handler) {
    Get().onMsgReceived.Subscribe(owner, std::move(handler));
}

void Push::RemoveMessageHandler(const Object& owner) {
    Get().onMsgReceived.Unsubscribe(owner);
}

}  // namespace TWCommon
