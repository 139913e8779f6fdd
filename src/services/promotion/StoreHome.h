// The more-games panel: a video player over a row of the games that have a video. It shows itself a second after the
// list has loaded, if there is such a game.
#pragma once

#include <functional>
#include <string>

#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasImage.h"
#include "services/promotion/MoregameInfor.h"
#include "services/promotion/VideoPlayer.h"

namespace Quentara {

class StoreHomeCeil;

class StoreHome : public Component {
public:
    // What a tap on a cell does; set by the last panel that started.
    static inline std::function<void(const MoregameInfor&)> onClickMoreGame;

    Ref<Node> content;
    Ref<VideoPlayer> videoPlayer;
    Ref<engine::CanvasImage> rawImage;
    // Adds a cell after those that the parent has.
    std::function<StoreHomeCeil&(Node& parent)> moreGameTemplate;
    Ref<Node> parentMoreGame;

    // True when a cell was made.
    bool SetData(const MoregameList& games);
    void Show() { content->SetActive(true); }
    void OnClickClose();
    void OnClickDownload();

protected:
    void Describe(ClassTable& table) const override;
    void OnStart() override;

private:
    Routine CoShowWhenLoaded();
    void Play(const MoregameInfor& game);

    std::string urlMoreGame;
};

}  // namespace Quentara
