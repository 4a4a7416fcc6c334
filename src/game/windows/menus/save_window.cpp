#include "game/windows/menus/save_window.h"

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/translate.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"

namespace brix::game {

void SaveWindow::Init(SubForm& /*window*/) {
    InitDialog(LT("ゲームセーブ中"), "");
}

// The notice comes up at the player's own click on Save, a few frames after it, with Back in the corner where the
// floor's Menu stood. A click there once the notice is up went down on the notice, and belongs to it as every press
// belongs to the form it went down on: it closes the notice, as a back press closes a dialog, and the next click on
// the same corner opens the menu. The save has run by then, and a failure is kept in the error log, so nothing is lost.
bool SaveWindow::Update(SubForm& window) {
    if (saveState_ == State::Opened) {
        saveState_ = State::Saving;
    } else if (saveState_ == State::Saving) {
        Save();
        saveState_ = State::Done;
    } else if (IsBackPressed()) {
        window.Pop();
    } else if (IsSelectPressed()) {
        window.result_ = DIALOG_YES;  // its OK, which the floor it closes onto tells from Back
        window.Pop();
    }
    return true;
}

void SaveWindow::Save() {
    constexpr int kErrorLogLength = 1024;
    AppData& app = AppData::GetInstance();
    try {
        app.SaveGame(false, true);
        text_ = LT("ゲームセーブ完了");
    } catch (const std::exception& error) {
        // The game itself was lost, not just its copy: there is none to go on with.
        if (!app.save_) throw;
        if (Config::PRINT) Log::Info(error);
        text_ = app.DescribeSaveFailure(error, false);
        app.AppendErrorLog(Describe(error) + ":" + text_, kErrorLogLength);
        app.SaveSystem();
    }
}

}  // namespace brix::game
