#include "game/windows/machines/difficulty_windows.h"

#include "framework/base/point.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/pictures/crane_prizes.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_effect.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kSettings = GameMachine::kDifficultySettings;
constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr ListCursor kList{.top = 85, .barTop = 75, .barHeight = 131};
constexpr Point kNameHeading(30, 60);
// The class icons of video, medal and crane games.
constexpr Table kTypeIcons = {1, 4, 0};

enum DialRow { DIAL_SETTING, DIAL_DECIDE, DIAL_ROWS };

struct DialArrow {
    int x, keyId, image, seb;
};
constexpr int kArrowSize = 23;
constexpr DialArrow kLeftArrow{51, KEYID_LEFT, RESCOM_IMG_WND_SETTING_OBJ00, RESCOM_SEB_WND_SETTING_OBJ00};
constexpr DialArrow kRightArrow{164, KEYID_RIGHT, RESCOM_IMG_WND_SETTING_OBJ01, RESCOM_SEB_WND_SETTING_OBJ01};

void ChangeSetting(GameMachine& machine, int setting) {
    machine.difficultSetting_ = setting;
    machine.UpdateParam();
}

String GetIconAndSettingName(int type, int setting) {
    return Concat("<pic=pic_icon_difficult", GameMachine::Get_difficultIconIndex(setting), '>',
                  LT(GameData::INFO_DIFFICULTSTR3[type][setting]));
}

void DrawSettingMarks(Graphics& g, int x, int y, int setting) {
    for (int mark = 0; mark < kSettings; ++mark) {
        DrawCommonSeb(g, x + 8 * mark, y, RESCOM_SEB_WND_GSET_DIFFICULT, RESCOM_IMG_WND_GSET_DIFFICULT,
                      mark <= setting ? 0 : 1);
    }
}

// The settings' layout writes a setting with the level's own mark, "Lv" and its number, under a head that names it the
// difficulty, where the machine's window writes it with the setting's mark: kept so, and the README says it.
void DrawSettingNumber(Graphics& g, int x, int y, int setting) {
    DrawCommonImage(g, x, y + 1, RESCOM_IMG_WND_LV);
    DrawNumImage(g, RESCOM_SEB_NUMBER16, setting + 1, x + 21, y, 0, kCentre);
}

// What a setting means for one type of game.
void DrawSettingMeaning(Graphics& g, int y, int type, int setting) {
    Draw_icon(g, 28, y, ICON_GAMEROOT, kTypeIcons[type]);
    DrawFittedString(g, LT(GameData::INFO_DIFFICULTSTR4[type]), 46, y + 2, 69, SC_WINDOW_NEW_BLACK);
    DrawFittedString(g, LT(GameData::INFO_DIFFICULTSTR3[type][setting]), 143, y + 2, 50, SC_WINDOW_NEW_BLUE, kCentre);
    DrawSettingMarks(g, 169, y + 3, setting);
}

// Holds an arrow's reach to the strip from `top` down to `bottom`, in the window's units.
void KeepBetween(const Graphics& g, TouchComponent& arrow, int top, int bottom) {
    top += g.GetOriginY();
    bottom += g.GetOriginY();
    const int end = Min(arrow.y + arrow.height, bottom);
    arrow.y = Max(arrow.y, top);
    arrow.height = Max(end - arrow.y, 0);
}

void DrawRowArrows(const SubForm& window, Graphics& g, int rowTop) {
    const int y = rowTop + 8;
    const int bounce = 3 * LoopPicture(window.frame_, 2, 8);
    const int row = VALUE_SELECT | window.select_;
    const Ref<Seb>& arrows = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_ARROW00);
    GameView& view = GameView::GetInstance();
    const Ref<TouchComponent> left = view.AddTouch(g, ID_ARROW, 138 - bounce, y, arrows, 0, KEYID_LEFT,
                                                   TouchOption::Create()->ExtendValues(row)->Margin(-18, -5, 3, 3));
    // With the layout's margins the left arrow reaches over the name and, at the far end of its bounce, past the
    // row's middle, where a click meant for the row stepped its level: its reach ends just past the middle, so that
    // a click there, a unit or two to either side as a hand strays, only chooses the row.
    constexpr int kStray = 2;
    const int middle = g.GetOriginX() + kList.left + kList.width / 2 + kStray + 1;
    if (left && left->x < middle) {
        left->width -= middle - left->x;
        left->x = middle;
    }
    const Ref<TouchComponent> right =
        view.AddTouch(g, ID_ARROW, 203 + bounce, y, arrows, 1, KEYID_RIGHT,
                      TouchOption::Create()->ExtendValues(row)->Margin(-5, -18, 3, 3)->Collision(1 << ID_VSCROLLBAR));
    // The layout gives the arrows a finger's reach: beside them, and thirteen units over and under their pictures,
    // over the gaps round their row, where a click steps the level too; that is kept. So far up and down they also
    // lay on the rows above and below, where a click meant to choose another machine stepped the chosen one's level,
    // and under the last row on the chosen machine's difficulty line: there they stop at the gaps round their row,
    // short of the unit that each row beside it takes round its own band.
    const int gap = kList.pitch - kList.height;
    const int top = rowTop - gap + kList.touchMargin.bottom;
    const int bottom = rowTop + kList.pitch - kList.touchMargin.top;
    for (const Ref<TouchComponent>& arrow : {left, right}) {
        if (arrow) KeepBetween(g, *arrow, top, bottom);
    }
}

// The chosen row's left arrow stands at the layout's 138 and bounces 3 towards the name: fitted to 83, the longest
// names end 4 clear units short of its tip at the bounce's far end, where 86 let the tip touch them.
constexpr int kMachineNameWidth = 83;

void DrawMachineRow(Graphics& g, int y, const GameMachine& machine, int nameSize) {
    const Ref<GameData> game = machine.Get_gameData();
    Draw_icon(g, 26, y, ICON_GENRE, game->icon_);
    DrawFittedString(g, LT(game->name_), 44, y + 2, kMachineNameWidth, SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT,
                     nameSize);
    DrawSettingNumber(g, 156, y + 4, machine.difficultSetting_);
    if (MyConfig::DEBUG_DIFFICULT_ICON) {
        Draw_icon(g, 184, y + 5, ICON_DIFFICULT_SMALL, machine.Get_difficultIconIndex());
    }
}

void DrawChosenSetting(Graphics& g, int x, int y, int setting) {
    constexpr int kIconWidth = 18;
    constexpr Table<int, kSettings> kColors = {Color(0, 191, 255), SC_WINDOW_BLACK, SC_WINDOW_BLACK, SC_WINDOW_BLACK,
                                               Color(255, 99, 71)};
    if (Jp()) {
        g.DrawString2(GetIconAndSettingName(GameData::INFOTYPE_GAME, setting), x, y, kCentre, kColors[setting]);
        return;
    }
    const char* name = GameData::INFO_DIFFICULTSTR3[GameData::INFOTYPE_GAME][setting];
    const int left = x - (kIconWidth + Get_strLen(g, LT(name), kWindowFontSize)) / 2;
    Draw_icon(g, left, y - 2, ICON_DIFFICULT, GameMachine::Get_difficultIconIndex(setting));
    DrawLabel(g, name, left + kIconWidth, y, kColors[setting]);
}

void DrawGaugeRow(Graphics& g, int y, const GameMachine& machine, int param) {
    const int value = machine.GetParam(param);
    const int setting = machine.difficultSetting_;
    // The layout sets the rank one pixel after the name.
    DrawParamLabel(g, 87, y + 2, *machine.Get_gameData(), param, value, 36, 10);
    DrawNumImage(g, RESCOM_SEB_NUMBER08, value, GetFig(value) < 3 ? 153 : 155, y + 3, 0, kRight);
    if (param == GameData::PARAM_QUALITY) {
        DrawCommonSeb(g, 158, y + 2, RESCOM_SEB_WND_SETTING_OBJ02, RESCOM_IMG_WND_SETTING_OBJ02,
                      kSettings - 1 - setting);
    } else {
        DrawCommonSeb(g, 158, y + 2, RESCOM_SEB_WND_SETTING_OBJ03, RESCOM_IMG_WND_SETTING_OBJ03, setting);
    }
}

// An easy game gives hearts, and a hard one experience.
void DrawTradeOff(Graphics& g, const GameMachine& machine) {
    DrawGaugeRow(g, 151, machine, GameData::PARAM_QUALITY);
    Draw_icon(g, 192, 151, kHeartIcon.sheet, kHeartIcon.index);
    g.FillRect(69, 169, 140, 1, Color(223, 223, 223));
    DrawGaugeRow(g, 172, machine, GameData::PARAM_DIFFICULT);
    if (MyFormBase::Zh_CN()) {
        DrawStringBold_colorAndFontSize(g, "经验值", 192, 177, Color(255, 255, 0), SC_WINDOW_NEW_BLACK, 8,
                                        Graphics::ANCHOR_LEFT);
    } else {
        DrawCommonImage(g, 192, 175, RESCOM_IMG_WND_GDAY_OBJ4);
    }
}

}  // namespace

void DifficultyListWindow::Init(SubForm& window) {
    machines_.Clear();
    for (const Ref<GameMachine>& machine : UserData::GetInstance().gameMachineList_) {
        const Ref<GameData> game = machine->Get_gameData();
        if (game->Is_playInfo_gameMachine() && game->IsPlayed()) machines_.Add(machine);
    }
    if (machines_.IsEmpty()) {
        window.Push(SubForm::MakeDialog(LT("ｹﾞｰﾑ機がありません")));
        window.Pop();
        return;
    }
    GameUtil::SortAscending(machines_, [](const Ref<GameMachine>& machine) { return machine->gameDataId_; });
    window.select_ = machines_.IndexOf(window.gameMachine_);
    kList.Fit(window, machines_.Size());
    AppData::GetInstance().ExecEventOnce(EVENT_INIT_GAME_SETUP);
}

bool DifficultyListWindow::Update(SubForm& window) {
    kList.Move(window, machines_.Size());
    GameMachine& machine = *machines_[window.select_];
    int setting = machine.difficultSetting_;
    // Left and right repeat as held keys and go round the five levels, as the game has it: a held Left runs from the
    // easiest level round to the hardest and on, until the key or the arrow is let go.
    if (CycleLeftRight(setting, kSettings)) {
        ChangeSetting(machine, setting);
        AppData::GetInstance().PlaySe(RESSOUND_SND_06DECIDE);
        UserData::GetInstance().Count_testLogParam(TESTLOG_37_DIFFICULTCHANGE_ONE, 1);
    }
    if (IsSelectPressed()) return true;
    // Each change is made as the arrows turn it, so Back keeps the level last chosen and asks nothing, as the game
    // has it; only Set All, which changes every machine at once, asks before leaving unchanged.
    if (IsBackPressed()) {
        window.Pop();
    } else if (IsPushSoftLabel(SOFT_ALLCHANGE)) {
        window.Open(TYPE_INFO_GAMEMACHINE_SETUP_BUNCH);
    }
    return true;
}

namespace {

// The foot reads as one line at one size: the machine's place fitted into its room, and the year's English heading
// after it at the place's size, started left of its own place into the gap that a short place leaves, where a long
// figure leaves it too little room. Fitted each on its own, "Medals" before a medal game's six digits came out a few
// sizes under "Location (10,16)" before it.
void DrawFoot(Graphics& g, const GameMachine& chosen) {
    constexpr int kPlaceX = 26, kPlaceWidth = 102, kPlaceY = 211;
    constexpr int kHeadingX = 130, kFigureRight = 222, kFootY = 212;
    constexpr int kWordGap = 6;
    const String place = LT("設置場所(<0>,<1>)", Concat(chosen.baseAddress_.X, '\t', chosen.baseAddress_.Y));
    // The largest size at which both fit: a heading that must shrink by a pixel's width takes the place a size down
    // with it, which leaves the heading the room that the smaller place gives up, rather than the whole line several
    // sizes down at the heading's own fit beside a place of the larger size.
    int size = Get_strFitLen_fontSize_pic(g, place, kWindowFontSize, kPlaceWidth, kMinFitFontSize);
    IncomeHeadingPlace heading{};
    for (;; --size) {
        const int placeEnd = kPlaceX + Get_strLen_pic(g, place, size);
        heading = PlaceIncomeHeading(g, kHeadingX, kFigureRight, chosen, Min(placeEnd + kWordGap, kHeadingX), size);
        if (heading.fontSize >= size || size <= kMinFitFontSize) break;
    }
    size = Min(size, heading.fontSize);
    DrawStringWithin(g, place, kPlaceX, kPlaceY + (kWindowFontSize - size) / 2, kPlaceWidth, SC_WINDOW_BLACK, size,
                     Graphics::ANCHOR_LEFT);
    Draw_yearIncome(g, kFigureRight, kFootY, chosen, heading);
}

}  // namespace

void DifficultyListWindow::Draw(SubForm& window, Graphics& g) {
    const GameMachine& chosen = *machines_[window.select_];
    const Ref<GameData> game = chosen.Get_gameData();
    DrawWindow(g, 220, 189, 0, LT("設定の変更"));
    DrawBox(g, 17, 64, 219, 195);
    DrawLabel(g, "名前", kNameHeading.X, kNameHeading.Y);
    DrawSettingHeading(g, 161, 61);
    // The list's names stand at one size, the one its longest needs: fitted each on its own, オービットジャイロ read
    // two sizes under メカポッド above it.
    const int nameSize = MachineNamesFontSize(g, machines_, kMachineNameWidth, kWindowFontSize);
    kList.Draw(window, g, machines_.Size(), [&](int index, int y) {
        DrawMachineRow(g, y, *machines_[index], nameSize);
        if (index != window.select_) return;
        DrawRowArrows(window, g, y);
        if (game->playHow_ == GameData::PLAYHOW_UFO) {
            // The layout leaves the headings' line 20 rows between the title bar and the box's top border, and the
            // balloon is 21 rows tall: it stands one row above the heading, as in the machine list, so that its foot
            // ends on the border and its top outline takes the last row of the bar's dashed edge instead.
            Draw_chosenCranePrize(g, kNameHeading.X, kNameHeading.Y - 1,
                                  AppData::GetInstance().itemData_[chosen.GetUfoItem()]);
        }
    });
    g.DrawLine(20, 182, 215, 182, 1, Color(245, 244, 186));
    // The line under the list leads with the icon of the chosen machine's type, not its own genre icon: every video
    // game shows the video games' emblem there, as the window's layout sets.
    DrawSettingMeaning(g, 185, game->GetInfoTypeIndex(), chosen.difficultSetting_);
    DrawFoot(g, chosen);
}

bool SettingDial::Update(SubForm& window, int& setting) const {
    CycleUpDown(window.select_, DIAL_ROWS);
    const int lower = (setting + kSettings - 1) % kSettings;
    if (window.select_ != DIAL_SETTING || !CycleLeftRight(setting, kSettings)) return false;

    GameView& view = GameView::GetInstance();
    const DialArrow& arrow = setting == lower ? kLeftArrow : kRightArrow;
    const int x = window.GetBoxLeft() + arrow.x + kArrowSize / 2;
    view.AddEffect(TouchEffect::ID_COM_IMG, 0, 0, GameView::TEX_NONE, nullptr)->arg_ =
        TouchEffect::CommonSprite{x, arrowY_, arrow.image, arrow.seb, 0};
    AppData::GetInstance().PlaySe(RESSOUND_SND_06DECIDE);
    return true;
}

// Enter decides only once Up, Down or the wheel has taken the hand to OK: on the level's row it does nothing, as the
// window's rule sets, so that a player turning the level by the arrows does not leave by a stray Enter.
bool SettingDial::IsDecided(const SubForm& window) {
    return window.select_ == DIAL_DECIDE && (IsSelectPressed() || IsPushSoftLabel(SOFT_KETTEI));
}

void SettingDial::Draw(const SubForm& window, Graphics& g, int y) {
    arrowY_ = g.GetOriginY() + y + kArrowSize / 2;
    DrawCommonImage(g, 76, y, RESCOM_IMG_WND_SETTING_BACK01);
    // Each arrow takes its plate and a unit round it. The layout's margins of 20 ran them far over the blank box
    // beside them, where a stray click stepped the level, and in a machine's own window each step changes the machine.
    for (const DialArrow& arrow : {kLeftArrow, kRightArrow}) {
        DrawCommonImage(g, arrow.x, y, arrow.image);
        GameView::GetInstance().AddTouch(g, ID_RECT_CLICK, arrow.x, y, kArrowSize, kArrowSize,
                                         VALUE_SELECT | DIAL_SETTING,
                                         GameView::UnitRound()->ExtendValues(VALUE_KEY | arrow.keyId));
    }
    const bool onButton = window.select_ == DIAL_DECIDE;
    const int flags = TouchOption::FLAG_TOUCH_F_RECT |
                      (window.type_ == TYPE_INFO_GAMEMACHINE_SETUP_BUNCH ? TouchOption::FLAG_MARKER : 0);
    Draw_btmMsg_touch(g, LT("決定"), 120, 199, onButton, onButton, DIAL_DECIDE, SC_WINDOW_BLACK,
                      FootButtonTouch(flags));
}

void DifficultyForAllWindow::Init(SubForm& /*window*/) {
    setting_ = GameMachine::kNormalDifficulty;
}

bool DifficultyForAllWindow::Update(SubForm& window) {
    if (window.TakeAnswer() == DIALOG_YES) {
        window.Pop();
        return true;
    }
    dial_.Update(window, setting_);
    if (SettingDial::IsDecided(window)) {
        Apply();
        window.Pop();
    } else if (IsBackPressed()) {
        // Back asks each time, as the window's rule has it, even when the dial was not turned: it opens on Normal
        // whatever the machines are set to, so leaving on Normal unapplied may be a change forgotten too. The window
        // is not drawn under its question, as only menus stay drawn under another window; "No" brings it back as it
        // was.
        window.AskYesNo("変更は反映されませんが<br>よろしいですか？");
    }
    return true;
}

void DifficultyForAllWindow::Apply() const {
    AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
    app.ExecEvent(EVENT_BUNCH_GMSETUP, GetIconAndSettingName(GameData::INFOTYPE_GAME, setting_));
    if (setting_ < GameMachine::kNormalDifficulty) app.ExecEvent(EVENT_BUNCH_GMSETUP_EASY, "");
    if (setting_ > GameMachine::kNormalDifficulty) app.ExecEvent(EVENT_BUNCH_GMSETUP_HARD, "");
    for (const Ref<GameMachine>& machine : store.gameMachineList_) ChangeSetting(*machine, setting_);
    store.Count_testLogParam(TESTLOG_36_DIFFICULTCHANGE_ALL, 1);
}

void DifficultyForAllWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, 220, 168, 0, LT("全体の設定変更"));
    DrawBox(g, 17, 57, 219, 184);
    dial_.Draw(window, g, 84);
    DrawChosenSetting(g, 117, 89, setting_);
    for (int type = 0; type < kTypeIcons.Length(); ++type) DrawSettingMeaning(g, 121 + 23 * type, type, setting_);
}

bool MachineSettingWindow::Update(SubForm& window) {
    GameMachine& machine = *window.gameMachine_;
    int setting = machine.difficultSetting_;
    // Each turn of the dial is written to the machine at once, so Back keeps the level shown; OK only adds the
    // announcement of the change.
    if (dial_.Update(window, setting)) ChangeSetting(machine, setting);
    if (SettingDial::IsDecided(window)) {
        const Ref<GameData> game = machine.Get_gameData();
        const int type = game->GetInfoTypeIndex();
        AppData::GetInstance().ExecEvent(
            EVENT_GAMESETUP_CHANGE, Concat(game->Get_iconAndName(), '\t', LT(GameData::INFO_DIFFICULTSTR4[type]), '\t',
                                           GetIconAndSettingName(type, setting)));
        UserData::GetInstance().Count_testLogParam(TESTLOG_37_DIFFICULTCHANGE_ONE, 1);
        window.Pop();
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

void MachineSettingWindow::Draw(SubForm& window, Graphics& g) {
    const GameMachine& machine = *window.gameMachine_;
    const Ref<GameData> game = machine.Get_gameData();
    const int type = game->GetInfoTypeIndex();
    const int setting = machine.difficultSetting_;
    DrawWindow(g, 220, 168, 0, nullptr);
    DrawBox(g, 17, 57, 219, 184);
    DrawCentredGameName(g, 50, *game, LT("<0>の設定変更", game->name_), SC_WINDOW_WHITE);

    DrawCommonImage(g, 49, 81, RESCOM_IMG_WND_SETTING_BACK00);
    DrawFittedString(g, LT(GameData::INFO_DIFFICULTSTR4[type]), 57, 86, 73, SC_WINDOW_NEW_BLACK);
    DrawFittedString(g, GetIconAndSettingName(type, setting), 163, 86, 60, SC_WINDOW_NEW_BLUE, kCentre);

    dial_.Draw(window, g, 113);
    DrawSettingMarks(g, 83, 118, setting);
    DrawSettingNumber(g, 129, 119, setting);

    // Inside the box, left of the two gauge rows and under the level's arrows, which end at y 136: a picture from 126
    // had its sign over the left arrow.
    constexpr Rect kPictureRoom(21, 138, 47, 44);
    MapchipData::DrawMapchipWithin(g, kPictureRoom, 5, 166, game->mapchipDataId_, 0);
    DrawTradeOff(g, machine);
}

}  // namespace brix::game
