/*
 * Cuts ids at their colons and bracket, without checking that they name anything.
 */
#include "automation/elements/ElementId.h"

namespace Qorx {

// Leading colons are skipped, so "::a:B" gives "a".
std::optional<std::string> ElementId::ObjectPart(std::string_view id) {
    const std::size_t begin = id.find_first_not_of(':');
    if (begin == std::string_view::npos) return std::nullopt;
    const std::size_t end = id.find(':', begin);
    return std::string(id.substr(begin, end == std::string_view::npos ? id.size() - begin : end - begin));
}

// "a:Button[2]" gives "Button", "a:" and "a:[2]" give "a", and "a" gives "Transform".
std::string ElementId::ComponentPart(std::string_view id) {
    const std::size_t colon = id.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string_view after = id.substr(colon + 1);
        const std::string_view capture = after.substr(0, after.find('['));
        if (!capture.empty()) return std::string(capture);
        return ObjectPart(id).value_or("");
    }
    return std::string(kTransform);
}

}  // namespace Qorx
