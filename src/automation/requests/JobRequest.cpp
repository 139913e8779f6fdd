/*
 * Reads a command's parameters as text, number or flag, and turns element ids into Targets and
 * back. An id is looked up in the shared cache first; failing that, a sticky id is matched against
 * the Sticky nodes and any other against the instance numbers of the scene, and the result is
 * cached. The cache is a static map without a lock, so ids must be resolved on one thread.
 */
#include "automation/requests/JobRequest.h"

#include <fmt/format.h>

#include <map>

#include "automation/elements/Element.h"
#include "automation/elements/ElementId.h"
#include "engine/base/Text.h"
#include "ui/kit/Sticky.h"

namespace Qorx {
namespace {

std::map<std::string, Target, std::less<>>& TouchedElements() {
    static std::map<std::string, Target, std::less<>> elements;
    return elements;
}

// "Qorx-7:Button" splits into the marker "Qorx-7" and the type "Button". The first node with the
// marker decides: if it lacks the type, this throws and looks no further.
Target ResolveSticky(const std::string& id) {
    const std::string marker = ElementId::ObjectPart(id).value_or("");
    for (Sticky* sticky : World::Get().FindAll<Sticky>(Search::InactiveToo)) {
        if (sticky->StickyId() != marker) continue;
        const std::string type = ElementId::ComponentPart(id);
        Target found = Element::FindOnNode(sticky->Owner(), type);
        if (!found.node) throw engine::Error(fmt::format("No {} on the element {}", type, marker));
        return found;
    }
    throw engine::Error("No element has the id " + marker);
}

Target ResolvePlain(const std::string& id) {
    const auto number = engine::text::ToInt(id);
    if (!number) throw engine::Error("Not an element id: " + id);
    std::optional<Target> found;
    Element::ForEachElement([&](const Target& element) {
        if (element.InstanceId() == *number) found = element;
        // False at the first match ends the walk.
        return !found;
    });
    if (!found) throw engine::Error("No element has the id " + id);
    return *found;
}

}  // namespace

JobRequest::JobRequest(nlohmann::ordered_json data) : data(std::move(data)) {
    // The parameter hides the member of the same name and has been moved from, so the check must
    // go through this->.
    if (!this->data.is_object()) throw engine::Error("JobRequest cannot assign null data");
}

std::string JobRequest::FullName() const {
    // The colons become dots first; the second replacement relies on it, as its pattern ends in a
    // dot.
    std::string name = engine::text::Replace(engine::Demangle(typeid(*this).name()), "::", ".");
    return engine::text::Replace(name, "(anonymous namespace).", "");
}

// A JSON null counts as missing. Strings come without quotes; integers, flags, arrays and objects
// come as their JSON text, so 5 gives "5" and true gives "true".
std::optional<std::string> JobRequest::Text(std::string_view name) const {
    const auto member = data.find(name);
    if (member == data.end() || member->is_null()) return std::nullopt;
    if (member->is_string()) return member->get<std::string>();
    if (member->is_number_float()) {
        const double number = member->get<double>();
        return std::isfinite(number) ? engine::text::FromDouble(number) : "0";
    }
    return member->dump();
}

float JobRequest::Number(std::string_view name) const {
    const auto text = Text(name);
    const auto number = text ? engine::text::ToFloat(*text) : std::nullopt;
    // Infinity and NaN also become 0, so callers can calculate with the result unchecked.
    return number && std::isfinite(*number) ? *number : 0;
}

// " TRUE " is true, since case and outer spaces are dropped for the comparison. Any other text
// that is not empty is true as well, "0" and "no" included.
bool JobRequest::Flag(std::string_view name) const {
    const auto text = Text(name);
    if (!text) return false;
    const std::string lower = engine::text::Lower(engine::text::Trim(*text));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return !text->empty();
}

Target JobRequest::ElementParam() const {
    return GetElementById(TextOr("elementId"));
}

// The sticky form, "Qorx-7:Button", is the one that ResolveSticky takes apart again.
std::string JobRequest::ConstructElementId(const Target& element) {
    Node& node = element.Owner();
    if (auto* sticky = node.Find<Sticky>()) return sticky->StickyId() + ":" + element.TypeName();
    return std::to_string(element.InstanceId());
}

// Replaces whatever the id stood for before.
void JobRequest::RegisterElement(const std::string& id, const Target& element) {
    TouchedElements()[id] = element;
}

Target JobRequest::GetElementById(const std::string& id) {
    auto& cache = TouchedElements();
    if (const auto cached = cache.find(id); cached != cache.end()) return cached->second;
    Target found = ElementId::IsSticky(id) ? ResolveSticky(id) : ResolvePlain(id);
    // Reached only on success, because both resolvers throw otherwise; an id that was not found is
    // searched for again the next time.
    cache[id] = found;
    return found;
}

}  // namespace Qorx
