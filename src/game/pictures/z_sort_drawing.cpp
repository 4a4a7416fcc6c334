/*
 * Paints the requests filed in one sorted list, in the order they stand there. DrawZSortObjects
 * filters them by type, hands each one's depth to the mesh manager and picks one of three ways to
 * draw: shaded, translucent or plain. All three end in Paint, which turns the request's type into
 * a picture package and a draw call.
 */
#include "game/pictures/z_sort_drawing.h"

#include <optional>

#include "framework/base/color.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/z_sort.h"
#include "game/app/game_screen.h"
#include "game/data/mapchip_data.h"
#include "game/sim/human.h"
#include "game/state/user_data.h"
#include "ids/clerk.h"

namespace brix::game {
namespace {

constexpr int kNoShade = 255;

// The shift needs a type from 0 to 31, which the caller's range check provides. A type left out
// here, such as a shadow or a line, is drawn at full brightness even if its request is marked
// dark.
bool TakesShade(int type) {
    constexpr unsigned kTypes = 1 << GOBJTYPE_PLAYER | 1 << GOBJTYPE_MAPCHIP | 1 << GOBJTYPE_MAPCHIP2 |
                                1 << GOBJTYPE_MAPCHIP_IMG | 1 << GOBJTYPE_PLAZMORA | 1 << GOBJTYPE_COM_SEB |
                                1 << GOBJTYPE_AUTODOOR | 1 << GOBJTYPE_WALLWINDOW;
    return kTypes >> type & 1;
}

std::optional<int> Translucency(int type) {
    switch (type) {
        case GOBJTYPE_AUTODOOR: return MapchipData::AUTODOOR_ALPHA;
        case GOBJTYPE_WALLWINDOW: return MapchipData::WINDOW_ALPHA;
        case GOBJTYPE_COM_SEB_ALPHA: return 128;
        default: return std::nullopt;
    }
}

void Paint(Graphics& g, const DrawObject& object) {
    const AppData& app = AppData::GetInstance();
    const int x = object.x;
    const int y = object.y;
    // Passes the package's own images and ignores the request's img, whereas spriteOf below draws
    // with the img that the request names.
    const auto frameOf = [&](const Ref<ResourceManager>& package) {
        package->GetSeb(object.seb)->DrawFrame(g, x, y, package->img, object.frame);
    };
    const auto spriteOf = [&](const Ref<ResourceManager>& package) {
        DrawSeb(g, x, y, package, object.seb, object.img, object.frame);
    };
    switch (object.type) {
        case GOBJTYPE_PLAYER: return app.humans_[object.id]->Draw_human(g, x, y, object.layer, false);
        case GOBJTYPE_PLAYER_USERMODE: return UserData::dispHuman_->Draw_human(g, x, y, object.layer, false);
        case GOBJTYPE_MAPCHIP: return frameOf(app.resMapChip_);
        case GOBJTYPE_MAPCHIP2: return spriteOf(app.resMapChip_);
        case GOBJTYPE_MAPCHIP_IMG: return g.DrawImage(app.resMapChip_->GetImage(object.img), x, y);
        case GOBJTYPE_MAPCHIP_RIVAL: return frameOf(app.resMapChipRival_);
        case GOBJTYPE_PLAZMORA: return spriteOf(app.resPlazMora_);
        case GOBJTYPE_COM_SEB:
        case GOBJTYPE_COM_SEB_ALPHA:
        case GOBJTYPE_AUTODOOR:
        case GOBJTYPE_WALLWINDOW: return spriteOf(app.resCom_);
        case GOBJTYPE_COM_IMG: return DrawCommonImage(g, x, y, object.img);
        case GOBJTYPE_EFFECT_SEB: return spriteOf(app.resEffect_);
        case GOBJTYPE_SHADOW:
            return app.resClerk_->GetSeb(RESCLERK_SEB_CLERK_SHADOW)->Draw(g, x, y, app.resClerk_->img, 0);
        // A line has no picture: its img and seb carry the two numbers that follow x and y.
        case GOBJTYPE_DRAWLINE: return g.DrawLine(x, y, object.img, object.seb, 1, Graphics::YELLOW);
        default: return;
    }
}

void PaintInMode(Graphics& g, const DrawObject& object, int op, int srcRatio, int dstRatio) {
    g.SetRenderMode(op, srcRatio, dstRatio);
    // Resets the mode even if painting throws, so that it does not leak into the next request.
    const ScopeExit reset([&] { g.SetRenderMode(); });
    Paint(g, object);
}

}  // namespace

void DrawZSortObjects(Graphics& g, int list, unsigned typeBits) {
    MeshManager& meshes = g.GetMeshManager();
    const int shade = Is_drawQualityHigh() ? GameScreen::Get().GetWeatherAlpha() : kNoShade;
    // Drawing a person may file further requests, which belong to no pass.
    const std::size_t count = GetDrawObjects(list).size();
    for (std::size_t i = 0; i < count; ++i) {
        // Taken by copy and fetched anew each turn, as a request filed during painting may move
        // the list's elements.
        const DrawObject object = GetDrawObjects(list).at(i);
        // The range is tested first because shifting by a negative or too large type is undefined.
        if (object.type < 0 || object.type > GOBJTYPE_DRAWLINE || !(typeBits >> object.type & 1)) continue;
        meshes.SetDepth(object.depth);
        // Shade goes before translucency: a dark automatic door at shade 200 is painted with
        // ratios 200 and 0, and only at 255 with its own alpha.
        if (object.dark && shade != kNoShade && TakesShade(object.type)) {
            PaintInMode(g, object, Graphics::OP_REPL, shade, 0);
        } else if (const std::optional<int> alpha = Translucency(object.type)) {
            // The two ratios add up to 255, so an alpha of 128 leaves 127 for the other.
            PaintInMode(g, object, Graphics::OP_ADD, *alpha, 255 - *alpha);
        } else {
            Paint(g, object);
        }
    }
}

}  // namespace brix::game
