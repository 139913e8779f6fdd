#include "automation/transport/JobResponse.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/Text.h"

namespace Qorx {
namespace {

using Json = nlohmann::ordered_json;

nlohmann::ordered_json RecordObject(const JobResponse::Record& record) {
    Json object = Json::object();
    for (const auto& [name, text] : record) object[name] = text;
    return object;
}

void WriteText(std::string_view text, std::string& out) {
    out += '"';
    for (const char letter : text) {
        switch (letter) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(letter) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(letter));
                } else {
                    out += letter;
                }
        }
    }
    out += '"';
}

// Scalars are written as the text of their value; a number that is not finite reads as 0.
std::string ScalarText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean: return engine::text::FromBool(value.get<bool>());
        case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            return std::isfinite(number) ? engine::text::FromDouble(number) : "0";
        }
        case Json::value_t::string: return value.get<std::string>();
        default: return {};
    }
}

void Write(const Json& value, int level, std::string& out) {
    const bool isObject = value.is_object();
    if (!isObject && !value.is_array()) return WriteText(ScalarText(value), out);

    const std::string indent(2 * (level + 1), ' ');
    out += isObject ? "{ " : "[ ";
    bool isFirst = true;
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (!isFirst) out += ", ";
        isFirst = false;
        out += '\n';
        out += indent;
        if (isObject) {
            out += '"';
            out += member.key();
            out += "\": ";
        }
        Write(*member, level + 1, out);
    }
    out += '\n';
    out += indent;
    out += isObject ? '}' : ']';
}

}  // namespace

std::string ReplyText(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, 0, out);
    return out;
}

JobResponse::JobResponse(const std::string& text) : JobResponse(Json(text)) {}

JobResponse::JobResponse(const Record& record) : JobResponse(RecordObject(record)) {}

JobResponse::JobResponse(const std::vector<Record>& records) : JobResponse(Json::array()) {
    for (const Record& record : records) node["value"].push_back(RecordObject(record));
}

JobResponse::JobResponse(nlohmann::ordered_json value) {
    node["status"] = "0";
    node["value"] = std::move(value);
}

JobResponse::EStatus JobResponse::Status() const {
    return static_cast<EStatus>(engine::text::ToInt(node["status"].get<std::string>()).value_or(0));
}

void JobResponse::SetStatus(EStatus status) {
    node["status"] = std::to_string(static_cast<int>(status));
}

std::string JobResponse::Text() const {
    return ReplyText(node);
}

}  // namespace Qorx
