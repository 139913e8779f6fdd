#include "automation/transport/RequestReader.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Qorx {
namespace {

using Json = nlohmann::ordered_json;

class Builder final : public nlohmann::json_sax<Json> {
public:
    Json root;
    bool isTooDeep = false;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool key(string_t& name) override {
        pendingKey = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // An object that is being filled, with where each of its keys stands, so that finding a key costs no search.
    struct Filling {
        Json* value;
        std::unordered_map<std::string, std::size_t> places;
    };

    // Adds the value to the innermost open container, or makes it the root; gives where it now lives.
    Json* Add(Json value) {
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        Filling& parent = open.back();
        if (parent.value->is_array()) {
            auto& elements = parent.value->get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        // The vector beneath the ordered map, which appends without looking for the key first.
        auto& members = static_cast<Json::object_t::Container&>(parent.value->get_ref<Json::object_t&>());
        if (const auto place = parent.places.find(pendingKey); place != parent.places.end()) {
            members[place->second].second = std::move(value);
            return &members[place->second].second;
        }
        parent.places.emplace(pendingKey, members.size());
        members.emplace_back(std::move(pendingKey), std::move(value));
        return &members.back().second;
    }

    bool Put(Json value) {
        Add(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (static_cast<int>(open.size()) >= RequestReader::kMostNesting) {
            isTooDeep = true;
            return false;
        }
        // A container does not move while its children are added: only the innermost open one grows.
        open.push_back({Add(std::move(container)), {}});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Filling> open;
    std::string pendingKey;
};

}  // namespace

RequestReader::Outcome RequestReader::Read(std::string_view body, Json& into) {
    Builder builder;
    const bool isRead = Json::sax_parse(body, &builder);
    if (builder.isTooDeep) return Outcome::TooDeep;
    if (!isRead) return Outcome::NotJson;
    into = std::move(builder.root);
    return Outcome::Read;
}

}  // namespace Qorx
