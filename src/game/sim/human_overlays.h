// The balloons, plates and gauges that are drawn over a person.
#pragma once

#include "game/app/draw/loop_picture.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// 0 and 1 by turns, three frames each.
constexpr int GetAuraFrame(int frame) {
    return LoopPicture(frame, 2, 3);
}

class Human;

// (ox, oy) is where the person's feet are drawn.
void Draw_exp(Graphics& g, int ox, int oy, Human& human);
void Draw_medal(Graphics& g, int ox, int oy, Human& human);
void DrawEffect(Graphics& g, int ox, int oy, Human& human);

// A line of CF_DATA with `value1` in its placeholder.
void Draw_charaFukidasi_cpos(Graphics& g, int x, int y, int fukidashiId, int fukidashiIndex, int value1);
void Draw_charaFukidasi_cpos_debug(Graphics& g, int x, int y, int fukidashiId, int fukidashiIndex);
void Draw_fukidashiGenre(Graphics& g, int x, int y, int genre, int cnt);

// (ox, oy) is the gauge's top left corner.
void Draw_fireBar(Graphics& g, int ox, int oy, const Human& human);
void Draw_fireBar_addAnime(Graphics& g, int ox, int oy, int priValue, int nextValue, int cnt);

}  // namespace brix::game
