// A developer's form that renders the queue of GraphicsFont. It draws each text in key colours, captures the screen,
// and writes the finished lettering among the project's assets.
#pragma once

#include "framework/base/rect.h"
#include "framework/forms/library_form_base.h"
#include "framework/media/graphics_font.h"

namespace brix {

class GraphicsFontForm : public LibraryFormBase {
public:
    static constexpr const char* TEMP_FILE = "gfont_temp.png";

    GraphicsFontForm() : LibraryFormBase(FORMID_GRAPHICS_FONT) {}

    bool Init() override;
    void Draw(Graphics& g) override;
    bool Update() override;

private:
    void Process(GraphicsFont::Data& entry) const;

    Rect captureRect;
    int frame = 0;
};

}  // namespace brix
