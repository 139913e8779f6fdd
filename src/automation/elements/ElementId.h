// The parts of an element id or a selector: "object", "object:Type" or "object:Type[suffix]". A sticky id begins with
// "Qorx-"; any other id is the decimal instance number of a transform or component.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Qorx {

class ElementId {
public:
    static constexpr std::string_view kStickyPrefix = "Qorx-";
    static constexpr std::string_view kTransform = "Transform";

    // The first run of characters other than ':'; none for the empty text or colons only.
    static std::optional<std::string> ObjectPart(std::string_view id);
    // The text after the last ':' up to the first '[' after it; when that is empty or absent, the object part if
    // the id holds a ':', else "Transform".
    static std::string ComponentPart(std::string_view id);
    static bool IsSticky(std::string_view id) { return id.starts_with(kStickyPrefix); }
    static bool HasComponentPart(std::string_view id) { return id.find(':') != std::string_view::npos; }
};

}  // namespace Qorx
