#include "lab/play/controls.h"

#include <stdexcept>

#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/main.h"
#include "game/data/guest_data.h"
#include "game/screens/title_form.h"
#include "game/windows/sub_form.h"
#include "lab/play/fault_log.h"

namespace brix::lab {

using namespace game;

// A notice that the title opens with (that lines of the preferences that could not be read were set aside, say) is
// closed unread, as a player would close it, and play goes on from the title under it.
void BootToTitle(Driver& driver) {
    driver.Start<Main>();
    // What the game ignores while it boots, a damaged save that the title reads say, is named as it is later in play.
    fault_log::Watch();
    const auto underANotice = [] {
        const FormManager& forms = FormManager::GetInstance();
        return TopWindow() && forms.GetFormsNum() > 1 && forms.GetForm(0)->GetId() == FORMID_TITLE;
    };
    if (!driver.StepUntil([&] { return IsOnTop(FORMID_TITLE) || underANotice(); })) GiveUp("reach the title");
    if (!IsOnTop(FORMID_TITLE)) DiscardWindows(driver);
    if (!driver.StepUntil([] { return IsOnTop(FORMID_TITLE); })) GiveUp("reach the title");
    driver.Step(2);
}

void BeginNewGame(Driver& driver) {
    constexpr int kMaxFrames = 20;
    // The lab starts past the new game window, which notes that the manager keeps the name offered; a save made here
    // must name the manager in the language it is opened in, as the player's would.
    if (const Ref<GuestData> manager = GuestData::GetHeroData(0)) manager->Note_builtInName();
    AppData::GetInstance().frmTitle_->NewGame();
    if (!driver.StepUntil([] { return IsOnTop(FORMID_GAME) || TopWindow(); }, kMaxFrames)) GiveUp("start");
}

void Skim(Driver& driver, int frames) {
    FormManager& forms = FormManager::GetInstance();
    for (int frame = 0; frame < frames; ++frame) {
        driver.StepBlind();
        // The next update waits for a paint, if only a skipped one.
        forms.DrawSkip();
        forms.OnDraw();
        // Keys go to what the player has seen; the lab reads the forms themselves rather than the picture.
        FormManagerBase::NoteFormsSeen(FormManagerBase::FindFormChanges());
    }
    forms.DrawAllForms();
}

void DiscardWindows(Driver& driver) {
    constexpr int kMaxRounds = 50;
    FormManager& forms = FormManager::GetInstance();
    for (int round = 0; forms.GetFormsNum() > 1; ++round) {
        if (round == kMaxRounds) GiveUp("close its windows");
        for (int i = forms.GetFormsNum() - 1; i > 0; --i) forms.Pop(forms.GetForm(i));
        Skim(driver);
    }
}

bool IsOnTop(int formId) {
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    return top && top->GetId() == formId && top->updated_;
}

Ref<SubForm> TopWindow() {
    return SubForm::From(FormManagerBase::FindTopForm());
}

void GiveUp(const std::string& goal) {
    const FormManager& forms = FormManager::GetInstance();
    std::string message = "The game did not " + goal + ". Open forms:";
    for (int i = 0; i < forms.GetFormsNum(); ++i) message += " " + forms.GetForm(i)->ToString().ToUtf8();
    if (const Ref<Property> system = AppData::GetInstance().sysSave_) {
        message += "\n" + system->strs[SYSSAVES_ERROR].ToUtf8();
    }
    throw std::runtime_error(message);
}

}  // namespace brix::lab
