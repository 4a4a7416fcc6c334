/*
 * Works through GraphicsFont's task list from the front, with three updates for each entry. Draw
 * shows the first entry and records the rectangle it covers, the second update captures the screen
 * to a temporary file, and the third cuts the lettering out of that picture, writes it and drops
 * the entry. The entry must therefore stay at the front, and have been drawn, until it is
 * processed. Once the list is empty the form pops itself.
 */
#include "framework/forms/graphics_font_form.h"

#include "engine/files.h"
#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/lettering.h"
#include "framework/platform/engine_util.h"

namespace brix {
namespace {

constexpr const char* ASSET_SOURCES = "Assets/Resources/Data/";
constexpr int CAPTURE_FRAME = 2;
constexpr int PROCESS_FRAME = 3;
constexpr int TEXT_ORIGIN = 20;
constexpr int CAPTURE_BORDER = 10;
constexpr int LETTERING_MARGIN = 5;

void DrawThick(Graphics& g, const GraphicsFont::Data& entry, float dx, float dy) {
    // The bound is inclusive: a WideSize of 0 still draws the text once, and 2 draws three copies
    // side by side.
    for (int wide = 0; wide <= entry.WideSize; ++wide)
        g.DrawString(entry.Text, TEXT_ORIGIN + wide + dx, TEXT_ORIGIN + dy);
}

// A ring one pixel thick, that starts `inset` pixels out.
void DrawOutline(Graphics& g, const GraphicsFont::Data& entry, int inset, int color) {
    g.SetColor(color);
    // Thirds of a pixel fill the ring without gaps: with an inset of 1 the eight copies lie at
    // 1.33, 1.67 and 2 pixels out.
    for (int third = 1; third <= 3; ++third) {
        const float distance = inset + third / 3.0f;
        for (const int dy : {-1, 0, 1}) {
            for (const int dx : {-1, 0, 1}) {
                if (dx != 0 || dy != 0) DrawThick(g, entry, dx * distance, dy * distance);
            }
        }
    }
}

}  // namespace

bool GraphicsFontForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel("", "");
    return true;
}

void GraphicsFontForm::Draw(Graphics& g) {
    const Ref<GraphicsFont::Data> entry = GraphicsFont::taskList_.FirstElement();
    if (!entry) return;
    // The size is rounded down, so one pixel more reaches the edges.
    const Size screen = GetLogicalSize();
    g.SetColor(0, 0, 255);
    g.FillRect(0, 0, screen.Width + 1, screen.Height + 1);

    const FontScope font(g, entry->FontSize);
    const bool twoOutlines = entry->OutlineColors.size() > 1;
    // Painted from the outside in, since each layer covers part of the one before. The outermost
    // ring is black in either case; with two outlines the inner one turns white, and the red body
    // goes on last.
    if (twoOutlines) DrawOutline(g, *entry, 1, Graphics::BLACK);
    if (!entry->OutlineColors.empty()) DrawOutline(g, *entry, 0, twoOutlines ? Graphics::WHITE : Graphics::BLACK);
    g.SetColor(255, 0, 0);
    DrawThick(g, *entry, 0, 0);

    const int corner = TEXT_ORIGIN - CAPTURE_BORDER;
    captureRect = {corner, corner, entry->WideSize + g.GetFont().StringWidth(entry->Text) + 2 * CAPTURE_BORDER + 1,
                   g.GetFont().GetHeight() + 2 * CAPTURE_BORDER};
}

bool GraphicsFontForm::Update() {
    Vector<Ref<GraphicsFont::Data>>& queue = GraphicsFont::taskList_;
    if (!queue.IsEmpty()) {
        // The count runs 1, 2, 3 for each entry, and the file is read one update after the capture
        // was requested.
        if (++frame == CAPTURE_FRAME) EngineUtil::CaptureScreenshot(TEMP_FILE);
        if (frame < PROCESS_FRAME) return true;
        Process(*queue.FirstElement());
        queue.RemoveElementAt(0);
        frame = 0;
        if (!queue.IsEmpty()) return true;

        ui::Dialog done(ui::Dialog::DIALOG_INFO, "OK");
        done.SetText(LT("グラフィックフォントを作成しました"));
        done.Show();
    }
    Pop();
    return true;
}

void GraphicsFontForm::Process(GraphicsFont::Data& entry) const {
    const Ref<Image> screenshot = Image::Load(Bytes::From(engine::files::Read(TEMP_FILE)));
    engine::files::Remove(TEMP_FILE);
    // The ratio is a percentage, and the 0.1 keeps the cast from losing a whole point: 199.95
    // becomes 200. The capture is in screen pixels but captureRect in logical units, so at 200 a
    // margin of 5 becomes 10.
    const int percent = static_cast<int>(IApplication::GetInstance().GetScaleRatio() + 0.1f);
    Lettering lettering(*screenshot, captureRect * percent / 100, LETTERING_MARGIN * percent / 100);
    lettering.Smooth();
    entry.image_ = lettering.Convert(entry);

    const std::string path = (ASSET_SOURCES + GraphicsFont::GetFolder() + "/" + entry.File).ToUtf8();
    engine::files::Write(path + ".png.bytes", EngineUtil::EncodeToPNG(*entry.image_->image_).Span());
    engine::files::WriteText(path + "_hash.txt", std::to_string(entry.GetHashCode()));
}

}  // namespace brix
