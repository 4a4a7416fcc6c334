/*
 * Puts a form manager and a single surface together as an application and logs what passes through
 * them. Launch starts it under the driver; OnCreate then gives the surface manager to the Canvas
 * and makes the recording form current. GameView appends the input it gets to lists in the
 * application, and the form appends its life cycle to another, so a test can read both from the
 * one object that Launch returns.
 */
#include "support/test_application.h"

#include "framework/app/app_event.h"
#include "framework/app/config.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"

namespace brix::test {
namespace {

TestApplication& App() {
    return static_cast<TestApplication&>(IApplication::GetInstance());
}

class GameView final : public SurfaceBase {
public:
    void Draw(Graphics& g) override {
        g.SetRenderRect(x_, y_, width_, height_);
        g.Scale(scaleRatio_);
        App().GetFormManager()->Draw(g);
    }
    void OnTouchEvent(const TouchEvent& event) override {
        // The area itself is reused in the next frame.
        App().touches.emplace_back(event).component = MakeRef<TouchComponent>(*event.component);
    }
    bool IsGameSurface() const override { return true; }
    void RotateClear() override {}
    int GetMouseWheelMode() const override { return App().wheelMode; }

    void OnReceiveTouchEvent(const MotionEvent& event) override {
        App().motions.push_back(event);
        SurfaceBase::OnReceiveTouchEvent(event);
    }
};

}  // namespace

bool RecordingForm::Update() {
    if (onUpdate) onUpdate();
    return true;
}

void RecordingForm::Draw(Graphics& g) {
    SurfaceBase& view = *SurfaceManagerBase::CurrentSurface();
    g.FillRect(0, 0, view.GetGameWidth(), view.GetGameHeight(), Graphics::BLUE);
    // The button comes after the background, which would otherwise paint over it. At three pixels
    // to the unit it covers x from 300 to 359 and y from 150 to 209.
    g.FillRect(BUTTON_X, BUTTON_Y, BUTTON_SIZE, BUTTON_SIZE, Graphics::RED);
    view.AddTouchComponent(BACKGROUND, 0, 0, view.GetGameWidth(), view.GetGameHeight());
    view.AddTouchComponent(BUTTON, BUTTON_X, BUTTON_Y, BUTTON_SIZE, BUTTON_SIZE);
    if (onDraw) onDraw(g);
}

void RecordingForm::Suspend() {
    App().lifeCycle.push_back(name + " suspend");
}

bool RecordingForm::Resume() {
    App().lifeCycle.push_back(name + " resume");
    return true;
}

bool RecordingForm::ProcessEvent(const AppEvent& event) {
    // Indexed by the event's number, so the order must follow that of the event types; at() throws
    // for a sixth.
    constexpr std::array NAMES = {"hidden", "sleep", "browser", "exit", "shown"};
    App().lifeCycle.emplace_back(NAMES.at(static_cast<std::size_t>(event.Type)));
    return true;
}

class TestApplication::Surfaces final : public SurfaceManagerBase {
public:
    Surfaces() { surfaceList_.AddElement(MakeRef<GameView>()); }

    void AdjustSurfaceLayout() override {
        SurfaceBase& view = *surfaceList_.ElementAt(0);
        view.SetSize(GetWidth(), GetHeight());
        view.SetScaleRatio(App().GetScaleRatio());
    }
    void DrawComponents(Graphics& /*g*/) override {}
};

TestApplication::TestApplication() {
    Init(this);
}

TestApplication::~TestApplication() {
    // Members are destroyed after this body, so the Canvas lets go of the surfaces before they are
    // deleted. There are none if OnCreate never ran.
    if (surfaces_) Canvas::GetInstance().SetSurfaceManager(nullptr);
}

void TestApplication::OnConfigure() {
    // These settings are static and outlast a test, so they are set anew before `configure` makes
    // its changes.
    Config::ENGINE_EDITOR = Config::DEBUG = Config::PRINT = Config::INTERNET = false;
    Config::DEBUG_FAST = Config::DEBUG_SLOW = false;
    Config::FAST_LOADER = true;
    if (configure) configure();
}

void TestApplication::OnCreate() {
    surfaces_ = std::make_unique<Surfaces>();
    Canvas::GetInstance().SetSurfaceManager(surfaces_.get());
    forms_.SetTargetFps(20);
    forms_.ChangeCurrentForm(form);
    if (onCreate) onCreate();
}

void TestApplication::OnUpdate() {
    forms_.Execute();
    // Copied on each update, so that a frame rate changed while the forms run reaches the engine
    // too.
    engine::Engine::Get().SetTargetFrameRate(forms_.GetTargetFps());
}

TestApplication& ApplicationTest::Launch() {
    constexpr int FRAMES_UNTIL_FINGERS_COUNT = 11;
    auto& app = driver.Start<TestApplication>();
    driver.Step(FRAMES_UNTIL_FINGERS_COUNT);
    return app;
}

}  // namespace brix::test
