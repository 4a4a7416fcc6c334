// The smallest whole application, running under the driver: a form manager, one surface that fills the window, and
// a first form that records what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/app/application.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/motion_event.h"
#include "framework/forms/touch_event.h"
#include "lab/driver.h"
#include "support/released_media.h"
#include "support/temp_folder.h"

namespace brix::test {

// Blue all over with a red button; at the driver's default size one unit is three pixels.
class RecordingForm : public FormBase {
public:
    static constexpr int BACKGROUND = 1;
    static constexpr int BUTTON = 2;
    static constexpr int BUTTON_X = 100;
    static constexpr int BUTTON_Y = 50;
    static constexpr int BUTTON_SIZE = 20;

    RecordingForm() : FormBase(1) {}

    bool Update() override;
    void Draw(Graphics& g) override;
    void Suspend() override;
    bool Resume() override;
    bool ProcessEvent(const AppEvent& event) override;

    std::string name = "form";
    std::function<void()> onUpdate;
    std::function<void(Graphics&)> onDraw;
};

class TestApplication : public IApplication {
public:
    TestApplication();
    ~TestApplication() override;

    // Settings beyond those of a release build, and work for the end of OnCreate. Set them before starting.
    static inline std::function<void()> configure;
    static inline std::function<void()> onCreate;

    Ref<RecordingForm> form = MakeRef<RecordingForm>();
    int wheelMode = 0;

    std::vector<std::string> lifeCycle;
    std::vector<MotionEvent> motions;
    std::vector<TouchEvent> touches;

private:
    class Surfaces;

    void OnConfigure() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDraw() override { forms_.OnDraw(); }
    void OnDestroy() override { lifeCycle.emplace_back("destroy"); }

    FormManagerBase forms_;
    std::unique_ptr<Surfaces> surfaces_;
};

class ApplicationTest : public testing::Test {
protected:
    // The settings of one test are not the next one's.
    ~ApplicationTest() override {
        ReleaseMedia();
        TestApplication::configure = nullptr;
        TestApplication::onCreate = nullptr;
    }

    // Starts the application and runs it until it takes every kind of input.
    TestApplication& Launch();

    TempFolder folder;
    lab::Driver driver{{.dataFolder = folder.Path()}};
};

}  // namespace brix::test
