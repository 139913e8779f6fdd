// The commands that hand pointer events to one node, as the canvases would. Positions come in the driver's screen
// pixels, from the top left corner, like the rectangles that the agent reports.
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
// the earliest.
class TouchLongClickElement : public PointerCommand {
public:
    enum class EState { STAGE_1, STAGE_2, STAGE_3 };

    using PointerCommand::PointerCommand;
    std::optional<JobResponse> Process() override {
        const auto now = static_cast<float>(Time::Now());
        if (m_endTime == 0) {
            m_startTime = now;
            m_endTime = m_startTime + std::max(Number("duration"), 0.0f);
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
