/*
 * Reads rows of letters into pictures, one for each word across a band. ReadGridFrames checks and
 * cuts the rows and leaves the meaning of a letter to its caller. ReadGrid supplies that meaning
 * from a Legend, which must be filled before the first letter is looked up. OpenGrid adds an
 * optional outline and keeps the finished frames, so the artwork needs neither the rows nor the
 * scope afterwards.
 */
#include "content/art/grid.h"

#include <algorithm>

#include "content/art/filters.h"

namespace brix::content {
namespace {

const std::string STANDARD_LEGEND = "standard";

using Rows = std::vector<Statement>::const_iterator;

// The colour words of the letters; later entries replace earlier ones.
class Legend {
public:
    // A word needs a letter, "=" and at least one more character: "r=red" stores "red" under 'r',
    // while "r=" fails.
    void Add(const Definition& legend) {
        for (const Statement& line : legend.statement.children) {
            for (const std::string& word : line.words) {
                if (word.size() < 3 || word[1] != '=') {
                    Fail(line.where, "expected letter=colour, not " + Quoted(word));
                }
                words_[word[0]] = word.substr(2);
            }
        }
    }

    void TakeFrom(Arguments& header) {
        // Tries every printable ASCII character but the space as an option name, so a header can
        // set single letters itself.
        for (char letter = '!'; letter <= '~'; ++letter) {
            if (const auto word = header.Option({&letter, 1})) words_[letter] = *word;
        }
    }

    // Resolves a letter on first use and remembers the colour. A bad colour word therefore fails
    // only if a row uses its letter, and the error points at that row. Words added after that
    // first use would not change the letter.
    Colour ColourOf(const Scope& scope, char letter, const Location& where) {
        if (!colours_.contains(letter)) {
            if (!words_.contains(letter)) {
                Fail(where, "the legend has no letter " + Quoted({&letter, 1}));
            }
            colours_[letter] = scope.ColourOf(words_[letter], where);
        }
        return colours_[letter];
    }

private:
    // '.' works without a legend, though an entry for it replaces this one.
    std::map<char, std::string> words_{{'.', "none"}};
    std::map<char, Colour> colours_;
};

// Frames side by side may differ in width, but each must keep its width in all rows of the band.
// ReadGridFrames indexes the rows by the first one's sizes and would read past the end of a
// shorter word.
void CheckShape(const Statement& row, const Statement& first) {
    if (row.words.size() != first.words.size()) {
        Fail(row.where, "this row has " + std::to_string(row.words.size()) + " frames, the first has " +
                            std::to_string(first.words.size()));
    }
    for (std::size_t i = 0; i < row.words.size(); ++i) {
        if (row.words[i].size() != first.words[i].size()) {
            Fail(row.where, Quoted(row.words[i]) + " is " + std::to_string(row.words[i].size()) +
                                " wide, the first row is " + std::to_string(first.words[i].size()));
        }
    }
    if (!row.children.empty()) {
        Fail(row.children.front().where, "the rows of a grid must be indented alike");
    }
}

class Grid final : public Artwork {
public:
    explicit Grid(std::vector<Picture> frames) : frames_(std::move(frames)) {}

    int FrameCount() const override { return static_cast<int>(frames_.size()); }
    Picture Frame(int frame) const override { return frames_.at(static_cast<std::size_t>(frame)); }

private:
    std::vector<Picture> frames_;
};

}  // namespace

std::vector<Picture> ReadGridFrames(const std::vector<Statement>& rows,
                                    const std::function<Colour(char, const Location&)>& colourOf) {
    const auto isDivider = [](const Statement& row) { return row.words == std::vector<std::string>{"-"}; };
    std::vector<Picture> frames;
    // Skips dividers before each band, so leading, trailing or doubled ones make no empty frames.
    // Frames count on from band to band: bands of 3 and 2 words give frames 0 to 2 and 3 to 4.
    for (Rows top = rows.begin(); (top = std::find_if_not(top, rows.end(), isDivider)) != rows.end();) {
        const Rows bottom = std::find_if(top, rows.end(), isDivider);
        // Rows are compared only within their band, so bands may differ in size and number of
        // frames. The first row is checked too, for rows indented below it.
        std::for_each(top, bottom, [&](const Statement& row) { CheckShape(row, *top); });
        for (std::size_t i = 0; i < top->words.size(); ++i) {
            const Area area{0, 0, static_cast<int>(top->words[i].size()), static_cast<int>(bottom - top)};
            frames.push_back(Picture::Generate(area, [&](int x, int y) {
                return colourOf(top[y].words[i][static_cast<std::size_t>(x)], top[y].where);
            }));
        }
        top = bottom;
    }
    return frames;
}

std::vector<Picture> ReadGrid(const Scope& scope, Arguments& header, const std::vector<Statement>& rows) {
    Legend legend;
    // From weakest to strongest: the standard legend, which may be missing, then the named one,
    // which must exist, then the header's letters.
    if (const Definition* standard = scope.Find(Kind::Legend, STANDARD_LEGEND)) {
        legend.Add(*standard);
    }
    if (const auto name = header.Option("legend")) {
        legend.Add(scope.Get(Kind::Legend, *name, header.Where()));
    }
    legend.TakeFrom(header);
    std::vector<Picture> frames =
        ReadGridFrames(rows, [&](char letter, const Location& where) { return legend.ColourOf(scope, letter, where); });
    if (frames.empty()) {
        Fail(header.Where(), "the grid has no rows");
    }
    return frames;
}

std::unique_ptr<Artwork> OpenGrid(const Scope& scope, Arguments& header, const std::vector<Statement>& rows) {
    std::vector<Picture> frames = ReadGrid(scope, header, rows);
    if (const auto outline = header.Option("outline")) {
        for (Picture& frame : frames) {
            // The outline reaches one pixel past the old top left corner, so the frame is moved
            // back to the origin.
            frame = Outlined(frame, scope.ColourOf(*outline, header.Where())).AtTopLeft();
        }
    }
    return std::make_unique<Grid>(std::move(frames));
}

}  // namespace brix::content
