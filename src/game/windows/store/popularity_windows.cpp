/*
 * Announces a generation's popularity milestone and pays its money bonus, shows the popularity of
 * the store as a whole, and applies two changes to the store through windows that close in the
 * same Update. The caller's choices arrive in the SubForm: for the bonus, value1_ is the
 * generation and value2_ the row of the milestone table, and both must be set before Init. The
 * bonus runs from Init, which gathers the guests to draw, through the MILESTONE page to the BONUS
 * page, where the confirm pays and closes. Draw only reads this state; the money changes in
 * Update.
 */
#include "game/windows/store/popularity_windows.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_form.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/event_tables.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "ids/event.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// The row comes straight from value2_ with no range check, so it must be a valid index of the
// table. Text, drawn amount and payout all read through here, which keeps the figure shown equal
// to the figure paid.
int GetMilestone(const SubForm& window, int column) {
    return GenerationData::EVENTOCCUR_DATA[window.value2_][column];
}

void DrawLineUp(Graphics& g, const Vector<Ref<GuestData>>& guests, int frame) {
    const int count = guests.Size();
    // The ends of the row depend on the head count, with 2 to 10 people mapped onto the two
    // positions of each table.
    const int left = GameUtil::RateConvert(count, 2, 10, YOKOLINE_POS_L[0], YOKOLINE_POS_L[1]);
    const int right = GameUtil::RateConvert(count, 2, 10, YOKOLINE_POS_R[0], YOKOLINE_POS_R[1]);
    for (int i = 0; i < count; ++i) {
        // The halves face each other and stand 2 units further apart on either side. With 5
        // guests, 5 / 2 is 2, so guests 0 and 1 face right and 2 to 4 face left.
        const bool leftHalf = i < count / 2;
        // A single guest is placed at 120 directly, as the range 0 to count - 1 would have no
        // length to convert over.
        const int x = count == 1 ? 120 : GameUtil::RateConvert(i, 0, count - 1, left, right) + (leftHalf ? -2 : 2);
        DrawPerson(g, x, 140, guests[i], leftHalf ? FACING_RIGHT : FACING_LEFT, Pose::Cheer, frame);
    }
}

// The generation's icon and name picture, followed by a text. The pictures are lettered at the line's size, and the
// text starts at the end of each name's own ink, not its cell's. English writes the row's name in the line's letters
// instead ("Middle-aged popularity"): the pictures' English are the meters' short forms in small capitals.
void DrawGenerationLine(Graphics& g, int generation, const char* text, int y) {
    constexpr int kIconWidth = 18;
    // The ink's width of each name picture, and the room after it.
    constexpr int kNameWidth[] = {24, 23, 23, 24, 23, 18};
    // The widths are indexed by generation, so it must lie within 0 to 5.
    constexpr int kNameGap = 1;
    if (En()) {
        const String line = Concat(AppData::GetInstance().generationData_[generation]->name_, LT(text));
        const int left = 120 - (kIconWidth + Get_strLen(g, line, kWindowFontSize)) / 2;
        Draw_icon(g, left, y - 2, ICON_GENERATION, generation);
        g.DrawString2(line, left + kIconWidth, y, Graphics::ANCHOR_LEFT, SC_WINDOW_BLACK);
        return;
    }
    // Icon, name and text are centred on 120 as one block. For generation 0 the pictures take 18 +
    // 24 + 1 = 43; with a text 60 wide, left is 120 - 103 / 2 = 69 and the text starts at 112.
    const int picturesWidth = kIconWidth + kNameWidth[generation] + kNameGap;
    const int left = 120 - (picturesWidth + Get_strLen(g, LT(text), kWindowFontSize)) / 2;
    Draw_icon(g, left, y - 2, ICON_GENERATION, generation);
    DrawCommonSeb(g, left + kIconWidth, y, RESCOM_SEB_GENERATION_NAME, RESCOM_IMG_GENERATION_NAME, generation);
    DrawLabel(g, text, left + picturesWidth, y);
}

void DrawMessage(const SubForm& window, Graphics& g) {
    // A named local, so that it lives until the function returns and spans the drawing of either
    // page's text; an unnamed temporary would be gone before the first line.
    const UnrollingText unrolling(g, window.frame_);
    if (window.page_ == GenerationBonusWindow::MILESTONE) {
        DrawGenerationLine(g, window.value1_, "の世代人気が", 166);
        DrawCentredLine(
            g, LT("<co=0065FF><0></co>を突破しました!!", GetMilestone(window, GenerationData::EVENTOCCURIDX_TERMVALUE)),
            186);
        return;
    }
    DrawCentredLine(g, LT("大人気の影響で"), 158);
    DrawGenerationLine(g, window.value1_, "の所持金が", 176);
    // The amount ends at 102 and grows leftwards, so more digits never run into the words that
    // start at 106.
    Draw_plusMoney(g, 102, 195, GetMilestone(window, GenerationData::EVENTOCCURIDX_PLUSVALUE), RESCOM_SEB_NUMBER08,
                   Graphics::ANCHOR_RIGHT);
    DrawLabel(g, "上昇しました!!", 106, 194);
}

// `time` counts from the end of the text.
void DrawBonus(Graphics& g, int bonus, int time) {
    constexpr int kSparkleFrames = 12;
    Draw_plusMoney(g, 120, 87, bonus, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_CENTER);
    if (time < kSparkleFrames) {
        // Over the 12 ticks time / 4 steps through frames 0, 1 and 2, four ticks each.
        DrawSeb(g, 120, 92, AppData::GetInstance().resEffect_, RESEFFECT_SEB_DROPITEM, RESEFFECT_IMG_DROPITEM,
                time / 4);
    }
}

}  // namespace

void GenerationBonusWindow::Init(SubForm& window) {
    guests_ = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    // Only the line-up is filtered here. The payout in Update walks the full guest list, so it
    // does not depend on who is drawn.
    guests_.RemoveIf([&](const Ref<GuestData>& guest) { return guest->generation_ != window.value1_; });
    if (guests_.IsEmpty()) window.Pop();
}

bool GenerationBonusWindow::Update(SubForm& window) {
    AppData& app = AppData::GetInstance();
    // Tested for equality, so the sound belongs to one frame value instead of repeating while the
    // page waits. It must stand before the Confirm test, whose early return would skip it.
    if (window.page_ == BONUS && window.frame_ == kAnnouncement.End() + 1) app.PlaySe(RESSOUND_SND_SE_KIRAN1);
    if (!kAnnouncement.Confirm(IsMoveOnPressed(), window.frame_)) return true;
    if (window.page_ == MILESTONE) {
        window.page_ = BONUS;
        // Starts the announcement over for the second page; without it the bonus text would count
        // as already unrolled. frame2_ is left alone, so the cheering runs on across the page
        // turn.
        window.frame_ = 0;
        return true;
    }
    const int bonus = GetMilestone(window, GenerationData::EVENTOCCURIDX_PLUSVALUE);
    for (const Ref<GuestData>& guest : app.guestData_) {
        if (guest->generation_ == window.value1_) guest->Add_playMoney(bonus, GuestData::ADDPLAYMONEY_TYPE_ELSE);
    }
    // Closing follows the payout in the same call, so one confirm pays the bonus once.
    window.Pop();
    return true;
}

void GenerationBonusWindow::Draw(SubForm& window, Graphics& g) {
    DrawAnnouncementWindow(g, RESEVENT_IMG_GAMEPARTY, 66, "世代人気ﾎﾞｰﾅｽ");
    DrawLineUp(g, guests_, window.frame2_);
    if (window.page_ == BONUS && kAnnouncement.IsDone(window.frame_)) {
        DrawBonus(g, GetMilestone(window, GenerationData::EVENTOCCURIDX_PLUSVALUE),
                  window.frame_ - kAnnouncement.End());
    }
    DrawMessage(window, g);
    kAnnouncement.DrawNextMark(g, 212, 206, window.frame_);
    AddTapToSelect();
}

// It shows only OK, and no Back: the keys that go back elsewhere close it as OK does.
bool StorePopularityWindow::Update(SubForm& window) {
    TurnPage(window, 2);
    if (IsMoveOnPressed()) window.Pop();
    return true;
}

void StorePopularityWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, 220, 168, 0, LT("お店全体の人気"));
    DrawBox(g, 17, 59, 219, 184);
    Draw_gameDevelInfoInBody(g, window.type_);
    Draw_btmMsg_touch(g, LT("了解"), 120, 199, 0);
}

// Needs no key press: it clears the lock and closes in a single call.
bool UnlockGaugeWindow::Update(SubForm& window) {
    UserData::GetInstance().paramI_[PARAMI_POPULARALL_METERLOCK] = OFF;
    window.Pop();
    return true;
}

bool StartBoomWindow::Update(SubForm& window) {
    UserData& store = UserData::GetInstance();
    // Must be asked before the time bar is started, while Is_boom still describes the state before
    // this window. A boom already running keeps its income count, and a new one begins at 0.
    if (!store.Is_boom()) store.paramI_[PARAMI_BOOM_INCOME] = 0;
    store.timeBar_.Proc_startStorePopularUp_timeBar(window.value1_);
    AppData::GetInstance().PlayBgmMain();
    GameForm::GetInstance().SetAllDraw();
    window.Pop();
    return true;
}

}  // namespace brix::game
