// The small readings over Japanese words: the dictionary, and where each reading character goes.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "framework/i18n/language.h"
#include "framework/media/text_layout.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// A reading is spread over a little less than its word.
constexpr float SPREAD = 0.97f;

// Run uses just two shapes: as many readings as the word has characters, or a single reading for a
// longer word. An entry of another shape, such as two readings for three characters, can be stored
// but is not placed.
struct Ruby {
    String word_;
    std::vector<String> ruby_;  // One reading for the word, or one for each of its characters.
};

// By the words' first characters.
std::map<char16_t, std::vector<Ruby>>& RubyTable() {
    // One dictionary serves every TextLayout, and it is created on first use. Words that share a
    // first character keep the order in which they were added, and CheckRuby takes the first that
    // matches, so a longer word must be added before a shorter one that begins it.
    static std::map<char16_t, std::vector<Ruby>> rubyTable_;
    return rubyTable_;
}

// Works directly on the layout's own blocks and requests: it appends to the blocks' textRubies_
// and erases each request it uses. It holds references, so it must not outlive the layout call
// that made it.
class RubyPlacer {
public:
    RubyPlacer(std::vector<TextBlock>& blocks, std::vector<TextLayout::MacroRuby>& requests, bool useDictionary,
               const Font& measure, int smallestStep)
        : blocks_(blocks),
          requests_(requests),
          useDictionary_(useDictionary),
          measure_(measure),
          smallestStep_(smallestStep) {}

    void Run() {
        for (std::size_t block = 0; block < blocks_.size(); ++block) {
            for (int k = 0; k < blocks_[block].text_.Length(); ++k) {
                // The position moves on by one character even after a word was placed, so a word
                // that begins inside another one is looked up too.
                const std::optional<Ruby> ruby = CheckRuby(block, k);
                if (!ruby) continue;
                // This test comes first so that a one-character word with one reading is placed
                // here. With more characters and a single reading, the other branch spreads it
                // over the whole word.
                if (std::ssize(ruby->ruby_) == ruby->word_.Length()) {
                    PlacePerCharacter(*ruby, block, k);
                } else if (ruby->ruby_.size() == 1 && ruby->word_.Length() > 1) {
                    PlaceWhole(*ruby, block, k);
                }
            }
        }
    }

private:
    // An explicit request wins over the dictionary and works even with the dictionary off. It is
    // matched by its position in the whole text, the block's start_ plus k, and erased on use. The
    // result is therefore a copy, as a reference into the vector would dangle.
    std::optional<Ruby> CheckRuby(std::size_t block, int k) {
        const auto request = std::ranges::find(requests_, blocks_[block].start_ + k, &TextLayout::MacroRuby::index_);
        if (request != requests_.end()) {
            Ruby ruby{request->src_, request->rubyAry_};
            requests_.erase(request);
            return ruby;
        }

        const auto entries = RubyTable().find(blocks_[block].text_[k]);
        if (!useDictionary_ || entries == RubyTable().end()) return std::nullopt;
        // The next block's text is joined on so that a word broken at the block's end is still
        // recognised.
        const String ahead = blocks_[block].text_.Substring(k) + TextAfter(block);
        const auto entry =
            std::ranges::find_if(entries->second, [&](const Ruby& each) { return ahead.StartsWith(each.word_); });
        return entry == entries->second.end() ? std::nullopt : std::optional(*entry);
    }

    // A word may run on into the next block, but no further.
    String TextAfter(std::size_t block) const {
        return block + 1 < blocks_.size() && blocks_[block + 1].length_ >= 1 ? blocks_[block + 1].text_ : "";
    }

    float LeftOf(std::size_t block, int k) const {
        return std::trunc(blocks_[block].x_) + measure_.StringWidth(blocks_[block].text_.Substring(0, k));
    }

    // Centres the reading over `base`, which starts at `left`, and returns where that ends.
    float Spread(TextBlock& block, const String& reading, const String& base, float left) const {
        const float width = measure_.StringWidth(base) * SPREAD;
        const int count = reading.Length();
        // The step never falls below smallestStep_, so a long reading overhangs its word equally
        // on both sides instead of crowding. With a base 40 wide, width is 38.8; four characters
        // at a smallest step of 12 get centres at left + 1.4, 13.4, 25.4 and 37.4. The floor of 1
        // on count avoids dividing by zero for an empty reading, which then adds nothing.
        const float step = std::max<float>(width / std::max(count, 1), smallestStep_);
        for (int m = 0; m < count; ++m) {
            const float centre = left + width / 2 - step * (count - 1) / 2 + m * step;
            block.textRubies_.push_back({reading.Substring(m, 1), centre, block.y_});
        }
        return left + width;
    }

    // Run has checked that there is a reading for each character, so ruby_[j] stays in range. When
    // the word passes the block's end, placing resumes at the start of the next block, with `left`
    // measured afresh; after the last block the remaining readings are dropped.
    void PlacePerCharacter(const Ruby& ruby, std::size_t block, int k) {
        float left = LeftOf(block, k);
        for (int j = 0; j < ruby.word_.Length(); ++j, ++k) {
            if (k >= blocks_[block].text_.Length()) {
                if (++block == blocks_.size()) return;
                k = 0;
                left = LeftOf(block, k);
            }
            left = Spread(blocks_[block], ruby.ruby_[j], ruby.word_.Substring(j, 1), left);
        }
    }

    // A word that is broken over two blocks shares its reading between them.
    void PlaceWhole(const Ruby& ruby, std::size_t block, int k) {
        const String& reading = ruby.ruby_.front();
        const int here = std::min(blocks_[block].text_.Length() - k, ruby.word_.Length());
        const int percent = here * 100 / ruby.word_.Length();
        // Rounds to the nearest character: with one of three characters here, percent is 33, and a
        // reading of five gives (5 * 33 + 50) / 100 = 2, leaving three for the next block. At
        // least one character stays here, but the outer min comes last so that an empty reading
        // still gives 0.
        const int share = std::min(std::max((reading.Length() * percent + 50) / 100, 1), reading.Length());
        Spread(blocks_[block], reading.Substring(0, share), ruby.word_.Substring(0, here), LeftOf(block, k));
        if (here < ruby.word_.Length() && block + 1 < blocks_.size()) {
            Spread(blocks_[block + 1], reading.Substring(share), ruby.word_.Substring(here), LeftOf(block + 1, 0));
        }
    }

    std::vector<TextBlock>& blocks_;
    std::vector<TextLayout::MacroRuby>& requests_;
    bool useDictionary_;
    const Font& measure_;
    int smallestStep_;
};

}  // namespace

void TextLayout::AddRuby(const String& word, const String& ruby) {
    const Array<String> readings = ruby.Trim().Split(u'/');
    const Ruby entry{word.Trim(), {readings.begin(), readings.end()}};
    // A mismatch is only logged; the entry is stored all the same.
    if (readings.Length() > 1 && readings.Length() != entry.word_.Length()) {
        Log::Info("ルビの数が不一致:" + entry.word_ + "|" + ruby.Trim());
    }
    // An empty word has no first character to be filed under.
    if (!entry.word_.IsEmpty()) RubyTable()[entry.word_[0]].push_back(entry);
}

void TextLayout::AddRuby(const String& source) {
    for (const String& untrimmed : source.Split(u'\n')) {
        const String line = untrimmed.Trim();
        const Array<String> parts = line.Split(u'|');
        if (parts.Length() >= 2) {
            AddRuby(parts[0], parts[1]);
        } else if (!line.IsEmpty()) {
            Log::Info("ルビの解析失敗:" + line);
        }
    }
}

void TextLayout::ClearRuby() {
    RubyTable().clear();
}

// Requests from the text are honoured even when rubyEnable_ is off. Widths are measured with a
// copy of the font adjusted by scaleRatio_, while the smallest step comes from the unadjusted
// size: 24 at a ruby scale of 50 gives 12.
void TextLayout::MakeTextRubies() {
    if (!Language::Japanese() || (macroRubiesTemp_.empty() && !rubyEnable_)) return;
    const Font base = Localized(fittedFont_);
    Font measure = base;
    measure.AdjustFontSize(scaleRatio_);
    RubyPlacer(textBlocks_, macroRubiesTemp_, rubyEnable_, measure, base.usedSize_ * GetRubyFontScale() / 100).Run();
}

}  // namespace brix
