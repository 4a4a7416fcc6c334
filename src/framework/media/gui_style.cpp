/*
 * Measures label text and works out where it starts in its box, so that DrawLabel can pass the
 * position from Place to the engine with the style and clip.
 */
#include "framework/media/gui_style.h"

#include "engine/gui.h"

namespace brix {
namespace {

// 0 for the first of three places along an axis, 1 for the middle one, 2 for the last.
int Column(GUIStyle::Alignment alignment) {
    // Relies on the row-by-row order of the enum: MiddleRight is 5, so column 2 and row 1.
    return static_cast<int>(alignment) % 3;
}

int Row(GUIStyle::Alignment alignment) {
    return static_cast<int>(alignment) / 3;
}

}  // namespace

engine::Vec2 GUIStyle::CalcSize(std::u16string_view text) const {
    return {engine::MeasureWidth(text, TextStyle()), engine::MeasureHeight(text, TextStyle())};
}

engine::Vec2 GUIStyle::Place(const engine::Box& box, std::u16string_view text) const {
    const std::u16string_view firstLine = text.substr(0, text.find(u'\n'));
    const engine::Vec2 size = {engine::MeasureWidth(text, TextStyle()), CalcSize(firstLine).y};
    // Negative when the text is larger than the box; centred text then overhangs both sides
    // equally.
    const float free[] = {box.width - size.x, box.height - size.y};
    const int column = Column(alignment), row = Row(alignment);
    return {box.x + (column == 0   ? 0
                     : column == 1 ? free[0] / 2
                                   : free[0]),
            box.y + (row == 0   ? 0
                     : row == 1 ? free[1] / 2
                                : free[1])};
}

void GUIStyle::DrawLabel(const engine::Box& box, std::u16string_view text, const engine::Box& clip) const {
    engine::gui::DrawLabel(Place(box, text), text, TextStyle(), textColor, clip);
}

}  // namespace brix
