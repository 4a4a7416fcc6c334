// brixolade-bare-window: the least a window of the game's could do, for the bench to measure the game against. It
// opens the engine's window and GPU alone, of the size asked, clears the screen, draws one picture over it as the game
// draws its pictures (so that the renderer has made its drawing code ready, as any frame of a game needs), presents
// that one frame, and prints when it was done, by the clock that every process shares, and its peak memory.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "engine/bitmap.h"
#include "engine/gpu.h"
#include "engine/texture.h"
#include "engine/window.h"
#include "lab/play/process_figures.h"

int main(int argc, char** argv) {
    using namespace brix;
    try {
        engine::PixelSize size{1280, 720};
        bool headless = false;
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--headless") == 0) {
                headless = true;
            } else if (std::sscanf(argv[i], "%5dx%5d", &size.width, &size.height) != 2) {
                std::fprintf(stderr, "usage: brixolade-bare-window [--headless] [WIDTHxHEIGHT]\n");
                return EXIT_FAILURE;
            }
        }
        engine::Window window("Brixolade", size, headless);
        engine::Gpu gpu(size.width, size.height);
        gpu.Bind(nullptr);
        gpu.Clear({.color = engine::BLACK, .depth = true, .stencil = true});
        const engine::Texture picture(engine::Bitmap(16, 16, engine::Color{255, 255, 255, 128}));
        gpu.DrawFullTarget({.texture = &picture});
        if (!headless) {
            const engine::PixelSize drawable = window.DrawableSize();
            gpu.CopyScreenToWindow(drawable.width, drawable.height);
            window.Swap();
        }
        gpu.EndFrame();
        std::printf("shown_at=%.4f rss_mib=%d\n", lab::WallSeconds(), lab::PeakResidentMib());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brixolade-bare-window: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
