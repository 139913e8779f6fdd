/*
 * Shows a number in one of two ways: SetData plays the shared rise and then destroys the node,
 * while ShowQuestPoint fades the text in place and passes the node to TWPool::Abandon.
 */
#include "board/score/BubbleScoreHandler.h"

#include "board/score/ScoreRise.h"
#include "core/pool/TWPool.h"

void BubbleScoreHandler::SetData(std::string_view message) {
    text->SetText(message);
    DoDataExchange();
}

void BubbleScoreHandler::DoDataExchange() {
    seq = PlayScoreRise(Owner(), *text).OnComplete([this] { Owner().Destroy(); });
}

void BubbleScoreHandler::ShowQuestPoint(int point, std::string_view format, Color color) {
    constexpr float kScale = 1.2f;
    constexpr float kFadeTime = 1;
    text->SetTint(color);
    text->SetText(engine::text::Replace(format, "{0}", std::to_string(point)));
    Owner().SetLocalScale(Vec3(kScale));
    text->Tween().Alpha(0, kFadeTime).OnComplete([this] { TWPool::Abandon(Owner()); });
}

void BubbleScoreHandler::OnDisable() {
    Owner().Destroy();
    // `seq` is emptied before the old tween is killed, so a second call finds an empty one.
    std::exchange(seq, {}).Kill();
}
