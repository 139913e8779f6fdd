// The commands that hand pointer events to one node, as the canvases would. Positions come in the driver's screen
// pixels, from the top left corner, like the rectangles that the agent reports.
#include <fmt/format.h>

#include <cmath>

#include "automation/requests/Commands.h"
#include "automation/transport/Server.h"
#include "engine/canvas/CanvasInput.h"
#include "ui/touch/Kit2dUIItem.h"

namespace Qorx::Requests {
namespace {

using engine::PointerEvent;

class PointerCommand : public JobRequest {
public:
    using JobRequest::JobRequest;

protected:
    Vec2 Position() const { return {Number("x"), static_cast<float>(Screen::Height()) - Number("y")}; }
    void Send(Node& node, PointerEvent::Kind kind, bool hasPressPosition) const {
        const Vec2 position = Position();
        engine::CanvasInput::Deliver(
            node, {.kind = kind, .position = position, .pressPosition = hasPressPosition ? position : Vec2(0)});
    }
};

}  // namespace

class ClickElement : public PointerCommand {
public:
    using PointerCommand::PointerCommand;
    std::optional<JobResponse> Process() override {
        Node& node = ElementParam().Owner();
        Send(node, PointerEvent::Kind::Click, true);
        if (auto* item = node.Find<Kit2dUIItem>()) item->SimulateClick();
        return Responses::StringResponse();
    }
};

class ComplexTapElement : public PointerCommand {
public:
    using PointerCommand::PointerCommand;
    std::optional<JobResponse> Process() override {
        auto* server = World::Get().Find<Server>(Search::InactiveToo);
        if (!server) throw engine::Error("The agent has no host");
        Send(server->Owner(), PointerEvent::Kind::Click, true);
        return Responses::StringResponse();
    }
};

class TouchDownElement : public PointerCommand {
public:
    using PointerCommand::PointerCommand;
    std::optional<JobResponse> Process() override {
        Send(ElementParam().Owner(), PointerEvent::Kind::Down, false);
        return Responses::StringResponse();
    }
};

// Presses, holds for "duration" seconds of game time, and releases; the release comes one frame after the press at
// the earliest. Every other command waits meanwhile, so a hold that is negative, not a number or longer than
// kMostHoldSeconds is refused before anything is pressed. A missing duration is 0.
class TouchLongClickElement : public PointerCommand {
public:
    enum class EState { STAGE_1, STAGE_2, STAGE_3 };
    static constexpr float kMostHoldSeconds = 60;

    using PointerCommand::PointerCommand;
    std::optional<JobResponse> Process() override {
        const auto now = static_cast<float>(Time::Now());
        if (m_endTime == 0) {
            const float duration = Duration();
            m_startTime = now;
            m_endTime = m_startTime + duration;
            // Even a zero duration waits for the next step.
            if (m_endTime == 0) m_endTime = -1;
            Send(ElementParam().Owner(), PointerEvent::Kind::Down, true);
            return std::nullopt;
        }
        if (now < m_endTime) return std::nullopt;
        m_startTime = 0;
        m_endTime = 0;
        Send(ElementParam().Owner(), PointerEvent::Kind::Up, true);
        return Responses::StringResponse();
    }

private:
    float Duration() const {
        const std::optional<std::string> text = Text("duration");
        if (!text) return 0;
        const std::optional<float> seconds = engine::text::ToFloat(*text);
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMostHoldSeconds) {
            throw engine::Error(fmt::format("TouchLongClickElement: the duration must be from 0 to {} seconds, not {}",
                                            kMostHoldSeconds, *text));
        }
        return *seconds;
    }

    float m_endTime = 0;
    float m_startTime = 0;
};

class TouchMoveElement : public PointerCommand {
public:
    using PointerCommand::PointerCommand;
    std::optional<JobResponse> Process() override {
        Send(ElementParam().Owner(), PointerEvent::Kind::Navigate, false);
        return Responses::StringResponse();
    }
};

class TouchUpElement : public PointerCommand {
public:
    using PointerCommand::PointerCommand;
    std::optional<JobResponse> Process() override {
        Send(ElementParam().Owner(), PointerEvent::Kind::Up, false);
        return Responses::StringResponse();
    }
};

}  // namespace Qorx::Requests

void Qorx::AddTouchCommands(std::vector<CommandType>& types) {
    using namespace Requests;
    types.push_back(CommandOf<ClickElement>("ClickElement"));
    types.push_back(CommandOf<ComplexTapElement>("ComplexTapElement"));
    types.push_back(CommandOf<TouchDownElement>("TouchDownElement"));
    types.push_back(CommandOf<TouchLongClickElement>("TouchLongClickElement"));
    types.push_back(CommandOf<TouchMoveElement>("TouchMoveElement"));
    types.push_back(CommandOf<TouchUpElement>("TouchUpElement"));
}
