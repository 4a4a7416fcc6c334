/*
 * Turns a map chip into pictures, either drawn at once or put into ZLIST_TMP as requests with a
 * depth. The drawing entry points end in Draw_mapchip2, which packs chip, place, turn and display
 * into a ChipPicture and picks one of its three routes. The static route inserts what stays put
 * and the dynamic route what animates or rides, so a chip may need both to appear whole.
 * DrawMapchipWithin first measures the chip over its frames, then shifts or shrinks it into a box.
 */
#include "game/data/mapchip_data.h"

#include <algorithm>

#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/z_sort.h"
#include "game/app/geometry.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "ids/image.h"

namespace brix::game {
namespace {

// A chip's animation holds the four turns of its first part, then those of the next.
constexpr int kTurns = 4;
// The week of the month in which the evening begins.
constexpr int kEveningWeek = 2;

// One chip at one place.
struct ChipPicture {
    const MapchipData& chip;
    int x;
    int y;
    int turn;
    std::optional<GameDisplay> display;

    int Frame(int part) const { return turn + kTurns * part; }
    // Part 0 is the plain turn and takes no offset. With turn 1 and offset 4, part 1 is frame 1 +
    // 4 = 5 and part 2 is frame 5 + 4 = 9.
    int CoverFrame(int part) const { return part == 0 ? turn : Frame(part - 1) + chip.coverDrawFrameOff_; }
    // Part 0 stays at y while the others rise by the display's value: with y 100 and value 6 they
    // are drawn at 94.
    int CoverY(int part) const { return part > 0 && IsMoving() ? y - display->value : y; }
    int AnimeStep() const { return chip.GetAnimeStep(store::Frame()); }

    bool IsMoving() const {
        return chip.Check(MapchipData::FLAG_GM_UPDOWN) && display && (display->typeFlags & GAMEDISPLAYTYPE_UPDOWN);
    }
    // True only when display is set, which lets callers read display->value without a check of
    // their own.
    bool IsScreenOn() const {
        return chip.Check(MapchipData::FLAG_GM_DISPLAYANIME) && display &&
               (display->typeFlags & GAMEDISPLAYTYPE_ANIME) && display->mode != DANIME_OFF;
    }

    void DrawNow(Graphics& g) const {
        const auto draw = [&](int frame, int top) {
            DrawSeb(g, x, top, AppData::GetInstance().resMapChip_, chip.seb_, chip.img_, frame);
        };
        if (chip.Check(MapchipData::FLAG_GM_COVERDRAW)) {
            // The bound is inclusive, so a coverDrawNum_ of 2 draws three parts.
            for (int part = 0; part <= chip.coverDrawNum_; ++part) draw(CoverFrame(part), CoverY(part));
        } else {
            draw(turn, y);
            const int part = chip.Check(MapchipData::FLAG_GM_ANIMEDRAW) ? AnimeStep() + chip.animeStartFrame_ : 0;
            // Part 0 is the base drawn just above, so it is not drawn again.
            if (part != 0) draw(Frame(part), y);
        }
        if (IsScreenOn()) draw(Frame(display->value), y);
    }

    DrawObject Request(int frame, int depth, bool dark) const {
        return {.type = GOBJTYPE_MAPCHIP2,
                .depth = depth,
                .img = chip.img_,
                .seb = chip.seb_,
                .frame = frame,
                .x = x,
                .y = y,
                .dark = dark};
    }

    // A lamp that is lit, a wall that is decked out for a boom, or the chip as it is.
    DrawObject StillRequest(int depth, bool dark) const {
        const AppData& app = AppData::GetInstance();
        DrawObject request = Request(turn, depth, dark);
        const bool isLeft = chip.boomChangeType_ == MapchipData::BOOMCHANGETYPE_WALL_LEFTBTM;
        const bool isRight = chip.boomChangeType_ == MapchipData::BOOMCHANGETYPE_WALL_RIGHTBTM;
        // Tested before the boom, so a wall that meets both conditions shows its night picture.
        if (chip.nightImg_ != DATA_NONE && dark && app.GetWeek() >= kEveningWeek &&
            store::Is_storeOpenState(STORE_OPENSTATE_OPEN)) {
            request.img = chip.nightImg_;
            request.dark = false;
        } else if ((isLeft || isRight) && store::Is_boom()) {
            request.img =
                (isLeft ? RESMAPCHIP_IMG_BOOM_WALL_LEFTBTM_0 : RESMAPCHIP_IMG_BOOM_WALL_RIGHTBTM_0) + app.Get_season();
            request.seb = isLeft ? RESMAPCHIP_SEB_BOOM_WALL_LEFTBTM : RESMAPCHIP_SEB_BOOM_WALL_RIGHTBTM;
            // The boom animation is already chosen by side, so the turn no longer picks the frame.
            request.frame = 0;
        }
        return request;
    }

    void InsertCovers(int depth, bool dark) const {
        for (int part = 0; part <= chip.coverDrawNum_; ++part) {
            // The turn is a row index here, and that row must reach as far as part coverDrawNum_.
            DrawObject request = Request(CoverFrame(part), depth + chip.depthOption_[turn][part], dark);
            request.y = CoverY(part);
            InsertDrawObject(ZLIST_TMP, request);
        }
    }

    void InsertStatic(int depth, bool dark) const {
        // While the seat rides nothing is inserted here; for a chip with covers, InsertDynamic
        // places them at their lifted height.
        if (IsMoving()) return;
        if (chip.Check(MapchipData::FLAG_GM_COVERDRAW)) {
            InsertCovers(depth, dark);
        } else if (chip.Check(MapchipData::FLAG_GM_ANIMEDRAW)) {
            InsertDrawObject(ZLIST_TMP, Request(turn, depth, dark));
        } else {
            InsertDrawObject(ZLIST_TMP, StillRequest(depth, dark));
        }
    }

    void InsertDynamic(int depth, bool dark) const {
        if (chip.Check(MapchipData::FLAG_GM_COVERDRAW)) {
            if (chip.Check(MapchipData::FLAG_GM_UPDOWN)) InsertCovers(depth, dark);
        } else if (chip.Check(MapchipData::FLAG_GM_ANIMEDRAW)) {
            const int step = AnimeStep();
            // A start frame other than 0 adds one, so that even step 0 does not share the base's
            // depth. With depth 10, step 2 and start frame 1, the depth is 13 and the frame is
            // turn + 4 * 3.
            const int stepDepth = depth + step + (chip.animeStartFrame_ == 0 ? 0 : 1);
            InsertDrawObject(ZLIST_TMP, Request(Frame(step + chip.animeStartFrame_), stepDepth, dark));
        }
        // Lower draw quality drops the screen on this route; DrawNow shows it at any quality.
        if (IsScreenOn() && Is_drawQualityHigh()) {
            InsertDrawObject(ZLIST_TMP, Request(Frame(display->value), depth + 1, dark));
        }
    }
};

}  // namespace

void MapchipData::DrawMapchip(Graphics& g, int x, int y, int id, int frame) {
    Draw_mapchip(g, x, y, frame, AppData::GetInstance().mapchipData_[id]);
}

void MapchipData::DrawMapchip2(Graphics& g, int centerX, int y, int id, int frame) {
    DrawMapchip(g, centerX - STEP_X, y, id, frame);
}

// Joins the pixel bounds of all the frames of one turn, so the size holds still while the chip
// animates. The result stays empty if no frame has pixels, and DrawMapchipWithin tests for that.
Rect MapchipData::GetPictureRect(int frame) const {
    const Ref<Seb>& seb = AppData::GetInstance().resMapChip_->GetSeb(seb_);
    Rect whole;
    const auto add = [&](int f) {
        const Rect part = seb->GetPixelRect(f);
        if (part.Width <= 0 || part.Height <= 0) return;
        if (whole.Width <= 0) {
            whole = part;
            return;
        }
        // Taken before X and Y move, since both edges are measured from them. Joining 0..10 with
        // -5..3 keeps right at 10 and moves X to -5, a width of 15.
        const int right = std::max(whole.Right(), part.Right());
        const int bottom = std::max(whole.Bottom(), part.Bottom());
        whole.X = std::min(whole.X, part.X);
        whole.Y = std::min(whole.Y, part.Y);
        whole.SetRight(right);
        whole.SetBottom(bottom);
    };
    for (int f : GetPictureFrames(frame)) add(f);
    return whole;
}

std::vector<int> MapchipData::GetPictureFrames(int frame) const {
    const Ref<Seb>& seb = AppData::GetInstance().resMapChip_->GetSeb(seb_);
    std::vector<int> frames;
    // Turn 1 of a 12-frame animation gives 1, 5 and 9. The cover frames below may repeat some of
    // these, which does not change the joined bounds.
    for (int f = frame % kTurns; f < seb->GetMaxFrame(); f += kTurns) frames.push_back(f);
    if (Check(FLAG_GM_COVERDRAW)) {
        const ChipPicture picture = {*this, 0, 0, frame, std::nullopt};
        for (int part = 0; part <= coverDrawNum_; ++part) frames.push_back(picture.CoverFrame(part));
    }
    return frames;
}

void MapchipData::DrawMapchipWithin(Graphics& g, const Rect& box, int x, int y, int id, int frame,
                                    std::optional<GameDisplay> display) {
    const Ref<MapchipData>& chip = AppData::GetInstance().mapchipData_[id];
    Rect picture = chip->GetPictureRect(frame);
    if (ChipPicture{*chip, 0, 0, frame, display}.IsMoving()) {
        // Room for the seat at its highest, so that the picture stays put while the seat rides.
        picture.Y -= GameDisplay::SEAT_HIGHEST;
        // Grows by as much as Y went up, so the bottom edge stays where it was.
        picture.Height += GameDisplay::SEAT_HIGHEST;
    }
    const auto draw = [&](int atX, int atY) { Draw_mapchip(g, atX, atY, frame, chip, DISPMODE_NOW, display); };
    // An empty picture cannot be fitted, and its size would be a zero divisor in the scale below.
    if (picture.Width <= 0 || picture.Height <= 0) {
        draw(x, y);
        return;
    }
    // The 1 keeps a small picture from being enlarged. A picture of 80 by 50 in a box of 40 by 40
    // gets min(1, 0.5, 0.8) = 0.5.
    const float scale = std::min({1.0f, static_cast<float>(box.Width) / static_cast<float>(picture.Width),
                                  static_cast<float>(box.Height) / static_cast<float>(picture.Height)});
    // The picture's corner, scaled about its middle, then moved back inside the box.
    const auto place = [scale](int at, int length, int low, int room) {
        // At scale 0.5, a length of 50 at 200 shows as 25 and starts at 212.5. A box from 205 with
        // room 40 allows 205 to 220, so it stays there.
        const float shown = static_cast<float>(length) * scale;
        const float corner = static_cast<float>(at) + (static_cast<float>(length) - shown) / 2;
        return std::clamp(corner, static_cast<float>(low), static_cast<float>(low + room) - shown);
    };
    float left = place(x + picture.X, picture.Width, box.X, box.Width);
    float top = place(y + picture.Y, picture.Height, box.Y, box.Height);
    if (scale == 1.0f) {
        // At full size left and top are whole numbers, so the casts lose nothing. The picture's
        // offset comes off again because draw takes the chip's origin, not the picture's corner.
        draw(static_cast<int>(left) - picture.X, static_cast<int>(top) - picture.Y);
        return;
    }
    const MatrixScope shrink(g, Matrix::Scale(scale, scale));
    const LocalCoordinateScope atCorner(g, left, top);
    // Both scopes last until the function returns, so this draw happens inside them. The negated
    // offset puts the picture's corner on the local origin.
    draw(-picture.X, -picture.Y);
}

void MapchipData::Draw_mapchip(Graphics& g, int x, int y, int frame, const Ref<MapchipData>& chip, int dispMode,
                               std::optional<GameDisplay> display, int depth, bool dark) {
    Draw_mapchip2(g, x, y, frame, chip, dispMode, display, depth, dark, false);
}

void MapchipData::Draw_mapchip_staticRender(Graphics& g, int x, int y, int frame, const Ref<MapchipData>& chip,
                                            int dispMode, std::optional<GameDisplay> display, int depth,
                                            bool isStaticRender) {
    // This route is never dark, while Draw_mapchip passes dark on but never asks for the static
    // route.
    Draw_mapchip2(g, x, y, frame, chip, dispMode, display, depth, false, isStaticRender);
}

void MapchipData::Draw_mapchip2(Graphics& g, int x, int y, int frame, const Ref<MapchipData>& chip, int dispMode,
                                std::optional<GameDisplay> display, int depth, bool dark, bool isStaticRender) {
    const ChipPicture picture = {*chip, x, y, frame, display};
    // Drawing at once ignores depth, dark and isStaticRender. A dispMode other than these two
    // draws nothing.
    if (dispMode == DISPMODE_NOW) {
        picture.DrawNow(g);
    } else if (dispMode == DISPMODE_INSERT && isStaticRender) {
        picture.InsertStatic(depth, dark);
    } else if (dispMode == DISPMODE_INSERT) {
        picture.InsertDynamic(depth, dark);
    }
}

}  // namespace brix::game
