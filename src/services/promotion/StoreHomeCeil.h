// One game's cell on the home panel.
#pragma once

#include <memory>

#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasImage.h"
#include "services/promotion/MoregameInfor.h"

namespace Quentara {

class StoreHomeCeil : public Component {
public:
    Ref<engine::CanvasImage> imgMoreGame;
    std::shared_ptr<MoregameInfor> moregameInfor;
    Ref<engine::CanvasButton> btn;

    // Remembers the game and loads its icon.
    void SetData(std::shared_ptr<MoregameInfor> game);
    void OnClickBtn();

protected:
    void Describe(ClassTable& table) const override;
    void OnStart() override;
};

}  // namespace Quentara
