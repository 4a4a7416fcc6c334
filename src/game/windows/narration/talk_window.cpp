#include "game/windows/narration/talk_window.h"

#include <utility>

#include "framework/base/j_integer.h"
#include "framework/base/j_system.h"
#include "framework/base/string_util.h"
#include "framework/forms/touch_event.h"
#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/screens/game_view.h"
#include "game/windows/narration/talk_speaker.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "game/windows/world/world_map_view.h"
#include "ids/common.h"

namespace brix::game {
namespace {

// The tab-separated fields of a talk record, and of a record that continues another.
enum { kSpeakerType, kSpeakerIndex, kMotionBits, kNextRecord, kFirstPage };
enum { kSequelNextRecord = 1, kSequelFirstPage };

constexpr struct {
    int width = 172;
    int height = 60;
    int lineSpace = 4;
    Color color{37, 35, 54};
} TALKFORM_TEXTLAYOUT_DATA;

constexpr int kTypingSpeed = 2000;
constexpr int kNamePlateFrame = 8;

Array<String> SplitRecord(const String& record, const String& arg) {
    return StringUtil::Split(arg.IsNull() ? record : StringUtil::Replace(record, arg), "\t");
}

Array<String> PagesFrom(const Array<String>& fields, int first) {
    return fields.Slice(first, fields.Length() - first);
}

Ref<SubForm> MakeTalk(std::unique_ptr<TalkWindow> talk, int charaType, int charaIndex, int spProcType) {
    auto window = MakeRef<SubForm>(TYPE_TALK, std::move(talk));
    window->humanCharaType_ = charaType;
    window->humanCharaDataId_ = charaIndex;
    window->spProcType_ = spProcType;
    return window;
}

}  // namespace

Ref<SubForm> SubForm::MakeTalkForm(int msgId, const String& arg) {
    const String& record = AppData::talks_[msgId];
    const Array<String> fields = SplitRecord(record, nullptr);
    return MakeTalkForm(record, arg, JInteger::ParseInt(fields[kSpeakerType]),
                        JInteger::ParseInt(fields[kSpeakerIndex]), JInteger::ParseInt(fields[kMotionBits]));
}

Ref<SubForm> SubForm::MakeTalkForm(const String& text, const String& arg, int charaType, int charaIndex,
                                   int spProcType) {
    const Array<String> fields = SplitRecord(text, arg);
    const int nextIndex = JInteger::ParseInt(fields[kNextRecord]);
    return MakeTalk(std::make_unique<TalkWindow>(PagesFrom(fields, kFirstPage), nextIndex, arg), charaType, charaIndex,
                    spProcType == -1 ? JInteger::ParseInt(fields[kMotionBits]) : spProcType);
}

Ref<SubForm> SubForm::MakeTalkForm2(const String& text, const String& arg, int characterType, int characterIndex,
                                    int spProcType) {
    return MakeTalk(std::make_unique<TalkWindow>(SplitRecord(text, arg)), characterType, characterIndex, spProcType);
}

TalkWindow::TalkWindow(const Array<String>& pages, int nextIndex, const String& arg)
    : textAry_(pages), nextIndex_(nextIndex), talkArg_(arg), textLay_(MakeRef<TextLayout>()) {
    textLay_->SetSize(TALKFORM_TEXTLAYOUT_DATA.width, TALKFORM_TEXTLAYOUT_DATA.height);
    textLay_->SetSpeed(kTypingSpeed);
    textLay_->SetColor(TALKFORM_TEXTLAYOUT_DATA.color);
    textLay_->SetLineSpace(TALKFORM_TEXTLAYOUT_DATA.lineSpace);
    textLay_->SetTextCheckSize(0);
    ShowPage(0);
}

void TalkWindow::ShowPage(int index) {
    textIdx_ = index;
    textLay_->SetText(index < textAry_.Length() ? textAry_[index] : "");
}

void TalkWindow::LoadNextRecord() {
    const Array<String> fields = SplitRecord(AppData::talks_[nextIndex_], talkArg_);
    nextIndex_ = JInteger::ParseInt(fields[kSequelNextRecord]);
    textAry_ = PagesFrom(fields, kSequelFirstPage);
    ShowPage(0);
}

// A conversation has no back action and no soft keys, by design: Escape and Backspace leave it showing, and only
// select or a tap turns its pages. The README says so.
bool TalkWindow::Update(SubForm& window) {
    const bool typing = !textLay_->IsEnd();
    textLay_->Frame();
    if (!IsSelectPressed()) return true;
    // A press let through to a held talk to show its line (`SubForm::ShowsTheWholeLineAtAPress`) was aimed at the line
    // as it typed, and shows it even where the line ends by itself in the same frame: it never closes the talk unread.
    // Once the talk's moment has passed, a press is taken as in any talk. A click is a select at its release, as the
    // tap-anywhere area gives it: one that comes up after the line has ended by itself goes on.
    if (!textLay_->IsEnd() || (typing && window.HoldsTheTalkAt(JSystem::CurrentTimeMillis()))) {
        textLay_->Flush();
        if (window.touchGuardLetsTheLineShow_) window.ShowedTheWholeLineAt(JSystem::CurrentTimeMillis());
    } else if (textIdx_ + 1 < textAry_.Length()) {
        ShowPage(textIdx_ + 1);
    } else if (nextIndex_ != NO_RECORD) {
        LoadNextRecord();
    } else {
        window.Pop();
    }
    return true;
}

void TalkWindow::Draw(SubForm& window, Graphics& g) {
    if (window.humanCharaType_ == SPEAKER_RIVAL_ON_MAP && window.humanCharaDataId_ >= 0) {
        WorldMapView::GetInstance().Draw_worldMap_talkBack(g,
                                                           AppData::GetInstance().rivalData_[window.humanCharaDataId_]);
    }
    DrawWindow(g, 202, 122, 0, LT("会話ウィンドウ"));
    DrawBox(g, 27, 82, 214, 159, CONNER_TALK);
    DrawCommonSeb(g, 174, 168, RESCOM_SEB_WND_OBJ04, RESCOM_IMG_WND_OBJ05, kNamePlateFrame);
    g.SetColor(SC_WINDOW_BLACK);
    textLay_->Draw(g, 37, 101);
    DrawTalkSpeaker(window, g);
    GameView::GetInstance().AddTouch(ID_DLGCMD);
}

}  // namespace brix::game
