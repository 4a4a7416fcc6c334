// Drawing and measuring a tagged string in one call. A string that is drawn every frame is laid out once.
#include <algorithm>
#include <limits>

#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_hooks.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/screen_scale.h"
#include "framework/media/text_format.h"
#include "framework/media/text_layout.h"

namespace brix {

// Keeps finished layouts in a list of entries that is searched from the start. Get returns the
// match or lays the text out, and stamps the entry with the current frame; AddCache uses that
// stamp to choose which entry to overwrite.
class TextLayoutCache {
public:
    struct Key {
        float width;
        float height;
        int color;
        int lineSpace;
        int anchor;
        int fontSize;
        float scaleRatio;
        String text;
        // The glyphs are measured at the size the screen shows them, so a layout made before the window was resized
        // is another screen's.
        float screenScale = ScreenScaleRatio();

        // Floats are compared exactly, so the slightest change in size or scale makes another
        // layout.
        bool operator==(const Key&) const = default;
    };

    static TextLayoutCache& GetInstance() {
        static TextLayoutCache instance;
        return instance;
    }

    // The layout is fully revealed.
    Ref<TextLayout> Get(const Key& key, bool ruby) {
        // Must come before the search, since emptying the cache afterwards would leave the entry
        // pointer dangling.
        Font::GetDefaultGUIFont();  // Empties the cache if the language has changed.
        Entry* entry = SearchCache(key);
        if (!entry) entry = &AddCache(key, LayOut(key, ruby));
        // The stamp also completes a new entry, which AddCache leaves with its old one.
        entry->lastAccess = IApplication::TotalFrames();
        // The caller shares ownership, so the layout outlives its entry if that is reused.
        return entry->layout;
    }

    // Overwrites every entry with a free one, besides setting their number.
    void Clear(int size) { entries_.assign(CheckSize(size), {}); }
    int Size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        Key key{};
        // A free entry counts as the oldest.
        int lastAccess = std::numeric_limits<int>::min();
        Ref<TextLayout> layout;
    };

    static Ref<TextLayout> LayOut(const Key& key, bool ruby) {
        // Auto-scaled in Japanese too, unlike a layout from the default constructor.
        auto layout = MakeRef<TextLayout>(true, true);
        layout->SetRubyEnable(ruby);
        layout->SetGraphicsScale(key.scaleRatio);
        layout->SetSize(key.width, key.height);
        layout->SetColor(key.color);
        layout->SetLineSpace(key.lineSpace);
        layout->SetAnchor(key.anchor);
        // A line space below 1 asks for a single line, which is fitted by its width instead of its
        // height.
        layout->multiLine_ = key.lineSpace >= 1;
        layout->SetFontSize(key.fontSize);
        // Comes after the settings, which it reads while laying out. The key's text already has
        // the replace words in it, so SetText would apply them twice.
        layout->SetPreparedText(key.text);
        // Draw stops at the typewriter's position, so without this nothing would show.
        layout->Flush();
        return layout;
    }

    Entry* SearchCache(const Key& key) {
        // Free entries hold no layout and are passed over, whatever their key.
        const auto entry = std::ranges::find_if(entries_, [&](const Entry& e) { return e.layout && e.key == key; });
        return entry == entries_.end() ? nullptr : &*entry;
    }

    // Grows rather than evict a layout of this frame or the one before.
    Entry& AddCache(const Key& key, const Ref<TextLayout>& layout) {
        const auto oldest = std::ranges::min_element(entries_, {}, &Entry::lastAccess);
        // In frame 100 an entry last used in frame 98 may be overwritten, but one from frame 99
        // may not, since a text drawn every frame may not have had its turn yet. An empty list has
        // no oldest entry and grows too.
        const bool reusable = oldest != entries_.end() && oldest->lastAccess < IApplication::TotalFrames() - 1;
        Entry& entry = reusable ? *oldest : entries_.emplace_back();
        entry.key = key;
        entry.layout = layout;
        return entry;
    }

    std::vector<Entry> entries_ = std::vector<Entry>(TextLayout::DEFAULT_CACHE_SIZE);
};

namespace {

// Wide enough for any one line.
constexpr float MEASURING_WIDTH = 1000;

// Applied before the lookup, so a changed replace word leads to a new key rather than to the old
// layout.
String KeyText(const String& text) {
    return TextLayout::Replace(text.IsNull() ? "" : text, nullptr);
}

// The font of a one-call text. While it is localised here, nothing further down may shrink it again.
class CallFont {
public:
    // The font is localised before the lock is taken, and the destructor releases the lock only if
    // it was taken here. A format that sets its own size takes no lock.
    CallFont(const Font& base, const TextFormat* format)
        : font(base.ForText(format)),
          localized((!format || format->font_ == TextFormat::UNSET) && base.IsNeedLocalizeScale()) {
        if (localized) Font::LockLocalizeSetting();
    }
    // A copy would release the lock a second time.
    CallFont(const CallFont&) = delete;
    CallFont& operator=(const CallFont&) = delete;
    ~CallFont() {
        if (localized) Font::UnlockLocalizeSetting();
    }

    const Font font;
    const bool localized;
};

// Spans the blocks from the leftmost edge to the rightmost: blocks at 10 to 30 and 40 to 55 give a
// left of 10 and a width of 45. The y and height are passed through, so an unbounded height comes
// back as -1.
RectF DrawnRect(const std::vector<TextBlock>& blocks, float y, float height) {
    // Starts from the first block, because starting from 0 would stretch the rectangle to 0.
    float left = blocks.empty() ? 0 : blocks.front().x_;
    float right = left;
    for (const TextBlock& block : blocks) {
        left = std::min(left, block.x_);
        right = std::max(right, block.x_ + block.width_);
    }
    return RectF(left, y, right - left, height);
}

}  // namespace

RectF TextLayout::Draw(const TextFormat* format, Graphics& g, const String& text, float x, float y, float w, float h,
                       int color, int lineSpace, int anchor, bool ruby) {
    const ProfilerSample sample("TextLayout");
    // Done before the format is applied, so that it merges its anchor with real alignment bits.
    if (anchor == 0) anchor = Graphics::ANCHOR_DEFAULT;
    if (format && !Language::Japanese()) {
        // The small addition keeps a result such as 19.999, meant as 20, from dropping to 19.
        x = ToInt(format->GetX(x) + 0.01f);
        y = ToInt(format->GetY(y) + 0.01f);
        anchor = format->GetAnchor(anchor);
    }
    const Font contextFont = g.GetFont();
    const CallFont call(contextFont, format);
    const bool hangsFromTop = !(anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM));
    // Moves a text made smaller by localising down by half the difference, to the middle of its
    // intended line: from 24 to 20 is 2 pixels.
    if (call.localized && hangsFromTop) y += (contextFont.usedSize_ - call.font.usedSize_) * 0.5f;
    // Switched off for other anchors during this call, and put back on return.
    const ScopedValue scaleOffset(g.fontScaleOffsetEnable_, g.fontScaleOffsetEnable_ && hangsFromTop);

    const Ref<TextLayout> layout = TextLayoutCache::GetInstance().Get(
        {w, h, color, lineSpace, anchor, call.font.size_, g.GetScale(), KeyText(text)}, ruby);
    // GetRenderingFontSize returns -1 for a layout without blocks, which would give a false shift.
    // Otherwise a quarter of the size lost in fitting is added: from 20 to 12 is 2 pixels.
    if ((anchor & Graphics::ANCHOR_MIDDLE) && !layout->textBlocks_.empty()) {
        y += (call.font.usedSize_ - layout->GetRenderingFontSize()) * 0.25f;
    }
    layout->Draw(g, x, y);
    return DrawnRect(layout->textBlocks_, y, h);
}

// Builds the same key as a Draw without a format, so drawing with the same arguments afterwards
// finds this layout ready. Returns -1 if the text yields no blocks.
int TextLayout::FittedSize(Graphics& g, const String& text, float w, float h, int color, int lineSpace, int anchor) {
    if (anchor == 0) anchor = Graphics::ANCHOR_DEFAULT;
    const CallFont call(g.GetFont(), nullptr);
    return TextLayoutCache::GetInstance()
        .Get({w, h, color, lineSpace, anchor, call.font.size_, g.GetScale(), KeyText(text)}, false)
        ->GetRenderingFontSize();
}

RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color, int lineSpace,
                       int anchor, bool ruby) {
    return Draw(nullptr, g, text, x, y, w, h, color, lineSpace, anchor, ruby);
}

RectF TextLayout::Draw(const TextFormat* format, Graphics& g, const String& text, float x, float y, int color,
                       int anchor, bool ruby) {
    // With no height there is nothing to fit to, so the text keeps its size.
    return Draw(format, g, text, x, y, UNBOUNDED, UNBOUNDED, color, Graphics::lineSpacing_, anchor, ruby);
}

RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, int color, int anchor, bool ruby) {
    return Draw(nullptr, g, text, x, y, color, anchor, ruby);
}

float TextLayout::StringWidthF(const TextFormat* format, const Font& font, const String& text) {
    const CallFont call(font, format);
    // The line space of 0 makes this a single line, so the font's height serves as the area
    // without limiting the text. The scale is fixed at 100 because there is no graphics context to
    // ask.
    const TextLayoutCache::Key key{MEASURING_WIDTH,
                                   static_cast<float>(call.font.usedSize_),
                                   Graphics::BLACK,
                                   0,
                                   Graphics::ANCHOR_DEFAULT,
                                   call.font.size_,
                                   100,
                                   KeyText(text)};
    return TextLayoutCache::GetInstance().Get(key, false)->textWidth_;
}

float TextLayout::StringWidthF(const Font& font, const String& text) {
    return StringWidthF(nullptr, font, text);
}

int TextLayout::StringWidth(const TextFormat* format, const Font& font, const String& text) {
    return ToInt(StringWidthF(format, font, text) + 0.01f);
}

int TextLayout::StringWidth(const Font& font, const String& text) {
    return StringWidth(nullptr, font, text);
}

void TextLayout::ClearCache() {
    // Setting the present size again empties every entry.
    SetCacheSize(GetCacheSize());
}

void TextLayout::SetCacheSize(int size) {
    TextLayoutCache::GetInstance().Clear(size);
    // The language's own cache is emptied along with the layouts, also when only the size changes.
    Language::ClearCache();
}

// Counts free entries too, and those added when the cache had to grow.
int TextLayout::GetCacheSize() {
    return TextLayoutCache::GetInstance().Size();
}

}  // namespace brix
