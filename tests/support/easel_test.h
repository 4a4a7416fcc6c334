// The real game with a blank form on top, on which a test draws and registers touch areas.
#pragma once

#include <functional>
#include <map>

#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "game/app/form_id.h"
#include "support/game_test.h"

namespace brix::test {

class Easel final : public FormBase {
public:
    Easel() : FormBase(game::FORMID_TEST) {}

    bool IsFilledScreen() const override { return true; }
    int GetTouchValue(int type, int /*index*/) override { return values[type]; }
    void SetTouchValue(int type, int value) override { values[type] = value; }

    bool Update() override {
        if (update) update();
        for (const int key : {Canvas::KEY_SELECT, Canvas::KEY_LEFT, Canvas::KEY_SOFT1, Canvas::KEY_SOFT2}) {
            presses[key] += Canvas::GetInstance().CheckKeyPulse(key);
        }
        return true;
    }

    void Draw(Graphics& g) override {
        g.FillRect(0, 0, 1000, 1000, Graphics::BLUE);
        if (draw) draw(g);
    }

    std::function<void()> update;
    std::function<void(Graphics&)> draw;
    std::map<int, int> values;
    std::map<int, int> presses;
};

class EaselTest : public GameTest {
protected:
    using GameTest::GameTest;

    // Screen pixels to a unit of the game view, at the driver's default size.
    static constexpr int kZoom = 3;

    static lab::Driver::Vec2 At(float x, float y) { return {x * kZoom, y * kZoom}; }

    void SetUp() override {
        StartNewGame();
        FormManagerBase::GetInstance()->Push(easel);
        driver.Step(10);
    }

    void Show(std::function<void(Graphics&)> draw) {
        easel->draw = std::move(draw);
        driver.Step(2);
    }

    Ref<Easel> easel = MakeRef<Easel>();
};

}  // namespace brix::test
