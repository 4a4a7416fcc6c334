/*
 * Takes the development of a game from the choice of its developer through the show and the gains
 * to the closing announcement, handing each step over by opening the next window and popping the
 * current one. What the steps share lives in UserData: the developer's id in develParam_, the
 * drawn gains in ary_develAdd_, and a development state that records whether those gains have been
 * applied. The show has to fill ary_develAdd_ before the gains window reads it in Init. That
 * window reveals the gains over two pages, writes them to the game once as the second page is
 * confirmed, and then starts placing the machine.
 */
#include "game/windows/machines/development_windows.h"

#include <climits>

#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/reward_kind.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/mapchip_data.h"
#include "game/pictures/portraits.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/rewards/reward_window.h"
#include "game/windows/store/build_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/development_tables.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/staged_reveal.h"
#include "game/windows/widgets/tall_list.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;

// The gains are those of these parameters, then of each generation, then of each gender.
constexpr Table kGainedParams = {GameData::PARAM_PRICE, GameData::PARAM_QUALITY, GameData::PARAM_DIFFICULT,
                                 GameData::PARAM_ENDURANCE};
// These offsets cut the array of gains into its three groups: 0 to 3 are the parameters, 4 to 9
// the generations, 10 and 11 the genders, 12 gains in total. The show's drawing and ApplyGains
// rely on the same layout, so a parameter added to the table above shifts the later groups for
// both.
constexpr int kFirstGeneration = kGainedParams.Length();
constexpr int kFirstGender = kFirstGeneration + 6;
constexpr int kGains = kFirstGender + 2;
// Among the rows shown, the developer's own gain follows the parameters.
constexpr int kDeveloperRow = kGainedParams.Length();

// Stage 1 is the open one: it ends when the callback in Update_devel says so, not after a set
// number of frames. With 12 gains at 6 frames each it runs for 72 counts.
constexpr Table ANIME_DEVEL = {10, StagedAnimation::OPEN, 10, 20, 10};
constexpr int kLastStage = ANIME_DEVEL.Length() - 1;
constexpr int kFramesPerGain = 6;

// The gains flash, count up and rest.
constexpr StagedReveal ANIME_DEVEL_RESULT{58, 88, 110};
constexpr int kCountingStage = 1;

UserData& Store() {
    return UserData::GetInstance();
}

// The sum is taken in 64 bits because popularity rows pass INT_MAX as their limit: 2147483640 + 10
// would overflow an int before the clamp could bring it down to 2147483647. The gain itself is
// kept as drawn, even where the clamp shortens the step from start to goal.
CountUp::Row MakeRow(int value, int add, int max) {
    return {value, static_cast<int>(Clamp(std::int64_t{value} + add, 0, max)), add};
}

// Must run once per development, since each call adds the gains again. The state set at the end is
// what DevelopmentGainsWindow::Init checks to know that the game's values already include them.
void ApplyGains() {
    GameData& game = *Store().GetGameDevelGameData();
    const auto& gains = Store().ary_develAdd_;
    for (int i = 0; i < kFirstGeneration; ++i) game.AddParam(kGainedParams[i], gains[i]);
    // Generations and genders are numbered from 0 in the game, so the group's offset is taken off
    // the index: gain 4 goes to generation 0, and gain 11 to gender 1.
    for (int i = kFirstGeneration; i < kFirstGender; ++i) game.AddGenerationPopuar(i - kFirstGeneration, gains[i]);
    for (int i = kFirstGender; i < kGains; ++i) game.AddGenderPopuar(i - kFirstGender, gains[i]);
    game.UpdateParam();
    Store().ChangeDevelParamState(DEVELPARAMSTATE_DEVELPARAUP_FINISH);
}

// The game and its developer on the stage, above an empty message box.
void DrawWorkshop(Graphics& g, int developerFrame) {
    DrawStageWindow(g, "ゲーム開発");
    MapchipData::Draw_mapchip(g, 90, 115, 0, Store().GetGameDevelGameData()->GetMapchipData());
    DrawPerson(g, 65, 141, Store().GetGameDevelDeveloperData(), FACING_RIGHT, Pose::Walk, developerFrame);
    AddTapToSelect();
}

// The frame counts only while the host cheers; otherwise picture 0 is drawn, so a caller may pass
// a frame that has no meaning yet.
void DrawHost(Graphics& g, int x, int y, int host, int direct, bool cheering, int frame) {
    Draw_eventChara(g, x, y, host, cheering ? EVENTCHARA_SEB_CHEER : EVENTCHARA_SEB_MOVE, direct, cheering ? frame : 0);
}

}  // namespace

int GetDevelParamUpValue() {
    constexpr int kItemsPerGrade = 10;
    // Ten items make one grade, and the last row of the table serves any larger stock: 7 items
    // give grade 0, 25 give grade 2 if the table reaches that far. Without the Min, a big stock
    // would index past the table's end.
    const int grade = Min(Store().GetDevelItemList().Size() / kItemsPerGrade, DEVEL_GAMEPARAMUP_DATA.Length() - 1);
    const auto& [least, most] = DEVEL_GAMEPARAMUP_DATA[grade].elements;
    // Both ends of the grade's range are meant to be drawn, hence the + 1 on the span.
    return least + GameUtil::Random(most - least + 1);
}

auto DeveloperPickWindow::ListPeople(SubForm& /*window*/) -> People {
    return Store().employClerkDataList_;
}

// Only the id is stored; the later windows get the person back through GetGameDevelDeveloperData.
// The next window is opened before this one is popped, as in the other steps here.
void DeveloperPickWindow::Choose(SubForm& window, const Ref<GuestData>& person) {
    Store().develParam_[DEVELPARAM_DEVELOPER] = person->id_;
    window.Open(TYPE_DEVEL_NV_SELE_GAME);
    window.Pop();
}

void DeveloperPickWindow::DrawCaptions(const SubForm& /*window*/, Graphics& g) const {
    DrawLabel(g, "名前", 30, kHeaderY);
    DrawLabel(g, GuestData::PARAM_NAME[GuestData::PARAM_GAME], 210, kHeaderY, SC_WINDOW_BLACK, kRight);
}

int DeveloperPickWindow::NameRoom(const SubForm& /*window*/, const GuestData& /*developer*/) const {
    return 130;
}

void DeveloperPickWindow::DrawRow(const SubForm& window, Graphics& g, int index, int y) const {
    const GuestData& developer = *rows_[index];
    DrawName(window, g, developer, y);
    DrawNumImage(g, RESCOM_SEB_NUMBER08, developer.GetParam(GuestData::PARAM_GAME), 210, y + 4, 0, kRight);
}

// The development's shows and notices have no Back: the keys that go back elsewhere move them on, as a confirm does.
bool DevelopmentStartWindow::Update(SubForm& window) {
    // A new effect starts on frames 1, 5, 9 and so on, at a random spot over the machine, whose
    // picture DrawWorkshop puts at a fixed place.
    if (window.frame_ % 4 == 1) {
        const int x = 106 + GameUtil::Random(29);
        window.effect_.AddEffectAnime(EFID_SUBW_DEVELSAT, x, 126 + GameUtil::Random(15), 0, 0);
    }
    if (IsMoveOnPressed()) {
        AddPopupMessage(PUPID_GAMEDEVEL_START, "");
        window.Pop();
    }
    return true;
}

void DevelopmentStartWindow::Draw(SubForm& window, Graphics& g) {
    DrawWorkshop(g, window.frame_);
    DrawLabel(g, "開発中", 120, 176, SC_WINDOW_BLACK, kCentre);
    Draw_btmCursor(g, 212, 206, window.frame_);
}

// Advances the show by one count. The last stage is counted here by hand and never passed to the
// staged update, so the stage stays the last one and IsOver remains true for as long as the player
// waits.
void DevelopmentShowWindow::Update_devel() {
    if (devel_.stage == kLastStage) {
        ++devel_.count;
        return;
    }
    devel_.Update(ANIME_DEVEL, [this](bool isOpen) {
        // One gain is drawn on each sixth count of the open stage: count 6 fills entry 0, count 12
        // entry 1, and count 72 entry 11, where returning true ends the stage. The index drawn - 1
        // relies on the count being at least 1 here, as 0 would also pass the remainder test.
        if (!isOpen || devel_.count % kFramesPerGain != 0) return false;
        const int drawn = devel_.count / kFramesPerGain;
        Store().ary_develAdd_[drawn - 1] = GetDevelParamUpValue();
        return drawn == kGains;
    });
}

// Serves both open stages with the same rhythm: counts 1, 11, 21 start entries 0, 1, 2. Returning
// true ends the stage.
bool DevelopmentShowWindow::UpdateOpenStage(SubForm& window) {
    constexpr int kInterval = 10;
    const int count = window.anime_.count;
    const bool turn = (count - 1) % kInterval == 0;
    const int next = (count - 1) / kInterval;
    if (window.anime_.stage == 1) {
        if (turn && next < thrownItems_.Size()) {
            window.effect_.AddEffectMoveParabolla(EFID_SUBW_PARABOLLA_MOVE, 78, 115, 119, 103, 30,
                                                  ANIME_GAMEDEVEL_ITEMTHROW_TIME, 1, thrownItems_[next], 0);
            window.effect_.AddEffectAnime(EFID_KIRAN_9, 121, 104, 1, 0);
        }
        // With three items the last is thrown at count 21 and the stage ends 30 counts after the
        // throw time, so the last throw has its full time to land. With no items the throw time
        // alone is waited out.
        return count >= ANIME_GAMEDEVEL_ITEMTHROW_TIME + kInterval * thrownItems_.Size();
    }
    if (turn && next < itemGains_.Size()) {
        const ItemGain& gain = itemGains_[next];
        window.effect_.AddEffectVStop(EFID_GETVALUE_ICON_DEVEL, 120, 120, 0,
                                      gain.isHeart ? ICON_HEART : ICON_GENERATION, gain.icon, gain.value);
    }
    // Without gains to show, the stage is cut to 10 counts instead of waiting for a rise that has
    // nothing in it.
    const int riseTime =
        itemGains_.IsEmpty() ? kInterval : ANIME_GAMEDEVEL_ITEMUP_TIME[1] + kInterval * itemGains_.Size();
    return count >= riseTime;
}

// The last stage must also have run its 10 counts, which keeps the finished message and the
// confirm back for a moment after the last gain is drawn.
bool DevelopmentShowWindow::IsOver() const {
    return devel_.stage == kLastStage && devel_.count >= ANIME_DEVEL[kLastStage];
}

bool DevelopmentShowWindow::Update(SubForm& window) {
    Update_devel();
    // Holding the key doubles the speed by taking a second whole step. Adding 2 to the count
    // instead could jump over a multiple of six and leave a gain undrawn.
    if (Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT)) Update_devel();
    if (IsOver() && IsMoveOnPressed()) {
        window.Open(TYPE_DEVEL_NV_PARAMUP2);
        AppData::GetInstance().PlayBgmMain();
        window.Pop();
    }
    return true;
}

void DevelopmentShowWindow::Draw(SubForm& window, Graphics& g) {
    DrawWorkshop(g, IsOver() ? 0 : window.frame_);
    DrawLabel(g, IsOver() ? "完了しました!!" : "開発中", 120, 176, SC_WINDOW_BLACK, kCentre);
    if (IsOver()) Draw_btmCursor(g, 212, 206, window.frame_);
}

// Builds the rows in the order GetShownValue expects: 0 to 3 the parameters, 4 the developer, and
// popularity from 5 on. The developer's gain is drawn here and has no entry in ary_develAdd_, so
// from there on a row's number is one more than its gain's: row 5 takes gain 4.
void DevelopmentGainsWindow::Init(SubForm& /*window*/) {
    const GameData& game = *Store().GetGameDevelGameData();
    const auto& gains = Store().ary_develAdd_;
    rows_.Clear();
    for (int i = 0; i < kFirstGeneration; ++i) {
        const int param = kGainedParams[i];
        // A kind's condition always reads full, whatever the development adds to it, as every machine window shows:
        // its row counts up to no more than that, rather than promise a condition that no machine has.
        const int most =
            param == GameData::PARAM_ENDURANCE ? GameMachine::ENDURANCE_MAX : GameData::PARAM_MAXVALUE[param];
        rows_.Add(MakeRow(game.GetParam(param), gains[i], most));
    }
    rows_.Add(MakeRow(Store().GetGameDevelDeveloperData()->GetParam(GuestData::PARAM_GAME), GetDevelParamUpValue(),
                      GuestData::PARAM_VALUE_MAX2[GuestData::PARAM_GAME]));
    int gain = kFirstGeneration;
    for (const int value : GetPopularityValues(game)) rows_.Add(MakeRow(value, gains[gain++], INT_MAX));

    // A window opened after the gains were applied starts in its finished form, which keeps Update
    // from reaching ApplyGains a second time.
    finished_ = Store().develParam_[DEVELPARAM_STATE] == DEVELPARAMSTATE_DEVELPARAUP_FINISH;
    if (!finished_) return;
    // The values have their gains already.
    for (CountUp::Row& row : rows_) row.goal = row.start;
}

bool DevelopmentGainsWindow::Update(SubForm& window) {
    if (finished_) {
        // Moving on from here starts placing the new machine, so only Enter or its button does it.
        TurnPage(window, 2);
        if (IsSelectPressed()) {
            const Ref<GameData> game = Store().GetGameDevelGameData();
            Proc_changeBuildState(game, game->id_);
        }
        return true;
    }
    if (window.frame_ == 1) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN1);
    // The first confirm that passes leads from page 0 to page 1, and the second, on page 1,
    // applies the gains and returns to page 0 as finished. Setting the frame back to 0 starts the
    // reveal, with its sound on frame 1, afresh for the second page.
    if (ANIME_DEVEL_RESULT.Confirm(IsMoveOnPressed(), window.frame_, StagedReveal::Skip::ToNextStage)) {
        finished_ = window.page_ == 1;
        if (finished_) ApplyGains();
        window.page_ = finished_ ? 0 : 1;
        window.frame_ = 0;
    }
    return true;
}

int DevelopmentGainsWindow::GetShownValue(const SubForm& window, int row) const {
    // Once finished, the goals are returned directly: the frame went back to 0 with the last
    // confirm, and the tween would count up from the old values again.
    if (finished_) return rows_[row].goal;
    return ANIME_DEVEL_RESULT.Tween(kCountingStage, window.frame_, rows_[row].start, rows_[row].goal);
}

void DevelopmentGainsWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kWidth = 232;
    constexpr int kHeight = 189;
    DrawWindow(g, kWidth, kHeight, 0, LT("ゲーム開発 <0>/2", Concat(window.page_ + 1)));
    DrawBox(g, 11, 64, 230, 195);
    DrawLabel(g, finished_ ? "ﾛｹｰｼｮﾝﾃｽﾄを実行しよう!" : "新しいゲームが完成!!", 120, 61, SC_WINDOW_BLACK, kCentre);
    {
        const ClipScope clip(g, 0, 56, SubForm::BOX_SIZE, 20);
        DrawHost(g, 31, 86, EVENTCHARA_ID_PRESIDENT, FACING_RIGHT, finished_, window.frame_);
        DrawHost(g, 209, 86, EVENTCHARA_ID_HISHO, FACING_LEFT, finished_, window.frame_);
    }
    if (window.page_ == 0) {
        DrawParams(window, g);
    } else {
        PopularityValues values{};
        // Popularity begins one row after the developer's, so entry 0 of the table is row 5.
        for (int i = 0; i < values.Length(); ++i) values[i] = GetShownValue(window, kDeveloperRow + 1 + i);
        DrawPopularityTable(g, window.type_, values, true);
    }
    if (finished_) {
        Draw_titleBarArrow(window, g, kWidth, kHeight);
        Draw_btmMsg_touch(g, LT("ﾛｹｰｼｮﾝﾃｽﾄを実行"), 120, 210, true, true, 3, SC_WINDOW_BLACK,
                          FootButtonTouch(TouchOption::FLAG_TOUCH_F_RECT | TouchOption::FLAG_MARKER));
    } else {
        // The mark blinks where the layout sets it, at the box's foot under the condition's value.
        ANIME_DEVEL_RESULT.DrawNextMark(g, 218, 198, window.frame_);
        AddTapToSelect();
    }
}

void DevelopmentGainsWindow::DrawParams(const SubForm& window, Graphics& g) const {
    const GameData& game = *Store().GetGameDevelGameData();
    const Ref<GuestData> developer = Store().GetGameDevelDeveloperData();
    // The name stands on the panel's foot, where the layout sets it, and the machine's picture above it.
    constexpr int kNameTop = 139;
    DrawMachinePanel(g, {21, 83, 84, 74}, game, kNameTop - 1);
    Draw_icon(g, 26, 87, ICON_GENRE, game.icon_);
    DrawFittedString(g, LT(game.name_), 63, kNameTop, 82, SC_WINDOW_BLACK, kCentre);

    g.DrawRect2(112, 84, 108, 73, SC_WINDOW_GRAY);
    DrawString_colorAndFontSize(g, LT("開発者"), 166, 88, SC_WINDOW_BLUE, 10, kCentre);
    DrawString_colorAndFontSize(g, LT(developer->name_), 176, 114, SC_WINDOW_BLACK, 10, kCentre);
    DrawPerson(g, 130, 131, developer, FACING_RIGHT);
    constexpr int kEnglishLabelSize = 8;
    DrawFittedString(g, LT(GuestData::PARAM_NAME[GuestData::PARAM_GAME]), 118, 139, 50, SC_WINDOW_BLACK,
                     Graphics::ANCHOR_LEFT, En() ? kEnglishLabelSize : kWindowFontSize);
    DrawNumImage(g, RESCOM_SEB_NUMBER08, GetShownValue(window, kDeveloperRow), 214, 140, 0, kRight);

    for (int row = 0; row < kGainedParams.Length(); ++row) {
        // Two columns by two rows: row 0 stands at (36, 162), row 1 at (140, 162), row 2 at (36,
        // 181) and row 3 at (140, 181). The first rows of rows_ follow kGainedParams, so one index
        // serves both.
        const int x = 36 + row % 2 * 104;
        // A row higher than the pitch would set it, so that the condition's figures at the right end of the last row
        // end above the blinking mark below them, which the layout sets at the box's foot.
        const int y = 162 + row / 2 * 19;
        const int value = GetShownValue(window, row);
        // The rank stands two pixels after the name, as in the machine's window: at one, on an upright screen 540
        // wide, the last letter of "Fee" or 1ﾌﾟﾚｲ met it.
        constexpr int kRankGap = 2;
        DrawParamLabel(g, x, y, game, kGainedParams[row], value, 36, 10, kRankGap);
        DrawParamValue(g, x + 82, y + 1, game, kGainedParams[row], value);
    }
}

// The announcement of a new machine, with the developer in place of the one who hands it over.
void DevelopmentCompleteWindow::Init(SubForm& window) {
    // Draw takes the game from the window, so it has to be set before the first drawing.
    window.getObjType_ = ITEMGETTYPE_GAMEMACHINE;
    window.gameData_ = Store().GetGameDevelGameData();
}

bool DevelopmentCompleteWindow::Update(SubForm& window) {
    if (window.frame_ == 1) AppData::GetInstance().PlayJingle(RESSOUND_SND_SE_YOROKOBI);
    if (kAnnouncement.Confirm(IsMoveOnPressed(), window.frame_)) window.Pop();
    return true;
}

void DevelopmentCompleteWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kDeveloperX = 52;
    const GameData& game = *window.gameData_;
    const bool done = kAnnouncement.IsDone(window.frame_);
    RewardWindow::DrawStage(window, g);
    DrawPerson(g, kDeveloperX, 141, Store().GetGameDevelDeveloperData(), FACING_RIGHT);
    // The cheer is counted from the announcement's end so that it starts at its beginning. Before
    // that the difference may be negative, which DrawHost ignores while the hosts are not
    // cheering.
    DrawHost(g, 177, 141, EVENTCHARA_ID_PRESIDENT, FACING_LEFT, done, window.frame_ - kAnnouncement.End());
    DrawHost(g, 194, 141, EVENTCHARA_ID_HISHO, FACING_LEFT, done, window.frame_ - kAnnouncement.End());
    if (done) Draw_fukidashi(g, LT("やりました!"), kDeveloperX, 92);
    {
        // The braces limit the unrolling to these two lines; the mark drawn after them is outside
        // it.
        const UnrollingText unroll(g, window.frame_);
        DrawCentredLine(g, Concat(GenreIcon(game), "<co=0065FF>", game.name_, "</co>", LT("のゲーム開発を")), 166);
        DrawCentredLine(g, LT("完了しました!!"), 184);
    }
    kAnnouncement.DrawNextMark(g, 212, 206, window.frame_);
    AddTapToSelect();
}

}  // namespace brix::game
