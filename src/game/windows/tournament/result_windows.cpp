#include "game/windows/tournament/result_windows.h"

#include "framework/graphics/canvas.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/form_manager.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/act_chara_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/data/tournament_bonus_data.h"
#include "game/data/tournament_data.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_view.h"
#include "game/screens/menu_windows.h"
#include "game/state/user_data.h"
#include "game/tournament/tournament_booking.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "game/tournament/tournament_show.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/event_tables.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/staged_reveal.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/sound.h"
#include "ids/tournament.h"

namespace brix::game {
namespace {

using Bonus = TournamentBonusData;

constexpr int kLeft = Graphics::ANCHOR_LEFT;
constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr int kDigits = RESCOM_SEB_NUMBER08;
constexpr Color kRowPaper(255, 244, 204);
constexpr Color kRowBlue(52, 86, 178);

// --- The battle score ---

enum ScoreStage {
    ANIME_TM_BATTLE_RESULT_00_WAIT,
    ANIME_TM_BATTLE_RESULT_01_ADD1,
    ANIME_TM_BATTLE_RESULT_02_ADD2,
    ANIME_TM_BATTLE_RESULT_03_ADD3,
    ANIME_TM_BATTLE_RESULT_04_WAIT,
    ANIME_TM_BATTLE_RESULT_05_EXP,
    ANIME_TM_BATTLE_RESULT_06_WAIT,
    ANIME_TM_BATTLE_RESULT_07_EXPANIME,
    ANIME_TM_BATTLE_RESULT_08_WAIT,
    ANIME_TM_BATTLE_RESULT_09_KIRAN,
    ANIME_TM_BATTLE_RESULT_99_WAIT,
};

constexpr int kCounting = -1;
constexpr int ANIME_TBR_JT = 8;
constexpr Table ANIME_TM_BATTLE_RESULT_DATA = {10, kCounting, kCounting, kCounting, 15, ANIME_TBR_JT,
                                               12, kCounting, 10,        12,        10};
constexpr Table TMBATTLERESULT_RESULT_STR = {"敗北", "敗北", "勝利!", "優勝おめでとう!"};

// --- The result ---

enum ResultStage {
    TMRESULTANIME_IDX_00_WAIT,
    TMRESULTANIME_IDX_01_REPUTE,
    TMRESULTANIME_IDX_02_FUKIDASHI,
    TMRESULTANIME_IDX_03_GLAD,
};

constexpr int kFlyingFaces = 3;
constexpr int TM_RESULT_ANIME_REPUTE_WAIT = 10;
constexpr int TM_RESULT_ANIME_REPUTE_TIME = 30;
constexpr int TM_RESULT_ANIME_REPUTE_HEIGHT = 38;
constexpr int TM_RESULT_ANIME_REPUTE_ALLTIME =
    (kFlyingFaces - 1) * TM_RESULT_ANIME_REPUTE_WAIT + TM_RESULT_ANIME_REPUTE_TIME + kSparkleFrames;
constexpr auto TM_RESULT_ANIME = StagedReveal::FromLengths(Table{10, TM_RESULT_ANIME_REPUTE_ALLTIME, 40, 10});

constexpr int kOwnSide = 0, kRivalSide = 1;
constexpr Table kStoreX = {29, 141};
constexpr int kStoreY = 81;

int GetStoreCentre(int side) {
    return kStoreX[side] + kPictureFrameSize / 2;
}

RivalData& GetStore(const SubForm& window, int side) {
    return side == kOwnSide ? *RivalData::data_myStore : *window.rivalData_;
}

void DrawTopGuest(Graphics& g, const RivalData& store, int side, bool won, int frame) {
    constexpr Table kFeetX = {85, 154};
    const bool decided = TM_RESULT_ANIME.IsDone(frame);
    const int inAir = frame % CAP_JUMP_TIME[2] - CAP_JUMP_TIME[0];
    const bool jumps = decided && won && inAir >= 0;
    const int height =
        jumps ? static_cast<int>(GameUtil::GetParabolaValue(10, CAP_JUMP_TIME[1] - CAP_JUMP_TIME[0], inAir)) : 0;
    const Pose pose = !decided ? Pose::Walk : won ? Pose::Cheer : Pose::Sad;
    DrawPerson(g, kFeetX[side], 156 - height, store.Get_topGuestData(), side == kOwnSide ? FACING_RIGHT : FACING_LEFT,
               pose, decided ? frame : 0);
}

// --- The bonuses ---

constexpr int kBonusRows = 5;
// The row is revealed, the hosts cheer, the window may close.
constexpr Table ANIME_TMBONUS = {10, 22, 32};

void DrawBonusRow(Graphics& g, int y, const Bonus& bonus, bool achieved) {
    g.FillRect(22, y - 3, 193, 20, kRowPaper);
    if (bonus.term_type_ <= Bonus::TERMTYPE_02_STRENGTH_S)
        Draw_icon(g, 25, y + 14, ICON_TM_PLAYER_1P_FRAME, bonus.actChara_);
    DrawFittedString(g, achieved ? bonus.name_ : LT("？？？？"), 45, y + 1, 120);
    if (!achieved) return;
    const bool isItem = bonus.prize_type_ == Bonus::PRIZETYPE_ITEM;
    Draw_icon(g, 168, y - 1, isItem ? ICON_ITEM_DATA2 : ICON_HEART, isItem ? bonus.prize_dataId_ : 0);
    DrawNumImage(g, kDigits, bonus.prize_num_, 185, y + 2);
}

void Draw_tmBonusListCommon(const SubForm& window, Graphics& g, const Vector<Ref<Bonus>>& bonuses) {
    DrawWindow(g, 220, 181, 0, LT("大会ボーナス"));
    DrawBox(g, 17, 68, 219, 191);
    const int first = window.scrollValue_;
    for (int index = first; index < Min(bonuses.Size(), first + kBonusRows); ++index) {
        const int y = 89 + 22 * (index - first);
        const bool announced = bonuses[index] == window.tmBonusData_;
        const int shownFor = window.frame_ - ANIME_TMBONUS[0];
        DrawBonusRow(g, y, *bonuses[index], announced ? shownFor >= 0 : bonuses[index]->state_ == Bonus::STATE_ACHIVE);
        if (announced) DrawSparkle(g, 176, y + 8, shownFor);
        if (window.type_ == TYPE_TM_BONUS_LIST) {
            GameView::GetInstance().AddTouch(g, ID_SLIST, 22, y - 3, 193, 20, VALUE_SELECT | index);
        }
    }
    DrawVerticalScroll2(g, 221, 81, 4, 122, first, bonuses.Size() - 1, kBonusRows);
}

void PayBonus(const Bonus& bonus) {
    if (bonus.prize_type_ == Bonus::PRIZETYPE_HEART) return GiveHearts(bonus.prize_num_);
    ItemData& item = *AppData::GetInstance().itemData_[bonus.prize_dataId_];
    item.AddItem(bonus.prize_num_);
    AddPopupMessage(bonus.prize_num_ < 2 ? PUPID_GET_ITEM1 : PUPID_GET_ITEM2,
                    GetItemPopupArgs(item) + "\t" + bonus.prize_num_);
}

String GetPrizeLabel(const Bonus& bonus) {
    if (bonus.prize_type_ == Bonus::PRIZETYPE_HEART) return "<pic=pic_icon_research1>" + LT("満足ﾎﾟｲﾝﾄ");
    return GetItemPopupArgs(*AppData::GetInstance().itemData_[bonus.prize_dataId_]).Replace("\t", "");
}

}  // namespace

void BattleScoreWindow::Init(SubForm& window) {
    const TournamentManager& fight = TournamentManager::GetInstance();
    const UserData& store = UserData::GetInstance();
    const TournamentManager::Team team = fight.Get_tournamentPlayerList1();
    unhurt_ = true;
    for (const Ref<TournamentPlayer>& fighter : team) {
        unhurt_ = unhurt_ && fighter->powerP_[TournamentPlayer::POWERP_NOW] == fighter->GetPowerMax();
    }
    bestCombo_ = fight.comboNumMax_;

    const Ref<TournamentData> tournament = TournamentShow::GetTournament();
    const int averagePower = fight.GetPowerSum(TournamentManager::SIDE_USER) / team.Length();
    score_ = BattleScore::Rate(window.value1_, *tournament, {averagePower, fight.GetDispCnt(), bestCombo_});
    uncounted_ = score_.bonus;
    // The total starts from the fight's own points, which have no row, and the three bonuses are counted onto it:
    // the rows add up to the total less those points, as the score window's rule has it.
    total_ = store.tm_[TM_GAMEPLAY_SCORE_1P];
    shownExp_ = store.GetTmCharaEva();
    uncountedExp_ = score_.exp;

    if (IsWonResult(window.value1_)) {
        for (const int slot : {PARAMI_BATTLECHARA1, PARAMI_BATTLECHARA2}) {
            ++AppData::GetInstance().actCharaData_[store.paramI_[slot]]->winNum_;
        }
    }
    if (const Ref<RivalData> host = tournament->Get_rivalData()) host->Proc_setBattleCharaSub();
}

bool BattleScoreWindow::StepStage(SubForm& window) {
    constexpr int kPointsPerFrame = 20, kFramesPerExp = 3;
    const bool hurry = IsKeyRepeat(Canvas::KEY_SELECT);
    const auto count = [hurry](int& from, int& to, int pace) {
        const int amount = hurry ? from : Min(from, pace);
        from -= amount;
        to += amount;
        return from < 1;
    };
    const int stage = window.page_;
    const int length = ANIME_TM_BATTLE_RESULT_DATA[stage];
    if (length != kCounting) {
        if (hurry) window.frame_ = Max(window.frame_, length);
        if (stage == ANIME_TM_BATTLE_RESULT_05_EXP && window.frame_ == 1) {
            AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN2);
        }
        return window.frame_ >= length;
    }
    if (stage == ANIME_TM_BATTLE_RESULT_07_EXPANIME) {
        return window.frame_ % kFramesPerExp == 0 && count(uncountedExp_, shownExp_, 1);
    }
    return count(uncounted_[stage - ANIME_TM_BATTLE_RESULT_01_ADD1], total_, kPointsPerFrame);
}

// The scores and the result show no Back, and grant what they tell of only as they close: the keys that go back
// elsewhere move them on as a confirm does.
bool BattleScoreWindow::Update(SubForm& window) {
    if (!StepStage(window)) return true;
    if (window.page_ < ANIME_TM_BATTLE_RESULT_99_WAIT) {
        window.frame_ = 0;
        if (++window.page_ == ANIME_TM_BATTLE_RESULT_09_KIRAN) {
            window.effect_.AddEffectAnime(EFID_KIRAN, 150, 186, 0, 0);
            AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN1);
        }
    } else if (IsMoveOnPressed()) {
        Grant(IsWonResult(window.value1_));
        window.Pop();
    }
    return true;
}

// The hearts are the store's as the score closes, before the talks that follow it; their notice comes after those.
void BattleScoreWindow::Grant(bool won) const {
    UserData& store = UserData::GetInstance();
    store.tm_[TM_GAMEPLAY_SCORE_1P] = 0;
    TournamentManager::GetInstance().comboNumMax_ = 0;
    store.AddBattleExp(score_.exp);
    if (score_.item) {
        score_.item->AddItem();
        AddPopupMessage(PUPID_GET_ITEM, GetItemPopupArgs(*score_.item));
    } else {
        GiveHearts(score_.hearts);
    }
    Bonus::ChTMBonus();
    if (const Ref<RivalData> host = TournamentShow::GetTournament()->Get_rivalData()) host->Set_result(won ? 1 : 0);
}

void BattleScoreWindow::Draw(SubForm& window, Graphics& g) {
    const bool finished = window.page_ == ANIME_TM_BATTLE_RESULT_99_WAIT;
    const int mood = IsWonResult(window.value1_) ? EVENTCHARA_SEB_CHEER : EVENTCHARA_SEB_SAD;
    DrawWindow(g, 207, 217, 0, LT("スコアボーナス"));
    DrawBox(g, 25, 38, 214, 192);
    DrawLabel(g, TMBATTLERESULT_RESULT_STR[window.value1_], 120, 34, SC_WINDOW_BLACK, kCentre);
    DrawHosts(g, 46, 194, 60, finished ? mood : EVENTCHARA_SEB_MOVE, finished ? window.frame_ : 0);
    DrawScores(g);
    DrawExperience(window, g);
    DrawPrize(window, g);
    Draw_btmMsg_touch(g, LT("了解"), 120, 209, finished, finished, 0);
    // The whole view holds the select key, as the window's rule sets: a finger anywhere hurries the count, and once
    // OK is lit a click anywhere, on the empty foot beside it or past the window, closes the page as OK does. Kept.
    AddTouchToHoldSelect();
}

void BattleScoreWindow::DrawScores(Graphics& g) const {
    constexpr int kLabelX = 50;
    const Ref<ResourceManager>& pictures = AppData::GetInstance().resTM_;
    const auto row = [&](int y, Color paper, int value) {
        g.FillRect(44, y - 2, 152, 16, paper);
        DrawNumImage(g, kDigits, Max(value, 0), 186, y + 1, 0, kRight);
    };
    row(62, kRowPaper, score_.bonus[BattleScore::STAMINA]);
    DrawFittedString(g, LT("体力"), kLabelX, 62, 40);
    if (unhurt_) g.DrawImage(pictures->GetImage(RESTM_IMG_FULL_POWER), 96, 62);
    row(80, kRowPaper, score_.bonus[BattleScore::TIME]);
    DrawFittedString(g, LT("残り時間"), kLabelX, 80, 50);
    row(98, kRowPaper, score_.bonus[BattleScore::COMBO]);
    const int comboX = kLabelX + DrawFittedString(g, LT("最大"), kLabelX, 98, 40) + 4;
    DrawNumImage(g, kDigits, Max(bestCombo_, 0), comboX, 99);
    g.DrawImage(pictures->GetImage(RESTM_IMG_SCORE_COMBO), comboX + GetFig(bestCombo_) * GetDigitWidth(kDigits) + 2,
                99);
    row(116, kRowBlue, total_);
    DrawString_colorAndFontSize(g, LT("トータルスコア"), kLabelX, 117, SC_WINDOW_WHITE, 10, kLeft);
}

void BattleScoreWindow::DrawExperience(const SubForm& window, Graphics& g) const {
    constexpr int kY = 144;
    const UserData& store = UserData::GetInstance();
    g.FillRect(32, kY - 6, 176, 22, kRowPaper);
    Draw_icon(g, 38, kY - 3, ICON_CHARA, TournamentShow::GetInstance().GetLeader()->id_);
    Draw_icon(g, 62, kY + 12, ICON_TM_PLAYER_1P_FRAME, store.paramI_[PARAMI_BATTLECHARA1]);
    Draw_icon(g, 79, kY + 12, ICON_TM_PLAYER_1P_FRAME, store.paramI_[PARAMI_BATTLECHARA2]);
    DrawStrength(g, 109, kY - 2, shownExp_);
    if (window.page_ < ANIME_TM_BATTLE_RESULT_05_EXP) return;
    const bool jumping = window.page_ == ANIME_TM_BATTLE_RESULT_05_EXP;
    const int height = jumping ? static_cast<int>(GameUtil::GetParabolaValue(6, ANIME_TBR_JT, window.frame_)) : 0;
    Draw_plusValue(g, 171, kY - height, score_.exp, kDigits);
}

void BattleScoreWindow::DrawPrize(const SubForm& window, Graphics& g) const {
    constexpr int kY = 173;
    g.FillRect(32, kY - 5, 66, 24, kRowBlue);
    g.FillRect(98, kY - 5, 110, 24, kRowPaper);
    DrawFittedString(g, LT(score_.item ? "勝利ﾎﾞｰﾅｽ" : "参加賞"), 65, kY + 1, 62, Color(254, 254, 0), kCentre);
    if (window.page_ < ANIME_TM_BATTLE_RESULT_09_KIRAN) {
        DrawLabel(g, "？？？？？", 153, kY + 1, SC_WINDOW_BLACK, kCentre);
    } else if (score_.item) {
        Draw_icon(g, 101, kY - 1, ICON_ITEM_DATA2, score_.item->id_);
        DrawFittedString(g, score_.item->name_, 120, kY + 1, 86);
    } else {
        Draw_icon(g, 130, kY + 1, ICON_HEART, 0);
        Draw_plusValue(g, 149, kY + 2, score_.hearts, kDigits);
    }
}

void TournamentResultWindow::Init(SubForm& window) {
    winner_ = window.value1_ == 1 ? kOwnSide : kRivalSide;
    for (const int side : {kOwnSide, kRivalSide}) startRepute_[side] = GetStore(window, side).Get_storeRepute();
}

int TournamentResultWindow::GetLoserClass() const {
    return GameData::Get_reputeIconIndex(startRepute_[1 - winner_]);
}

int TournamentResultWindow::GetGain(int side) const {
    const int stake = RivalData::ADD_REPUTEELSE_WIN_TOURNAMENT[GetLoserClass()];
    return side == winner_ ? stake : -stake;
}

void TournamentResultWindow::PlayFrame(int frame) {
    AppData& app = AppData::GetInstance();
    if (frame % 3 == 0) shake_ = GameUtil::Random(3) - 1;
    const int firstLanding = TM_RESULT_ANIME.Begin(TMRESULTANIME_IDX_01_REPUTE) + TM_RESULT_ANIME_REPUTE_TIME;
    for (int face = 0; face < kFlyingFaces; ++face) {
        if (frame == firstLanding + face * TM_RESULT_ANIME_REPUTE_WAIT) app.PlaySe(RESSOUND_SND_SE_KIRAN1);
    }
    if (frame == TM_RESULT_ANIME.Begin(TMRESULTANIME_IDX_02_FUKIDASHI) + 1) app.PlaySe(RESSOUND_SND_SE_KIRAN2);
}

// The result closes only once its stages have played, as its rule sets: no press skips them. Select held through the
// flight of the faces plays it twice as fast; the balloons and the joy take their own time, and OK then closes it.
bool TournamentResultWindow::Update(SubForm& window) {
    PlayFrame(window.frame_);
    if (TM_RESULT_ANIME.StageAt(window.frame_) == TMRESULTANIME_IDX_01_REPUTE && IsSelectHeld())
        PlayFrame(++window.frame_);
    if (!TM_RESULT_ANIME.IsDone(window.frame_) || !IsMoveOnPressed()) return true;

    Settle(window);
    if (winner_ == kOwnSide) AppData::GetInstance().ExecEventOnce(EVENT_INIT_AFTER_TOURNAMENTRESULT);
    window.Pop();
    return true;
}

void TournamentResultWindow::Settle(const SubForm& window) const {
    for (const int side : {kOwnSide, kRivalSide}) GetStore(window, side).Add_reputeElse(GetGain(side));
    if (winner_ == kOwnSide) {
        window.rivalData_->Proc_rivalLvUp();
        window.rivalData_->Proc_rivalPopularDown();
    }
}

void Settle_shownTournamentResultForTheLastSave() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i >= 0; --i) {
        const Ref<SubForm> window = SubForm::From(forms.GetForm(i));
        if (!window || !window->HasBehaviour<TournamentResultWindow>()) continue;
        TournamentResultWindow& result = window->GetBehaviour<TournamentResultWindow>();
        // One that the close has just opened, booking a cup decided at its score, has yet to weigh the two stores.
        if (window->GetProcessMode() == MODE_INIT) result.Init(*window);
        result.Settle(*window);
        window->Pop();
        return;
    }
}

void Book_decidedShowForTheLastSave() {
    // A window closed in the frame just run stays on the stack until the next: what it did is done.
    const auto open = [](int kind) {
        const Ref<SubForm> window = SubForm::From(FindWindow(kind));
        return window && window->GetProcessMode() != MODE_FINISH ? window : nullptr;
    };
    const Ref<SubForm> show = open(TYPE_TM);
    if (!show || !TournamentShow::IsDecided()) return;
    if (const Ref<SubForm> score = open(TYPE_TM_BATTLESCORE)) {
        score->GetBehaviour<BattleScoreWindow>().Grant(IsWonResult(score->value1_));
        score->Pop();
    }
    BookTournament();
    show->Pop();
}

void TournamentResultWindow::Draw(SubForm& window, Graphics& g) {
    const int frame = window.frame_;
    const int stage = TM_RESULT_ANIME.StageAt(frame);
    const bool done = TM_RESULT_ANIME.IsDone(frame);
    const bool won = winner_ == kOwnSide;
    DrawWindow(g, 220, 158, 0, LT("大会結果"));
    DrawBox(g, 16, 63, 225, 148);
    for (const int side : {kOwnSide, kRivalSide}) {
        DrawStorePicture(g, kStoreX[side], kStoreY, GetStore(window, side));
        DrawTopGuest(g, GetStore(window, side), side, side == winner_, frame);
        if (stage >= TMRESULTANIME_IDX_02_FUKIDASHI) DrawBalloon(g, side, frame);
    }
    AppData::GetInstance().resTM_->DrawSeb(g, 120, 125, RESTM_SEB_VERSUS, 0);

    Draw_eventCharaClip(g, 28, 166, EVENTCHARA_ID_HISHO, FACING_RIGHT, 16, 18,
                        won ? EVENTCHARA_SEB_CHEER : EVENTCHARA_SEB_SAD);
    const String message = LT(won ? "大勝利です! おめでとう!!" : "負けてしまいました、残念です…");
    DrawString_shadow(g, message, 126, 170, COLOR_FUKIDASHI1, Color(175, 176, 179),
                      Get_strFitLen_fontSize(g, message, 10, 148, kMinFitFontSize), kCentre);
    Draw_btmMsg_touch(g, LT("了解"), 116, 187, done, done, 0, SC_WINDOW_BLACK,
                      FootButtonTouch(TouchOption::FLAG_TOUCH_F_RECT));

    if (stage == TMRESULTANIME_IDX_01_REPUTE) {
        DrawFlyingRepute(g, frame - TM_RESULT_ANIME.Begin(stage));
        AddTouchToHoldSelect();
    } else {
        // Past the faces' flight the whole view is the window's answer, as its rule sets: once the stages have
        // played, a click anywhere on it is its OK. Kept. The blank soft keys' plates over the view are the one
        // exception, for they take a click and do nothing (`GamePad::AddTouch`).
        AddTapToSelect();
    }
}

// The three faces that fly from the loser's store to the winner's are of the loser's reputation class, as the
// result's rule sets, so in flight both stores seem to wear the one face. Each store's own face, of its new
// reputation, comes in its "Now" balloon after the UP and DOWN ones. Kept.
void TournamentResultWindow::DrawFlyingRepute(Graphics& g, int count) const {
    constexpr int kHalfIcon = 8, kY = kStoreY + kPictureFrameSize / 2;
    const int icon = GetLoserClass();
    const int from = GetStoreCentre(1 - winner_);
    const int to = GetStoreCentre(winner_);
    for (int face = 0; face < kFlyingFaces; ++face) {
        const int flown = count - face * TM_RESULT_ANIME_REPUTE_WAIT;
        DrawSparkle(g, to, kY, flown - TM_RESULT_ANIME_REPUTE_TIME);
        if (flown < 0 || flown >= TM_RESULT_ANIME_REPUTE_TIME) continue;
        const int x = GameUtil::RateConvert(flown, 0, TM_RESULT_ANIME_REPUTE_TIME, from, to);
        const float height =
            GameUtil::GetParabolaValue(TM_RESULT_ANIME_REPUTE_HEIGHT, TM_RESULT_ANIME_REPUTE_TIME, flown);
        Draw_icon(g, x - kHalfIcon, kY - kHalfIcon - static_cast<int>(height), ICON_NICO, icon);
    }
}

void TournamentResultWindow::DrawBalloon(Graphics& g, int side, int frame) const {
    constexpr int kY = kStoreY - 10;
    const int x = GetStoreCentre(side);
    if (TM_RESULT_ANIME.IsPast(TMRESULTANIME_IDX_02_FUKIDASHI, frame)) {
        // The face is the class of the store's new reputation, boom or no boom: the menu's "Our buzz" reads Boom while
        // one lasts, and this balloon may show another face at the same time. The result's rule, kept.
        const int face = GameData::Get_reputeIconIndex(startRepute_[side] + GetGain(side));
        Draw_fukidashi(g, LT("現在<pic=pic_icon_nico<0>>", face), x, kY);
    } else if (side == winner_) {
        // The Japanese balloons keep UP and DOWN in Latin capitals, as the machines' "評判UP!" does: the game's own
        // words, kept in the Japanese game.
        Draw_fukidashi(g, LT("評判UP<pic=pic_icon_upDownArrow0>"), x, kY - LoopPicture(frame, 2, 6));
    } else {
        Draw_fukidashi(g, LT("評判DOWN<pic=pic_icon_upDownArrow1>"), x + shake_, kY);
    }
}

void BonusListWindow::Init(SubForm& /*window*/) {
    bonuses_.Clear();
    for (const Ref<Bonus>& bonus : AppData::GetInstance().tournamentBonusData_) {
        if (bonus->state_ != Bonus::STATE_UNFINDED && !bonus->Check(Bonus::FLAG_NOTUSE)) bonuses_.AddElement(bonus);
    }
}

bool BonusListWindow::Update(SubForm& window) {
    ScrollView(window.scrollValue_, bonuses_.Size(), kBonusRows);
    if (IsSelectPressed() || IsBackPressed()) window.Pop();
    return true;
}

void BonusListWindow::Draw(SubForm& window, Graphics& g) {
    Draw_tmBonusListCommon(window, g, bonuses_);
    DrawLabel(g, "条件", 30, 65);
    DrawLabel(g, "賞品", 196, 65, SC_WINDOW_BLACK, kCentre);
    DrawFittedString(g, LT("条件を満たして賞品をGET!"), 120, 207, 200, SC_WINDOW_BLACK, kCentre);
}

void BonusAchievedWindow::Init(SubForm& window) {
    bonuses_.Clear();
    for (const Ref<Bonus>& bonus : AppData::GetInstance().tournamentBonusData_) {
        if (bonus->state_ != Bonus::STATE_UNFINDED || bonus == window.tmBonusData_) bonuses_.AddElement(bonus);
    }
    window.select_ = bonuses_.IndexOf(window.tmBonusData_);
    window.scrollValue_ = Max(Min(window.select_, bonuses_.Size() - kBonusRows), 0);
}

bool BonusAchievedWindow::Update(SubForm& window) {
    // The first skip stops short of the reveal, so that its sound is heard.
    constexpr StagedReveal kSkips{ANIME_TMBONUS[0] - 1, ANIME_TMBONUS[2]};
    if (window.frame_ == ANIME_TMBONUS[0]) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN1);
    // The list shows a scroll bar that a finger drags; on the desktop the wheel and the arrows stand for the finger,
    // and scroll it as they do the bonus list.
    ScrollView(window.scrollValue_, bonuses_.Size(), kBonusRows);
    // The corner shows Back, but the bonus is paid, and the next one shown, only as the window closes at its end.
    // Back closing it unpaid would hold the bonus back and stop the chain, so Back moves on as the confirm does.
    if (!IsKeyRepeat(Canvas::KEY_SELECT) && !IsBackKeyPressed()) return true;
    if (!kSkips.IsDone(window.frame_)) {
        window.frame_ = kSkips.End(kSkips.StageAt(window.frame_));
        return true;
    }
    PayBonus(*window.tmBonusData_);
    window.tmBonusData_->ChangeState(Bonus::STATE_ACHIVE);
    Bonus::ChTMBonus();
    window.Pop();
    return true;
}

void Pay_shownTournamentBonusesForTheLastSave() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i >= 0; --i) {
        const Ref<SubForm> window = SubForm::From(forms.GetForm(i));
        if (!window || !window->HasBehaviour<BonusAchievedWindow>()) continue;
        window->Pop();
        for (Ref<Bonus> due = window->tmBonusData_; due; due = Bonus::Get_dueBonus()) {
            PayBonus(*due);
            due->ChangeState(Bonus::STATE_ACHIVE);
        }
        return;
    }
}

void BonusAchievedWindow::Draw(SubForm& window, Graphics& g) {
    const Bonus& bonus = *window.tmBonusData_;
    const bool cheering = window.frame_ >= ANIME_TMBONUS[1];
    Draw_tmBonusListCommon(window, g, bonuses_);
    DrawLabel(g, "達成おめでとう!", 120, 65, SC_WINDOW_BLACK, kCentre);
    DrawHosts(g, 46, 194, 90, cheering ? EVENTCHARA_SEB_CHEER : EVENTCHARA_SEB_MOVE, cheering ? window.frame_ : 0);
    DrawFittedString(g, GetPrizeLabel(bonus) + " x" + bonus.prize_num_ + LT("をﾌﾟﾚｾﾞﾝﾄ!!"), 120, 207, 204,
                     SC_WINDOW_BLUE, kCentre);
    // A click anywhere closes the window, as its rule sets, but under the list's scroll bar: laid over it at the same
    // priority, the tap took the press on the thumb that was meant to drag the list.
    AddTapToSelect();
}

}  // namespace brix::game
