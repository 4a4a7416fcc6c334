#include "game/windows/world/world_map_windows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "framework/app/k_input.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/touch_component.h"
#include "framework/graphics/canvas.h"
#include "framework/media/balloon.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/sim/camera.h"
#include "game/sim/map.h"
#include "game/state/icon_tag.h"
#include "game/state/store_rows.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "game/windows/widgets/window_input.h"
#include "game/windows/world/world_map_view.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "ids/events.h"
#include "ids/plazmora.h"
#include "ids/sound.h"
#include "ids/worldMap.h"

namespace brix::game {
namespace {

enum ArrivalStage {
    ANIMESTATE_WM_RIVAL_0_WAIT,
    ANIMESTATE_WM_RIVAL_1_CAMERA,
    ANIMESTATE_WM_RIVAL_2_WAIT,
    ANIMESTATE_WM_RIVAL_3_EFFECT,
    ANIMESTATE_WM_RIVAL_4_WAIT,
};

// The cursor fades this many steps after it last moved.
constexpr int kCursorTime = 80;

WorldMapView& View() {
    return WorldMapView::GetInstance();
}

bool HasAppeared(const RivalData& store) {
    return store.state_ == RivalData::STATE_FINDED;
}

// False, with the window closed, when there is no town.
bool Init_worldMap(SubForm& window) {
    if (!View().Load()) {
        window.Pop();
        return false;
    }
    View().Repaint();
    return true;
}

Point GetWindowPoint(const Ref<RivalData>& store) {
    return View().ToWindow(Map::GetRivalMakerPos(store));
}

Point GetBalloonPoint(const Ref<RivalData>& store) {
    return GetWindowPoint(store) + Point(store->fukidashiOff_[0], store->fukidashiOff_[1]);
}

// Where the store's outline is drawn, in the window: it frames the building's picture.
Point GetOutlinePoint(const Ref<RivalData>& store) {
    const Array<int>& outline = store->outLine_;
    return GetWindowPoint(store) + Point(outline[RivalData::OUTLINE_OX], outline[RivalData::OUTLINE_OY]);
}

Rect GetOutlineRect(const Ref<RivalData>& store) {
    const Point at = GetOutlinePoint(store);
    const Rect ink =
        AppData::GetInstance().resWorldMap_->GetSeb(store->outLine_[RivalData::OUTLINE_SEBID])->GetPixelRect();
    return {at.X + ink.X, at.Y + ink.Y, ink.Width, ink.Height};
}

Ref<RivalData> GetCentreStore() {
    const Ref<RivalData> store = WorldMapView::GetStoreAround(View().wm_cameraPos_);
    return store && HasAppeared(*store) ? store : nullptr;
}

// The frames that the windows over the town marked at the last paint: of those that the screen held as it ended, the
// ones marked after the town's last drawing in it, as a talk's. The town's balloons wait under them, as the floor's
// wait under the windows over the floor: cut by a talk's edge, or flush against its border, a store's balloon read as
// a tab hung from the talk.
class FramesOverTown {
public:
    static std::vector<RectangleF> Get() {
        const Canvas& canvas = Canvas::GetInstance();
        const int paint = canvas.GetPaintsEnded();
        const Drawn& last = latest_.paint == paint ? beforeLatest_ : latest_;
        const std::vector<RectangleF>& frames = canvas.GetFramesAtLastPaintEnd();
        if (last.paint != paint - 1 || last.marked >= frames.size()) return {};
        return {frames.begin() + static_cast<std::ptrdiff_t>(last.marked), frames.end()};
    }

    // After each drawing of the town: a later one in the same paint stands over the earlier.
    static void NoteDrawn(const Graphics& g) {
        const int paint = Canvas::GetInstance().GetPaintsEnded();
        if (latest_.paint != paint) beforeLatest_ = latest_;
        latest_ = {paint, g.GetMarkedFrames().size()};
    }

private:
    // The paint in which the town was drawn, and how many frames the screen held by the end of that drawing.
    struct Drawn {
        int paint;
        std::size_t marked;
    };
    static inline Drawn latest_{-1, 0}, beforeLatest_{-1, 0};
};

// The town, and over it whatever `drawOverlay` adds.
void Draw_worldMap(Graphics& g, const auto& drawOverlay) {
    {
        // The town scrolls under the window, and its labels with it.
        const MediaDiagnostics::SceneryScope scenery;
        View().Draw(g);
        const ClipScope clip(g, 0, 0, SubForm::BOX_SIZE, SubForm::BOX_SIZE);
        drawOverlay();
    }
    // A challenge here is paid in tickets, and the floor's bar, which holds them, waits under the town's panel.
    GameForm::GetInstance().DrawTopBarOverTown(g);
    FramesOverTown::NoteDrawn(g);
}

void Draw_worlmdMap_back(Graphics& g, const auto& drawOverlay) {
    const Point box = GetCentredBox();
    g.PushOrigin(box.X, box.Y);
    const ScopeExit restore([&] { g.PopOrigin(); });
    Draw_worldMap(g, drawOverlay);
}

// On the month's first visit, whoever holds a tournament invites the player. In a month of two or three cups it is
// the first host in the table's order who speaks, as the rules of the map set, and every host carries its balloon:
// the talk names a store that does hold one, though the map opens on the store last chosen and may leave it out of
// sight. The popup that tells of the month's cup at ten in the morning names that same store.
void Greet() {
    AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
    app.PlayBgm(RESSOUND_SND_BGM_TITLE);
    if (store.CheckGameFlag(GAMEFLAG_AROUNDAREA_TOP)) {
        app.ExecEventOnce(EVENT_INIT_AREA_2DAYS);
        return;
    }
    store.OnGameFlag(GAMEFLAG_AROUNDAREA_TOP);
    const RivalData& first = *RivalData::data_firstTournament;
    if (app.ExecEventOnce(EVENT_INIT_AREA, GetStoreLabel(first))) {
        UserData::Init_setRivalTournament(first.id_);
    } else if (const Ref<RivalData> host = RivalData::Get_tournamentHoldRival()) {
        app.ExecEvent(EVENT_AREA, GetStoreLabel(*host), nullptr, SPEAKER_RIVAL, host->id_);
    }
}

void Visit(SubForm& window, const Ref<RivalData>& store) {
    if (store->Is_userStoreData()) {
        window.Open(TYPE_INFO_TOWN);
        return;
    }
    if (!store->Is_tournamentHold()) AppData::GetInstance().ExecEventOnce(EVENT_INIT_SELECT_PRACTICEMATCH);
    const auto entry = MakeRef<SubForm>(TYPE_TM_P2_RIVAL);
    entry->rivalData_ = store;
    entry->tmData_ = store->Get_tournamentData();
    window.Push(entry);
}

// Two hops, a rest, two hops and a longer rest.
int Get_rivalFukidsashiAy(int frame) {
    constexpr Table RIVALFUKIDASHI_JUMP_DATA = {10, 26, 42, 72, 88, 104, 164};
    constexpr Table RIVALFUKIDASHI_JUMP_ONE_DATA = {4, 12, 16};
    constexpr int kHeight = 4, kAirTime = RIVALFUKIDASHI_JUMP_ONE_DATA[1] - RIVALFUKIDASHI_JUMP_ONE_DATA[0];
    const int count = frame % RIVALFUKIDASHI_JUMP_DATA[RIVALFUKIDASHI_JUMP_DATA.Length() - 1];
    const int phase = TimingStep(RIVALFUKIDASHI_JUMP_DATA, count);
    if (phase % 3 == 0) return 0;
    const int inAir = count - RIVALFUKIDASHI_JUMP_DATA[phase - 1] - RIVALFUKIDASHI_JUMP_ONE_DATA[0];
    return inAir < 0 || inAir >= kAirTime ? 0 : -static_cast<int>(GameUtil::GetParabolaPos(kHeight, kAirTime, inAir));
}

// Whether the point that the store's balloon names, over its building, stands between the map's sides. Beyond a side
// the balloon, slid in, would stand over another store and seem to name it; the new mark, left of the balloon, goes
// with it.
bool IsOnTheMap(const Ref<RivalData>& store) {
    const int pointerX = GetBalloonPoint(store).X;
    return pointerX >= 0 && pointerX <= SubForm::BOX_SIZE;
}

// A store near the map's side would have its balloon cut by the side: the balloon slides in to stand whole on the
// map, its pointer still at the store. Where the floor's bar stands over the town's corner, drawn after the town, a
// balloon that would run under its figures slides out from under them, as the floor's balloons do, and down onto the
// map rather than up over its top, where the map's edge would cut it away: only where no way onto the map is open
// does it go there. A balloon that the bar leaves alone stands as it is set. The button of the store at the map's
// middle is drawn after the balloons too, and stood over a neighbour's balloon below that store ("Tournament on!" under
// "Store Info"), so that the neighbour's words could not be read while the store was there: the other stores' balloons
// slide out from under the button as from under the bar, the button and the balloons keeping the places that the game
// sets them where they do not meet. A balloon so slid has its tail at the button's edge rather than on its store, which
// stands under the button and the store panel: the layout sets where both stand and that they are drawn after the
// balloons, and the words read whole there rather than hidden. Kept so. A balloon that a window over the town reaches,
// as a talk, waits under it (FramesOverTown). These are set while it lives.
class TownBalloonCovers {
public:
    TownBalloonCovers(Graphics& g, std::optional<Rect> button) {
        Balloon::SetBorder(1, SubForm::BOX_SIZE - 1, NAN, NAN);
        const Point box = GetCentredBox();
        const auto onScreen = [&](const Rect& part) {
            return g.GetTransRect(static_cast<float>(part.X), static_cast<float>(part.Y),
                                  static_cast<float>(part.Width), static_cast<float>(part.Height));
        };
        std::vector<RectangleF> bar;
        for (const Rect& part : GameForm::GetInstance().GetTopBarOverTownOutline())
            bar.push_back(onScreen(Rect(part.X - box.X, part.Y - box.Y, part.Width, part.Height)));
        const bool barOverTown = !bar.empty();
        if (button) bar.push_back(onScreen(*button));
        std::vector<RectangleF> aboveTheMap;
        if (barOverTown)
            aboveTheMap.push_back(onScreen(Rect(0, -GameForm::VIEW_H, SubForm::BOX_SIZE, GameForm::VIEW_H)));
        Balloon::SetCovers(std::move(bar), std::move(aboveTheMap));
        // A clear pixel wider every way, as the floor's.
        const RectangleF pixel = onScreen(Rect(0, 0, 1, 1));
        std::vector<RectangleF> frames;
        for (const RectangleF& frame : FramesOverTown::Get()) {
            frames.emplace_back(frame.left - pixel.Width(), frame.top - pixel.Height(), frame.right + pixel.Width(),
                                frame.bottom + pixel.Height());
        }
        Balloon::SetFramesOver(std::move(frames));
    }
    ~TownBalloonCovers() {
        Balloon::SetBorder(NAN, NAN, NAN, NAN);
        Balloon::SetCovers({});
        Balloon::SetFramesOver({});
    }
    TownBalloonCovers(const TownBalloonCovers&) = delete;
    TownBalloonCovers& operator=(const TownBalloonCovers&) = delete;
};

// What a store's balloon shows now, a text or an item's picture, and where it is set.
struct StoreBalloon {
    String text;
    std::optional<int> item;
    Point at;
};

std::optional<StoreBalloon> GetStoreBalloon(const Ref<RivalData>& store, bool isCentre, int frame) {
    if (!IsOnTheMap(store)) return std::nullopt;
    const int face = store->Is_userStoreData() ? UserData::GetInstance().GetReputeIcon()
                                               : GameData::Get_reputeIconIndex(store->Get_storeRepute());
    const Point at = GetBalloonPoint(store);
    const Point hopping(at.X, at.Y + Get_rivalFukidsashiAy(frame));
    // The face is a pictograph in the balloon's line, after the words, as the game's layout writes these balloons:
    // it stands its own one pixel of a twelve-pixel font past the last letter's cell, three quarters of a pixel at the
    // balloon's size of nine. Kept so, though after a letter that fills its cell, as the "e" of "Sunny Arcade" or the
    // "!" of "Tournament on!", it reads tight; the letter's ink and the face's never meet.
    if (store->Is_tournamentHold()) return StoreBalloon{LT("大会開催中!<pic=pic_icon_nico<0>>", face), {}, hopping};
    if (const Ref<ItemData> item = store->Get_bonusItemData()) return StoreBalloon{"", item->id_, hopping};
    if (store->Is_revenge()) return StoreBalloon{IconTag("gp_eventMark", 0), {}, hopping};
    if (isCentre) return StoreBalloon{LT(store->Get_name()) + IconTag("nico", face), {}, at};
    return std::nullopt;
}

// `button`: where the centre store's button stands over this store's balloon, if it does.
void DrawBalloon(Graphics& g, const Ref<RivalData>& store, bool isCentre, int frame, std::optional<Rect> button) {
    const std::optional<StoreBalloon> balloon = GetStoreBalloon(store, isCentre, frame);
    if (!balloon) return;
    const TownBalloonCovers covers(g, button);
    if (balloon->item) {
        Draw_fukidashi_itemIcon(g, balloon->at.X, balloon->at.Y, *balloon->item);
    } else {
        Draw_fukidashi(g, balloon->text, balloon->at.X, balloon->at.Y);
    }
}

// How far the store's balloon slides, in along the map's sides and out from under the bar over the town's corner, in
// the map's units.
Point GetBalloonSlide(Graphics& g, const Ref<RivalData>& store, bool isCentre, int frame, std::optional<Rect> button) {
    const std::optional<StoreBalloon> balloon = GetStoreBalloon(store, isCentre, frame);
    if (!balloon) return {};
    const TownBalloonCovers covers(g, button);
    const PointF slide = balloon->item ? GetSlide_fukidashi_itemIcon(g, balloon->at.X, balloon->at.Y, *balloon->item)
                                       : GetSlide_fukidashi(g, balloon->text, balloon->at.X, balloon->at.Y);
    const RectangleF unit = g.GetTransRect(0, 0, 1, 1);
    if (unit.Width() <= 0 || unit.Height() <= 0) return {};
    return Point(static_cast<int>(std::lround(slide.X / unit.Width())),
                 static_cast<int>(std::lround(slide.Y / unit.Height())));
}

// The mark stands where the game sets it, left of the store's balloon, and goes with the balloon where that slides
// in along the map's side or out from under the bar over the town's corner, so that it still reads as the balloon's;
// it stands whole on the map, as the balloons do. Of a store beyond the side it would show only cut: it waits, as its
// balloon does, until the store comes onto the map. While the store panel stands at the map's foot, drawn after the
// marks, a mark that would reach under it rises to stand a row clear above it, rather than show half hidden.
void DrawNewMark(Graphics& g, const Ref<RivalData>& store, Point slide, int frame, std::optional<Rect> panel) {
    if (!IsOnTheMap(store)) return;
    const Point mark = GetBalloonPoint(store) + Point(-27, 18) + slide;
    const Rect ink = AppData::GetInstance().resPlazMora_->GetSeb(RESPLAZMORA_SEB_WND_NEW)->GetPixelRect();
    const int x = std::clamp(mark.X, 1 - ink.X, SubForm::BOX_SIZE - 1 - ink.X - ink.Width);
    const bool overPanel = panel && x + ink.X < panel->X + panel->Width && x + ink.X + ink.Width > panel->X;
    const int y = overPanel ? std::min(mark.Y, panel->Y - 1 - ink.Y - ink.Height) : mark.Y;
    Draw_newMark(g, x, y, frame);
}

bool IsPaidChallenge(const RivalData& store) {
    return !store.Is_userStoreData() && !store.Is_tournamentHold();
}

// Under the store at the map's middle, 75 wide and 18 more for a paid challenge's ticket, as the layout sets it.
Rect GetStoreButtonRect(const Ref<RivalData>& store) {
    constexpr int kWidth = 75, kTicketWidth = 18;
    const int extra = IsPaidChallenge(*store) ? kTicketWidth : 0;
    const Point at = GetWindowPoint(store) + Point(-23, 6);
    // The button's picture is twice the size at which it is shown.
    const int height = AppData::GetInstance().resPlazMora_->GetSeb(RESPLAZMORA_SEB_BUTTON00)->GetBoundingRect().Height;
    return {at.X - extra / 2, at.Y, kWidth + extra, height / 2};
}

void DrawStoreButton(Graphics& g, const Ref<RivalData>& store) {
    const bool own = store->Is_userStoreData();
    const Rect button = GetStoreButtonRect(store);
    const String label = IsPaidChallenge(*store) ? "<pic=pic_icon_research2>" + LT("対戦を挑む")
                                                 : LT(own ? "お店情報を見る" : "大会に出場する");
    GameForm::GetInstance().systemButton_.Draw(
        g, button.X, button.Y, MyFormBase::GetTouchCommand_click(KEYID_SELECT),
        {.kind = GameForm::BUTTON_LABEL, .label = label, .width = button.Width, .image = RESPLAZMORA_IMG_BUTTON00});
}

// The panel stands at the window's foot, raised by the bottom inset, as the layout sets it: where nothing lies under
// the window, as on a wide screen, its frame's last row is the screen's last, drawn whole. That place is kept.
constexpr int kPanelLeft = 17, kPanelTop = 180;

Ref<Image> GetStorePanel() {
    return AppData::GetInstance().resWorldMap_->GetImage(RESWM_IMG_STORE_PANEL);
}

// Whether a point of the view lies on the store panel, which stands at the window's foot.
bool IsOnStorePanel(int x, int y) {
    const Ref<Image> panel = GetStorePanel();
    const Point box = GetCentredBox();
    const int left = box.X + kPanelLeft, top = box.Y + kPanelTop - GetBottomInset();
    return x >= left && y >= top && x < left + panel->GetWidth() && y < top + panel->GetHeight();
}

void Draw_rivalInfo(Graphics& g, const RivalData& store, int frame) {
    constexpr int kDigits = RESCOM_SEB_NUMBER08, kValueRight = 93 + 109, kIconWidth = 18;
    const int y = -GetBottomInset();
    const Ref<Image> panel = GetStorePanel();
    g.DrawImage(panel, kPanelLeft, y + kPanelTop);
    // The layout sets the sales place at 227 under the guest at 225, where our digits and their word, as tall as the
    // row of twelve that they stand in, reached over the portrait frame's lower edge: the place and the guest above it
    // stand two rows higher, so that the place ends on the portrait's last row.
    constexpr int kRaised = 2;
    DrawPerson(g, 39, y + 225 - kRaised, store.Get_topGuestData(), FACING_RIGHT, Pose::Walk, frame);
    if (store.Is_tournamentHold() || store.new_) {
        // Over the guest, the balloon lay across the portrait's frame and out past the panel's left side: it stands
        // on the panel's top with its pointer down at the guest, slid in to start inside the panel.
        const String line = LT(store.Is_tournamentHold() ? "かかってこい!" : "初めまして");
        Draw_fukidashiWithin(g, line, 39, y + kPanelTop - kTextBalloonHeight, kPanelLeft,
                             kPanelLeft + panel->GetWidth());
    }
    Draw_orderValue(g, 40, y + 227 - kRaised, store.Get_storeSaleOrder(), kDigits, Graphics::ANCHOR_CENTER, 0);
    Draw_icon(g, 79, y + 185, ICON_AREA, store.id_);
    DrawFittedString(g, store.Get_name(), 79 + kIconWidth, y + 185, 128 - kIconWidth, SC_WINDOW_WHITE);
    Draw_icon(g, 93, y + 206, ICON_STOREPOPULAR, 0);
    DrawNumImageComma(g, kDigits, store.Get_storePopular(), kValueRight, y + 206, 0, 2, Graphics::ANCHOR_RIGHT);
    DrawLabel(g, "売上", 93, y + 224);
    // The sales' commas have a column of their own, as the popularity's above them: in the gap between two figures a
    // comma read as a tick under their outlines, "2,575,750G" as "2575750G".
    Draw_money(g, kValueRight, y + 224, store.Get_storeSaleYear(), kDigits, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
}

// Once a drag has begun on the town, its area spans the whole screen above every other, as the game sets, until it is
// let go: a move that brings the middle store's button under the pointer, the card or Back gives none of them the
// touch, and the release, wherever it comes, only ends the drag. It is no tap on any of them, for a button or a key
// takes a click only from a press that went down on it.
void AddCameraTouch(Graphics& g) {
    constexpr Rect kEverywhere(-1000, -1000, 2000, 2000);
    GameView& view = GameView::GetInstance();
    const Point box = GetCentredBox();
    const bool dragging = view.CheckFirstTouch(ID_CAMERA);
    const Rect area = dragging ? kEverywhere : Rect(-box.X, -box.Y, view.GetGameWidth(), view.GetGameHeight());
    const int flags = dragging ? TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT
                               : TouchOption::FLAG_MIN_PRIORITY;
    view.AddTouch(g, ID_CAMERA, area.X, area.Y, area.Width, area.Height, 0, TouchOption::Drag(1, 1, flags));
}

void DrawArrival(const SubForm& window, Graphics& g) {
    constexpr int kHopHeight = 15;
    constexpr Table<Point, 3> kPuffs = {{{-2, -4}, {30, -4}, {14, 4}}};
    const StagedAnimation& anime = window.anime_;
    const Point at = GetWindowPoint(window.rivalData_);
    if (anime.stage == ANIMESTATE_WM_RIVAL_3_EFFECT) {
        const float hop = GameUtil::GetParabolaValue(kHopHeight, ANIME_WORLDMAP_RIVALAPPEAR[anime.stage], anime.count);
        Map::Draw_rivalStore2(g, at.X, at.Y - Map::RIVAL_MAPCHIP_H / 2 - static_cast<int>(hop), window.rivalData_->id_);
    }
    const int puff = TimingStep(EFTIME_SMOKE, anime.count, -1);
    if (anime.stage != ANIMESTATE_WM_RIVAL_4_WAIT || puff < 0) return;
    for (const Point offset : kPuffs) {
        DrawSeb(g, at.X + offset.X, at.Y + offset.Y, AppData::GetInstance().resEffect_, RESEFFECT_SEB_SATSMOKE00,
                RESEFFECT_IMG_SATSMOKE00, puff);
    }
}

}  // namespace

void WorldMapWindow::Init(SubForm& window) {
    if (!Init_worldMap(window)) return;
    stores_ = SelectRows(AppData::GetInstance().rivalData_, HasAppeared);
    window.select_ = 0;
    for (int i = 0; i < stores_.Size(); ++i) {
        if (stores_[i]->id_ == View().LASTSELECT_MAKERID) window.select_ = i;
    }
    View().LookAt(stores_[window.select_]);
}

bool WorldMapWindow::Update(SubForm& window) {
    if (window.frame_ == 1) Greet();
    ++cursorCnt_;
    Fling();
    if (!FollowWheel() && CycleLeftRight(window.select_, stores_.Size())) {
        View().LASTSELECT_MAKERID = stores_[window.select_]->id_;
    }
    View().SetCameraRect();
    if (glideGoal_ && View().MoveCameraInRivalWindow(glideGoal_)) glideGoal_ = nullptr;
    View().Repaint();

    // The game lets any touch confirm during a glide, and the store at the centre then is one that the map passes
    // over: the release of a double click's second press, which started the glide, would open that store and not the
    // ringed one. So no confirm is taken until the glide has brought the ringed store to the centre.
    if (IsSelectPressed()) {
        if (const Ref<RivalData> store = GetCentreStore(); store && !glideGoal_) Visit(window, store);
    } else if (IsBackPressed()) {
        RivalData::Remove_new();
        window.Pop();
        AppData::GetInstance().PlayBgmMain();
    }
    return true;
}

// A finger slid on the town moves the town. On the desktop the wheel stands for that slide and moves it up or down.
// The framework also hands a turn on as a sideways key, and left and right only step the store that the map opens on
// next time, which nothing shows: in a frame of the wheel they are not taken. The keys themselves keep that rule.
bool WorldMapWindow::FollowWheel() {
    constexpr float kNotch = 2 * Map::RIVAL_MAPCHIP_H;
    const float wheel = KInput::GetMouseWheel();
    if (wheel == 0) return false;
    touchCameraSpeed_ = {};
    Vector3D position = View().wm_cameraPos_;
    position.y_ += wheel * kNotch;
    View().LookAt(position);
    return true;
}

void WorldMapWindow::Fling() {
    constexpr float kFriction = 1.75f, kSlowest = 0.5f;
    if (touchCameraSpeed_ == PointF()) return;
    const auto advance = [](float& speed, float& carried) {
        carried += speed;
        speed /= kFriction;
        if (std::abs(speed) < kSlowest) speed = 0;
        const float whole = std::trunc(carried);
        carried -= whole;
        return whole;
    };
    Vector3D position = View().wm_cursorPos_;
    position.x_ += advance(touchCameraSpeed_.X, touchCameraDecimal_.X);
    position.y_ -= advance(touchCameraSpeed_.Y, touchCameraDecimal_.Y);
    View().LookAt(position);
    cursorCnt_ = touchCameraSpeed_ == PointF() ? 0 : kCursorTime;
}

// The store panel covers the town at the window's foot, and the player cannot see what lies under it: a press on the
// panel neither aims the map's cursor nor picks, glides to or drags a store beneath it, though the map's touch area
// spans the whole view.
bool WorldMapWindow::OnTouchEvent(SubForm& window, const TouchEvent& e) {
    if (!e.component || e.component->id != ID_CAMERA) return true;
    if (e.type == TouchEvent::TYPE_DOWN) pressOnPanel_ = window.IsTop() && GetCentreStore() && IsOnStorePanel(e.x, e.y);
    if (pressOnPanel_) return false;
    switch (e.type) {
        case TouchEvent::TYPE_DOWN: OnDown(e); break;
        case TouchEvent::TYPE_GRID_DRAG: OnDrag(e); break;
        case TouchEvent::TYPE_UP: OnUp(e); break;
        case TouchEvent::TYPE_CLICK: OnClick(); break;
        default: break;
    }
    return false;
}

void WorldMapWindow::OnDown(const TouchEvent& e) {
    const GameView& screen = GameView::GetInstance();
    WorldMapView& view = View();
    touchCameraPoint_.Clear();
    touchCameraSpeed_ = {};
    touchDragCamera_ = true;
    touch_startDragPos = {e.x, e.y};
    touch_startDragSPosCenter = Camera::Truncate(view.wm_cameraPos_);
    view.wm_cursorPos_ = Vector3D(view.wm_cameraPos_.x_ + (e.x - screen.GetGameWidth() / 2),
                                  view.wm_cameraPos_.y_ - (e.y - screen.GetGameHeight() / 2), 0);
    camera_flg_disp = false;
    cursorCnt_ = 0;

    pressedOnRinged_ = nullptr;
    const Ref<RivalData> store = GetStoreUnder(view.wm_cursorPos_);
    if (!store) return;
    // As the game sets: a first tap rings the store, and a second on the ringed store glides the map to it; the
    // panel and its button stay with the store at the centre until the glide brings the ringed one there. The game
    // began the glide as the press went down, so that a drag begun on the ringed store glided to it in place of
    // following the finger, and its release, a tap on the glide's screen, opened the store: a press that moves is a
    // drag and no tap, and the glide waits for the release of one that did not.
    // The ring itself moves at the press, as the game sets, so the player sees the store found under the pointer
    // at once, and a drag begun there leaves it on that store (README).
    if (store == tapped_) pressedOnRinged_ = store;
    tapped_ = store;
}

// The store is found by the cells around the one under the pointer, as the game sets. A tall building stands over
// cells further back, and where those find no store that the map shows, a click on its picture found nothing: a store
// whose ground lies under the store panel, as the host's can, could not be rung or glided to by the mouse at all. So
// where the cells find none, the click takes the store whose picture, as its outline frames it, lies under the pointer,
// the front one where two meet; where the cells do find one it is kept.
Ref<RivalData> WorldMapWindow::GetStoreUnder(const Vector3D& position) const {
    if (const Ref<RivalData> store = WorldMapView::GetStoreAround(position); stores_.Contains(store)) return store;
    const Point at = View().ToWindow(Camera::Truncate(position));
    Ref<RivalData> front;
    for (const Ref<RivalData>& store : stores_) {
        if (!GetOutlineRect(store).Contains(at.X, at.Y)) continue;
        if (!front || GetWindowPoint(store).Y > GetWindowPoint(front).Y) front = store;
    }
    return front;
}

void WorldMapWindow::OnClick() {
    camera_flg_disp = true;
    if (pressedOnRinged_) glideGoal_ = std::exchange(pressedOnRinged_, nullptr);
}

void WorldMapWindow::OnDrag(const TouchEvent& e) {
    constexpr int kSamples = 5;
    if (engine::Input::Get().GetTouches().size() > 1) return;
    // Every pixel moves the town, as the game sets; but a press that goes past a tap's slack is a drag, and one that
    // comes back within a click's reach of where it went down is no second tap on the ringed store: its click would
    // glide the town on from where the drag had left it.
    if (!GameForm::WithinTapSlack(touch_startDragPos, e.x, e.y)) pressedOnRinged_ = nullptr;
    if (touchDragCamera_) {
        const Point position =
            touch_startDragSPosCenter + Point(touch_startDragPos.X - e.x, e.y - touch_startDragPos.Y);
        View().LookAt(Vector3D(position.X, position.Y, 0));
    }
    if (touchCameraPoint_.Size() == kSamples) touchCameraPoint_.RemoveElementAt(kSamples - 1);
    touchCameraPoint_.InsertElementAt({e.dx, e.dy}, 0);
}

void WorldMapWindow::OnUp(const TouchEvent& e) {
    camera_flg_disp = true;
    cursorCnt_ = 0;
    if (!touchDragCamera_ || touchCameraPoint_.IsEmpty()) return;
    touchCameraSpeed_ = PointF(e.dx - touchCameraPoint_[0].X, e.dy - touchCameraPoint_[0].Y);
    touchCameraDecimal_ = {};
}

void WorldMapWindow::Draw(SubForm& window, Graphics& g) {
    Draw_worldMap(g, [&] { _Draw_worldMap_info(window, g); });
    if (glideGoal_) {
        GameView::GetInstance().AddTouch(ID_DLGCMD);
    } else {
        AddCameraTouch(g);
    }
}

void WorldMapWindow::DrawBehind(SubForm& window, SubForm& /*upper*/, Graphics& g) {
    Draw_worlmdMap_back(g, [&] { _Draw_worldMap_info(window, g); });
}

void WorldMapWindow::_Draw_worldMap_info(const SubForm& window, Graphics& g) const {
    const AppData& app = AppData::GetInstance();
    if (tapped_) {
        const Point at = GetOutlinePoint(tapped_);
        app.resWorldMap_->DrawSeb(g, at.X, at.Y, tapped_->outLine_[RivalData::OUTLINE_SEBID], 0);
    }
    // The card and its button are the store's around the view's centre, as the game sets, and not the ringed one's:
    // they follow the store in the middle while the town is dragged, a drag that leaves a store there shows its card
    // without a click, and one that leaves none there shows none (README). Neither the card nor the button is a pick:
    // only a click on the button, or Enter, visits the store.
    const Ref<RivalData> centre = GetCentreStore();
    const bool panelShown = centre && window.IsTop();
    std::optional<Rect> panel;
    if (panelShown) {
        const Ref<Image> picture = GetStorePanel();
        panel = Rect(kPanelLeft, kPanelTop - GetBottomInset(), picture->GetWidth(), picture->GetHeight());
    }
    const std::optional<Rect> button = panelShown ? std::optional(GetStoreButtonRect(centre)) : std::nullopt;
    const auto buttonOver = [&](const Ref<RivalData>& store) { return store == centre ? std::nullopt : button; };
    for (const Ref<RivalData>& store : stores_) {
        if (!store->new_) continue;
        const Point slide = GetBalloonSlide(g, store, store == centre, window.frame_, buttonOver(store));
        DrawNewMark(g, store, slide, window.frame2_, panel);
    }
    for (const Ref<RivalData>& store : stores_)
        DrawBalloon(g, store, store == centre, window.frame_, buttonOver(store));
    // Under another window, the button would still take clicks.
    if (panelShown) {
        DrawStoreButton(g, centre);
        Draw_rivalInfo(g, *centre, window.frame_);
    }
    // The ring is drawn last, over the balloons, the button and the card, at the cursor, which a drag or a glide
    // keeps at the view's middle, and it shows until it has rested its steps, as the game sets: a store's balloon
    // that stands in the middle, and the last letters of the centre store's button, then lie under the ring for those
    // steps. Kept, for the ring marks where a click would land; it goes once it has rested.
    if (camera_flg_disp && cursorCnt_ < kCursorTime) {
        const Point at = View().ToWindow(Camera::Truncate(View().wm_cursorPos_));
        app.resWorldMap_->DrawSeb(g, at.X, at.Y, RESWM_SEB_MAP_CURSOR, 0);
    }
}

void RivalArrivalWindow::Init(SubForm& window) {
    if (!Init_worldMap(window)) {
        // The rival arrives unseen, or it would be announced again every month.
        window.rivalData_->ChangeState(RivalData::STATE_FINDED);
        return;
    }
    const auto isShown = [&](const RivalData& store) {
        return HasAppeared(store) || store.id_ == window.rivalData_->id_;
    };
    View().LookAt(SelectRows(AppData::GetInstance().rivalData_, isShown)[0]);
    window.Init_anime();
}

bool RivalArrivalWindow::Update(SubForm& window) {
    RivalData& rival = *window.rivalData_;
    View().Repaint();
    if (window.Update_anime(window.type_)) {
        AddPopupMessage(PUPID_APPEAR_RIVAL, GetStoreLabel(rival));
        window.Pop();
    } else if (window.anime_.stage == ANIMESTATE_WM_RIVAL_4_WAIT && window.anime_.count == 0) {
        if (rival.state_ == RivalData::STATE_UNFINDED) rival.ChangeState(RivalData::STATE_FINDED);
        AppData::GetInstance().PlaySe(RESSOUND_SND_SE_DESTRUCT);
    }
    return true;
}

bool RivalArrivalWindow::UpdateOpenStage(SubForm& window) {
    return View().MoveCameraInRivalWindow(window.rivalData_);
}

void RivalArrivalWindow::Draw(SubForm& window, Graphics& g) {
    Draw_worldMap(g, [&] { DrawArrival(window, g); });
    GameView::GetInstance().AddTouch(ID_DLGCMD);
}

void RivalArrivalWindow::DrawBehind(SubForm& window, SubForm& /*upper*/, Graphics& g) {
    Draw_worlmdMap_back(g, [&] { DrawArrival(window, g); });
}

void RivalDamageWindow::Init(SubForm& window) {
    if (!Init_worldMap(window)) return;
    View().LookAt(window.rivalData_ ? window.rivalData_ : RivalData::data_myStore);
    window.Init_anime();
}

bool RivalDamageWindow::Update(SubForm& window) {
    if (window.Update_anime(window.type_)) window.Pop();
    return true;
}

void RivalDamageWindow::Draw(SubForm& /*window*/, Graphics& g) {
    View().Draw(g);
    GameView::GetInstance().AddTouch(ID_DLGCMD);
}

}  // namespace brix::game
