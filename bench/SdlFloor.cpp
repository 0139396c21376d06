// The floor a start is measured against: SDL up, the same offscreen
// 1080x1920 software renderer the game's headless modes use, the font opened,
// one Chinese line drawn and presented once. Nothing of the game.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* font = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 || TTF_Init() != 0) return 1;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    TTF_Font* f = TTF_OpenFont(font, 40);
    if (!renderer || !f) return 1;
    SDL_Surface* line = TTF_RenderUTF8_Blended(f, "灵卡：修仙之路，从一张卡开始", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    if (!text) return 1;
    SDL_SetRenderDrawColor(renderer, 0x20, 0x17, 0x0F, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect dst{100, 900, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &dst);
    SDL_RenderPresent(renderer);
    std::fflush(nullptr);
    std::_Exit(0);
}
