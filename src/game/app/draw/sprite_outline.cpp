/*
 * Draws the line around a sprite by composing it in two offscreen images and copying the finished
 * part to the target. Each public function hands over its sprite as a callback, which is drawn
 * eight times for the silhouette and, for a hollow line, once more to blacken the inside.
 * Animation frames share one lasting pair of buffers, so one outline must be finished before the
 * next begins.
 */
#include <functional>

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "game/app/draw/sprite_drawing.h"

namespace brix::game {
namespace {

// Draws the figure with its top left corner at the point given.
using Figure = std::function<void(Graphics& g, int x, int y)>;

// A black silhouette, spread in all directions over white, is subtracted
// from a sheet of the line's colour; that leaves the colour where the silhouette was, and black is then keyed out.
class OutlineBuffers {
public:
    // The work area is wider than the box by the line on every side: a 20 by 10 box with a line of
    // 2 needs 24 by 14.
    void Draw(Graphics& g, const Rect& box, int lineWidth, int color, bool hollow, const Figure& figure) {
        const int width = box.Width + 2 * lineWidth;
        const int height = box.Height + 2 * lineWidth;
        Reserve(width, height);
        PaintSilhouette(lineWidth, figure);

        // Shared buffers still have the key on from the last call.
        outline_.image->SetTransparentEnabled(false);
        Graphics& sheet = outline_.Begin(color);
        sheet.SetRenderMode(Graphics::OP_SUB, 255, 255);
        sheet.DrawImage(silhouette_.image, 0, 0, 0, 0, width, height);
        sheet.SetRenderMode(Graphics::OP_REPL, 0, 0);
        // This is the centre place that PaintSilhouette skips; black here is keyed out with the
        // background, which leaves the line without the sprite.
        if (hollow) figure(sheet, lineWidth, lineWidth);
        outline_.End();

        outline_.image->SetTransparentColor(Graphics::BLACK);
        outline_.image->SetTransparentEnabled(true);
        g.DrawImage(outline_.image, box.X - lineWidth, box.Y - lineWidth, 0, 0, width, height);
    }

private:
    struct Buffer {
        Ref<Image> image;
        Ref<Graphics> graphics;

        // Clears the whole image, since a larger figure may have left marks beyond the present
        // one.
        Graphics& Begin(int color) const {
            graphics->FillRect(0, 0, image->GetWidth(), image->GetHeight(), color);
            return *graphics;
        }
        void End() const {
            graphics->SetRenderMode();
            Graphics::FlushImage(*image);
        }
    };

    // Both buffers are made together at one size, so checking one is enough. If either side is
    // short, they are replaced at exactly the size asked.
    void Reserve(int width, int height) {
        const Ref<Image>& present = silhouette_.image;
        if (present && present->GetWidth() >= width && present->GetHeight() >= height) return;
        for (Buffer* buffer : {&silhouette_, &outline_}) {
            buffer->image = Image::CreateImage(width, height, Image::Format::RGB24);
            buffer->graphics = buffer->image->GetGraphics();
        }
    }

    void PaintSilhouette(int lineWidth, const Figure& figure) const {
        Graphics& g = silhouette_.Begin(Graphics::WHITE);
        g.SetRenderMode(Graphics::OP_REPL, 0, 0);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row != 1 || column != 1) figure(g, column * lineWidth, row * lineWidth);
            }
        }
        silhouette_.End();
    }

    Buffer silhouette_;
    Buffer outline_;
};

void OutlineFrame(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int lineWidth,
                  int color, bool hollow) {
    static OutlineBuffers& buffers = *new OutlineBuffers;  // Never destroyed: the GPU has gone by then.
    const Rect box = seb->GetBoundingRect();
    // The animation's box need not start at 0: with box.X at -8, a corner wanted at 2 means
    // drawing at 10.
    buffers.Draw(g, GetBRectSeb(seb, x, y, frame), lineWidth, color, hollow, [&](Graphics& target, int left, int top) {
        seb->DrawFrame(target, left - box.X, top - box.Y, images, frame);
    });
}

}  // namespace

void DrawOutline(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int lineWidth,
                 int color) {
    OutlineFrame(g, x, y, seb, images, frame, lineWidth, color, true);
}

void DrawOutline_black(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame,
                       int lineWidth, int color) {
    OutlineFrame(g, x, y, seb, images, frame, lineWidth, color, false);
}

void DrawOutline(Graphics& g, int x, int y, const Ref<Image>& image, int u, int v, int w, int h, int lineWidth,
                 int color) {
    OutlineBuffers().Draw(g, {x, y, w, h}, lineWidth, color, true,
                          [&](Graphics& target, int left, int top) { target.DrawImage(image, left, top, u, v, w, h); });
}

}  // namespace brix::game
