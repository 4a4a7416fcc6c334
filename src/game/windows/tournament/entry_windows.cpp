#include "game/windows/tournament/entry_windows.h"

#include <algorithm>

#include "framework/graphics/canvas.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/fighter_figures.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/act_chara_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/rival_data.h"
#include "game/data/tournament_data.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_view.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"
#include "game/state/icon_tag.h"
#include "game/state/new_marks.h"
#include "game/state/user_data.h"
#include "game/tournament/tournament_booking.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/sound.h"
#include "ids/tournament.h"

namespace brix::game {
namespace {

constexpr int kLeft = Graphics::ANCHOR_LEFT;
constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr Color kPanelYellow(255, 251, 0);
constexpr Color kPanelRim(255, 193, 61);
constexpr Color kPanelPaper(247, 253, 247);
constexpr int kSlots = 2;
constexpr int kReportReadable = 10;

void DrawPanel(Graphics& g, int x, int y, int w, int h, Color fill) {
    g.FillRect(x, y, w, h, fill);
    g.DrawRect2(x, y, w, h, kPanelRim);
}

void DrawPicture(Graphics& g, int x, int y, int image) {
    g.DrawImage(AppData::GetInstance().resTM_->GetImage(image), x, y);
}

// --- The invitation ---

void Ask(SubForm& window, int dialogId, const String& question, const String& args, int firstChoice = DIALOG_YES) {
    window.dialogId_ = dialogId;
    window.dialog_ = SubForm::MakeDialog(LT(question, args), LT(BUTTONSTR_HAI_IIE), firstChoice);
    window.Push(window.dialog_);
}

void AskAboutHost(SubForm& window, int dialogId, const String& question, int firstChoice = DIALOG_YES) {
    Ask(window, dialogId, question, Concat(window.rivalData_->id_, '\t', window.rivalData_->Get_name()), firstChoice);
}

void LetHostAnswer(const RivalData& host, int firstEvent, int events) {
    const Ref<SubForm> talk = AppData::GetInstance().ExecEvent(firstEvent + GameUtil::Random(events));
    if (!talk) return;
    talk->humanCharaType_ = SPEAKER_RIVAL;
    talk->humanCharaDataId_ = host.id_;
}

void GoToFighterChoice(SubForm& window, int route) {
    AppData& app = AppData::GetInstance();
    if (!app.ExecEventOnce(EVENT_INIT_BATTLECHARA_SELECT)) app.ExecEvent(EVENT_BATTLECHARA_SELECT);
    window.Open(TYPE_TM_P3_GAMECHARA_SELECT_NEW, route)->tmData_ = window.tmData_;
}

void ChooseEnter(SubForm& window) {
    if (window.rivalData_->Is_rivalChallengeMatch()) {
        // The invitation's question starts on Yes, its first answer, as the tournament's rule has it: Yes costs nothing
        // and throws nothing away, for it leads to the host's talk and the choice of fighters, whose Enter on a
        // fighter's row only buzzes and which can be left with the challenge still standing. Started on No, Enter
        // alone went from the window to the question and back for as long as it was pressed.
        AskAboutHost(window, ENTRY_ACCEPT_CHALLENGE, "<pic=pic_icon_area<0>><1>の<br>大会に出場しますか？");
    } else if (window.rivalData_->Is_tournamentHold()) {
        GoToFighterChoice(window, ENTRY_HELD_TOURNAMENT);
    } else {
        // The price is told however many tickets are held, on purpose, and counted only on Yes: with too few the talk
        // of the shortage answers it and the challenge is not made. It starts on Yes, for Yes spends nothing:
        // the tickets are paid once the fighters are confirmed, and backing out of their choice costs none.
        Ask(window, ENTRY_PAID_CHALLENGE, "<pic=pic_icon_research2><0><1>枚<br>が必要です",
            LT(RESEARCHPOINT_NAME[RESEARCHPOINT_TICKET]) + "\t" + kChallengeTickets);
    }
}

void ChooseDecline(SubForm& window) {
    if (window.rivalData_->Is_rivalChallengeMatch()) {
        // A declined challenge is over, so Enter alone does not decline it.
        AskAboutHost(window, ENTRY_DECLINE_CHALLENGE, "<pic=pic_icon_area<0>><1>の<br>大会を見送りますか？", DIALOG_NO);
    } else {
        window.Pop();
    }
}

void ActOnYes(SubForm& window) {
    RivalData& host = *window.rivalData_;
    if (window.dialogId_ == ENTRY_ACCEPT_CHALLENGE) {
        LetHostAnswer(host, EVENT_RIVAL_CHALLENGE_YES1, 2);
        GoToFighterChoice(window, ENTRY_ACCEPT_CHALLENGE);
    } else if (window.dialogId_ == ENTRY_DECLINE_CHALLENGE) {
        LetHostAnswer(host, EVENT_RIVAL_CHALLENGE_NO1, 4);
        host.Set_rivalChallengeMatch(0);
        window.Pop();
    } else if (UserData::GetInstance().CheckPay_costType_value(COSTTYPE_RP_TICKET, kChallengeTickets, true, false, 0)) {
        GoToFighterChoice(window, ENTRY_PAID_CHALLENGE);
    }
}

void DrawHeading(Graphics& g, const TournamentData& tournament) {
    constexpr int kIconWidth = 19;
    const int left = SubForm::BOX_SIZE / 2 - (kIconWidth + Get_strLen(g, tournament.name_, kWindowFontSize)) / 2;
    Draw_icon(g, left, 31, ICON_TROPHY01, tournament.tm_[TournamentData::TM_TROPHY]);
    DrawString_shadow(g, tournament.name_, left + kIconWidth, 34, SC_WINDOW_WHITE, SC_WINDOW_BLACK, kWindowFontSize,
                      kLeft);
}

void DrawStoreFigures(Graphics& g, const RivalData& host) {
    DrawStorePicture(g, 30, 65, host);
    Draw_orderValue(g, 34, 69, host.Get_storeSaleOrder(), RESCOM_SEB_NUMBER08, kLeft, 0);
    Draw_icon(g, 83, 66, ICON_NICO, GameData::Get_reputeIconIndex(host.Get_storeRepute()));

    DrawPanel(g, 106, 64, 111, 37, kPanelYellow);
    const auto label = [&](const char* text, int y) {
        DrawStringBold_colorAndFontSize(g, LT(text), 110, y, Color(255, 229, 43), Color(70, 43, 15), 11, kLeft);
    };
    label("人気", 68);
    label("売上", 85);
    DrawNumImageComma(g, RESCOM_SEB_NUMBER08, host.Get_storePopular(), 212, 69, 0, 2, kRight);
    Draw_money(g, 212, 86, host.Get_storeSaleYear(), RESCOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
}

void DrawRecord(Graphics& g, const RivalData& host) {
    constexpr Color kLabel(86, 86, 86);
    constexpr Color kGrey(186, 186, 186);
    constexpr int kRecent = 3, kBox = 13, kWinMark = 0, kLossMark = 1;
    DrawFittedString(g, LT("直近の成績"), 107, 106, 65, kLabel);
    const Vector<int>& results = host.matchResultList_;
    for (int age = 0; age < kRecent; ++age) {
        const int x = 174 + (kBox + 1) * age;
        g.FillRect(x, 105, kBox, kBox, kPanelPaper);
        g.DrawRect2(x, 105, kBox, kBox, kGrey);
        if (age < results.Size()) {
            Draw_icon(g, x + 1, 106, ICON_OKNG, results[results.Size() - 1 - age] != 0 ? kWinMark : kLossMark);
        }
    }
    DrawFittedString(g, LT("戦績"), 107, 123, 42, kLabel);
    DrawFittedString(g, LT("<0>勝", host.paramI_[RivalData::PARAMI_WIN_NUM]), 178, 123, 30, Color(9, 38, 255), kRight);
    g.DrawString("/", 183, 123, kCentre, kGrey);
    DrawFittedString(g, LT("<0>敗", host.paramI_[RivalData::PARAMI_LOSE_NUM]), 188, 123, 30, Color(255, 9, 9));
}

void DrawOpponents(Graphics& g, const TournamentData& tournament, const RivalData& host) {
    constexpr int kPitch = 23;
    const int rows = tournament.ntmPlayerName_.Length();
    for (int row = 0; row < rows; ++row) {
        // Two rows share the room that one has to itself.
        const int y = 144 + kPitch * row - (rows > 1 ? 9 : 0);
        DrawPanel(g, 21, y, 198, kPitch - 4, kPanelPaper);
        Draw_icon(g, 24, y + 2, ICON_CHARA, tournament.ntmGuestData_[row]);
        DrawFittedString(g, tournament.ntmPlayerName_[row], 41 + 87 / 2, y + 4, 87, SC_WINDOW_NEW_BLACK, kCentre);
        Draw_icon(g, 130, y + 17, ICON_TM_PLAYER_2P_FRAME, host.paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID1]);
        Draw_icon(g, 146, y + 17, ICON_TM_PLAYER_2P_FRAME, host.paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID2]);
        DrawStrength(g, 166, y + 2, tournament.GetTMLv(row, true));
    }
}

// --- The choice of fighters ---

int& ChosenFighter(int slot) {
    return UserData::GetInstance().paramI_[PARAMI_BATTLECHARA1 + slot];
}

// The fighters stand on one line of the cell, whole, right of the slot's badge. The giant, whom the cell cannot hold
// so, is shrunk about his feet to the height of the tallest of the others, and stands as far right as his long
// stance needs to keep clear of the badge.
void DrawFighterInCell(Graphics& g, int y, const Ref<ActCharaData>& fighter, int frame) {
    constexpr int kFeetX = 52, kFeetBelowTop = 41, kTallest = 31, kBadgeRight = 40;
    const ClipScope clip(g, 26, y - 13, 53, 42);
    float feetY = static_cast<float>(y - 13 + kFeetBelowTop);
    if (fighter->height_ <= kTallest) {
        return Draw_actChara(g, kFeetX, ToInt(feetY), fighter, FACING_RIGHT, false, frame);
    }
    const float scale = static_cast<float>(kTallest) / static_cast<float>(fighter->height_);
    const float back = static_cast<float>(-GetStandingFighterRect(fighter->id_).X) * scale;
    float feetX = std::max(static_cast<float>(kFeetX), kBadgeRight + back);
    const MatrixScope shrink(g, Matrix::Scale(scale, scale));
    const LocalCoordinateScope atFeet(g, feetX, feetY);
    Draw_actChara(g, ToInt(feetX), ToInt(feetY), fighter, FACING_RIGHT, false, frame);
}

void DrawFighterCard(Graphics& g, int y, int slot, const Ref<ActCharaData>& fighter, int frame) {
    constexpr int kRankPitch = 42, kCaptionWidth = 27, kLogoRight = 205, kLogoFoot = 3;
    const Ref<ResourceManager>& pictures = AppData::GetInstance().resTM_;
    DrawFighterInCell(g, y, fighter, frame);
    pictures->DrawSeb(g, 27, y + 1, RESTM_SEB_SLOT_BADGE, slot);
    // The logo ends at the line's right, before the right arrow's top corner, and stands high enough on the paper
    // strip that the tallest Japanese logo's foot keeps a unit above the last rank mark: lower, it ended on the
    // arrow's edge and sat on the mark.
    pictures->DrawSeb(g, kLogoRight, y + kLogoFoot, RESTM_SEB_NAME_LOGO_RIGHT, fighter->nameLogoIndex_);
    Draw_icon(g, 81, y + 16, ICON_TM_PLAYER_1P_FRAME, fighter->id_);
    DrawFittedString(g, fighter->name_, 100, y + 3, 60);
    // The card's layout fits each ability's caption into 27 units from size 11 down, under the name's 12: "ｽﾋﾟｰﾄﾞ",
    // and the English words, come out smaller still, kept so. Its English "Speed" is the settings' word for the game's
    // speed too, so it cannot be shortened here alone.
    for (int i = 0; i < ActCharaData::DISPRANK_NAME.Length(); ++i) {
        const int x = 81 + kRankPitch * i;
        DrawFittedString(g, LT(ActCharaData::DISPRANK_NAME[i]), x, y + 17, kCaptionWidth, SC_WINDOW_BLACK, kLeft, 11);
        Draw_icon(g, x + kCaptionWidth + 1, y + 16, ICON_RANK, fighter->dispRank_[i]);
    }
}

// Between the box's border and the slot lie 7 units, and an arrow is 11 wide: the arrows stand on the slot's sides,
// tips out, level with its lower line so that they keep clear of the number badge above it and the name logo, and
// their bounce of 2 stops short of the box's border on either side. The ranks' pitch leaves the right one, at the
// slot's side, four units of room after the last rank mark: at two its outline read as touching the mark.
void DrawSlotArrows(Graphics& g, int y, int frame) {
    const int bounce = static_cast<int>(GameUtil::GetParabolaValue(2, 16, frame % 16));
    // The view paints an arrow button itself, and takes its side from the small arrows' frames: 0 left, 1 right.
    const Ref<Seb> arrows = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_ARROW00);
    // They stand so near the window's sides that their reach runs past its frame, and keeps doing so: a click just
    // beside the window turns the fighter, shown at once in the slot, and spends nothing. The layout sets the same ten
    // units over and under them, so the chosen slot's arrows reach most of the way down the blank before the next
    // slot: a click there turns that fighter in the same plain way, and is kept as set.
    const auto draw = [&](int x, int picture, int key) {
        GameView::GetInstance().AddTouch(
            g, ID_ARROW, x, y, arrows, picture, key,
            TouchOption::Create(TouchOption::FLAG_REACHES_PAST_FRAME)->Margin(10, 10, 10, 10));
    };
    draw(27 - bounce, 0, KEYID_LEFT);
    draw(214 + bounce, 1, KEYID_RIGHT);
}

void DrawSlot(const SubForm& window, Graphics& g, int slot) {
    constexpr int kLeftEdge = 25, kWidth = 189, kHeight = 30;
    const int y = 102 + 45 * slot;
    DrawPanel(g, kLeftEdge, y, kWidth, kHeight, kPanelYellow);
    g.FillRect(80, y + 1, 133, 16, kPanelPaper);
    g.FillRect(79, y, 1, kHeight, kPanelRim);
    // A slot takes its frame and a unit round it: the reach of its kind split the blank between the two slots, so that
    // a click there chose the other one.
    constexpr int kFrameReach = 1;
    GameView::GetInstance().AddTouch(g, ID_DLGSEL, kLeftEdge, y, kWidth, kHeight, VALUE_SELECT | slot,
                                     TouchOption::Create()->Margin(kFrameReach, kFrameReach, kFrameReach, kFrameReach));

    if (ChosenFighter(slot) == DATA_NONE) {
        for (const int line : {3, 17}) g.DrawString("------------", 146, y + line, kCentre, SC_WINDOW_BLACK);
    } else {
        DrawFighterCard(g, y, slot, AppData::GetInstance().actCharaData_[ChosenFighter(slot)], window.frame_);
    }
    if (window.select_ != slot) return;
    // The layout's place for the hand, x 11, leaves its wrist over the floor outside the window: the hand's picture
    // reaches 10 left of that point. It moves right until its wrist is inside the window's frame, over the box's
    // border as a list's hand is, and up clear of the left arrow, pointing at the slot's upper line.
    DrawHandRight(g, 19, y + 8);
    DrawSlotArrows(g, y + kHeight - 9, window.frame_);
}

}  // namespace

// The window starts with Enter chosen, as its layout sets. For a store's own cup that Enter costs nothing and opens
// the choice of fighters, whose Enter on a fighter's row only buzzes, so that Enter alone enters no fight. So also
// when the presses that page a lost cup's ends open it again from the town's map and entering now costs tickets:
// that Enter only asks about the tickets, which are paid only once the fighters are confirmed.
void RivalEntryWindow::Init(SubForm& window) {
    if (!window.tmData_) window.Pop();
}

bool RivalEntryWindow::Update(SubForm& window) {
    if (window.frame_ == 1) {
        if (window.rivalData_ && !window.rivalData_->Is_rivalChallengeMatch()) window.tmData_->Proc_revengeAndLvUp();
        return true;
    }
    if (window.TakeAnswer() == DIALOG_YES) {
        ActOnYes(window);
        return true;
    }
    CycleLeftRight(window.select_, 2);
    const bool chosen = IsKeyRepeat(Canvas::KEY_SELECT);
    if (chosen && window.select_ == ENTER) {
        ChooseEnter(window);
    } else if (chosen || IsBackPressed()) {
        ChooseDecline(window);
    }
    return true;
}

void RivalEntryWindow::Draw(SubForm& window, Graphics& g) {
    const TournamentData& tournament = *window.tmData_;
    const RivalData& host = *window.rivalData_;
    DrawWindow(g, 222, 200, 0, nullptr);
    DrawBox(g, 15, 43, 224, 195);
    DrawHeading(g, tournament);
    DrawStoreFigures(g, host);
    DrawRecord(g, host);
    DrawOpponents(g, tournament, host);

    g.FillRect(18, 177, 202, 18, Color(255, 65, 65));
    DrawHosts(g, 28, 210, 205, EVENTCHARA_SEB_CHEER, window.frame_);
    DrawFittedString(g, tournament.explain_, 120, 180, 164, SC_WINDOW_WHITE, kCentre);

    // A paid challenge marks Enter with the ticket's picture alone, as the layout sets: the number of tickets is told
    // by the question that Enter asks, and the tickets held stand in the top bar over the town.
    const bool paid = !host.Is_rivalChallengeMatch() && !host.Is_tournamentHold();
    const Table<String, 2> labels = {String(paid ? "<pic=pic_icon_research2>" : "") + LT("出場する"), LT("考え直す")};
    for (const int choice : {ENTER, RECONSIDER}) {
        const bool selected = window.select_ == choice;
        Draw_btmMsg_touch(g, labels[choice], 76 + 88 * choice, 213, selected, selected, choice, SC_WINDOW_BLACK,
                          PairedButtonTouch(choice == ENTER ? PairSide::LEFT : PairSide::RIGHT, kLoneButtonReach));
    }
}

bool RivalReportWindow::Update(SubForm& window) {
    if (window.frame_ == 1) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_WINDOW);
    if (window.frame_ > kReportReadable && (IsSelectPressed() || IsBackPressed())) window.Pop();
    return true;
}

void RivalReportWindow::Draw(SubForm& window, Graphics& g) {
    const TournamentData& tournament = *window.tmData_;
    DrawWindow(g, 210, 112, 0, LT("報告"));
    DrawBox(g, 19, 85, 221, 171);
    DrawPictureFrame(g, 28, 106);
    {
        const ClipScope clip(g, 31, 109, 64, 64);
        DrawTournamentMachine(g, 26, 152, 0, window.frame_);
        DrawAura(g, 51, 171, GetAuraFrame(window.frame2_));
        const Ref<GuestData> player = window.rivalData_->Get_topGuestData();
        SetDispPlayerData(player->Is_charaType_clerk() ? Human::SEB_H_CLERK_SIT : Human::SEB_H_SIT, player, 0, 0,
                          window.frame_);
        const bool frantic = window.frame_ % 70 > 19;
        DrawDispPlayerAtControls(g, 51, 169,
                                 frantic ? Human::GAMEPLAY_HANDMOTION_VERYFAST : Human::GAMEPLAY_HANDMOTION_FAST);
    }
    Draw_icon(g, 33, 125, ICON_TM_PLAYER_1P_FRAME, tournament.Get_battleCharaId(0, false));
    const int strength = tournament.GetTMLv(0, true);
    Draw_icon(g, 51, 111, ICON_RANK, GuestData::GetTmCharaRankIndex(strength));
    Draw_tmParamMeter(g, 63, 113, strength, false, 31);
    DrawPicture(g, 103, 110, RESTM_IMG_TRAINING_ARROW);
    DrawFittedString(g, LT("ゲーム猛練習!"), 130, En() ? 109 : 115, 88, SC_WINDOW_BLUE);

    const int size = Jp() || En() ? 9 : kWindowFontSize;
    DrawString2_colorAndFontSize(g, LT("<0>の", GetStoreLabel(*window.rivalData_)), 161, 143, SC_WINDOW_BLACK, size,
                                 kCentre);
    DrawString2_colorAndFontSize(g, LT("うでまえが上昇!!"), 161, 159, SC_WINDOW_BLACK, size, kCentre);
    if (window.frame_ >= kReportReadable) Draw_btmCursor(g, 209, 174, window.frame_);
    AddTapToSelect();
}

void FighterChoiceWindow::Init(SubForm& window) {
    oldSelect_ = window.select_ = 0;
    Proc_updateSelectList(0);
}

void FighterChoiceWindow::Proc_updateSelectList(int slot) {
    candidates_.Clear();
    for (const Ref<ActCharaData>& fighter : AppData::GetInstance().actCharaData_) {
        const bool taken = fighter->id_ == ChosenFighter(1 - slot);
        if (fighter->state_ != ActCharaData::STATE_UNFINDED && !taken) candidates_.AddElement(fighter->id_);
    }
}

void FighterChoiceWindow::TurnFighter(int slot) const {
    int position = Max(candidates_.IndexOf(ChosenFighter(slot)), 0);
    if (CycleLeftRight(position, candidates_.Size())) ChosenFighter(slot) = candidates_[position];
}

bool FighterChoiceWindow::Update(SubForm& window) {
    if (window.TakeAnswer() == DIALOG_YES) {
        if (window.tmData_) {
            EnterTournament(*window.tmData_, window.value1_);
        } else {
            Log::Info("■ SubForm update_guestSelect() ch1-1 TMData == null");
        }
        window.Pop();
        return true;
    }

    int& select = window.select_;
    if (select != DECIDE) {
        if (select != oldSelect_) Proc_updateSelectList(select);
        TurnFighter(select);
    }
    oldSelect_ = select;
    // The game's own keys only switch between the two fighters and leave the decide button to the finger. On the
    // desktop the keys stand for the finger, so they step on from the second fighter to OK and round again to the
    // first, as in every window whose keys must reach what a click reaches; the wheel stops at the first fighter and
    // at OK. Select on a fighter does nothing, as the choice's rule sets and as a click on one only highlights it: the
    // fighter is changed by Left and Right or the arrows beside the row, and the README says so. A confirm key there
    // sounds the buzzer, as a key turned away does elsewhere, so that a player pressing it knows it was heard; a click
    // on a fighter, which highlights it, does not.
    if (select != DECIDE && IsSelectPressed() && Canvas::GetInstance().CheckPhysicalKey()) {
        AppData::GetInstance().PlaySe(RESSOUND_SND_SE_BU);
    }
    int row = select == DECIDE ? kSlots : select;
    if (CycleUpDown(row, kSlots + 1)) select = row == kSlots ? DECIDE : row;

    if (select == DECIDE && IsSelectPressed()) {
        const String fighters = IconTag("battleChara", ChosenFighter(0)) + IconTag("battleChara", ChosenFighter(1));
        // The question starts on "Enter", its first choice, for which the fighters were picked, on every route. A
        // paid challenge pays its tickets at that answer, but the rival's window named them and was answered Yes
        // before this window opened, and Enter alone never reaches here: on a fighter's row it changes nothing, and
        // only Down brings it to OK. Started on "Not now", Enter went from OK to the question and back for ever.
        window.dialog_ = SubForm::MakeDialog(LT("このキャラクター") + fighters + "<br>" + LT("で出場します!"),
                                             LT("出場する\t考え直す"), DIALOG_YES);
        window.Push(window.dialog_);
    } else if (IsBackPressed()) {
        window.Pop();
    } else if (IsPushSoftLabel(SOFT_BONUS)) {
        window.Open(TYPE_TM_BONUS_LIST);
    }
    return true;
}

void FighterChoiceWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, 220, 153, 0, LT("バトルキャラを選択"));
    DrawBox(g, 16, 84, 225, 174);
    DrawPicture(g, 43, 78, RESTM_IMG_PLAYER_PLATE);
    Draw_icon(g, 86, 77, ICON_CHARA, GuestData::GetHeroData(0)->id_);
    DrawStrength(g, 109, 79, UserData::GetInstance().GetTmCharaEva());
    for (int slot = 0; slot < kSlots; ++slot) DrawSlot(window, g, slot);

    const bool deciding = window.select_ == DECIDE;
    Draw_btmMsg_touch(g, LT("決定"), 120, 190, deciding, deciding, DECIDE, SC_WINDOW_BLACK,
                      FootButtonTouch(TouchOption::FLAG_TOUCH_F_RECT));
}

bool EntrantChoiceWindow::Update(SubForm& window) {
    if (!IsBackPressed()) return true;
    // Leaving a list of people takes their new marks, as every such list does.
    RefreshNewGuest();
    window.Pop();
    return true;
}

void Init_clubBattlePlayerList(Vector<Ref<ActCharaData>>& list) {
    const Array<Ref<ActCharaData>>& fighters = AppData::GetInstance().actCharaData_;
    for (int slot = 0; slot < kSlots; ++slot) list.AddElement(fighters[ChosenFighter(slot)]);
    for (const Ref<ActCharaData>& fighter : fighters) {
        if (fighter->id_ != ChosenFighter(0) && fighter->id_ != ChosenFighter(1)) list.AddElement(fighter);
    }
}

void Draw_rivalMenuBack(Graphics& g, int ox, int oy, int w, int h) {
    constexpr int kTileWidth = 114, kTileHeight = 24, kTileFrame = 4;
    const ClipScope clip(g, ox, oy, w, h);
    for (int y = oy; y < oy + h; y += kTileHeight) {
        for (int x = ox; x < ox + w; x += kTileWidth) DrawCommonFrame(g, x, y, RESCOM_SEB_MENU, kTileFrame);
    }
    g.DrawRect2(ox + 1, oy + 1, w - 2, h - 2, Color(141, 162, 203));
    g.DrawRect2(ox, oy, w, h, Color(0, 51, 51));
    g.FillRect(ox + 1, oy + 1, w - 2, 1, SC_WINDOW_WHITE);
    g.FillRect(ox + 1, oy + 1, 1, h - 2, SC_WINDOW_WHITE);
}

}  // namespace brix::game
