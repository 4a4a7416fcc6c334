/*
 * Turns the text of list files into positions, file names and options. Read loads the trimmed
 * lines and, where there are language packs, fills the gaps from the list read with the resource
 * language off. Number then gives each line its position, and the two Parse functions take a
 * single entry apart. Merge and Number place a line without an index by different rules, so an
 * index seen while merging is not always the final position.
 */
#include "framework/media/resource_list.h"

#include <algorithm>
#include <set>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/scope_exit.h"
#include "framework/base/streams.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix::ResourceList {
namespace {

// Outside the range that SplitLine accepts, so no written index can be mistaken for it.
constexpr int UNNUMBERED = -1;
// Animation files name pictures by 16-bit ids, and no package holds more of anything. A larger position is damage,
// and would size the package's arrays.
constexpr int HIGHEST_POSITION = 0x7FFF;

struct NamedValue {
    const char* option;
    int value;
};

constexpr NamedValue FILTER_OPTIONS[] = {
    {"pt", Image::Filter::Point}, {"bi", Image::Filter::Bilinear}, {"tri", Image::Filter::Trilinear}};
constexpr NamedValue FORMAT_OPTIONS[] = {{"24", Image::Format::RGB24},
                                         {"565", Image::Format::RGB565},
                                         {"32", Image::Format::ARGB32},
                                         {"4444", Image::Format::ARGB4444}};

// Trimmed before any merge, so that a line of only spaces or a carriage return is blank there too.
std::vector<String> ReadLines(JarInflater& jar, const String& file) {
    return Lines(StringUtil::LoadStringArray(jar, file));
}

// "5", a tab and "a.png,bin" give position 5 and the entry "a.png,bin"; without a tab the whole
// line is the entry.
Line SplitLine(const String& line) {
    if (!line.Contains(u'\t')) return {UNNUMBERED, line};
    const Array<String> pieces = StringUtil::Split(line, "\t");
    const int position = JInteger::ParseInt(pieces[0]);
    if (position < 0 || position > HIGHEST_POSITION) throw FormatException("position out of range: " + line);
    return {position, pieces[1]};
}

// For merging, a line without an index follows the line before it, and blank lines do not count.
template <typename Visit>
void ForEachRunningIndex(const std::vector<String>& lines, Visit visit) {
    // The lines "a", "5 TAB b", "c" are visited as 0, 5 and 6, whereas Number puts "c" at 1.
    int index = 0;
    for (const String& line : lines) {
        if (line.IsEmpty()) continue;
        if (const int position = SplitLine(line).position; position != UNNUMBERED) index = position;
        visit(index++, line);
    }
}

Array<String> OptionsOf(const String& entry) {
    const Array<String> pieces = StringUtil::Split(entry, ",");
    return pieces.Slice(1, pieces.Length() - 1);
}

// Writes value on a match only, so a failed look-up leaves the entry's default or an earlier
// option's value in place.
bool LookUp(std::span<const NamedValue> table, const String& option, int& value) {
    const auto row = std::ranges::find_if(table, [&](const NamedValue& named) { return option == named.option; });
    if (row != table.end()) value = row->value;
    return row != table.end();
}

// "320x480", or "e320x480" for English only.
void ParseResolution(const String& option, ImageEntry& image) {
    const bool englishOnly = option.StartsWith("e");
    // Still counts as understood. Options apply in order, so "320x480,e480x640" gives 480x640 in
    // English and 320x480 elsewhere; the reverse order would lose the English size.
    if (englishOnly && !Language::English()) return;
    const Array<String> size = option.Substring(englishOnly ? 1 : 0).Split(u'x');
    image.standardWidth = JInteger::ParseInt(size[0]);
    image.standardHeight = JInteger::ParseInt(size[1]);
}

// False for an option that means nothing.
bool ParseImageOption(const String& written, ImageEntry& image) {
    const String option = written.ToLower();
    if (LookUp(FILTER_OPTIONS, option, image.filter) || LookUp(FORMAT_OPTIONS, option, image.format)) return true;
    if (option == "bin") {
        image.keepBytes = true;
    } else if (option == "res") {
        image.readLater = true;
    } else if (option.EndsWith(".pal")) {
        // Keeps the case as written, since this is a file name. It is tested before the "x" rule,
        // which would otherwise take "box.pal" for a resolution.
        image.paletteFile = written;
    } else if (option.StartsWith("q+") || option.StartsWith("q-")) {
        // The sign stays with the number: "q-5" gives -5.
        image.renderQueue = JInteger::ParseInt(option.Substring(1));
    } else if (option.StartsWith("@")) {
        // A bare "@" means group 0, which differs from the default of -1 for an entry without this
        // option.
        image.atlasGroup = option.Length() == 1 ? 0 : JInteger::ParseInt(option.Substring(1));
    } else if (option.Contains(u'x')) {
        ParseResolution(option, image);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<String> Read(JarInflater& jar, const String& file) {
    std::vector<String> lines = ReadLines(jar, file);
    if (lines.empty() || !Language::GetLanguagePackFolders()) return lines;
    try {
        // Captures the setting before the next line changes it, and puts it back even if the
        // second read throws.
        const ScopeExit restore([used = Language::UseResourceLanguage()] { Language::SetUseResourceLanguage(used); });
        Language::SetUseResourceLanguage(false);
        Merge(lines, ReadLines(jar, file));
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
    return lines;
}

std::vector<String> Lines(const Array<String>& read) {
    std::vector<String> lines;
    if (!read) return lines;
    lines.reserve(read.Length());
    for (const String& line : read) {
        int begin = 0;
        int end = line.Length();
        while (begin < end && line[begin] <= u' ') ++begin;
        while (begin < end && line[end - 1] <= u' ') --end;
        // A blank line is kept as an empty string, because Number counts it as an entry that takes
        // a position.
        lines.push_back(line.Substring(begin, end - begin));
    }
    return lines;
}

// With "1 TAB x" over "a", "b", "c", index 1 is present, so "a" and "c" are appended and "b" is
// dropped. Number then puts "a" at 0 and "c" at 2, around "x" at 1.
void Merge(std::vector<String>& lines, const std::vector<String>& beneath) {
    std::set<int> present;
    ForEachRunningIndex(lines, [&](int index, const String&) { present.insert(index); });
    ForEachRunningIndex(beneath, [&](int index, const String& line) {
        if (!present.contains(index)) lines.push_back(line);
    });
}

Numbering Number(const std::vector<String>& lines) {
    // The line count is room enough for the lines without an index, as the lowest free positions
    // stay below it; only a written index can raise the size.
    Numbering numbering{{}, static_cast<int>(lines.size())};
    std::set<int> taken;
    for (const String& line : lines) {
        const int position = numbering.lines.emplace_back(SplitLine(line)).position;
        taken.insert(position);
        numbering.size = std::max(numbering.size, position + 1);
    }
    // A second pass, since an index written further down must be known before free positions are
    // handed out. "a", "5 TAB b", "c" end at 0, 5 and 1, with size 6.
    int next = 0;
    for (Line& line : numbering.lines) {
        if (line.position != UNNUMBERED) continue;
        while (taken.contains(next)) ++next;
        line.position = next++;
    }
    return numbering;
}

bool IsForeign(const String& entry) {
    return entry.StartsWith("../") || entry.StartsWith("..\\");
}

String FileOf(const String& entry) {
    const String file = StringUtil::Split(entry, ",")[0];
    // Cuts after whichever slash comes last: "../common/a.png,bin" gives "a.png".
    return IsForeign(file) ? file.Substring(std::max(file.LastIndexOf(u'\\'), file.LastIndexOf(u'/')) + 1) : file;
}

ImageEntry ParseImageEntry(const String& entry, bool tellUnknown) {
    ImageEntry image;
    image.file = FileOf(entry);
    bool understood = true;
    // &= does not short-circuit, so the options after an unknown one are still parsed.
    for (const String& option : OptionsOf(entry)) understood &= ParseImageOption(option, image);
    if (!understood && tellUnknown) {
        Log::Info("ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]のどれにも当てはまりません:" +
                  entry);
    }
    return image;
}

SebEntry ParseSebEntry(const String& entry) {
    SebEntry seb;
    seb.file = FileOf(entry);
    for (const String& option : OptionsOf(entry)) {
        // Only the first letter counts, in lower case, and other options are passed over silently.
        // "c8" gives a cache size of 8.
        seb.flipHorizontal |= option.StartsWith("u");
        seb.flipVertical |= option.StartsWith("v");
        if (option.StartsWith("c")) seb.cacheSize = JInteger::ParseInt(option.Substring(1));
    }
    return seb;
}

}  // namespace brix::ResourceList
