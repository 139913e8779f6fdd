// The commands that read or change one element, named by "elementId".
#include "automation/elements/Element.h"
#include "automation/requests/Commands.h"
#include "engine/canvas/CanvasField.h"

namespace Qorx::Requests {
namespace {

// Shared by the refusal of an unknown reflection type and that of an unknown attribute.
constexpr const char* kUnsupported = "Unsupported element request";

// The text of the node's label, else of its input field.
struct TextParts {
    // Once constructed, at least one of the two pointers is set. Both are borrowed from the node,
    // so the parts are to be used within one command and not kept.
    Label* label = nullptr;
    engine::CanvasField* field = nullptr;

    explicit TextParts(const Target& element)
        : label(element.Owner().Find<Label>()), field(element.Owner().Find<engine::CanvasField>()) {
        // Refusing here lets Get and Set use the field without a check whenever there is no label.
        if (!label && !field) throw engine::Error("The element has no text: " + element.Owner().Path());
    }
    // The label wins where a node has both, here and in Set, so a text that was set is read back
    // from the same component.
    std::string Get() const { return label ? label->Text() : field->Text(); }
    // Const, because it changes the component pointed to and not the pointers; SetElementText
    // calls it on const parts.
    void Set(std::string text) const {
        if (label) {
            label->SetText(text);
        } else {
            field->SetText(std::move(text));
        }
    }
};

// Drops the fraction towards zero and does not round: 12.9 gives "12" and -0.5 gives "0".
std::string Truncated(float number) {
    return std::to_string(static_cast<int>(number));
}

}  // namespace

class ClearElementText : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        // Clearing is setting an empty text, so it follows the same choice between label and input
        // field as the other text commands.
        TextParts(ElementParam()).Set({});
        return Responses::StringResponse();
    }
};

class ElementReflection : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const Target element = ElementParam();
        const std::string type = TextOr("type");
        const std::string name = TextOr("name");
        // The type selects how the name is read: as a property, or as a method for "method0". Any
        // other type is refused below.
        if (type == "property") return Responses::StringResponse(Element::ReflectProperty(element, name));
        if (type == "method0") return Responses::StringResponse(Element::ReflectMethod0(element, name));
        throw engine::Error(kUnsupported);
    }
};

class GetElementAttribute : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const Target element = ElementParam();
        const std::string attribute = TextOr("attribute");
        // Yes or no attributes are answered as the words "true" and "false", since the response
        // carries text.
        const auto flag = [](bool value) { return Responses::StringResponse(value ? "true" : "false"); };
        if (attribute == "name") return Responses::StringResponse(Element::GetName(element));
        if (attribute == "className") return Responses::StringResponse(Element::GetClassName(element));
        if (attribute == "displayed") return flag(Element::DetermineDisplayed(element));
        if (attribute == "enabled") return flag(Element::GetEnabled(element));
        if (attribute == "selected") return flag(Element::GetSelected(element));
        // An attribute outside the five above fails the command instead of giving an empty answer
        // that could pass for a real value.
        throw engine::Error(kUnsupported);
    }
};

class GetElementLocation : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const ScreenRect rect = Element::ConstructScreenRect(ElementParam());
        // All three values are texts. A rectangle at 12.9, 40.2 answers x "12", y "40" and the
        // fixed z "0".
        return JobResponse(JobResponse::Record{{"x", Truncated(rect.x)}, {"y", Truncated(rect.y)}, {"z", "0"}});
    }
};

class GetElementSize : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        // The same rectangle that GetElementLocation reads, so position and size are in the same
        // units. The depth is fixed at "0".
        const ScreenRect rect = Element::ConstructScreenRect(ElementParam());
        return JobResponse(
            JobResponse::Record{{"width", Truncated(rect.width)}, {"height", Truncated(rect.height)}, {"depth", "0"}});
    }
};

class GetElementText : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override { return Responses::StringResponse(TextParts(ElementParam()).Get()); }
};

class SetElementText : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        // Built before anything is changed, so an element without text fails the command and
        // leaves the page as it was.
        const TextParts parts(ElementParam());
        const std::string text = TextOr("text");
        // Without "replace" the new text is appended: "ab" with "cd" becomes "abcd", with it just
        // "cd".
        parts.Set(Flag("replace") ? text : parts.Get() + text);
        return Responses::StringResponse();
    }
};

}  // namespace Qorx::Requests

void Qorx::AddElementCommands(std::vector<CommandType>& types) {
    using namespace Requests;
    types.push_back(CommandOf<ClearElementText>("ClearElementText"));
    types.push_back(CommandOf<ElementReflection>("ElementReflection"));
    types.push_back(CommandOf<GetElementAttribute>("GetElementAttribute"));
    types.push_back(CommandOf<GetElementLocation>("GetElementLocation"));
    types.push_back(CommandOf<GetElementSize>("GetElementSize"));
    types.push_back(CommandOf<GetElementText>("GetElementText"));
    types.push_back(CommandOf<SetElementText>("SetElementText"));
}
