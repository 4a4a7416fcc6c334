// The screens of the install bonus. The entry form fetches a one-time code and gives way to the page of the maker's
// games, under which a waiting form then fetches the bonus. All that they draw is the loading overlay.
#pragma once

#include <atomic>

#include "game/screens/my_form_base.h"
#include "game/services/form_job.h"

namespace brix {
class WebBox;
}

namespace brix::game {

class InstallForm final : public MyFormBase {
public:
    enum Type {
        TYPE_INSTALL_BONUS,  // the entry
        TYPE_NO_INSTALL,     // opens the companion app's guide page
        TYPE_BOOT_WAIT,      // fetches and grants the bonus; without a code it only waits
        TYPE_WEB_VIEW,
    };

    // Closes a waiting form. From any thread.
    static inline std::atomic<bool> close_ = false;

    static Ref<InstallForm> CreateWeb(const String& url);
    static Ref<InstallForm> MakeInstallBootWait(const String& arg);

    explicit InstallForm(Type type = TYPE_INSTALL_BONUS);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    String ToString() const override { return Concat("InstallForm:", static_cast<int>(type_)); }

private:
    // Most types take one step in each update.
    enum Step { STEP_SAVE, STEP_SHOW, STEP_CLOSE };

    void RunStep();
    void AskForCode();
    void ShowPage();
    void OnWorkDone();
    void SaveAll();

    Type type_;
    int processStep_ = STEP_SAVE;
    FormJob job_;
    // The updates seen while the worker runs.
    int threadFrame_ = 0;
    // The one-time code.
    String arg_;
    String url_;
    Ref<WebBox> web_;
};

}  // namespace brix::game
