#include "game/windows/world/world_map_view.h"

#include <cmath>

#include "framework/app/main_thread.h"
#include "framework/base/color.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/pictures/z_sort_drawing.h"
#include "game/screens/game_view.h"
#include "game/sim/camera.h"
#include "game/sim/map.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/tournament_widgets.h"

namespace brix::game {
namespace {

// The town is drawn in the windows' square, 240 across, in the middle of the game area: the map window lays a white
// veil over the whole area and a brown panel two units taller than the map, so on a wide view the faded floor shows
// at both sides of the town and on an upright one above and below it.
constexpr int kSize = SubForm::BOX_SIZE;
constexpr int kHalf = kSize / 2;
// By the week, which is also the time of day.
constexpr Table kSky = {Color(68, 197, 233), Color(68, 197, 233), Color(255, 141, 3), Color(22, 61, 122)};

// The middle of the tile that marks it.
Vector3D GetStoreCentre(const Ref<RivalData>& store) {
    const Point anchor = Map::GetRivalMakerPos(store);
    return Vector3D(anchor.X + Map::RIVAL_MAPCHIP_W / 2, anchor.Y, 0);
}

// The upper bound wins when the range is empty.
void Confine(float& value, float least, float most) {
    value = Min(Max(value, least), most);
}

}  // namespace

WorldMapView& WorldMapView::GetInstance() {
    static WorldMapView view;
    return view;
}

bool WorldMapView::Load() {
    wm_cameraPos_ = wm_cursorPos_ = wm_cursorGoalPos_ = {};
    Map::LoadMapRival();
    isLoaded_ = !AppData::GetInstance().mapchipRival_.IsNullOrEmpty();
    return isLoaded_;
}

void WorldMapView::LookAt(const Ref<RivalData>& store) {
    LookAt(GetStoreCentre(store));
}

// The camera keeps within the rectangle that the town's four corners set, as the game bounds it: the town is a
// diamond in that rectangle, so towards the rectangle's corners the view shows mostly sea and sky, with the shore
// across one of its own corners. Kept so: a drag or a fling stops at that rectangle's edge.
void WorldMapView::SetCameraRect() {
    const Array<Array<int>>& town = AppData::GetInstance().mapchipRival_;
    const int lastX = town[0].Length() - 1;
    const int lastY = town.Length() - 1;
    const int left = Map::GetRivalWindowSPos(0, 0).X - 122;
    const int right = Map::GetRivalWindowSPos(lastX, lastY).X + 147;
    const int top = Map::GetRivalWindowSPos(lastX, 0).Y - 120;
    const int bottom = Map::GetRivalWindowSPos(0, lastY).Y + 110;
    Confine(wm_cameraPos_.x_, left + kHalf, right - kHalf);
    Confine(wm_cameraPos_.y_, top + kHalf, bottom - kHalf);

    const int reachX = GameView::GetInstance().GetGameWidth() / 2;
    const int reachY = GameView::GetInstance().GetGameHeight() / 2;
    Confine(wm_cursorPos_.x_, wm_cameraPos_.x_ - reachX, wm_cameraPos_.x_ + reachX);
    Confine(wm_cursorPos_.y_, wm_cameraPos_.y_ - reachY, wm_cameraPos_.y_ + reachY);
}

bool WorldMapView::MoveCameraInRivalWindow(const Ref<RivalData>& store) {
    wm_cursorGoalPos_ = GetStoreCentre(store);
    // The pace comes from the cursor, which right after a tap lies where the finger was, not under the camera.
    const float distance = std::hypot(wm_cursorGoalPos_.x_ - wm_cursorPos_.x_, wm_cursorGoalPos_.y_ - wm_cursorPos_.y_);
    const float step = GameUtil::RateConvert(distance, 5, 80, 3, 13);
    const float dx = wm_cursorGoalPos_.x_ - wm_cameraPos_.x_;
    const float dy = wm_cursorGoalPos_.y_ - wm_cameraPos_.y_;
    const float left = std::hypot(dx, dy);
    const bool arrived = distance < step || left < step;
    LookAt(arrived ? wm_cursorGoalPos_
                   : Vector3D(wm_cameraPos_.x_ + dx * step / left, wm_cameraPos_.y_ + dy * step / left, 0));
    return arrived;
}

// A store is found by the cells it stands on and the ring of cells around them, as the map's rule sets, not by its
// picture: a click on a tall store's roof lies on cells further back and finds the store behind, or none.
Ref<RivalData> WorldMapView::GetStoreAround(const Vector3D& position) {
    const Point point = Camera::Truncate(position);
    const Point cell = Map::GetRivalWindowAddress(point.X, point.Y);
    return Map::Get_makerData_fromAroundAddress(cell.X, cell.Y);
}

Point WorldMapView::ToWindow(Point position) const {
    const Point camera = Camera::Truncate(wm_cameraPos_);
    return {position.X - camera.X + kHalf, camera.Y - position.Y + kHalf};
}

void WorldMapView::Repaint() {
    if (!offscreen_subWindowBack_) MainThread::RunOnUiThread([this] { Init_subWindowBack(); });
    outdated_ = true;
}

void WorldMapView::Init_subWindowBack() {
    const auto layout = [] {
        const GameView& view = GameView::GetInstance();
        return Offscreen::Layout{view.GetGameWidth(), view.GetGameHeight(), Image::Format::RGB24, Image::Filter::Point};
    };
    offscreen_subWindowBack_ =
        Offscreen::CreateOffscreen([this](Graphics& g, Offscreen& target) { return _Draw_worldMap(g, target); },
                                   [](Graphics&, Offscreen&) { return true; }, layout);
}

bool WorldMapView::_Draw_worldMap(Graphics& g, Offscreen& offscreen) {
    const AppData& app = AppData::GetInstance();
    const bool wanted = std::exchange(outdated_, false) || offscreen.IsEmpty();
    if (!wanted || !app.save_ || SubForm::Is_topForm_subFormAndType(TYPE_TM)) return false;

    g.FillRect(0, 0, offscreen.GetWidth(), offscreen.GetHeight(), kSky[app.GetWeek()]);
    const Point camera = Camera::Truncate(wm_cameraPos_);
    offscreen.SetStaticsTransform(-camera.X, camera.Y, 0, 1, 1);
    Offscreen::SetLowDepthScaling(1024.0f / ZSCALE);

    const ClipScope clip(g, 0, 0, kSize, kSize);
    ClearZSortObjects();
    Map::Draw_mapRival(g, wm_cameraPos_);
    Zsort(ZLIST_TMP);
    DrawZSortObjects(g);
    return true;
}

void WorldMapView::Draw(Graphics& g) const {
    FillScreen(g, kVeil);
    // The panel keeps the middle of the game area, where the layout sets it, and reaches the floor's top bar: its
    // outline, the map's, tells the floor to keep the bar under it whole.
    g.FillRect(0, -2, kSize, kSize + 4, Color(148, 120, 86));
    g.MarkFrame(0, 0, kSize, kSize);
    if (offscreen_subWindowBack_ && !offscreen_subWindowBack_->IsEmpty()) {
        g.DrawImage(offscreen_subWindowBack_->GetImage(), 0, 0, 0, 0, kSize, kSize);
    }
}

void WorldMapView::Draw_worldMap_talkBack(Graphics& g, const Ref<RivalData>& rival) {
    if (!isLoaded_ && !Load()) return;
    LookAt(rival);
    Repaint();
    Draw(g);
}

}  // namespace brix::game
