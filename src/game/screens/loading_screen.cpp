/*
 * Paints one frame of the boot picture per LoadBox call: backdrop, tiled town, walkers, then the
 * front picture with its label and meter. The order is fixed by overlap, since later pictures
 * cover earlier ones. There is no clock: each call advances one step counter, so the walkers'
 * speed follows the drawing rate. The constructor loads the single resource set that the drawing
 * methods share, and the destructor disposes of it.
 */
#include "game/screens/loading_screen.h"

#include "framework/base/color.h"
#include "framework/base/table.h"
#include "framework/graphics/graphics.h"
#include "framework/io/storage.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_util.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/game_util.h"
#include "ids/load.h"

namespace brix::game {
namespace {

// One colour for each pixel row of the meter, so the number of entries is also its height.
constexpr Table METER_COLOR = {Color(255, 217, 0), Color(255, 206, 0), Color(255, 164, 0),
                               Color(255, 123, 0), Color(255, 102, 0), Color(255, 79, 0)};
constexpr int kMeterLength = 88;

// The step at which each walker sets out, and three casts of pictures for them.
constexpr Table CHARA_APPEAR_INFO = {5, 40, 70, 80, 90, 105, 130};
// Each row needs one entry per walker, which the type enforces. The numbers are offsets from
// RESLOAD_IMG_CHARA00.
constexpr Table<Table<int, CHARA_APPEAR_INFO.Length()>, 3> CHARA_APPEAR_DATA = {
    {{1, 3, 2, 4, 2, 1, 3}, {2, 4, 2, 0, 4, 3, 1}, {4, 3, 2, 4, 1, 2, 3}}};
constexpr int CHARA_TIME_MOVE = 40;
// The last walker sets out at 130 and takes 40 steps, so a cycle of 170 leaves room for the whole
// walk.
constexpr int CHARA_TIME_MAX = 170;
constexpr int kWalkStartX = 18;
constexpr int kDoorX = 116;

constexpr int kCentreX = 120;
// The cabinet's screen; its top is measured from the foot of the display.
constexpr int kSceneLeft = 27;
constexpr int kSceneRise = 226;
constexpr int kSceneWidth = 186;
constexpr int kSceneHeight = 155;

void DrawCentred(Graphics& g, const Ref<Image>& image, int y) {
    g.DrawImage(image, kCentreX - image->GetWidth() / 2, y);
}

void TileAcrossScene(Graphics& g, const Ref<Image>& image, int y, int stretch = 0) {
    const int w = image->GetWidth();
    const int h = image->GetHeight();
    const ClipScope clip(g, kSceneLeft, y, kSceneWidth, h + stretch);
    // One tile more than the whole ones covers the remainder: at width 50, 186 / 50 is 3, and four
    // tiles span 200. The clip cuts off the 14 left over.
    for (int i = 0; i <= kSceneWidth / w; ++i)
        g.DrawScaledImage(image, kSceneLeft + i * w, y, w, h + stretch, 0, 0, w, h);
}

}  // namespace

// The cast is picked once and kept for the life of the screen.
LoadingScreen::LoadingScreen()
    : resLoad_(MakeRef<ResourceManager>()), charaAppearPattern(AppUtil::Random(CHARA_APPEAR_DATA.Length())) {
    resLoad_->Load(Storage::Read(Storage::MEDIA_RESOURCE, false, "load.dat"), "load.dat");
}

LoadingScreen::~LoadingScreen() {
    resLoad_->Dispose();
}

void LoadingScreen::LoadBox(Graphics& g, int height, const String& label, int count, int maximum) {
    const Ref<Image> display = resLoad_->GetImage(RESLOAD_IMG_BACK_DISPLAY);
    g.DrawImage(display, 0, height - display->GetHeight());
    // The name plate stands where the screen's layout sets it; the taller Japanese words make their room within the
    // picture, not by moving it.
    g.DrawImage(resLoad_->GetImage(RESLOAD_IMG_LOGO), En() ? 94 : 95, height - 52);
    DrawTown(g, height);
    DrawWalkers(g, height);

    DrawCentred(g, resLoad_->GetImage(RESLOAD_IMG_BACK), height - 191);
    g.SetColor(249, 244, 233);
    g.DrawString(label, 91, height - 182, Graphics::ANCHOR_LEFT);
    // Also keeps the division below from dividing by zero; the label is already drawn by then.
    if (maximum < 1) return;
    for (int line = 0; line < METER_COLOR.Length(); ++line) {
        // Multiplying first keeps the fraction: 30 of 120 gives 30 * 88 / 120 = 22 pixels, whereas
        // 30 / 120 alone would be 0. The bar stays within its 88 pixels as long as count does not
        // exceed maximum.
        g.FillRect(78, height - 163 + line, count * kMeterLength / maximum, 1, METER_COLOR[line]);
    }
}

void LoadingScreen::DrawTown(Graphics& g, int height) const {
    g.FillRect(kSceneLeft, height - kSceneRise, kSceneWidth, kSceneHeight, Color(176, 176, 176));
    TileAcrossScene(g, resLoad_->GetImage(RESLOAD_IMG_BACK_SKY), height - kSceneRise, 15);
    DrawCentred(g, resLoad_->GetImage(RESLOAD_IMG_BACK_CLOUD), height - 220);
    TileAcrossScene(g, resLoad_->GetImage(RESLOAD_IMG_BACK_BILL), height - 125);
    TileAcrossScene(g, resLoad_->GetImage(RESLOAD_IMG_BACK_FENCE00), height - 100);
    TileAcrossScene(g, resLoad_->GetImage(RESLOAD_IMG_BACK_FENCE01), height - 109);
    DrawCentred(g, resLoad_->GetImage(RESLOAD_IMG_OBJ_SHOP), height - 123);
}

void LoadingScreen::DrawWalkers(Graphics& g, int height) {
    // Keeps walkers inside the cabinet's screen while they enter at its edge.
    const ClipScope clip(g, kSceneLeft, height - kSceneRise, kSceneWidth, kSceneHeight);
    charaCnt = (charaCnt + 1) % CHARA_TIME_MAX;
    const int frame = LoopPicture(charaCnt, 4, 4);
    for (int walker = 0; walker < CHARA_APPEAR_INFO.Length(); ++walker) {
        const int step = charaCnt - CHARA_APPEAR_INFO[walker];
        // At count 75 the walkers that set out at 40 and 70 are on steps 35 and 5 and are drawn;
        // the first, at 70, has arrived, and the one due at 80 has yet to start.
        if (step < 0 || step > CHARA_TIME_MOVE) continue;
        const int x = GameUtil::RateConvert(step, 0, CHARA_TIME_MOVE, kWalkStartX, kDoorX);
        const int picture = RESLOAD_IMG_CHARA00 + CHARA_APPEAR_DATA[charaAppearPattern][walker];
        DrawSeb(g, x, height - 77, resLoad_, RESLOAD_SEB_CHARA, picture, frame);
    }
}

}  // namespace brix::game
