// The windows' side of what the folders below them ask of a window.
#include "game/app/window_request.h"

#include "game/app/app_data.h"
#include "game/app/lib.h"
#include "game/tournament/tournament_show.h"
#include "game/windows/sub_form.h"

namespace brix::game {

// Only the type and value1 reach the constructor; the rest is copied in afterwards, so the
// constructor cannot rely on it. Push comes last so that the window is complete by the time
// AppData has it.
void OpenWindow(const WindowRequest& request) {
    const auto window = MakeRef<SubForm>(request.type, request.value1);
    window->value2_ = request.value2;
    window->getObjType_ = request.getObjType;
    window->getObjValue_ = request.getObjValue;
    window->guestData_ = request.guestData;
    window->activityData_ = request.activityData;
    window->tmData_ = request.tmData;
    window->tmBonusData_ = request.tmBonusData;
    window->spCornerData_ = request.spCornerData;
    window->rivalData_ = request.rivalData;
    window->guestList_ = request.guestList;
    AppData::GetInstance().Push(window);
}

void OpenTournamentShow(const Ref<TournamentData>& tournament) {
    TournamentShow::GetInstance().Init_tm();
    // Just the kind and the tournament are named; the other fields of the request take their
    // defaults.
    OpenWindow({.type = TYPE_TM, .tmData = tournament});
}

Ref<FormBase> MakeDialogWindow(const String& text, const String& buttons, int firstChoice) {
    return SubForm::MakeDialog(text, buttons, firstChoice);
}

// The dialog must be a SubForm, as those from MakeDialogWindow are: for any other form the cast to
// a reference throws std::bad_cast.
int GetDialogResult(const FormBase& dialog) {
    return dynamic_cast<const SubForm&>(dialog).result_;
}

void SetTalkSpeaker(SubForm& talk, int type, int index) {
    talk.humanCharaType_ = type;
    talk.humanCharaDataId_ = index;
}

Ref<SubForm> Lib::CreateTutorial(const String& text) {
    return SubForm::MakeDialog("※チュートリアル<br>" + text);
}

}  // namespace brix::game
