/*
 * Plays the yearly sales awards as a show in timed stages, then lists the stores in a table. Init
 * lines the stores up in shuffled order and settles the winner before the first frame, so the
 * names that flicker past later decide nothing. Update counts frames, moves from stage to stage
 * and at the end calls GiveResults, which opens the table, runs the events and records the winner.
 * Drawing goes by the stage and its count. The results and the table share one ranking, in which
 * the winner of a tie leads.
 */
#include "game/windows/events/year_awards_windows.h"

#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/data/rival_data.h"
#include "game/data/year_awards_bonus_data.h"
#include "game/pictures/portraits.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/events/standings.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/event_tables.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/plazmora.h"
#include "ids/sound.h"

namespace brix::game {

namespace {

using enum YearAwardsWindow::Stage;
using GameUtil::RateConvert;

constexpr const char* kTitle = "年間売上ﾗﾝｷﾝｸﾞ";
constexpr int kCrowdX = 47;
constexpr int kCrowdY = 130;
// Between these two frames of stage 04 the winner steps out of the row, kStepLength pixels down:
// from y 130 to 137.
constexpr int kStepStart = YEARAWARDS_ANIME_CHARAMOVE[0];
constexpr int kStepEnd = YEARAWARDS_ANIME_CHARAMOVE[1];
constexpr int kStepLength = 7;

// These stages hold at their end until a tap; the others go on by themselves once their length is
// reached.
bool WaitsForTap(int stage) {
    return stage == YEARAWARDS_ANIME_IDX_01_STR1 || stage == YEARAWARDS_ANIME_IDX_03_SHUFFLE ||
           stage == YEARAWARDS_ANIME_IDX_05_STR3;
}

// A tap cuts these stages short. The shuffle, the naming and the cheering run their full length
// first.
bool IsSkippable(int stage) {
    // Named in full: clang-tidy's parser takes a name from `using enum` here for a function.
    return stage < YearAwardsWindow::YEARAWARDS_ANIME_IDX_03_SHUFFLE || stage == YEARAWARDS_ANIME_IDX_06_STR4;
}

void RankBySales(Vector<Standing>& standings, const Ref<RivalData>& winner) {
    GameUtil::SortDescending(standings, [](const Standing& standing) { return standing.score; });
    // Lifts the winner over stores with equal sales. Going from the end up, the loop meets the
    // winner again after each swap, so one pass is enough: with 900, 900, 900 and the winner last,
    // it moves from index 2 to 1, then to 0. A store with higher sales stops it.
    for (int i = standings.Size() - 1; i > 0; --i) {
        if (standings[i].store == winner && standings[i - 1].score == standings[i].score)
            std::swap(standings[i], standings[i - 1]);
    }
}

void AnnounceWinner(SubForm& window) {
    AppData& app = AppData::GetInstance();
    if (window.anime_.count == 1) {
        window.effect_.AddEffectAnime(EFID_KIRAN, kStageCentreX, 82, 0, 0);
        app.PlaySe(RESSOUND_SND_SE_KIRAN1);
    }
    // An equality test fires once here, as the count rises by one each Update and a tap can't make
    // it jump in this stage.
    if (window.anime_.count == (kStepStart + kStepEnd) / 2) app.PlaySe(RESSOUND_SND_SE_DISCOVER);
}

void DrawLastWinner(Graphics& g) {
    // GiveResults stores this id at the end of a show, so during the next one it still names the
    // previous winner. It is used as an index into rivalData_, which DATA_NONE must not reach.
    const int id = UserData::GetInstance().paramI_[PARAMI_YEARAWARDS_PRI_RIVALDATAID];
    const String name = id == DATA_NONE ? String("----------") : GetStoreLabel(*AppData::GetInstance().rivalData_[id]);
    DrawLabel(g, "前回", 43, 77, SC_WINDOW_WHITE);
    DrawFittedString(g, name, 137, 77, 124, SC_WINDOW_WHITE, Graphics::ANCHOR_CENTER);
}

// Answers the left end of the presenter's balloon in the window's units, or the window's right edge while it has none.
int DrawPresenter(Graphics& g, bool applauds, int frame) {
    constexpr int kX = 178;
    Draw_eventChara(g, kX, 137, EVENTCHARA_ID_AWARD, applauds ? EVENTCHARA_SEB_APPLAUSE : EVENTCHARA_SEB_MOVE,
                    FACING_LEFT, frame);
    if (!applauds) return SubForm::BOX_SIZE;
    const RectangleF body = Draw_fukidashiWithin(g, LT("おめでとう!"), kX, 86, 0, SubForm::BOX_SIZE);
    // The balloon comes back in the target's coordinates. The window's unit square, transformed,
    // gives the origin and scale to undo that: with the origin at 10, a scale of 2 and a balloon
    // starting at 251, the answer is 120.5, floored to 120 so that it never lies inside the
    // balloon. The test below also keeps the division from a zero width.
    const RectangleF unit = g.GetTransRect(0, 0, 1, 1);
    if (body.Width() <= 0 || unit.Width() <= 0) return SubForm::BOX_SIZE;
    return static_cast<int>(std::floor((body.left - unit.left) / unit.Width()));
}

void DrawSpeech(Graphics& g, int stage, const RivalData& winner) {
    // A single line stands at 175; the speech of two lines is set ten above and ten below it.
    const auto say = [&](const String& text, int y = 175) {
        DrawFittedString(g, text, kStageCentreX, y, 200, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    };
    switch (stage) {
        case YEARAWARDS_ANIME_IDX_00_WAIT: return;
        case YEARAWARDS_ANIME_IDX_01_STR1:
        case YEARAWARDS_ANIME_IDX_02_WAIT: say(LT("今年の年間売上ﾗﾝｷﾝｸﾞを"), 165); return say(LT("発表します！"), 185);
        case YEARAWARDS_ANIME_IDX_03_SHUFFLE: return say(LT("今年の売上1位は…"));
        case YEARAWARDS_ANIME_IDX_06_STR4: return say(LT("それでは来年もよろしく!"));
        default:
            // Stages 04 and 05 come here. The id and the name go in as one string parted by a tab,
            // for <0> and <1>: a store with id 3 gets pic_icon_area3.
            return say(LT("1位は<pic=pic_icon_area<0>><1>です！", String("") + winner.id_ + "\t" + winner.Get_name()));
    }
}

bool IsSpace(char16_t letter) {
    return letter == u' ' || letter == u'\u3000';
}

}  // namespace

void YearAwardsWindow::Init(SubForm& window) {
    const auto& stores = AppData::GetInstance().rivalData_;
    candidates_.Clear();
    for (const Ref<RivalData>& store : stores) {
        if (store->IsCompetitor() || (store->Is_userStoreData() && store->state_ != RivalData::STATE_UNFINDED))
            candidates_.Add({store});
    }
    GameUtil::Shuffle(candidates_);
    const int count = candidates_.Size();
    // The more stores take part, the wider the row. With 10 candidates of 21 stores the width is
    // 70 and the reach 35, so the row runs from x 62 to 132, centred on kCrowdX + 50.
    const int reach = RateConvert(count, 0, stores.Length() - 1, 40, 100) / 2;
    for (int i = 0; i < count; ++i) candidates_[i].x = kCrowdX + RateConvert(i, 0, count - 1, 50 - reach, 50 + reach);
    // Picked after the places are set, because winner_ is a copy and takes its x along.
    winner_ = Get_yearAwards_topRivalData();
    rouletteStore_ = winner_.store;
    window.Init_anime();
}

YearAwardsWindow::Candidate YearAwardsWindow::Get_yearAwards_topRivalData() const {
    // The fallback stands only while no candidate replaces it, as with an empty row. A candidate
    // with no sales at all does replace it, since 0 is not below best.
    Candidate top{AppData::GetInstance().rivalData_[0], kStageCentreX};
    int best = 0;
    for (const Candidate& candidate : candidates_) {
        if (candidate.store->Get_storeSaleYear() < best) continue;
        best = candidate.store->Get_storeSaleYear();
        top = candidate;
    }
    return top;
}

// The show has no Back; the keys that go back elsewhere act as its tap, and it skips and waits as it does for a tap.
bool YearAwardsWindow::Update(SubForm& window) {
    StagedAnimation& anime = window.anime_;
    if (window.frame_ == 1) AppData::GetInstance().PlayBgm(RESSOUND_SND_BGM_TITLE);
    ++anime.count;
    // Runs on through the last two stages without a restart, so the applause and the jumps don't
    // jerk when the speech changes.
    if (anime.stage >= YEARAWARDS_ANIME_IDX_05_STR3) ++cheerFrame_;
    if (anime.stage == YEARAWARDS_ANIME_IDX_04_STR2) AnnounceWinner(window);

    const bool tapped = IsMoveOnPressed();
    const int length = YEARAWARDS_ANIME[anime.stage];
    if (anime.count < length) {
        // A tap moves to the stage's end, not to the next stage. The next Update then goes on,
        // except in stage 01, which waits there for a second tap.
        if (tapped && IsSkippable(anime.stage)) anime.count = length;
    } else if (anime.stage == YEARAWARDS_ANIME_IDX_06_STR4) {
        // The last stage ends without a tap. GiveResults opens the table from this window, so it
        // runs before the pop.
        GiveResults(window);
        window.Pop();
    } else if (tapped || !WaitsForTap(anime.stage)) {
        anime.Change(anime.stage + 1);
    }
    // Tested after the stage may have changed, so the plate shows a random store from the
    // shuffle's first frame.
    if (anime.stage == YEARAWARDS_ANIME_IDX_03_SHUFFLE && !candidates_.IsEmpty())
        rouletteStore_ = candidates_[GameUtil::Random(candidates_.Size())].store;
    return true;
}

void YearAwardsWindow::GiveResults(SubForm& window) const {
    AppData& app = AppData::GetInstance();
    UserData& user = UserData::GetInstance();
    const Ref<RivalData> top = winner_.store;
    const bool mine = top->Is_userStoreData();
    Vector<Standing> standings;
    for (const Candidate& candidate : candidates_)
        standings.Add({candidate.store, candidate.store->Get_storeSaleYear()});
    RankBySales(standings, top);
    const int place = FindPlayerStanding(standings);

    // The table ranks by this store, so a tie is settled there as it was in the show.
    window.Open(TYPE_YEAR_AWARDS_RESULT)->rivalData_ = top;
    if (mine) app.ExecEvent(EVENT_YEARSALL_NO1);
    app.ExecEvent(mine ? EVENT_YEARAWARDS_ORDER1_ASSO : EVENT_YEARAWARDS_ORDER2_LESS_ASSO);
    // The place is 0 when the player's store did not take part, and then there is no bonus.
    if (place > 0) YearAwardsBonusData::Proc_exeYearAwardsBonus(place);
    app.ExecEvent(mine ? EVENT_YEARAWARDS_ORDER1 : EVENT_YEARAWARDS_ORDER2_LESS);
    AddPopupMessage(PUPID_YEARAWARDS_RESULT, LT("<0>位", place));

    // Kept for the plate of the next show. Written any earlier, it would make DrawLastWinner give
    // this year's winner away.
    user.paramI_[PARAMI_YEARAWARDS_PRI_RIVALDATAID] = top->id_;
    user.paramI_[PARAMI_YEARAWARDS_PRI_RECORD] = top->Get_storeSaleYear();
    if (mine) ++user.paramI_[PARAMI_YEARAWARDS_TOPNUM];
    app.PlayBgmMain();
}

void YearAwardsWindow::Draw(SubForm& window, Graphics& g) {
    const StagedAnimation& anime = window.anime_;
    DrawStageWindow(g, kTitle);
    if (anime.stage != YEARAWARDS_ANIME_IDX_02_WAIT) DrawNamePlate(g, anime.stage);
    // Drawn before the crowd, because the winner's balloon is placed by where this one begins.
    const int presenterBalloonLeft = DrawPresenter(g, anime.stage >= YEARAWARDS_ANIME_IDX_05_STR3, cheerFrame_);
    DrawCrowd(g, anime, presenterBalloonLeft);
    DrawSpeech(g, anime.stage, *winner_.store);
    // Frames since the stage reached its length: a count of 65 in a stage of 60 gives 5. It is
    // negative until then, which hides the cursor, and afterwards it drives the cursor's
    // animation.
    const int waited = anime.count - YEARAWARDS_ANIME[anime.stage];
    if (WaitsForTap(anime.stage) && waited >= 0) Draw_btmCursor(g, 212, 205, waited);
    AddTapToSelect();
}

void YearAwardsWindow::DrawNamePlate(Graphics& g, int stage) const {
    constexpr int kEnd = 10;
    constexpr int kHeight = 24;
    Draw_extendImg_yoko(g, AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_AWARDS_NAMEPLATE), 35, 71, 170,
                        kHeight, {0, 0, kEnd, kHeight}, {kEnd, 0, kEnd, kHeight}, {2 * kEnd, 0, kEnd, kHeight});
    if (stage < YEARAWARDS_ANIME_IDX_03_SHUFFLE) return DrawLastWinner(g);

    // The plate changes with rouletteStore_ during the shuffle and settles on the winner from
    // stage 04 on.
    const RivalData& store = stage == YEARAWARDS_ANIME_IDX_03_SHUFFLE ? *rouletteStore_ : *winner_.store;
    Draw_icon(g, 39, 74, ICON_AREA, store.id_);
    constexpr int kSalesRight = 198;
    const int sales = store.Get_storeSaleYear();
    // The sales are measured first, and the name gets what they leave: sales 40 wide start at 158,
    // which leaves the name 96 from x 59 with the gap of 3.
    DrawPlateName(g, store.Get_name(), kSalesRight - MoneyWidth(sales, kCommaColumn));
    Draw_money(g, kSalesRight, 78, sales, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
}

// The name at its size where it fits before the sales, else smaller; a name too long for one line at the smallest
// size, as the player's store may be named up to the naming window's fourteen places (fourteen wide capitals, or seven
// full-width letters), goes on two, each line as large as both fit. It ran up to the sales, and over them. Its middle
// stays on the line's.
void YearAwardsWindow::DrawPlateName(Graphics& g, const String& name, int salesLeft) {
    constexpr int kNameX = 59, kNameY = 78, kGap = 3;
    constexpr int kTwoLinesSize = 8;
    const int size = En() ? 9 : 10;
    const int room = salesLeft - kGap - kNameX;
    const int fitted = Get_strFitLen_fontSize(g, name, size, room, kMinFitFontSize);
    const auto draw = [&](const String& text, int y, int at) {
        DrawString_colorAndFontSize(g, text, kNameX, y, SC_WINDOW_WHITE, at, Graphics::ANCHOR_LEFT);
    };
    // A fitted size below the minimum means that the name fits at no allowed size. A smaller name
    // is lowered by half the difference to keep its middle: at 8 instead of 10 it goes from y 78
    // to 79.
    if (fitted >= kMinFitFontSize || name.Length() < 2) return draw(name, kNameY + (size - fitted) / 2, fitted);
    // At a space nearest the middle, or at the middle itself.
    const int middle = name.Length() / 2;
    int cut = middle;
    // Searches outwards from the middle, trying the right side first at each distance. With 14
    // letters and a space at index 5, steps 0 and 1 find nothing and step 2 cuts at 5. Index 0 is
    // left out, as a cut there would leave the first line empty.
    for (int step = 0; step <= middle; ++step) {
        if (middle + step < name.Length() && IsSpace(name[middle + step])) {
            cut = middle + step;
            break;
        }
        if (middle - step > 0 && IsSpace(name[middle - step])) {
            cut = middle - step;
            break;
        }
    }
    // The space at the cut begins the second part, so trimming keeps that line from starting with
    // a gap.
    const String first = name.Substring(0, cut).Trim();
    const String second = name.Substring(cut).Trim();
    const int lineSize =
        Max(kMinFitFontSize, Min(Get_strFitLen_fontSize(g, first, kTwoLinesSize, room, kMinFitFontSize),
                                 Get_strFitLen_fontSize(g, second, kTwoLinesSize, room, kMinFitFontSize)));
    // Puts the seam between the lines at the middle of a single line: with size 10 and lines of 8,
    // they start at 75 and 83, and 83 is also 78 + 5.
    const int top = kNameY + size / 2 - lineSize;
    draw(first, top, lineSize);
    draw(second, top + lineSize, lineSize);
}

void YearAwardsWindow::DrawCrowd(Graphics& g, const StagedAnimation& anime, int presenterBalloonLeft) const {
    // From stage 04 on the winner is left out of the row and drawn last, in front of the others.
    const bool named = anime.stage >= YEARAWARDS_ANIME_IDX_04_STR2;
    for (const auto& [store, x] : candidates_) {
        if (named && store == winner_.store) continue;
        if (anime.stage < YEARAWARDS_ANIME_IDX_05_STR3) {
            DrawPerson(g, x, kCrowdY, store->Get_topGuestData(), FACING_RIGHT);
        } else {
            DrawFloorMark(g, x, kCrowdY);
            // The others turn towards the winner's place in the row.
            DrawPerson(g, x, kCrowdY, store->Get_topGuestData(), x < winner_.x ? FACING_RIGHT : FACING_LEFT,
                       Pose::Cheer, cheerFrame_);
        }
    }
    if (named) DrawWinner(g, anime, presenterBalloonLeft);
}

void YearAwardsWindow::DrawWinner(Graphics& g, const StagedAnimation& anime, int presenterBalloonLeft) const {
    constexpr int kFrontY = kCrowdY + kStepLength;
    const Ref<GuestData> person = winner_.store->Get_topGuestData();
    const int x = winner_.x;
    if (anime.stage == YEARAWARDS_ANIME_IDX_04_STR2) {
        const int y = kCrowdY + RateConvert(anime.count, kStepStart, kStepEnd, 0, kStepLength);
        // The walk's frames count from kStepStart and are held at 0 before it, while the winner
        // still stands in the row.
        return DrawPerson(g, x, y, person, FACING_RIGHT, Pose::Walk, Max(anime.count - kStepStart, 0));
    }
    const int y = kFrontY + Get_jumpAnimeAy(JUMPANIME::YEARAWARDS, cheerFrame_);
    // With no lift the winner stands on the floor and says nothing; the balloon shows only during
    // a jump. The floor mark stays at kFrontY while the figure moves.
    if (y == kFrontY) return DrawPerson(g, x, y, person, FACING_RIGHT);
    DrawFloorMark(g, x, kFrontY);
    DrawFigureInMidAir(g, x, y, person, FACING_RIGHT);
    // Not over the winner's name on the plate above. The two balloons stand at one height, and a winner on the
    // crowd's right stands close under the presenter's: this one slides left, clear of the other, rather than run
    // into it.
    constexpr int kBelowPlate = 96;
    constexpr int kGap = 2;
    // The plate ends at 71 + 24 = 95, so 96 is the first row below it: a winner at y 130 would
    // have the balloon at 79, and Max moves it down to 96.
    Draw_fukidashiWithin(g, LT("やったー!"), x, Max(y - 51, kBelowPlate), 0, presenterBalloonLeft - kGap);
}

void YearAwardsTableWindow::Init(SubForm& window) {
    standings_.Clear();
    for (const Ref<RivalData>& store : AppData::GetInstance().rivalData_) {
        // The player's store is listed whatever its state, another store only when its state is
        // STATE_FINDED.
        if (store->Is_userStoreData() || store->state_ == RivalData::STATE_FINDED)
            standings_.Add({store, store->Get_storeSaleYear()});
    }
    RankBySales(standings_, window.rivalData_);
}

bool YearAwardsTableWindow::Update(SubForm& window) {
    ScrollStandings(window, standings_.Size());
    // Nothing is chosen here, so both keys just close the table.
    if (IsSelectPressed() || IsBackPressed()) window.Pop();
    return true;
}

void YearAwardsTableWindow::Draw(SubForm& window, Graphics& g) {
    const auto drawSales = [&](int x, int y, int sales) { Draw_yearSales(g, x, y, sales); };
    // Has to measure with the same comma column as Draw_yearSales draws with, since the room for
    // the name comes from it: sales 70 wide start at 141 and cut the name from 62 to 57.
    const auto salesWidth = [](int sales) { return MoneyWidth(sales, kCommaColumn); };
    DrawStoreStandings(window, g, LT(kTitle), LT("1年間おつかれさま!"), standings_, {62, 10, drawSales, salesWidth});
}

}  // namespace brix::game
