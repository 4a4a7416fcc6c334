#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/prompts.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/color.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/balloon.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/log.h"
#include "game/app/calendar.h"
#include "game/app/clamp.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/form_manager.h"
#include "game/app/window_kind.h"
#include "game/data/mapchip_data.h"
#include "game/data/tutorial_data.h"
#include "game/pictures/help_bars.h"
#include "game/pictures/screen_effects_drawing.h"
#include "game/pictures/z_sort_drawing.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_view.h"
#include "game/screens/menu_windows.h"
#include "game/sim/floor_labels.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_search.h"
#include "game/state/bottom_bar.h"
#include "game/state/display_figure.h"
#include "game/state/month_end_report.h"
#include "game/state/popularity_gauge.h"
#include "game/windows/menus/main_menu_window.h"
#include "game/windows/store/build_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {

using namespace screen;

namespace {

// By week, that is by quarter of the displayed day.
constexpr Table<Color, WEEKDAY_NUM> kSkyColors = {
    {Color(68, 197, 233), Color(68, 197, 233), Color(255, 141, 3), Color(22, 61, 122)}};

constexpr int kStaticRenders = 2;
constexpr float kDepthRange = 1024;
// Both lie in front of everything that stands on the floor.
constexpr float kOverlayDepth = 1000;
constexpr float kEffectDepth = 1010;
constexpr int kConfettiFlicker = 10;

// Each frame a clear pixel wider every way (`across` and `down`, in the frames' units): what comes within that pixel of
// a window's frame waits under it as what the frame reaches does, since flush against the border its outline read as
// the border's own.
std::vector<RectangleF> WithAClearPixel(const std::vector<RectangleF>& frames, float across, float down) {
    std::vector<RectangleF> wider;
    for (const RectangleF& frame : frames) {
        wider.emplace_back(frame.left - across, frame.top - down, frame.right + across, frame.bottom + down);
    }
    return wider;
}

void DrawSorted(Graphics& g) {
    Zsort(ZLIST_TMP);
    DrawZSortObjects(g, ZLIST_TMP);
}

// The window may reach a part of a pixel beyond the view; the picture's last column and row fill that. A text
// balloon near the view's left, right or top edge slides in, to a clear pixel inside it; on the left it keeps clear
// of the menu's column, which stands over the floor up to `left`, and it slides out from under what `covers` outline
// (both in the view's own units) to a clear pixel off them, landing clear of the floor's `labels` and marks where it
// can (in the picture's pixels). A person's balloon keeps a clear pixel off the machines' `marks` too (in the
// picture's pixels), which it would hide, their rising takings among them, and off the other people's plates among
// them (`markOwners` names whose each mark is, -1 for a machine's): flush against a figure it would read as part of
// it. The borders are in the picture's own pixels, of which the view shows `width`; what lies over the floor is
// handed on in the screen's. A balloon that a window's `frames` (in the screen's pixels) reach, or come within a clear
// pixel of, waits under the window: cut by its edge, or flush against it, the balloon's outline lay under the window's
// border, and the border read as the balloon's own, its white body as a tab hung from the window. Slid up out from
// under the strip at the view's foot, every text balloon stood so against the foot of a window upright.
void DrawFloor(Graphics& g, const Ref<Image>& picture, int width, int height, int left, const std::vector<Rect>& covers,
               const std::vector<Rect>& labels, const std::vector<Rect>& marks, std::vector<int> markOwners,
               const std::vector<RectangleF>& frames) {
    // A clear pixel inside the view's sides and top, as the floor's marks stop (GameScreen::kEdgeClear).
    constexpr auto clear = static_cast<float>(GameScreen::kEdgeClear);
    Balloon::SetBorder(clear, static_cast<float>(width) - clear, clear, NAN);
    const auto onScreen = [&](const Rect& part) {
        return g.GetTransRect(static_cast<float>(part.X), static_cast<float>(part.Y), static_cast<float>(part.Width),
                              static_cast<float>(part.Height));
    };
    // A balloon keeps a clear pixel off a cover that it slides out from under, as off a mark: flush against the top
    // bar's clock, its rim read as part of the bar.
    constexpr int kClearPixel = 1;
    const auto aroundIt = [](const Rect& part) {
        return Rect(part.X - kClearPixel, part.Y - kClearPixel, part.Width + 2 * kClearPixel,
                    part.Height + 2 * kClearPixel);
    };
    std::vector<RectangleF> laidOver;
    if (left > 0) laidOver.push_back(onScreen(aroundIt(Rect(0, 0, left, GameForm::VIEW_H))));
    for (const Rect& cover : covers) laidOver.push_back(onScreen(aroundIt(cover)));
    const float perPixel = static_cast<float>(GameForm::VIEW_W) / static_cast<float>(std::max(width, 1));
    const auto inPicture = [&](const Rect& part) {
        return g.GetTransRect(static_cast<float>(part.X) * perPixel, static_cast<float>(part.Y) * perPixel,
                              static_cast<float>(part.Width) * perPixel, static_cast<float>(part.Height) * perPixel);
    };
    std::vector<RectangleF> painted;
    for (const Rect& label : labels) painted.push_back(inPicture(label));
    std::vector<RectangleF> shown;
    for (const Rect& mark : marks) shown.push_back(inPicture(aroundIt(mark)));
    Balloon::SetCovers(std::move(laidOver), std::move(painted), std::move(shown), std::move(markOwners));
    const RectangleF pixel = g.GetTransRect(0, 0, perPixel, perPixel);
    Balloon::SetFramesOver(WithAClearPixel(frames, pixel.Width(), pixel.Height()));
    const ScopeExit open([] {
        Balloon::SetBorder(NAN, NAN, NAN, NAN);
        Balloon::SetCovers({});
        Balloon::SetFramesOver({});
    });
    g.DrawScaledImage(picture, GameForm::VIEW_W, 0, 1, GameForm::VIEW_H, width - 1, 0, 1, height);
    g.DrawScaledImage(picture, 0, GameForm::VIEW_H, GameForm::VIEW_W, 1, 0, height - 1, width, 1);
    g.DrawScaledImage(picture, 0, 0, GameForm::VIEW_W, GameForm::VIEW_H, 0, 0, width, height);
}

// The tile under the developers' walker.
void DrawTileInfo(Graphics& g) {
    g.FillRect(170, 10, 60, 60, Color(200, 200, 200));
    const Ref<Mapchip> tile = Map::Get_mapchip(UserData::dispHuman_->address_);
    if (!tile) return;
    const Ref<MapchipData> chip = tile->GetMapchipData();
    App().resMapChip_->DrawSeb(g, 170, 21, chip->seb_, tile->mapchipFrame_);
    g.SetColor(Graphics::BLACK);
    g.DrawStringBold(chip->name_, 170, 55, Graphics::WHITE);
    g.DrawStringBold(Concat(chip->depth_), 170, 40, Graphics::WHITE);
}

// The hint stands above the bottom bar. In a view too short for it below the build list's frame, as a wide window
// is, it waits under the list, whose own bar stands in for the bottom bar meanwhile, rather than show half covered.
bool IsHintUnderBuildList(const BottomBar& bar, int gameHeight) {
    return FindWindow(TYPE_BUILD) && bar.GetOyBtmBar(BTMBAR_OY_TUTORIAL) <= gameHeight / 2 + BuildWindow::FRAME_BOTTOM;
}

// The screen's rows under the main menu's band; none where it draws no band, as under a window that hides it.
MainMenuWindow::Rows FindMenuBand() {
    const Ref<SubForm> menu = FindMainMenuWindow().As<SubForm>();
    if (!menu || !menu->ShowsContent()) return {};
    const MainMenuWindow::Rows band = MainMenuWindow::GetBandRows();
    if (band.top >= band.bottom) return {};
    return {menu->y_ + band.top, menu->y_ + band.bottom};
}

}  // namespace

void GameForm::SetAllDraw() {
    updateStaticRenderNum = kStaticRenders;
}

// The target is made for the smallest scale, so that zooming never needs a new one.
void GameForm::CreateOffscreen() {
    if (offscreen_) offscreen_->Dispose();
    const auto GetLayoutMethod = [this] {
        return Offscreen::Layout{.width = view_->GetGameWidth() * kPercent / kSmallestScale + 1,
                                 .height = view_->GetGameHeight() * kPercent / kSmallestScale + 1,
                                 .format = Image::Format::RGB24,
                                 .filterMode = Image::Filter::Point};
    };
    offscreen_ = Offscreen::CreateOffscreen([this](Graphics& g, Offscreen& target) { return DynamicRender(g, target); },
                                            [this](Graphics& g, Offscreen& target) { return StaticRender(g, target); },
                                            GetLayoutMethod);
    offscreen_->LayoutOwner = RefOf(this);
}

// Under a window the floor stands still: its picture stands as last painted. Unlike a plain keep, it is painted again,
// still as it stood, once what the screen lays over it has changed, or a meter that comes up with the window's talk
// would hide a balloon painted before it until the window closes; a full redraw asked for meanwhile is done then too.
bool GameForm::KeepsPicture(const Offscreen& offscreen) const {
    return !offscreen.isEmpty_ && !Active() && GetPictureCovers() == pictureCovers_ &&
           GetFramesOverPicture() == pictureFrames_;
}

// The frames that the windows marked at the last paint (`marked`, in the screen's pixels), none while the floor is on
// top. The question whether to quit stands over the picture painted just before it, the last until the answer: that
// paint knows the question's box too, and what of the floor it would reach waits under it rather than stand cut by its
// edge.
std::vector<RectangleF> GameForm::GetFramesOverFloor(const std::vector<RectangleF>& marked) const {
    std::vector<RectangleF> frames;
    if (!IsTopFormMain()) frames = marked;
    if (const auto question = FormManager::GetInstance().GetTerminationQuestionFrame()) frames.push_back(*question);
    return frames;
}

// The picture is painted before the screen, so the frames are those that the windows marked at the last paint, as
// the text balloons' are (DrawFloor).
std::vector<RectangleF> GameForm::GetFramesOverPicture() const {
    if (viewOnScreen_.Width() <= 0 || viewOnScreen_.Height() <= 0) return {};
    const std::vector<RectangleF> over = GetFramesOverFloor(Canvas::GetInstance().GetLastMarkedFrames());
    if (over.empty()) return {};
    const float perUnit = static_cast<float>(GAME_VIEW_W) / static_cast<float>(Max(VIEW_W, 1));
    const float across = static_cast<float>(VIEW_W) * perUnit / viewOnScreen_.Width();
    const float down = static_cast<float>(VIEW_H) * perUnit / viewOnScreen_.Height();
    std::vector<RectangleF> frames;
    for (const RectangleF& frame : over) {
        frames.emplace_back((frame.left - viewOnScreen_.left) * across, (frame.top - viewOnScreen_.top) * down,
                            (frame.right - viewOnScreen_.left) * across, (frame.bottom - viewOnScreen_.top) * down);
    }
    return WithAClearPixel(frames, 1, 1);
}

// The balloons and marks drawn into the picture keep out from under what the screen lays over it, as the text balloons
// do: the menu's column, and the rest where it stands now, the hint and the strip where the last paint showed them.
// They are in the picture's pixels, of which the view shows GAME_VIEW_W across its VIEW_W.
std::vector<RectangleF> GameForm::GetPictureCovers() const {
    const std::vector<Rect> covers = GetShownFloorCovers();
    const float perUnit = static_cast<float>(GAME_VIEW_W) / static_cast<float>(Max(VIEW_W, 1));
    std::vector<RectangleF> inPixels;
    for (const Rect& cover : covers) {
        inPixels.emplace_back(static_cast<float>(cover.X) * perUnit, static_cast<float>(cover.Y) * perUnit,
                              static_cast<float>(cover.X + cover.Width) * perUnit,
                              static_cast<float>(cover.Y + cover.Height) * perUnit);
    }
    return inPixels;
}

bool GameForm::StaticRender(Graphics& g, Offscreen& offscreen) {
    if (KeepsPicture(offscreen)) return false;
    Camera::staticRender_cameraPos_ = Camera::pos;
    const ScopedValue atOrigin(Camera::pos, Vector3D());
    RefreshGameView();
    Camera::SetDrawCenter(0, 0, GAME_VIEW_W, GAME_VIEW_H);

    ClearZSortObjects();
    Map::Draw(g, true);
    DrawSorted(g);
    return true;
}

bool GameForm::DynamicRender(Graphics& g, Offscreen& offscreen) {
    if (KeepsPicture(offscreen)) return false;
    g.SetClipEnable(false);
    const int week = App().GetWeek();
    g.FillRect(0, 0, GAME_VIEW_W, GAME_VIEW_H, week >= 0 && week < WEEKDAY_NUM ? kSkyColors[week] : Color(0, 0, 0));

    const Point camera = Camera::Truncate(Camera::pos);
    offscreen.SetStaticsTransform(-camera.X, camera.Y, 0, 1, 1);
    Offscreen::SetLowDepthScaling(kDepthRange / ZSCALE);
    if (updateStaticRenderNum > 0) {
        --updateStaticRenderNum;
        offscreen.RenderStatics();
    }

    MeasureCaptureCovers(g);
    pictureCovers_ = GetPictureCovers();
    GameScreen::floorCovers = pictureCovers_;
    pictureFrames_ = GetFramesOverPicture();
    GameScreen::floorFrames = pictureFrames_;
    const ScopeExit uncovered([] {
        GameScreen::floorCovers.clear();
        GameScreen::floorFrames.clear();
    });

    ClearZSortObjects();
    BeginFloorLabels();
    Map::Draw(g, false);
    Store().Draw(g);
    if (state_ == STATE_USER) Draw_userPlayerMode(g, stateCnt_);
    DrawSorted(g);

    g.SetDepth(kOverlayDepth);
    Store().Draw_afterZSort(g);
    if (state_ == STATE_BUILD) Draw_buildObj(g);
    g.SetDepth(kEffectDepth);
    DrawEffect(g);
    // The balloons are drawn with the picture later, when the covers are no longer laid and the view may have moved.
    pictureLabels_ = GetFloorLabelsAndMarks();
    pictureMarks_ = GetMachineMarks();
    pictureMarkOwners_.assign(pictureMarks_.size(), -1);
    for (const PersonsLabel& label : GetPeoplesLabels()) {
        pictureMarks_.push_back(label.room);
        pictureMarkOwners_.push_back(label.person);
    }
    return true;
}

void GameForm::Draw(Graphics& g) {
    VIEW_W = view_->GetGameWidth();
    VIEW_H = view_->GetGameHeight();
    errFunc_ = ERRFUNC_DRAW;
    errLine_ = 0;
    SetScale(scale_);  // A wider view has a higher minimum.
    try {
        _draw(g);
    } catch (const std::exception& error) {
        Log::Info(error);
        throw;
    }
    errFunc_ = ERRFUNC_NONE;
    ++weekDrawCnt;
    Store().isDrawBackAlpha = false;
}

// The hint and the bottom bar lie under the windows laid over the floor. A view as short as the windows' square, as a
// wide one is, leaves a tall window no room above them, and its frame would cut their words in half: each waits under
// such a window until it closes. The frames are those that the windows marked at the last paint.
bool GameForm::IsUnderWindow(const Graphics& g, const Rect& part, const RectangleF* passedOver) const {
    if (IsTopFormMain()) return false;
    const RectangleF strip = g.GetTransRect(static_cast<float>(part.X), static_cast<float>(part.Y),
                                            static_cast<float>(part.Width), static_cast<float>(part.Height));
    // Frames beside it, such as the soft keys', may share a pixel of its edge.
    const float pixel = (strip.bottom - strip.top) / static_cast<float>(part.Height);
    const auto near = [&](float a, float b) { return std::abs(a - b) <= pixel; };
    return std::ranges::any_of(g.GetMarkedFrames(), [&](const RectangleF& frame) {
        if (passedOver && near(frame.left, passedOver->left) && near(frame.top, passedOver->top) &&
            near(frame.right, passedOver->right) && near(frame.bottom, passedOver->bottom)) {
            return false;
        }
        return std::min(frame.right, strip.right) - std::max(frame.left, strip.left) > pixel &&
               std::min(frame.bottom, strip.bottom) - std::max(frame.top, strip.top) > pixel;
    });
}

// A window over the floor stops it, and with it the hint's slide in or out and the bottom bar's rise: caught part way,
// either would stand cut by the bar's top or the view's bottom edge for as long as the window stays. Each waits under
// the window, and moves on from where it was once the floor runs again; their places and their slides are their own.
// The question whether to quit stops the floor too, over the picture painted just before it, and a notice caught
// rising there would stand half under the hint until the answer: under the question the notices wait as well.
bool GameForm::IsFloorStopped() const {
    return !IsTopFormMain() || FormManager::GetInstance().CheckShowTerminationDialog();
}

bool GameForm::IsCaughtSliding(bool sliding) const {
    return sliding && IsFloorStopped();
}

void GameForm::_draw(Graphics& g) {
    const std::int64_t startTime = JSystem::CurrentTimeMillis();
    MeasureCaptureCovers(g);
    if (IsTopFormMain()) seenState_ = state_;
    const std::optional<Rect> hint = TutorialData::GetShownBanner();
    // A hint whose goal was met as a window came up, such as the talk that follows the first game placed, cannot see
    // it till the floor runs again: it waits under the window rather than ask over it for what is done, and then
    // shows its goal met and leaves as ever. One already leaving stops with the floor too, as the popularity's goal
    // brings its chain of boom windows up a moment after it is met: it waits under them, and leaves after. The
    // question whether to quit stops the floor as a window does, so a hint met, or leaving, waits under it too: asked
    // just after the first game was placed, it stood over the question still asking for a game.
    const bool hintUnderWindow =
        hint && (IsCaughtSliding(TutorialData::Get_tutorialHeight() < TutorialData::TUTORIAL_POPUP_HEIGHT) ||
                 IsUnderWindow(g, *hint) || (IsFloorStopped() && TutorialData::IsGoalMet()));
    const BottomBar& bar = Store().btmBar_;
    const bool barUnderWindow = IsCaughtSliding(bar.IsBelowItsPlace()) ||
                                IsUnderWindow(g, Rect(0, bar.GetOyBtmBar(BTMBAR_OY_BAR), VIEW_W, BottomBar::HEIGHT));
    const bool hintShown = hint && !hintUnderWindow && !IsHintUnderBuildList(bar, GetGameHeight());
    hintOverFloor_ = hintShown;
    stripOverFloor_ = !barUnderWindow;
    Camera::SetDrawCenter(0, 0, GAME_VIEW_W, GAME_VIEW_H);
    viewOnScreen_ = g.GetTransRect(0, 0, static_cast<float>(VIEW_W), static_cast<float>(VIEW_H));
    {
        // The texts of the floor are drawn with its picture.
        const MediaDiagnostics::SceneryScope scenery;
        DrawFloor(g, offscreen_->GetImage(), GetGameWidth(), GetGameHeight(), GetMiniMenuRight(),
                  GetFloorCovers(hintShown ? hint : std::nullopt, !barUnderWindow), pictureLabels_, pictureMarks_,
                  pictureMarkOwners_, GetFramesOverFloor(g.GetMarkedFrames()));
    }
    DrawGauges(g);
    // The friends' panel comes after the top bar, the side menu and the speed-up button. Its rule places it in the top
    // left corner, over the speed-up button's foot, the side menu's tab and, in a wide view, the menu's first button,
    // which it hid for as long as pair after pair showed: it stands right of them instead, and slides in from under
    // their edge. Under a window whose frame reaches it, it waits whole, as the hint does (cut at its corner, its money
    // line read as half of one); the floor stops under the window, and with it the panel's count, so it shows its
    // whole run once the window has gone. Caught sliding in or out when the floor stops, it waits too, as the hint
    // and the strip do: held there it stood cut at its edge for as long as the window was up.
    const FriendBonus& friends = Store().friendBonus_;
    const int friendsLeft = GetFriendsPanelLeft();
    if (const Rect panel = friends.GetPanelRect(friendsLeft);
        panel.Height > 0 && !IsCaughtSliding(friends.IsPanelSliding()) && !IsUnderWindow(g, panel))
        friends.Draw_friendBonus(g, friendsLeft);
    if (Store().Is_boom()) {
        // The confetti falls in front of whatever the floor shows, its guests' balloons too, and over the top bar
        // and the popularity gauge after them: in landscape its three rows of sheets reach down to the gauge at the
        // view's foot. Its two patterns flicker in place, each tiled from the view's left edge, so where a piece lies
        // on a digit or the clock's colon it lies there in every other flicker till the boom ends (a 2 can read as a
        // 3), a piece in the gap between two of the popularity's digits reads as a dash ("3911" as "391-1"), and
        // upright a yellow piece in the bar's dark row just left of a six-digit sum reads as a comma before it. On
        // the floor below, a yellow piece just left of a guest's medal count over a medal machine reads as a minus
        // sign that comes and goes ("-7066 pc"), though the count itself never goes below nothing. The drawing's
        // rule, kept.
        const MediaDiagnostics::SceneryScope scenery;
        const MediaDiagnostics::PassingScope inFront;
        Draw_confetti(g, 0, 0);
    }
    DrawStateOverlay(g);

    draw_time = JSystem::CurrentTimeMillis() - startTime;
    if (Config::DEBUG_CMD) DrawDebugNumbers(g);
    g.ClearClip();
    if (hintShown) TutorialData::Draw_tutorialAll(g);
    if (!barUnderWindow) bar.Draw_btmBarMsg(g);
    AddCameraTouch(g);
    // What is marked from here on is the forms' above.
    g.ForgetFrames();
}

// What this frame lays over the floor, that its balloons keep out from under: the top bar, its meters, the popularity
// gauge, the speed-up button, the menu's tab, the friends' panel, the notices, the hint, placing's help line and
// buttons, the strip at the foot, the soft keys in its bottom corners and, under a menu, the watch and the battery
// above the right one. The meters stay for hours of the clock, each start or end moving the balloons beside them once.
// A window is none of these. The floor stops under it, and what of the floor stands beside its frame shows as it
// stands, a machine's marks with the machine: on a squarish screen a level-up mark can peek from under a window's
// side, cut by it as the machine under it is. Stepped out from under each window, the marks would cross the floor as
// windows come and go and stand away from their machines.
std::vector<Rect> GameForm::GetFloorCovers(const std::optional<Rect>& hint, bool stripShown) const {
    std::vector<Rect> covers = GetTopBarFloorOutline();
    covers.push_back(GetPopularityGaugeRect());
    covers.push_back(GetMetersRect());
    if (!Is_captureState()) covers.push_back(GetSpeedUpButtonRect());
    if (Is_captureState() && !captured_) std::ranges::copy(captureCovers_, std::back_inserter(covers));
    covers.push_back(GetMiniMenuTabRect());
    covers.push_back(Store().friendBonus_.GetPanelRect(GetFriendsPanelLeft()));
    if (ShowsNotices()) covers.push_back(GetPopupMessageRect(Store().btmBar_.GetOyBtmBar(BTMBAR_OY_TUTORIAL)));
    if (state_ == STATE_MAIN) std::ranges::copy(MonthEndReport::GetCovers(), std::back_inserter(covers));
    if (state_ == STATE_BUILD) std::ranges::copy(GetBuildCovers(), std::back_inserter(covers));
    const bool hintDrawn = state_ != STATE_BUILD && !FormManager::GetInstance().IsPause();
    if (hint && hintDrawn) covers.push_back(*hint);
    if (stripShown) covers.push_back(Store().btmBar_.GetShownStrip());
    for (const Rect& key : GameView::GetInstance().GetSoftKeyFrames()) covers.push_back(key);
    covers.push_back(GameView::GetInstance().GetMenuReadoutFrame());
    std::erase_if(covers, [](const Rect& cover) { return cover.Width <= 0 || cover.Height <= 0; });
    return covers;
}

std::vector<Rect> GameForm::GetShownFloorCovers() const {
    std::vector<Rect> covers =
        GetFloorCovers(hintOverFloor_ ? TutorialData::GetShownBanner() : std::nullopt, stripOverFloor_);
    if (const int left = GetMiniMenuRight(); left > 0) covers.emplace_back(0, 0, left, VIEW_H);
    return covers;
}

// The panel's rows meet the speed-up button's face in every shape, and the side menu's tab and its first button where
// the view is wide or short; a unit's gap keeps its frame off their edges.
int GameForm::GetFriendsPanelLeft() const {
    constexpr int kGap = 1;
    const Rect home = FriendBonus::GetPanelHome();
    std::vector<Rect> corner = GetSideMenuPlaces();
    if (!Is_captureState()) corner.push_back(GetSpeedUpButtonRect());
    int left = 0;
    for (const Rect& control : corner) {
        const bool meets = control.Width > 0 && control.Y < home.Y + home.Height && home.Y < control.Y + control.Height;
        if (meets) left = std::max(left, control.X + control.Width + kGap);
    }
    return left;
}

bool GameForm::ShowsNotices() const {
    return state_ == STATE_MAIN && IsTopFormMain() && !AreNoticesHeld() && !IsCaughtSliding(IsPopupBarSliding());
}

// A window whose frame reaches a part of the outline, or the main menu's band across its rows, hides that whole: an
// edge through it would cut its numbers and pictures in half, as the wide view's windows cut the top bar's clock to
// "1:50", and where only the rows under the band waited the floor showed in place of the rest of the bar.
bool GameForm::IsCovered(const Graphics& g, const std::vector<Rect>& outline) const {
    const MainMenuWindow::Rows band = FindMenuBand();
    return std::ranges::any_of(outline, [&](const Rect& part) {
        return IsUnderWindow(g, part) || (part.Y < band.bottom && band.top < part.Y + part.Height);
    });
}

// The bar is drawn whole, over the town's corner or not at all. On a wide view the main menu's band runs across the
// bar's tickets and hearts, whose row starts under the panel's right edge: cut above the band, the bar showed its
// money without its foot and the floor in place of its last row, so it waits whole under the menu as under the other
// windows that reach it.
void GameForm::DrawTopBarUnderWindows(Graphics& g) {
    topBarOverTown_ = false;
    if (IsUnderMonthsReport(GetTopBarOutline())) {
        // The menu's column at the view's left is no part of the bar's rows, and stays for the floor's use.
        if (IsTopFormMain() && state_ == STATE_MAIN) DrawMiniMenu(g);
        return;
    }
    if (!IsCovered(g, GetTopBarOutline())) return Draw_topBar(g);
    topBarOverTown_ = IsTopBarOnlyUnderTheTown(g);
}

// The month's report is drawn over the bar. Where the view is too short for it between the bar and the notices, as on
// a squarish screen, it rises until its details button stands clear of them, and its ribbon and frame reach the bar's
// rows: the bar then waits whole under the report, as under a window, rather than show its tickets cut by the frame.
// Upright it does so while the strip at the foot names what the view's cursor rests on, as for the two seconds after a
// game is loaded on its month's report: the report rises clear of the strip into the bar's rows, and sinks back after.
// The meters of business actions under the bar ("Sign-ups", "Visitors up!") are no part of those rows: the screen's
// drawing pass draws the report after them, and where their stack grows down to the report's ribbon, as upright with
// three under the closed sign, the report lies over their lowest plate as a window lies over the floor, and none of
// them over it.
bool GameForm::IsUnderMonthsReport(const std::vector<Rect>& outline) const {
    if (state_ != STATE_MAIN) return false;
    return std::ranges::any_of(MonthEndReport::GetCovers(), [&](const Rect& cover) {
        return std::ranges::any_of(outline, [&](const Rect& part) {
            return part.X < cover.Right() && cover.X < part.Right() && part.Y < cover.Bottom() &&
                   cover.Y < part.Bottom();
        });
    });
}

// The town's panel, centred, reaches the bar; the bar's clock, date, money and points then stand over the town's
// corner, unless a window over the town reaches them too.
bool GameForm::IsTopBarOnlyUnderTheTown(const Graphics& g) const {
    if (!FindWindow(TYPE_WORLDMAP_NEWVER)) return false;
    const Point box = GetCentredBox();
    const RectangleF town =
        g.GetTransRect(static_cast<float>(box.X), static_cast<float>(box.Y), static_cast<float>(SubForm::BOX_SIZE),
                       static_cast<float>(SubForm::BOX_SIZE));
    return std::ranges::none_of(GetTopBarFiguresOutline(),
                                [&](const Rect& part) { return IsUnderWindow(g, part, &town); });
}

void GameForm::DrawTopBarOverTown(Graphics& g) {
    if (!topBarOverTown_) return;
    const Point box = GetCentredBox();
    g.PushOrigin(static_cast<float>(-box.X), static_cast<float>(-box.Y));
    const ScopeExit restore([&] { g.PopOrigin(); });
    DrawTopBarFigures(g);
}

std::vector<Rect> GameForm::GetTopBarOverTownOutline() const {
    return topBarOverTown_ ? GetTopBarFiguresOutline() : std::vector<Rect>();
}

// The gauge stands on the hint, the strip or the notices. With none of them under it, its line is the view's foot,
// where the frame's last row met the screen's edge and read as cut: there it stands a little above the foot. In a
// wide view its frame's foot meets the top edge of the ticker or the notices at their right end, and the gauge hides
// the machines behind it: the screen's rule sets its right end at the view's (or the side keys') and its foot on that
// line, and it covers none of their rows, so it is kept there.
Rect GameForm::GetPopularityGaugeRect() const {
    constexpr int kFootRoom = 2;
    const int bottom = Store().btmBar_.GetOyBtmBar(BTMBAR_OY_TUTORIAL);
    const int viewFoot = view_->GetGameHeight() - view_->GetBezellessSafeArea().Bottom;
    const int foot = Min(ShowsNotices() ? GetPopupMessageTopY(bottom) : bottom, viewFoot - kFootRoom);
    const int right = GetPopularityGaugeRight(VIEW_W, view_->GetSideSoftWidth());
    return {right - kPopularityGaugeWidth, foot - kPopularityGaugeHeight, kPopularityGaugeWidth,
            kPopularityGaugeHeight};
}

void GameForm::DrawGauges(Graphics& g) {
    g.BeginGLRender();
    const ScopeExit endBatch([&] { g.EndGLRender(); });
    // The screen's layout puts the bar and the gauge under the windows, and on a wide view a window centred on the
    // screen reaches the bar's left end and the gauge's: each waits whole under such a window, as the hint does.
    DrawTopBarUnderWindows(g);
    // The gauge's rule sets it on the line where the notices rise, and they would hide it wholly while they show: it
    // stands on the notices instead, and rises and sinks with them.
    const Rect gauge = GetPopularityGaugeRect();
    if (!IsCovered(g, {gauge})) {
        Store().Draw_popularAll(g, gauge.X + gauge.Width, gauge.Y + gauge.Height);
        // A notice of the system's, centred at the foot, would reach the gauge's left end in an upright view.
        const RectangleF shown = g.GetTransRect(gauge.X, gauge.Y, gauge.Width, gauge.Height);
        engine::Prompts::Get().KeepToastClearOf({shown.left, shown.top, shown.Width(), shown.Height()});
    }
    if (Is_captureState()) return;
    systemButton_.Draw(g, 0, 0, GetTouchCommand_click(KEYID_2),
                       {.kind = BUTTON_SPEED_UP, .value = Store().speedUp_.Get_speedUp_drawSebId()});
}

void GameForm::DrawStateOverlay(Graphics& g) {
    switch (state_) {
        case STATE_MAIN:
            TheCamera().Draw_cameraPos(g);
            // The notices are drawn after the side menu, over it: upright, with a machine's strip and the hint under
            // them, two of them reach the menu's last button, the settings' gear, and hide most of it for their few
            // seconds. Kept as the screen lays them; they take no click, so a click on the hidden gear still opens
            // the menu on its System row.
            if (ShowsNotices()) DrawPopupMessage(g, Store().btmBar_.GetOyBtmBar(BTMBAR_OY_TUTORIAL));
            // A talk during the report lies over the report's middle, and the report's title ribbon above it would
            // read as the talk's own title: the report waits under such a window, as the hint does.
            Store().monthEnd_.Draw_endMonth(g, IsUnderWindow(g, MonthEndReport::GetReportRect()));
            if (MonthEndReport::IsShown()) NoteWhereTheReportStands();
            break;
        case STATE_BUILD:
            TheCamera().Draw_cameraPos(g);
            DrawBuildOverlay(g);
            break;
        case STATE_USER: DrawTileInfo(g); break;
        case STATE_CAPTURE:
            if (!captured_) DrawCaptureOverlay(g);
            break;
        default: break;
    }
}

void GameForm::Draw_confetti(Graphics& g, int ox, int oy) const {
    const Ref<Image> sheet = App().resPlazMora_->GetImage(RESPLAZMORA_IMG_CONFETTI);
    const int height = sheet->GetHeight();
    const int frame = stateCnt_ / kConfettiFlicker % 2;
    for (int x = 0; x < VIEW_W; x += Max(sheet->GetWidth(), 1)) {
        for (const int dy : {0, height / 2, height}) {
            App().resPlazMora_->DrawSeb(g, ox + x, oy - 10 + dy, RESPLAZMORA_SEB_CONFETTI, frame);
        }
    }
}

void GameForm::DrawDebugNumbers(Graphics& g) const {
    constexpr int kKibibyte = 1024;
    const auto show = [&](bool on, std::int64_t value, int x, int y) {
        if (on) DrawNumImage(g, RESCOM_SEB_NUMBER01, value, x, y);
    };
    show(SHOW_FPS, formMan_->GetFps(), 5, 25);
    show(SHOW_MEMORY, JRuntime::GetRuntime().FreeMemory() / kKibibyte, 10, 195);
    show(SHOW_MEMORY, JRuntime::GetRuntime().TotalMemory() / kKibibyte, 10, 210);
    show(SHOW_ROUTETIME, RouteSearch::cal_procTime, 10, 195);
    show(SHOW_PROCTIME, calTime, 10, 195);
    show(SHOW_PDTIME, proc_time, 5, 40);
    show(SHOW_PDTIME, draw_time, 5, 55);
    show(SHOW_DRAWNUM, Config::drawImageCount, 5, 70);
}

}  // namespace brix::game
