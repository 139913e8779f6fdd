// The least that a game on SDL does: a window, a background and 200 blended sprites, 60 times a second, until told to
// end.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSpriteSize = 57;

SDL_Texture* Filled(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, std::vector<Uint32>(width * height, 0xc0804020).data(), 4 * width);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return 1;
    SDL_Texture* background = Filled(renderer, kWidth, kHeight);
    SDL_Texture* sprite = Filled(renderer, 80, 80);

    const auto start = std::chrono::steady_clock::now();
    auto nextFrame = start;
    int frame = 0;
    for (; !SDL_QuitRequested(); ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < 200; ++i) {
            const SDL_Rect place{i % 11 * kSpriteSize, i / 11 * kSpriteSize, kSpriteSize, kSpriteSize};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0) std::fputs("The first frame is on screen\n", stderr);
        std::this_thread::sleep_until(nextFrame += std::chrono::microseconds(16'667));
    }
    // In the form of the game's own line, so that the benchmark reads both alike.
    std::fprintf(stderr, "[info] Showed %d frames in %.2f s\n", frame,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
