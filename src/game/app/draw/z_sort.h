// The floor is drawn back to front: tiles, machines and people file requests with a depth, and each render pass
// clears the list, collects them, sorts them and draws them. The drawing is above the store
// (pictures/z_sort_drawing.h).
#pragma once

#include <vector>

namespace brix::game {

// The game files everything in ZLIST_TMP.
enum ZList { ZLIST_NORMAL, ZLIST_OFFSCREEN1, ZLIST_OFFSCREEN2, ZLIST_TMP, ZLIST_END };

enum DrawObjectType {
    GOBJTYPE_PLAYER,           // the person at index `id`
    GOBJTYPE_PLAYER_USERMODE,  // the shown figure
    GOBJTYPE_MAPCHIP,          // a map-chip animation with its own pictures
    GOBJTYPE_MAPCHIP2,         // a map-chip animation with the picture `img`
    GOBJTYPE_MAPCHIP_IMG,
    GOBJTYPE_MAPOBJECT,
    GOBJTYPE_MAPCHIP_RIVAL,
    GOBJTYPE_PLAZMORA,
    GOBJTYPE_COM_SEB,
    GOBJTYPE_COM_IMG,
    GOBJTYPE_AUTODOOR,
    GOBJTYPE_WALLWINDOW,
    GOBJTYPE_EFFECT_SEB,
    GOBJTYPE_FUKIDASHI,
    GOBJTYPE_COM_SEB_ALPHA,
    GOBJTYPE_SHADOW,
    GOBJTYPE_DRAWLINE,  // from (x, y) to (img, seb)
};

inline constexpr unsigned GOBJTYPEBITS_ALL = ~0u;
inline constexpr int DEPTH_GROUND = 0;
inline constexpr int DEPTH_NORMAL = 100;
inline constexpr int ZSCALE = 10;

struct DrawObject {
    int type = GOBJTYPE_MAPOBJECT;
    int id = 0;
    int depth = 0;
    int img = 0;
    int seb = 0;
    int frame = 0;
    int x = 0;
    int y = 0;
    int flag = 0;       // For the caller's own use.
    int layer = -1;     // The part of a person to draw.
    bool dark = false;  // Dimmed by the time of day.
};

void ClearZSortObjects();
void ClearZSortObjects(int list);
void InsertDrawObject(int list, const DrawObject& object);
// Into ZLIST_TMP.
void InsertDrawObject(int type, int id, int depth, int img, int seb, int frame, int x, int y, bool dark, int layer);
const std::vector<DrawObject>& GetDrawObjects(int list);

// By ascending depth. Not stable, but the order in which it leaves ties is part of how the floor looks.
void Zsort(int list);
bool Is_drawQualityHigh();

}  // namespace brix::game
