/*
 * Plays the ceremony for a new star and the thanks at the top rank, both on a storefront scene
 * whose onlookers Init draws by lot. Update turns `page_` by `frame_` and by key presses, and Draw
 * works out poses, stars and balloons from `page_`, `frame_`, `frame2_` and `value1_`. The
 * ceremony reads the rank from `nowRank_`, so the rank has to be raised before this window is
 * drawn. At the top rank, a yes to the review first sets the flag and opens the save window, and a
 * later Update opens the shop's page.
 */
#include "game/windows/store/rank_up_windows.h"

#include "framework/media/resource_manager.h"
#include "framework/platform/velto_plugin.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/lib.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/data/rank_up_term.h"
#include "game/pictures/portraits.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/people/person_widgets.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/store_tables.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/event.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// The frames at which the beats of the handing over end.
constexpr Table TOWNRANKUP_ANIME = {30, 60, 75, 95, 135};
// The order counts: a beat indexes both TOWNRANKUP_ANIME and BASESTAR_POS, so a beat added or
// moved here needs the same change in both tables.
enum Beat { kWaiting, kOffering, kTaking, kHolding, kDelighted };
constexpr int kFanfareFrame = 10;
// The length of the page NEW_STAR. It must not fall below kFanfareFrame, or the page would turn
// before the fanfare sounds.
constexpr int kNewStarFrames = 20;
constexpr int kRejoicingFrames = 80;

enum StarFrame { kFilledStar, kEmptyStar, kFlashingStar };

void DrawStar(Graphics& g, int x, int y, int frame = kFilledStar) {
    DrawCommonSeb(g, x, y, RESCOM_SEB_ICON_STAR00, RESCOM_IMG_ICON_STAR00, frame);
}

// Star number `rank` takes `newestFrame`, those before it are filled and the rest empty: rank 3
// fills i = 0 and 1 and gives i = 2 the newest frame. Rank 0 leaves the whole row empty.
void DrawStars(Graphics& g, int y, int rank, int newestFrame = kFilledStar) {
    for (int i = 0; i < RankUpTerm::RANK_MAX; ++i) {
        DrawStar(g, 94 + 13 * i, y, i == rank - 1 ? newestFrame : i < rank ? kFilledStar : kEmptyStar);
    }
}

// The presenter hands the badge to the president, who is `height` off the ground.
void DrawPrincipals(Graphics& g, int beat, int height, int frame) {
    const Point president = BASE_POS[0];
    const Point presenter = BASE_POS[1];
    const int presenterMotion = beat == kOffering    ? EVENTCHARA_SEB_PASS
                                : beat == kDelighted ? EVENTCHARA_SEB_APPLAUSE
                                                     : EVENTCHARA_SEB_MOVE;
    Draw_eventChara(g, presenter.X, presenter.Y, EVENTCHARA_ID_AWARD, presenterMotion, FACING_LEFT,
                    beat == kDelighted ? frame : 0);

    // The glad pose depends on the height alone, so the president falls back to his plain one
    // whenever he lands between two jumps.
    const int presidentMotion = height > 0        ? EVENTCHARA_SEB_GLAD
                                : beat == kTaking ? EVENTCHARA_SEB_PASS
                                                  : EVENTCHARA_SEB_MOVE;
    DrawFloorMark(g, president.X, president.Y);
    Draw_eventChara(g, president.X, president.Y - height, EVENTCHARA_ID_PRESIDENT, presidentMotion, FACING_RIGHT, 0);
    // The star rises by the president's own height, so it stays with him in a jump while the floor
    // mark stays on the ground.
    DrawStar(g, BASESTAR_POS[beat].X - 6, BASESTAR_POS[beat].Y - 6 - height);
}

// Jumps repeat every 24 frames, 14 in the air and 10 on the ground. A count of 30 gives time 6, in
// mid-air; a count of 40 gives 16, and so height 0.
int GetJumpHeight(int count) {
    constexpr int kCycle = 24;
    constexpr int kAirTime = 14;
    const int time = count % kCycle;
    return time < kAirTime ? static_cast<int>(GameUtil::GetParabolaValue(12, kAirTime, time)) : 0;
}

// REJOICING counts by its page alone, because `frame_` starts again from 0 there and a test of the
// frame would turn false for its first frames.
bool IsAfterFanfare(const SubForm& window) {
    return window.page_ == RankCeremonyWindow::REJOICING ||
           (window.page_ == RankCeremonyWindow::NEW_STAR && window.frame_ >= kFanfareFrame);
}

void OpenReviewPage() {
    const String package = VeltoPlugin::GetPackageName();
    if (AppData::IsAmazon()) {
        Lib::OpenAmazonStoreBrowser(package);
    } else {
        Lib::OpenGooglePlayBrowser(package, package, "review");
    }
}

}  // namespace

Ref<SubForm> CreateAsRankupTownAnim(int rank) {
    auto window = MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN_ANIME);
    window->rank_ = rank;
    return window;
}

void DrawRankLine(Graphics& g, int centreX, int y, int rank, int digits, const char* text) {
    constexpr int kStarWidth = 14;
    const int prefixWidth = kStarWidth + GetDigitWidth(digits) + 2;
    // Star, digit and text are centred as one piece. A digit 8 wide makes the prefix 14 + 8 + 2 =
    // 24, and with a text 100 wide the line starts 62 left of the centre. The prefix has room for
    // one digit only.
    const int left = centreX - (prefixWidth + Get_strLen(g, LT(text), kWindowFontSize)) / 2;
    const int digitHeight = AppData::GetInstance().resCom_->GetSeb(digits)->GetSprite(rank, 0).H();
    DrawStar(g, left, y);
    // Digit sets differ in height, so the digit is lowered until its foot meets the bottom of the
    // text's line.
    DrawNumImage(g, digits, rank, left + kStarWidth, y + kWindowFontSize - digitHeight);
    DrawLabel(g, text, left + prefixWidth, y);
}

void RankSceneWindow::Init(SubForm& /*window*/) {
    Vector<Ref<GuestData>> known;
    for (const Ref<GuestData>& person : AppData::GetInstance().guestData_) {
        if (person->state_ == GuestData::STATE_FINDED) known.Add(person);
    }
    // Shuffled before the cut below, so that everyone known has a chance of a place when there are
    // more people than places.
    GameUtil::Shuffle(known);
    crowd_.Clear();
    for (int k = 0; k < known.Size() && k < TROLDER2.Length(); ++k) {
        // Places are given out in the order of TROLDER2, so a small crowd fills those it names
        // first.
        const Table<int, 5>& place = TORUNRANKUP_POS2[TROLDER2[k]];
        crowd_.Add({place[TRUIDX_PX], place[TRUIDX_PY], known[k]->id_, 0, place[TRUIDX_DIRECT]});
    }
    // Sorted only after the places are given, by y, so that whoever draws the rows in order paints
    // the nearer people over the farther ones.
    GameUtil::SortAscending(crowd_, [](const CrowdRow& row) { return row[TRUIDX_PY]; });

    guests_ = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    GameUtil::Shuffle(guests_);
    clerks_ = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
    GameUtil::Shuffle(clerks_);
}

void RankSceneWindow::DrawScene(const SubForm& window, Graphics& g, bool cheering) const {
    const Pose pose = cheering ? Pose::Cheer : Pose::Walk;
    // Without cheering the frame is held at 0, and the onlookers stand still in the walking pose.
    const int frame = cheering ? window.frame2_ : 0;
    DrawAnnouncementWindow(g, RESEVENT_IMG_BACK_STOREFRONT, 67, "お店のランクアップ");
    // The secretary walks on the spot while the crowd cheers.
    Draw_eventChara(g, 68, 137, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_MOVE, FACING_RIGHT, frame);
    // Counts down so that the clerk higher on the screen, i = 1 at y 141, is drawn before i = 0 at
    // y 145, who may overlap him. The guests' y grows with i, so their loop counts up.
    for (int i = Min(clerks_.Size(), 2) - 1; i >= 0; --i)
        DrawPerson(g, 42 + 13 * i, 145 - 4 * i, clerks_[i], FACING_RIGHT, pose, frame);
    for (int i = 0; i < Min(guests_.Size(), 3); ++i)
        DrawPerson(g, 172 + 13 * i, 137 + 4 * i, guests_[i], FACING_LEFT, pose, frame);
}

bool RankCeremonyWindow::Update(SubForm& window) {
    AppData& app = AppData::GetInstance();
    if (window.page_ == NEW_STAR && window.frame_ == kFanfareFrame) app.PlayJingle(RESSOUND_SND_SE_YOROKOBI);
    // Runs after the jingle's test and in the same Update, so the jumps start together with the
    // fanfare.
    if (IsAfterFanfare(window)) ++window.value1_;

    if (window.page_ != REJOICING) {
        // The handing over ends at frame 135, the end of its last beat, and the new star's page at
        // 20. `frame_` goes back to 0 so that each page counts its own time.
        if (window.frame_ >= (window.page_ == HANDING_OVER ? TOWNRANKUP_ANIME[kDelighted] : kNewStarFrames)) {
            ++window.page_;
            window.frame_ = 0;
        }
    } else if (window.frame_ >= kRejoicingFrames && IsMoveOnPressed()) {
        // The celebration shows no Back: the keys that go back elsewhere end it as a confirm does.
        app.PlayBgmMain();
        AddPopupMessage(PUPID_SHOP_NEWGAME, "");
        window.Pop();
    }
    return true;
}

void RankCeremonyWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kStarsY = 172;
    constexpr int kBalloonY = 90;
    const int rank = UserData::GetInstance().nowRank_;
    DrawScene(window, g, window.page_ != HANDING_OVER);
    if (window.page_ == HANDING_OVER) {
        const int beat = TimingStep(TOWNRANKUP_ANIME, window.frame_);
        DrawPrincipals(g, beat, 0, window.frame2_);
        if (beat == kOffering) Draw_fukidashi(g, LT("おめでとう!"), BASE_POS[1].X, kBalloonY);
        if (beat == kDelighted) Draw_fukidashi(g, LT("やったー!"), BASE_POS[0].X, kBalloonY);
        // The rank is already the new one, so the row shows one star less until the badge has
        // changed hands.
        DrawStars(g, kStarsY, rank - 1);
    } else {
        constexpr Table kBlink = {kEmptyStar, kFlashingStar, kEmptyStar};
        DrawPrincipals(g, kDelighted, GetJumpHeight(window.value1_), window.frame2_);
        // Three pictures share the ten frames before the fanfare: frames 0 to 3 give index 0, 4 to
        // 6 index 1, 7 to 9 index 2. Frame 10 would give 3, past the table's end, but by then the
        // filled star is chosen instead.
        DrawStars(g, kStarsY, rank,
                  IsAfterFanfare(window) ? kFilledStar : kBlink[window.frame_ * kBlink.Length() / kFanfareFrame]);
    }
    if (IsAfterFanfare(window)) {
        DrawRankLine(g, MyFormBase::Zh() || MyFormBase::Zh_CN() ? 125 : 123, 193, rank, RESCOM_SEB_NUMBER09,
                     "にランクアップしました！");
    }
    if (window.page_ == REJOICING && window.frame_ >= kRejoicingFrames) Draw_btmCursor(g, 212, 204, window.frame_);
    AddTapToSelect();
}

bool TopRankWindow::Update(SubForm& window) {
    // Tested before any input, so that once the player has agreed no key can answer the question
    // again.
    if (window.page_ == AGREED) {
        OpenReviewPage();
        window.Pop();
        return true;
    }
    const bool asking = !UserData::Is_review();
    if (asking) CycleLeftRight(window.select_, 2);
    const bool chosen = IsSelectPressed();
    if (chosen && asking && window.select_ == DIALOG_YES) {
        AppData::GetInstance().sysSave_->ints[SYSSAVEI_REVIEWED] = YES;
        window.Open(TYPE_SAVE);
        window.page_ = AGREED;
    } else if (chosen || IsBackPressed()) {
        // A no or Back leaves the review flag as it was. Without the question, a confirm closes
        // the window whatever `select_` holds.
        window.Pop();
    }
    return true;
}

void TopRankWindow::Draw(SubForm& window, Graphics& g) {
    const bool asking = !UserData::Is_review();
    DrawScene(window, g, true);
    DrawPrincipals(g, kDelighted, 0, window.frame2_);
    DrawFillArcRect(g, 62, 74, 128, 23, 4, Color(44, 56, 128), Color(240, 176, 40));
    DrawStars(g, 80, RankUpTerm::RANK_MAX);
    // The line moves up by 7 while asking, to make room for the request below it.
    DrawCentredLine(g, LT("<pic=pic_icon_star0><co=0064FF>５つ星</co>おめでとう!"), asking ? 157 : 164);
    if (!asking) return Draw_btmMsg_touch(g, LT("了解"), 120, 186, 0);

    const bool yes = window.select_ == DIALOG_YES;
    DrawCentredLine(g, LT("ぜひ、ﾚﾋﾞｭｰをお願いします!"), 175);
    Draw_btmMsg_touch(g, LT("はい"), 76, 193, yes, yes, DIALOG_YES, SC_WINDOW_BLACK,
                      PairedButtonTouch(PairSide::LEFT, kLoneButtonReach));
    Draw_btmMsg_touch(g, LT("いいえ"), 164, 193, !yes, !yes, DIALOG_NO, SC_WINDOW_BLACK,
                      PairedButtonTouch(PairSide::RIGHT, kLoneButtonReach));
}

}  // namespace brix::game
