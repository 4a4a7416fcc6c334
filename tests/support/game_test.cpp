#include "support/game_test.h"

#include <stdexcept>

#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/main.h"
#include "game/screens/title_form.h"
#include "game/windows/sub_form.h"

namespace brix::test {

using namespace game;

namespace {

lab::DriverOptions InFolder(lab::DriverOptions options, const TempFolder& folder) {
    options.dataFolder = folder.Path();
    return options;
}

bool IsOnTop(int formId) {
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    return top && top->GetId() == formId && top->updated_;
}

[[noreturn]] void GiveUp(const std::string& goal) {
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    const Ref<Property> system = AppData::GetInstance().sysSave_;
    throw std::runtime_error("The game did not " + goal + "; on top is " +
                             (top ? top->ToString().ToUtf8() : "nothing") + "\n" +
                             (system ? system->strs[SYSSAVES_ERROR].ToUtf8() : ""));
}

}  // namespace

GameTest::GameTest(lab::DriverOptions options) : driver(InFolder(std::move(options), folder)) {}

void GameTest::Boot() {
    driver.Start<Main>();
    if (!driver.StepUntil([] { return IsOnTop(FORMID_TITLE); })) GiveUp("reach the title");
    driver.Step(2);
}

void GameTest::StartNewGame() {
    if (!IApplication::GetCurrentApp()) Boot();
    AppData::GetInstance().frmTitle_->NewGame();
    if (!driver.StepUntil([] { return IsOnTop(FORMID_GAME) || TopWindow(); }, 20)) GiveUp("start");
    constexpr int kFramesPastTheWelcome = 35;
    Play(kFramesPastTheWelcome);
    if (!IsOnTop(FORMID_GAME)) GiveUp("start");
}

void GameTest::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        driver.Step();
        DismissWindows();
    }
}

// Most windows close on the select key; a menu that goes round in circles with it closes on its back key.
void GameTest::DismissWindows() {
    constexpr int kMaxPresses = 2000;
    constexpr int kPressesBeforeBack = 8;
    for (int press = 1; FormManagerBase::FindTopForm().Is<SubForm>() || !FormManagerBase::FindTopForm(); ++press) {
        if (press > kMaxPresses || !driver.IsRunning()) GiveUp("return from its windows");
        const int back = Canvas::GetInstance().GetShowBackSoftKey();
        Canvas::GetInstance().KeyClick(press % kPressesBeforeBack == 0 && back != Keys::None ? back
                                                                                             : Canvas::KEY_SELECT);
        driver.Step();
        if (TopWindow()) driver.Step();
    }
}

Ref<SubForm> GameTest::TopWindow() {
    return SubForm::From(FormManagerBase::FindTopForm());
}

Ref<SubForm> GameTest::Open(const Ref<SubForm>& window) {
    FormManager::GetInstance().Push(window);
    if (!driver.StepUntil([&] { return window->updated_; }, 100)) GiveUp("open the window");
    driver.Step();
    return window;
}

void GameTest::ClickKey(int key) {
    Canvas::GetInstance().KeyClick(key);
    driver.Step(2);
}

}  // namespace brix::test
