#include "game/windows/store/machine_list_window.h"

#include <cstdlib>

#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/pictures/crane_prizes.h"
#include "game/screens/game_form.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/transition_windows.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using enum MachineListWindow::Page;

constexpr int kWidth = 220;
constexpr int kHeight = 168;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
// The rows carry the marker, and the list's rule gives every tap its two steps: the first marks a row, the next on the
// marked row opens its machine. A click keeps them on the highlighted row too, which the list opens on, as the lists
// that spend do: one click there to read its figures opened the machine's page over them.
constexpr ListCursor kList{.touchFlags = TouchOption::FLAG_MARKER | TouchOption::FLAG_MARK_CHOSEN_FIRST};

struct PageInfo {
    int playHow;
    const char* title;
    const char* whenEmpty;
};

constexpr int kAnyGame = -1;
// Of the names' heading.
constexpr int kNameX = 26, kHeadingY = 70;
// The tabs go by how a machine is played, as the list's rules set: a game played on the body, such as Mole Bopper, is
// played as a video game is, for a fee and a score, so it stands under the video games' tab, though the build menu
// keeps it on a tab of its own. Kept; the English title says "Video Games", the build window's word for its tab.
// Named in full: clang-tidy's parser takes a name from `using enum` here for a function.
constexpr Table<PageInfo, MachineListWindow::PAGE_COUNT> kPages = {{
    {kAnyGame, "ｹﾞｰﾑ機一覧 <0>/<1>", ""},
    {GameData::PLAYHOW_GAMEPLAY, "<pic=pic_icon_gameRoot1>ﾋﾞﾃﾞｵｹﾞｰﾑ機一覧 <0>/<1>", "ﾋﾞﾃﾞｵｹﾞｰﾑは店内にありません"},
    {GameData::PLAYHOW_MEDAL, "<pic=pic_icon_gameRoot4>ﾒﾀﾞﾙｹﾞｰﾑ機一覧 <0>/<1>", "ﾒﾀﾞﾙｹﾞｰﾑは店内にありません"},
    {GameData::PLAYHOW_UFO, "<pic=pic_icon_gameRoot0>ｸﾚｰﾝｹﾞｰﾑ機一覧 <0>/<1>", "ｸﾚｰﾝｹﾞｰﾑは店内にありません"},
}};

// Move shows the machine on the floor rather than picking it up: it closes every window and the view slides to the
// machine, which stays where it stands. Moving it elsewhere is the Move tool of Build.
void ShowOnFloor(const Ref<GameMachine>& machine) {
    ReturnToGameScreen();
    GameForm::GetInstance().ChangeState(GameForm::STATE_CHASE_TENANT);
    Camera::GetInstance().subGameMachine_ = machine;
    Camera::GetInstance().ChangeState(Camera::STATE_NORMAL);
}

void DrawHeadings(Graphics& g, int page) {
    constexpr int kY = kHeadingY;
    DrawLabel(g, "名前", kNameX, kY);
    DrawSettingHeading(g, 130, kY + 1);
    if (page == MEDAL) {
        DrawLabel(g, "払い出し", 172, kY);
    } else if (page == CRANE) {
        DrawLabel(g, "年間獲得", 171, kY);
    } else {
        DrawFittedString(g, LT("年間利益"), 217, kY, 59, SC_WINDOW_BLACK, kRight);
    }
}

void DrawResult(Graphics& g, int x, int y, const GameMachine& machine, int page) {
    if (page == MEDAL) {
        Draw_medalValue(g, x, y, machine.yearMedalTotal_, RESCOM_SEB_NUMBER05, kRight);
    } else if (page == CRANE) {
        Draw_count_objNum(g, x, y, machine.yearPrize_, RESCOM_SEB_NUMBER05, kRight);
    } else {
        // A loss is drawn as its size in the red digits, with no minus: the red alone tells it from a gain, here as
        // in the machine's own window and on its strip.
        const int income = machine.GetRecordIncome(false);
        Draw_money(g, x, y, std::abs(income), income < 0 ? RESCOM_SEB_NUMBER12 : RESCOM_SEB_NUMBER05, kRight, 0,
                   kCommaColumn);
    }
}

// Every game of these lists has a repute face, 2 pixels after its name: the name leaves it room to stand 2 clear of the
// setting's digit, as it stands from the name. The longest name drops a size for it.
constexpr int kMachineNameRoom = 69;

void DrawMachine(Graphics& g, int y, const GameMachine& machine, int page, int nameSize) {
    constexpr int kNameX = 44;
    const Ref<GameData> game = machine.Get_gameData();
    Draw_icon(g, 26, y, ICON_GENRE, game->icon_);
    const int nameWidth = DrawFittedString(g, LT(game->name_), kNameX, y + 2, kMachineNameRoom, SC_WINDOW_BLACK,
                                           Graphics::ANCHOR_LEFT, nameSize);
    // The face is as tall as the chosen row's highlight and stands level with the game's icon at the row's top: its
    // rim lies on the highlight's top and foot rows, inside it.
    if (game->Is_playInfo_gameMachine()) {
        Draw_icon(g, kNameX + nameWidth + 2, y, ICON_NICO, GameData::Get_reputeIconIndex(game->Get_repute()));
    }
    DrawNumImage(g, RESCOM_SEB_NUMBER16, machine.difficultSetting_ + 1, 141, y + 3, 0, kRight);
    // A pixel clear of the setting, whose outline reaches the end of its digit's cell.
    Draw_icon(g, 142, y + 3, ICON_DIFFICULT_SMALL, machine.Get_difficultIconIndex());
    DrawResult(g, 210, y + 3, machine, page);
}

}  // namespace

Vector<Ref<GameMachine>> MachineListWindow::ListMachines(int page) {
    const int playHow = kPages[page].playHow;
    Vector<Ref<GameMachine>> machines;
    for (const Ref<GameMachine>& machine : UserData::GetInstance().gameMachineList_) {
        const Ref<GameData> game = machine->Get_gameData();
        if (playHow == kAnyGame ? game->Is_playInfo_gameMachine() : game->playHow_ == playHow) machines.Add(machine);
    }
    GameUtil::SortAscending(machines, [](const Ref<GameMachine>& machine) { return machine->gameDataId_; });
    return machines;
}

void MachineListWindow::Init(SubForm& /*window*/) {
    for (int page = 0; page < PAGE_COUNT; ++page) machines_[page] = ListMachines(page);
}

bool MachineListWindow::Update(SubForm& window) {
    kList.Move(window, machines_[window.page_].Size());
    TurnListPage(window, PAGE_COUNT);
    const Vector<Ref<GameMachine>>& machines = machines_[window.page_];
    const Ref<GameMachine> chosen = machines.IsEmpty() ? nullptr : machines[window.select_];
    // Move stays offered on every tab, as the window's rule sets its soft keys once; on an empty tab it and Select
    // do nothing.
    if (chosen && IsSelectPressed()) {
        const Ref<SubForm> info = window.Open(TYPE_TENANT_INFO_NEWVER);
        info->gameMachine_ = chosen;
        info->gameData_ = chosen->Get_gameData();
        info->machineList_ = machines;
    } else if (IsBackPressed()) {
        window.Pop();
    } else if (chosen && IsPushSoftLabel(SOFT_MOVE)) {
        ShowOnFloor(chosen);
    }
    return true;
}

void MachineListWindow::Draw(SubForm& window, Graphics& g) {
    const int page = window.page_;
    const Vector<Ref<GameMachine>>& machines = machines_[page];
    DrawWindow(g, kWidth, kHeight, 0, FillPageTitle(kPages[page].title, page, PAGE_COUNT));
    Draw_titleBarArrow(window, g, kWidth, kHeight);
    DrawBox(g, 17, 74, 219, 184);
    DrawHeadings(g, page);
    // The names of a page stand at one size, the one its longest needs: fitted each on its own, キャッスルクエスト read
    // two sizes under 道場デュエル above it.
    const int nameSize = MachineNamesFontSize(g, machines, kMachineNameRoom, 10);
    kList.Draw(window, g, machines.Size(), [&](int index, int y) {
        const GameMachine& machine = *machines[index];
        DrawMachine(g, y, machine, page, nameSize);
        if (index == window.select_ && machine.Get_gameData()->playHow_ == GameData::PLAYHOW_UFO) {
            // A unit above the headings' line: the balloon then fills the room between the title bar and the box's
            // top border, over neither.
            Draw_chosenCranePrize(g, kNameX, kHeadingY - 1, AppData::GetInstance().itemData_[machine.GetUfoItem()]);
        }
    });
    if (machines.IsEmpty()) DrawLabel(g, kPages[page].whenEmpty, 120, 97, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    // The foot asks for a machine on every tab, an empty one too, as the window's rule draws it.
    DrawLabel(g, "ｹﾞｰﾑ機を選択してください", 120, 201, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
}

}  // namespace brix::game
