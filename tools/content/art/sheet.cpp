/*
 * Renders a picture's frames for Japanese and, where needed, for English, and packs them into grid
 * images. Draw calls RenderFrames for each edition, takes the union of all frame bounds as the
 * common cell and hands the frames to LayOut. Both images share cell and columns, so one Source
 * rectangle fits either. The passes depend on the flags in edition_, so their order matters.
 */
#include "content/art/sheet.h"

#include <algorithm>

namespace brix::content {
namespace {

constexpr int WIDEST_ROW = 1024;

Picture LayOut(const Sheet& sheet, const std::vector<Picture>& frames) {
    // Rounds up: 10 frames in 4 columns take 3 rows.
    const int rows = (sheet.frameCount + sheet.columns - 1) / sheet.columns;
    Picture image({0, 0, sheet.columns * sheet.cell.width, rows * sheet.cell.height});
    int number = 0;
    for (const Picture& frame : frames) {
        const Area source = sheet.Source(number++);
        // Moves the cell's corner, wherever it lies relative to the origin, onto the corner of the
        // source rectangle.
        image.Draw(frame.Moved(source.x - sheet.cell.x, source.y - sheet.cell.y));
    }
    return image;
}

}  // namespace

Area Sheet::Source(int frame) const {
    return {frame % columns * cell.width, frame / columns * cell.height, cell.width, cell.height};
}

Sheets::Sheets(const Library& library, Path fontFile, std::string package)
    : edition_{library, std::move(fontFile)}, package_(std::move(package)) {}

const Sheet& Sheets::Get(const std::string& name, const Location& where) {
    if (!sheets_.contains(name)) {
        // Stored only once Draw has returned, so a failure leaves no entry behind.
        sheets_.emplace(name, Draw(name, where));
    }
    return sheets_.at(name);
}

std::vector<Picture> Sheets::RenderFrames(const std::string& name, const Location& where, int& columns) {
    Arguments none = NoArguments(where);
    const auto artwork = GetScope().Open(name, none);
    columns = artwork->columns;
    std::vector<Picture> frames;
    frames.reserve(artwork->FrameCount());
    for (int frame = 0; frame < artwork->FrameCount(); ++frame) {
        frames.push_back(PlacedFrame(*artwork, frame, where));
    }
    return frames;
}

Sheet Sheets::Draw(const std::string& name, const Location& where) {
    Sheet sheet;
    // Cleared first, because hasWords is read after the Japanese pass to decide whether an English
    // one follows.
    edition_.english = edition_.hasWords = false;
    const std::vector<Picture> japanese = RenderFrames(name, where, sheet.columns);
    edition_.english = edition_.hasWords;
    const std::vector<Picture> english = edition_.english ? RenderFrames(name, where, sheet.columns) : japanese;
    edition_.english = false;

    for (std::size_t i = 0; i < japanese.size(); ++i) {
        sheet.cell = sheet.cell.Union(japanese[i].Bounds()).Union(english[i].Bounds());
    }
    if (sheet.cell.IsEmpty()) {
        Fail(GetScope().Get(Kind::Picture, name, where).statement.where, Quoted(name) + " draws nothing");
    }
    sheet.frameCount = static_cast<int>(japanese.size());
    // A cell 100 wide allows 1024 / 100 = 10 columns, cut to 4 for 4 frames; one wider than 1024
    // still gets 1.
    if (sheet.columns <= 0) {
        sheet.columns = std::clamp(WIDEST_ROW / sheet.cell.width, 1, sheet.frameCount);
    }
    sheet.image = LayOut(sheet, japanese);
    if (english != japanese) {
        sheet.englishImage = LayOut(sheet, english);
    }
    return sheet;
}

}  // namespace brix::content
