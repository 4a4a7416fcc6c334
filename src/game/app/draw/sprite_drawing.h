// Draws one frame of a sprite animation part by part: from another picture, cropped, shifted along a strip,
// mirrored, scaled or outlined.
#pragma once

#include "framework/base/rect.h"
#include "framework/media/seb.h"

namespace brix::game {

// Every part from the one picture.
void DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& image, int frame);
// The same with an animation and a picture of one package, and of the common package.
void DrawSeb(Graphics& g, int x, int y, const Ref<ResourceManager>& package, int seb, int image, int frame);
void DrawCommonSeb(Graphics& g, int x, int y, int seb, int image, int frame);
// A frame of the common package with the pictures that it names itself, and a whole common picture.
void DrawCommonFrame(Graphics& g, int x, int y, int seb, int frame);
void DrawCommonImage(Graphics& g, int x, int y, int image);

// Cropped from the top left to so many thousandths of its size. Answers the rightmost x drawn.
int DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int widthPermille,
            int heightPermille, int maxWidth = Seb::OWN_SIZE, int maxHeight = Seb::OWN_SIZE);
// From so many cells further right in the picture, and further down.
void DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int columns);
void DrawSebV(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int rows);

void DrawSebLine(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& image, int frame, int lineNo);
// Mirrors the places of the parts about x, but not their pictures.
void DrawSebReverse(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, const ImageArray& images);

void DrawSebScale(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, int width, int height);
void DrawSeb_halfSize(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& image, int frame);
void DrawImage_halfSize(Graphics& g, int x, int y, const Ref<Image>& image);

// The box of the whole animation, whatever the frame.
Rect GetBRectSeb(const Ref<Seb>& seb, int x, int y, int frame);

// The line around a sprite, without the sprite. The colour must not be black.
void DrawOutline(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int lineWidth,
                 int color);
void DrawOutline(Graphics& g, int x, int y, const Ref<Image>& image, int u, int v, int w, int h, int lineWidth,
                 int color);
// The line and all that it encloses.
void DrawOutline_black(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame,
                       int lineWidth, int color);

}  // namespace brix::game
