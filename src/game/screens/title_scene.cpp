/*
 * Runs and paints the title picture from one fixed table, ta_data, in which seven machines and the
 * glass hold the first eight slots and walking guests borrow the rest. Init has to come first,
 * since it fills those slots and the list from which guests are picked. Update then advances the
 * counters, moves the guests and sends new ones. Draw changes no state: it sorts a copy of the
 * table by depth and derives the blinking from the counters.
 */
#include "game/screens/title_scene.h"

#include <algorithm>
#include <climits>

#include "framework/base/streams.h"
#include "framework/graphics/graphics.h"
#include "framework/io/stream_util.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/game_util.h"
#include "game/data/guest_data.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"
#include "ids/title.h"

namespace brix::game {
namespace {

constexpr Table kMachineX = {2, 25, 48, 71, 171, 194, 217};
constexpr int kMachineY = 178;
constexpr int kGlassY = 190;
// The objects' y counts from this far down the picture.
constexpr int kObjectTop = 40;

struct Lane {
    int y;
    int spread;
};
// With the random spread this lane gives y 153 to 158, below the machines' 178, and the next 192
// to 199, above the glass's 190. Draw_titleAnime sorts by y, so these ranges decide who is hidden
// by what.
constexpr Lane TITLE_PY1 = {153, 6};  // behind the machines
constexpr Lane TITLE_PY2 = {192, 8};  // on the pavement
constexpr int kIndoorPercent = 42;
constexpr int TITLE_MOVE_V = 1;

// The longest and the shortest wait for the next guest, with few and with many guests known.
struct AppearWait {
    int few, many;
};
constexpr Table<AppearWait, 2> APPEAR_DATA = {{{70, 15}, {20, 5}}};
constexpr int kFewGuests = 4;
constexpr int kManyGuests = 40;

// The lights come on after this many updates.
constexpr int kLightsOnFrame = 10;
constexpr int kLightMinTime = 100;
constexpr int kLightMaxTime = 150;
constexpr int kLightStep = 8;
constexpr int kLightPitch = 8;
// The running totals of the points on the left, bottom, right and top.
constexpr Table LIGHT_NUM2 = {15, 44, 58, 86};
constexpr int LIGHT_POINTMAX = LIGHT_NUM2[3];

constexpr int kMarqueeWidth = 228;
constexpr int kMarqueeHeight = 9;
constexpr int kMarqueeFlash = 14;

void DrawStanding(Graphics& g, const Ref<Image>& image, int x, int bottom) {
    g.DrawImage(image, x, bottom - image->GetHeight());
}

}  // namespace

void TitleScene::Init() {
    for (int i = 0; i < kMachineX.Length(); ++i) ta_data[i] = {.exist = true, .x = kMachineX[i], .y = kMachineY};
    // The glass takes slot 7, right after the machines, with x left at 0. Neither kind is ever
    // cleared, so SendGuest finds free slots from 8 on.
    ta_data[kMachineX.Length()] = {.exist = true, .type = TITLE_TYPE_GLASS, .y = kGlassY};
    FindAppearGuests();
    ChangeLightType();
}

// The block holds a word for each row of the table; one written before rows were added is short.
void TitleScene::FindAppearGuests() {
    const AppData& app = AppData::GetInstance();
    ByteArrayInputStream states(app.sysSave_->bins[SYSSAVEB_GUEST_PARAM]);
    Vector<Ref<GuestData>> firstGuests;
    titleAppearGuestList.Clear();
    for (const Ref<GuestData>& guest : app.guestData_) {
        // The word is read before the guest's type is checked, so that the stream stays in step
        // with the table even for rows that are skipped. When the block runs out, the remaining
        // guests count as unknown.
        const bool known = states.Available() >= 2 && StreamUtil::ReadShort(states) == GuestData::STATE_FINDED;
        if (!guest->Is_charaType_guest()) continue;
        if (known) titleAppearGuestList.Add(guest);
        if (guest->flag_ & GuestData::FLAG_INIT) firstGuests.Add(guest);
    }
    if (titleAppearGuestList.IsEmpty()) titleAppearGuestList = firstGuests;
}

void TitleScene::Update() {
    // frame_ runs to INT_MAX - 1 and restarts at 0, while titleFrame_ stays at that value, so
    // neither overflows and the lights stay on.
    frame_ = (frame_ + 1) % INT_MAX;
    titleFrame_ = std::min(titleFrame_ + 1, INT_MAX - 1);
    Update_light();
    Update_titleAnime();
}

void TitleScene::ChangeLightType() {
    lightCount_ = 0;
    lightTime_ = kLightMinTime + GameUtil::Random(kLightMaxTime - kLightMinTime + 1);
}

void TitleScene::Update_light() {
    if (++lightCount_ >= lightTime_) ChangeLightType();
}

void TitleScene::Update_titleAnime() {
    constexpr int kOffScreen = 10;
    for (TitleObject& object : ta_data) {
        if (!object.exist || object.type != TITLE_TYPE_GUEST) continue;
        ++object.frame;
        object.x += object.walksRight ? TITLE_MOVE_V : -TITLE_MOVE_V;
        if (object.x < -kOffScreen || object.x > WIDTH + kOffScreen) object.exist = false;
    }
    // APPEAR_TIME starts at 0, so the very first update already sends a guest.
    if (++apeear_cnt < APPEAR_TIME) return;
    apeear_cnt = 0;
    SetAppearCnt();
    SendGuest();
}

// Picks a wait between two limits that both shrink as more guests are known. With 4 guests, a draw
// of 0 gives 70 updates and 99 gives 20; with 40 guests the limits are 15 and 5.
void TitleScene::SetAppearCnt() {
    const auto wait = [&](const AppearWait& range) {
        return GameUtil::RateConvert(titleAppearGuestList.Size(), kFewGuests, kManyGuests, range.few, range.many);
    };
    APPEAR_TIME = GameUtil::RateConvert(GameUtil::Random(100), 0, 99, wait(APPEAR_DATA[0]), wait(APPEAR_DATA[1]));
}

bool TitleScene::IsWalking(int guestId) const {
    return std::ranges::any_of(ta_data, [&](const TitleObject& object) {
        return object.exist && object.type == TITLE_TYPE_GUEST && object.guestId == guestId;
    });
}

// Guests already on their way are left out, so nobody is seen twice at once. With a full table or
// no guest left, the next try comes after another whole wait.
void TitleScene::SendGuest() {
    TitleObject* const free = std::ranges::find(ta_data, false, &TitleObject::exist);
    Vector<Ref<GuestData>> appearList = titleAppearGuestList;
    appearList.RemoveIf([&](const Ref<GuestData>& guest) { return IsWalking(guest->id_); });
    if (free == ta_data.end() || appearList.IsEmpty()) return;

    *free = {.exist = true, .type = TITLE_TYPE_GUEST, .guestId = GameUtil::RandomElement(appearList)->id_};
    free->walksRight = GameUtil::Random(2) == 1;
    const Lane& lane = GameUtil::Random(100) < kIndoorPercent ? TITLE_PY1 : TITLE_PY2;
    free->y = lane.y + GameUtil::Random(lane.spread);
    free->x = free->walksRight ? 0 : WIDTH;
}

bool TitleScene::IsLit() const {
    return titleFrame_ >= kLightsOnFrame;
}

// Goes round from the top left corner, 8 pixels a point: down to (0, 112), right to (232, 112), up
// to (232, 0) and back to (8, 0). Each side starts one step past the last corner, so no corner
// comes twice: index 44 opens the right side at {232, 104}.
Point TitleScene::GetLightPos(int index) {
    if (index < LIGHT_NUM2[0]) return {0, kLightPitch * index};
    if (index < LIGHT_NUM2[1]) return {kLightPitch * (index - LIGHT_NUM2[0] + 1), 112};
    if (index < LIGHT_NUM2[2]) return {232, 104 - kLightPitch * (index - LIGHT_NUM2[1])};
    return {224 - kLightPitch * (index - LIGHT_NUM2[2]), 0};
}

void TitleScene::Draw(Graphics& g, const Ref<ResourceManager>& package, int screenWidth, int bottom) const {
    const Point corner(screenWidth / 2 - WIDTH / 2, bottom - HEIGHT);
    const Ref<Image> tile = package->GetImage(RESTITLE_IMG_OBJ05);
    for (int x = 0; x < screenWidth; x += tile->GetWidth()) g.DrawImage(tile, x, 0);

    DrawStanding(g, package->GetImage(RESTITLE_IMG_TITLE00), corner.X, bottom);
    Draw_titleAnime(g, *package, corner);
    DrawStanding(g, package->GetImage(RESTITLE_IMG_OBJ06), corner.X, bottom - 28);

    g.PushRenderMode(Graphics::OP_ADD, 255, 0);
    DrawImage_halfSize(g, corner.X, corner.Y, package->GetImage(RESTITLE_IMG_LOGO));
    g.PopRenderMode();
    Draw_allLight(g, package, corner);
    if (IsLit()) Draw_light(g, package, corner);
}

void TitleScene::Draw_titleAnime(Graphics& g, ResourceManager& package, Point corner) const {
    const ClipScope clip(g, corner.X, corner.Y, WIDTH, HEIGHT);
    // The slots must keep their order, so a copy is sorted. Smaller y is drawn first and ends up
    // behind; equal y keep their slot order.
    auto objects = ta_data;
    std::ranges::stable_sort(objects, {}, &TitleObject::y);

    int machines = 0;
    for (const TitleObject& object : objects) {
        if (!object.exist) continue;
        const int x = corner.X + object.x;
        const int y = corner.Y + kObjectTop + object.y;
        if (object.type == TITLE_TYPE_GUEST) {
            // guestId is used as an index here, while SendGuest filled it from id_, so a guest's
            // id has to be its place in guestData_.
            SetDispPlayerData(Human::SEB_H_WALK, AppData::GetInstance().guestData_[object.guestId],
                              LoopPicture(object.frame, 4, 5), object.walksRight ? DIRECT_RIGHT : DIRECT_DOWN, 0);
            DrawDispPlayer(g, x, y);
            continue;
        }
        const bool isMachine = object.type == TITLE_TYPE_GAMEMACHINE;
        DrawStanding(g, package.GetImage(isMachine ? RESTITLE_IMG_OBJ01 : RESTITLE_IMG_OBJ07), x, y);
        // Drawn once, right after the seventh machine: in front of the row, yet behind the glass
        // and the pavement guests, whose y is larger. The image's two 9 pixel rows swap every 14
        // updates.
        if (isMachine && ++machines == kMachineX.Length() && IsLit()) {
            g.DrawImage(package.GetImage(RESTITLE_IMG_OBJ04), corner.X + (WIDTH - kMarqueeWidth) / 2, corner.Y + 189, 0,
                        kMarqueeHeight * (frame_ / kMarqueeFlash % 2), kMarqueeWidth, kMarqueeHeight);
        }
    }
}

void TitleScene::Draw_allLight(Graphics& g, const Ref<ResourceManager>& package, Point corner) const {
    for (int i = 0; i < LIGHT_POINTMAX; ++i) DrawLightPoint(g, package, corner, i, false);
}

// Odd and even points take turns, over the unlit ones.
void TitleScene::Draw_light(Graphics& g, const Ref<ResourceManager>& package, Point corner) const {
    // step grows by one every 8 updates: at frame 7 it is 0 and the even points are lit, at frame
    // 8 it is 1 and the odd ones take over.
    const int step = frame_ % (kLightStep * LIGHT_POINTMAX) / kLightStep;
    for (int i = step % 2; i < LIGHT_POINTMAX; i += 2) DrawLightPoint(g, package, corner, i, true);
}

void TitleScene::DrawLightPoint(Graphics& g, const Ref<ResourceManager>& package, Point corner, int index, bool lit) {
    const Point at = GetLightPos(index);
    DrawSeb(g, corner.X + at.X, corner.Y + at.Y, package, RESTITLE_SEB_OBJ02, RESTITLE_IMG_OBJ02, lit ? 1 : 0);
}

}  // namespace brix::game
