// Local notifications as a table by id, kept in a file that is written whole after each change, or once at the end of a
// hold. While the game runs, one that is due leaves the table and shows as the toast "Notification"; several take
// turns. A toast takes no touches.
#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "device/Notifications.h"
#include "engine/base/DateTime.h"
#include "engine/world/Node.h"

namespace device {

class DesktopNotifications : public Notifications, public engine::Object {
public:
    struct Scheduled {
        engine::DateTime dueUtc;
        std::string title;
        std::string message;
    };

    explicit DesktopNotifications(std::filesystem::path file);

    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void ClearShowing() override;

    const std::map<int, Scheduled>& Table() const { return table; }

protected:
    void OnHoldEnd() override;

private:
    // Looks once a frame, for as long as anything is scheduled or waiting.
    void Watch();
    void FireWhatIsDue();
    void Store();

    std::filesystem::path file;
    std::map<int, Scheduled> table;
    std::deque<Scheduled> fired;
    engine::Ref<engine::Node> toast;
    bool isWatching = false;
    bool isStoreHeld = false;
};

}  // namespace device
