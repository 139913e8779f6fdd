/*
 * Builds the loading screen and hands its bar and label to the LoadingHandler that drives them.
 */
#include "meta/Decorations.h"
#include "meta/MetaScreens.h"
#include "meta/loading/LoadingHandler.h"
#include "ui/animation/AnimateUpDown.h"
#include "ui/kit/Kit.h"

void BuildLoadingStage(Stage& stage) {
    const Vec2 view = MemberRoots::AddMainCamera(stage).ViewSize();
    const Panel screen = stage.AddRoot("LoadingScreen");

    Sprite& pond = screen.Image("background", "bg_play_1", {0, 0, 5});
    const Vec2 cover = view / pond.Size();
    // The larger ratio covers the view: with ratios 0.8 and 1.5, scaling by 0.8 would leave gaps.
    pond.SetScale(Vec2(std::max(cover.x, cover.y)));
    Decorations::AddFireflies(screen, view, 4);

    screen.Icon("logo", "logo_lumora", {0, 2.2f}, 10.4f).Owner().Add<AnimateUpDown>();

    auto& loading = screen.node.Add<LoadingHandler>();
    loading.progress = screen.Bar("progress", {0, -5.4f}, {7.6f, 0.8f}, Tone::Gold);
    // Anchored left, so that the word stands still as dots are added.
    loading.loadingText = screen.Text("loadingText", "Loading", {-1.15f, -6.5f}, TextStyle::Outlined,
                                      {.size = 6.5f, .anchor = Align::Left});
}
