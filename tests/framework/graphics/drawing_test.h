// A screen context on the real renderer, and a way to compare what it drew with a picture written as text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gpu.h"
#include "framework/app/config.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "support/headless_engine.h"
#include "support/released_media.h"

namespace brix::test {

// One string per row and one letter per pixel.
using Art = std::vector<std::string>;

inline constexpr std::pair<char, int> PALETTE[]{
    {'.', Graphics::BLACK},
    {'R', Graphics::RED},
    {'G', Graphics::LIME},
    {'B', Graphics::BLUE},
    {'W', Graphics::WHITE},
    {'Y', Graphics::YELLOW},
    {' ', 0},
    {'r', 0x80FF0000},
};

inline Ref<Image> MakeImage(const Art& art) {
    std::vector<int> pixels;
    for (const std::string& row : art) {
        for (const char letter : row) {
            for (const auto& [name, argb] : PALETTE) {
                if (name == letter) pixels.push_back(argb);
            }
        }
    }
    const int width = std::ssize(art.front()), height = std::ssize(art);
    Ref<Image> image = Image::CreateImage(width, height, Image::Format::ARGB32);
    image->SetARGBPixels(0, 0, width, height, pixels);
    return image;
}

// Whether each of red, green and blue is within rounding distance.
inline testing::AssertionResult IsColor(int actual, int expected) {
    const Graphics::ARGB a = Graphics::GetColorElements(actual), e = Graphics::GetColorElements(expected);
    if (std::abs(a.R - e.R) <= 2 && std::abs(a.G - e.G) <= 2 && std::abs(a.B - e.B) <= 2) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << (testing::Message() << std::hex << actual << " is not " << expected);
}

class DrawingTest : public testing::Test {
protected:
    static constexpr int SCREEN_SIZE = 480;

    DrawingTest() {
        Config::ENGINE_EDITOR = Config::PRINT = Config::LOCALIZE_FONT_SCALE = false;
        NewPaint();
    }
    ~DrawingTest() override { ReleaseMedia(); }

    // A black screen and a context in its default state.
    void NewPaint() {
        g.EndGLRender(true);
        g.ResetRender();
        g.GLClear(true, true, true);
        if (batched_) g.BeginGLRender();
    }

    void UseBatching(bool batched) {
        batched_ = batched;
        NewPaint();
    }

    engine::Bitmap Screenshot() {
        g.FlushGLRender();
        return engine::Gpu::Get().Screenshot();
    }

    int PixelAt(int x, int y) { return Screenshot().At(x, y).ToArgb(); }

    // Compares the top left corner of the screen; a colour outside the palette reads '?'.
    testing::AssertionResult Shows(const Art& expected) {
        const engine::Bitmap screen = Screenshot();
        Art actual = expected;
        std::string drawing;
        for (int y = 0; y < std::ssize(actual); ++y) {
            for (int x = 0; x < std::ssize(actual[y]); ++x) {
                actual[y][x] = '?';
                for (const auto& [name, argb] : PALETTE) {
                    if (static_cast<int>(screen.At(x, y).ToArgb()) == argb) actual[y][x] = name;
                }
            }
            drawing += "\n" + actual[y] + "   expected   " + expected[y];
        }
        return actual == expected ? testing::AssertionSuccess() : testing::AssertionFailure() << drawing;
    }

    HeadlessEngine engine{SCREEN_SIZE, SCREEN_SIZE};
    Graphics g;

private:
    bool batched_ = false;
};

// Runs each test once drawing at once and once in batched GL mode.
class BothPathsTest : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    BothPathsTest() { UseBatching(GetParam()); }
};

// The argument names a suite, which can't stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TEST_ON_BOTH_PATHS(Suite)                          \
    using Suite = brix::test::BothPathsTest;               \
    INSTANTIATE_TEST_SUITE_P(Path, Suite, testing::Bool(), \
                             [](const auto& path) { return path.param ? "Batched" : "Immediate"; })
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace brix::test
