// A match's messages as bytes: JSON, in which a dictionary is {"map": {...}} and a ReadyPacket {"ready": [..., ...]}.
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "services/match/MatchImplBase.h"

namespace Tarnwell::MultiPlayer {
namespace {

using engine::Value;
using nlohmann::json;
using ReadyPacket = MatchImplBase::ReadyPacket;

// The other side chooses the bytes, and must not be able to exhaust the stack with them.
constexpr int kDeepestNesting = 32;

json Encode(const Value& value) {
    if (value.IsNothing()) return nullptr;
    if (const auto flag = value.Try<bool>()) return *flag;
    if (const auto whole = value.Try<std::int64_t>()) return *whole;
    if (const auto real = value.Try<double>()) return *real;
    if (const auto words = value.Try<std::string>()) return *words;
    if (const auto packet = value.Try<std::shared_ptr<ReadyPacket>>()) {
        return {{"ready", json::array({Encode((*packet)->userData), Encode((*packet)->message)})}};
    }
    if (const auto array = value.Try<Value::Array>()) {
        json elements = json::array();
        for (const Value& element : *array) elements.push_back(Encode(element));
        return elements;
    }
    json members = json::object();
    for (const auto& [key, member] : value.As<Value::Dictionary>()) members[key] = Encode(member);
    return {{"map", members}};
}

Value Decode(const json& node, int depth) {
    if (depth > kDeepestNesting) throw engine::Error("A match message is nested too deeply");
    if (node.is_null()) return {};
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_number_integer()) return node.get<std::int64_t>();
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_array()) {
        Value::Array elements;
        for (const json& element : node) elements.push_back(Decode(element, depth + 1));
        return elements;
    }
    if (node.contains("ready")) {
        const Value fields = Decode(node.at("ready"), depth + 1);
        return std::make_shared<ReadyPacket>(ReadyPacket{fields[0], fields[1]});
    }
    Value::Dictionary members;
    for (const auto& member : node.at("map").items()) members[member.key()] = Decode(member.value(), depth + 1);
    return members;
}

}  // namespace

std::vector<std::uint8_t> MatchImplBase::ObjectToByteArray(PACKET cmd, const Value& msg) {
    const std::string bytes = static_cast<char>(cmd) + Encode(msg).dump();
    return {bytes.begin(), bytes.end()};
}

Value MatchImplBase::ByteArrayToObject(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const auto message = bytes.subspan(std::min(offset, bytes.size()));
    return Decode(json::parse(message.begin(), message.end()), 0);
}

}  // namespace Tarnwell::MultiPlayer
