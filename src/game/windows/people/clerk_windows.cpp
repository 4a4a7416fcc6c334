#include "game/windows/people/clerk_windows.h"

#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/form_manager.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/reward_kind.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/row_queries.h"
#include "game/data/uniforms.h"
#include "game/screens/game_view.h"
#include "game/sim/human.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/people/person_widgets.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"

namespace brix::game {
namespace {

constexpr int kWidth = 220;
constexpr int kHeight = 168;
constexpr int kWorkCount = 3;
// The greetings and the farewells are runs of this many events.
constexpr int kPhrasings = 4;
// The `select_` of the main work's field.
constexpr int kWorkField = 1;

void Ask(SubForm& window, const String& question, int dialogId = -1, int firstChoice = DIALOG_YES) {
    AskToConfirm(window, question, firstChoice);
    window.dialog_->dialogId_ = dialogId;
}

void Hire(const Ref<GuestData>& applicant) {
    UserData::GetInstance().AppearClerk(applicant);
    const auto welcome = MakeRef<SubForm>(TYPE_GET_OBJ);
    welcome->getObjType_ = ITEMGETTYPE_CLERK;
    welcome->getObjValue_ = applicant->id_;
    AppData::GetInstance().Push(welcome);
    ExecEventAs(EVENT_CLERKEMPLOY_MSG00 + GameUtil::Random(kPhrasings), *applicant);
    AddPopuupMessageLvUp(PUPID_EMPLOY, applicant->name_, {applicant->id_, 0});
}

int CountClerksAtWork() {
    return CountRows(AppData::GetInstance().humans_, [](const Human& human) {
        return human.Is_charaType_clerk() && human.Is_inStore() &&
               !human.CheckFlag(Human::FLAG_GOHOME | Human::FLAG_RETURN);
    });
}

void OfferDismissal(SubForm& window) {
    AppData& app = AppData::GetInstance();
    if (UserData::GetInstance().employClerkDataList_.Size() == 1) {
        app.ExecEvent(EVENT_CLERKDISMISSAL_ONLY1);
    } else if (window.guestData_ == GuestData::GetHeroData(0)) {
        app.ExecEvent(EVENT_NOTDISMISSAL_HERO, window.guestData_->name_);
    } else if (CountClerksAtWork() < 2) {
        window.Push(LT("現在は解雇できません"));
    } else {
        // A clerk let go is gone, so Enter alone keeps them.
        Ask(window, LT("<0>さんを<br>解雇しますか", window.guestData_->name_), -1, DIALOG_NO);
    }
}

void Dismiss(const SubForm& window) {
    const Ref<GuestData>& clerk = window.guestData_;
    ExecEventAs(EVENT_CLERKDISMISSAL_MSG00 + GameUtil::Random(kPhrasings), *clerk);
    if (window.chara_ && UserData::GetInstance().employClerkDataList_.Contains(clerk) &&
        window.chara_->charaDataId_ == clerk->id_) {
        window.chara_->DeleteChara();
    }
    AppData::GetInstance().Push(MakeRef<SubForm>(TYPE_CHANGE_MAINFORM));
}

void Follow(const Ref<GuestData>& clerk) {
    const Ref<Human> human = UserData::GetCharaInTownFromCharaInfoWindow(clerk);
    if (human && human->Is_inStore()) UserData::ProcChaseCommandFromInfoWindow(clerk);
}

void DrawFrame(const SubForm& window, Graphics& g, const String& title, int pageCount) {
    DrawWindow(g, kWidth, kHeight, 0, title);
    DrawBox(g, 17, 74, 219, 184);
    DrawVerticalScroll2(g, 221, 85, 4, 110, window.scrollValue_, pageCount - 1, 1);
}

void DrawName(Graphics& g, const String& name) {
    const int width = En() ? Get_strLen(g, name, kWindowFontSize) : 0;
    const int size = width > 129 ? 10 : width >= 120 ? 11 : kWindowFontSize;
    DrawString_colorAndFontSize(g, name, 30, size == 10 ? 71 : 70, SC_WINDOW_BLACK, size, Graphics::ANCHOR_LEFT);
}

void DrawCard(Graphics& g, const Ref<GuestData>& clerk, int frame) {
    DrawName(g, clerk->name_);
    Draw_icon(g, 160, 68, ICON_GENERATION, clerk->generation_);
    DrawFittedString(g, AppData::GetInstance().generationData_[clerk->generation_]->name_, 178, 70, 46);

    DrawPortrait(g, clerk, 64, 89, 82, frame);
    DrawLabel(g, "給料", 25, 156);
    Draw_money(g, 110, 157, clerk->GetSalary(), RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
    DrawHeartedLabel(g, 25, 176, kOwnGenderHeart, 110);
    clerk->Draw_goodFriendNum(g, 110, 177);

    for (int work = GuestData::WORK_GAME; work <= GuestData::WORK_MAINTENANCE; ++work) {
        const auto [rank, meter] = clerk->Get_clerkWorkNum_rankAndMeter(work);
        const bool gifted = work == clerk->paramI_[GuestData::PARAMI_CLERK_POLICY_XLSVALUE];
        Draw_clerkWorkInfo(g, 135, 96 + 32 * (work - GuestData::WORK_GAME), work, gifted, rank, meter,
                           DRAW_CLERKWORKINFO::CLERKINFO);
    }
}

Ref<TouchOption> UnitRoundArrow(bool left) {
    return GameView::UnitRound(GameView::ArrowButtonReach(left));
}

void DrawWorkField(Graphics& g, const GuestData& clerk) {
    constexpr int kLeft = 114;
    constexpr int kFieldWidth = 76;
    constexpr int kLabelX = 48;
    constexpr int kFocus = VALUE_SELECT | kWorkField;
    const Ref<ResourceManager>& common = AppData::GetInstance().resCom_;
    const Ref<Seb>& arrows = common->GetSeb(RESCOM_SEB_ARROW00);
    GameView& view = GameView::GetInstance();
    DrawFittedString(g, LT("主な仕事"), kLabelX, 199, 52);
    view.AddTouch(g, ID_RECT, kLeft, 197, kFieldWidth, 16, kFocus, TouchOption::Create()->Margin(20, 20, 10, 10));
    // The layout's margins of 30, 5, 20, 20 and 5, 20, 20, 20 come on top of the reach the arrows' kind holds: the
    // arrows took clicks thirty units over them, far up the stats panel, and the right one thirty past it on the
    // blank, each silently giving the clerk another job. Each takes its picture and a unit round it; the left one
    // takes the label "Main job" too, from a unit before it.
    const Ref<TouchComponent> back =
        view.AddTouch(g, ID_ARROW, 106, 206, arrows, 0, KEYID_LEFT, UnitRoundArrow(true)->ExtendValues(kFocus));
    const int labelStart = g.GetOriginX() + kLabelX - 1;
    if (back && back->x > labelStart) {
        back->width += back->x - labelStart;
        back->x = labelStart;
    }
    view.AddTouch(g, ID_ARROW, 197, 206, arrows, 1, KEYID_RIGHT, UnitRoundArrow(false)->ExtendValues(kFocus));
    g.FillRect(kLeft, 198, kFieldWidth, 16, SC_WINDOW_SELECT);

    const int badge = UNIFORM_FRAME[clerk.uniform_][clerk.gender_];
    const int badgeWidth = common->GetSeb(RESCOM_SEB_UNIFORM)->GetSprite(badge, 0).W();
    const int room = kFieldWidth - 2 - badgeWidth;
    const String work = LT(GuestData::CLERKDATA_NAME[clerk.Get_clerkWorkPolicy()]);
    const int x = kLeft + Max(0, room - Get_strLen(g, work, kWindowFontSize)) / 2;
    DrawCommonSeb(g, x, 198, RESCOM_SEB_UNIFORM, RESCOM_IMG_UNIFORM, badge);
    DrawFittedString(g, work, x + badgeWidth + 2, 200, room);
}

const char* GetRemark(int friendCount) {
    if (friendCount > 9) return "すごい!";
    if (friendCount > 4) return "ありがとう!";
    return friendCount > 0 ? "よろしく!" : "・・・";
}

}  // namespace

void RecruitWindow::Init(SubForm& window) {
    window.guestList_.RemoveIf([](const Ref<GuestData>& applicant) {
        return UserData::GetInstance().employClerkDataList_.Contains(applicant);
    });
    window.page_ = 0;
    if (window.guestList_.IsEmpty()) window.Pop();
}

// Select asks whether to hire the applicant shown and Back (Escape, Backspace) whether to stop hiring; neither acts
// before the player has said yes. The answer is read by the question that the dialog itself asked.
//
// The window comes back from a hire under the welcome and the new clerk's talk with its Hire button chosen, as its rule
// sets. The presses that read the talk on and go on at its beat are the talk's: the window turns away the keys and the
// clicks that keep it, as the windows that spend at a press do, and the first after a look asks about the applicant
// shown, on "no". Hire stays in sight throughout, where the mouse can reach it.
bool RecruitWindow::Update(SubForm& window) {
    constexpr int kHireButton = 0;
    const int question = window.dialog_ ? window.dialog_->dialogId_ : -1;
    if (window.TakeAnswer() == DIALOG_YES) {
        if (question == DIALOGID_CLERKRECRUIT_STOP) {
            window.Pop();
        } else {
            Hire(window.guestList_[window.page_]);
            Init(window);
            window.select_ = kHireButton;
        }
        return true;
    }

    TurnPage(window, window.guestList_.Size());
    if (IsSelectPressed()) {
        // A clerk hired is paid every month, so Enter alone hires nobody: the question starts on "no".
        Ask(window, LT("<0>さんを<br>雇用しますか", window.guestList_[window.page_]->name_),
            DIALOGID_CLERKRECRUIT_EMPLOY, DIALOG_NO);
    } else if (IsBackPressed()) {
        // The applicants go with the window, so Enter alone keeps them.
        Ask(window, LT("今回の採用は見送りますか"), DIALOGID_CLERKRECRUIT_STOP, DIALOG_NO);
    }
    return true;
}

void RecruitWindow::Draw(SubForm& window, Graphics& g) {
    const int count = window.guestList_.Size();
    if (count == 0) return;
    DrawFrame(window, g, FillPageTitle("店員募集 <0>/<1>", window.page_, count), 1);
    if (count > 1) Draw_titleBarArrow(window, g, kWidth, kHeight);
    DrawCard(g, window.guestList_[window.page_], window.frame2_);
    Draw_btmMsg_touch(g, LT("雇用する"), 120, 199, 0);
}

void ClerkProfileWindow::Init(SubForm& window) {
    if (window.charaInfoChase_ == CHARAINFO_CHASE_NG) window.ShowSoftKeys(SOFT_NONE, SOFT_MODORU);
    const int entry = window.guestData_->Get_clerkWorkPolicy() - GuestData::WORK_GAME;
    window.value1_ = entry >= 0 && entry < kWorkCount ? entry : 0;
    if (!window.isConfirm_) window.select_ = kWorkField;
    friends_.Init(*window.guestData_);
}

bool ClerkProfileWindow::Update(SubForm& window) {
    if (window.TakeAnswer() == DIALOG_YES) {
        Dismiss(window);
        return false;
    }

    int& page = window.scrollValue_;
    CycleUpDown(page, PAGE_CLERK_PMAX);
    // A crowd of friends reaches beyond the window.
    if (old_page_ == PAGE_CLERK_P2_GOODFRIEND && page != old_page_) FormManager::GetInstance().DrawAllForms();
    old_page_ = page;
    if (page == PAGE_CLERK_P1_TOP && CycleLeftRight(window.value1_, kWorkCount)) {
        window.guestData_->paramI_[GuestData::PARAMI_CLERK_POLICY] = GuestData::WORK_GAME + window.value1_;
    }

    if (IsSelectPressed()) {
        if (page == PAGE_CLERK_P2_GOODFRIEND) {
            window.Open(TYPE_CHARA_INFO_GOODFRIEND_LIST)->guestData_ = window.guestData_;
        } else if (window.isConfirm_) {
            window.Pop();
        } else if (window.charaInfoChase_ == CHARAINFO_CHASE_OK) {
            Follow(window.guestData_);
        }
    } else if (IsBackPressed()) {
        window.Pop();
    } else if (IsPushSoftLabel(SOFT_DISMISSAL)) {
        OfferDismissal(window);
    }
    return true;
}

void ClerkProfileWindow::Draw(SubForm& window, Graphics& g) {
    const Ref<GuestData>& clerk = window.guestData_;
    DrawFrame(window, g, LT("<0>さんのﾌﾟﾛﾌｨｰﾙ", clerk->name_), PAGE_CLERK_PMAX);
    if (window.scrollValue_ == PAGE_CLERK_P2_GOODFRIEND) {
        friends_.Draw(g, clerk, GetRemark(friends_.GetCount()), window.frame_);
        Draw_btmMsg_touch(g, LT("仲良しﾘｽﾄ"), 120, 199, 0);
        return;
    }
    DrawCard(g, clerk, window.frame2_);
    // Shown as a step of a flow, the profile only acknowledges.
    if (window.isConfirm_) return Draw_btmMsg_touch(g, LT("了解"), 120, 199, 0);
    DrawWorkField(g, *clerk);
}

}  // namespace brix::game
