// Drawing a layout, and the typewriter that reveals it.
#include <algorithm>
#include <limits>

#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/i18n/language.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/text_layout.h"

namespace brix {
namespace {

// The typewriter's speed is given per step of this length.
constexpr int STEP_MS = 50;
// The time the typewriter takes to reveal `pos` at `speed`, rounded up so that a step after it reveals no less.
std::int64_t MillisToReveal(int pos, int speed) {
    return Div(std::int64_t{pos} * STEP_MS + speed - 1, speed);
}

// Latin descenders reach below the line.
constexpr float DESCENDER_ROOM = 2;
// Beyond any screen.
constexpr float FAR = 10000;

// How much narrower a glyph must be drawn so that the context does not widen it more than it heightens it.
float AspectCorrection(const Graphics& g, const Font& font) {
    if (!g.CheckLocalMatrix()) return 1;
    const RectangleF glyph = g.GetTransRectGUI(0, 0, font.GetWidth(), font.usedSize_);
    const float ratio = (glyph.Height() / font.usedSize_) / (glyph.Width() / font.GetWidth());
    return ratio > 0 && ratio < 1 ? ratio : 1;
}

}  // namespace

void TextLayout::Draw(Graphics& g, float x, float y, float scroll) {
    const float aspect = AspectCorrection(g, font_);
    const MatrixScope narrow(g, Matrix::ScaleTemporary(aspect, 1), aspect < 1);
    const LocalCoordinateScope local(g, x, y);
    if (g.GetScale() != scaleRatio_) {
        scaleRatio_ = g.GetScale();
        MakeTextBlocks();
    }
    Graphics::PushAutoTextLayout(false);
    Font::PushLocalizeSetting(false);
    const ScopeExit restore([] {
        Font::PopLocalizeSetting();
        Graphics::PopAutoTextLayout();
    });
    DrawDebugOutlines(g, x, y);

    std::optional<ClipScope> clip;
    if (overArea_ && height_ == UNBOUNDED) {
        clip.emplace(g, x, y - FAR, width_, 2 * FAR);
    } else if (overArea_) {
        clip.emplace(g, x, y, width_, height_ + (height_ > 0 && !Language::Japanese() ? DESCENDER_ROOM : 0));
    }
    int remaining = pos_ / POS_PER_CHARACTER;
    for (const TextBlock& block : textBlocks_) {
        if (remaining <= 0) break;
        remaining -= block.Draw(g, *this, x, y - scroll, y, height_, remaining);
    }
    if (draw_ < std::numeric_limits<int>::max()) ++draw_;
}

// Green around every area; red around a text that was shrunk below the check size.
void TextLayout::DrawDebugOutlines(Graphics& g, float x, float y) const {
    if (width_ == UNBOUNDED || height_ == UNBOUNDED) return;
    const auto outline = [&](int color, float outset) {
        g.SetColor(color);
        g.DrawRect2(x - outset, y - outset, width_ + 2 * outset, height_ + 2 * outset);
    };
    if (renderRectVisible_) outline(Graphics::LIME, 2);
    if (textCheckSize_ == 0 || !autoScale_ || textBlocks_.empty()) return;

    const int size = GetRenderingFontSize();
    if (size < (textCheckSize_ == -1 ? font_.usedSize_ : textCheckSize_) && size != font_.usedSize_) {
        outline(Graphics::RED, 2);
        outline(Graphics::RED, 3);
    }
}

int TextLayout::RevealedBy(std::int64_t elapsedMillis) const {
    return static_cast<int>(std::clamp<std::int64_t>(speed_ * elapsedMillis / STEP_MS, 0, length_ * POS_PER_CHARACTER));
}

// A second step in one frame, as when the game runs at double speed, counts as a step's worth of time.
void TextLayout::Frame() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (beginTime_ == 0) beginTime_ = now - STEP_MS;
    if (lastAppFrame_ == IApplication::TotalFrames()) timeOffset_ += STEP_MS;
    lastAppFrame_ = IApplication::TotalFrames();
    // A clock set back since the text began to show keeps what is shown and goes on from there, rather than show
    // nothing more for as long as it went back.
    const std::int64_t shownFor = MillisToReveal(pos_, speed_);
    if (now + timeOffset_ - beginTime_ < shownFor) beginTime_ = now + timeOffset_ - shownFor;
    pos_ = RevealedBy(now + timeOffset_ - beginTime_);

    for (TextBlock& block : textBlocks_) {
        if (block.blink_ > 0) block.blinkCnt_ = Mod(block.blinkCnt_ + 1, 2 * block.blink_);
    }
}

void TextLayout::Reset() {
    pos_ = timeOffset_ = 0;
    beginTime_ = 0;
    lastAppFrame_ = -1;
}

// The start moves back far enough, rounding up, for later steps to stay at the end.
void TextLayout::Flush() {
    pos_ = length_ * POS_PER_CHARACTER;
    beginTime_ = JSystem::CurrentTimeMillis() - MillisToReveal(pos_, speed_);
}

bool TextLayout::IsEnd() const {
    return pos_ >= length_ * POS_PER_CHARACTER;
}

void TextLayout::SetSpeed(int speed) {
    speed_ = Language::IsShortWords() ? speed : speed * 3 / 2;
}

int TextLayout::GetNextHeight() const {
    int remaining =
        RevealedBy(beginTime_ == 0 ? STEP_MS : JSystem::CurrentTimeMillis() - beginTime_) / POS_PER_CHARACTER;
    float bottom = 0;
    for (const TextBlock& block : textBlocks_) {
        if (remaining <= 0) break;
        remaining -= block.text_.Length();
        if (!block.text_.IsEmpty()) bottom = std::max(bottom, block.Bottom());
    }
    return ToInt(bottom);
}

int TextLayout::StringWidth() const {
    int remaining = pos_ / POS_PER_CHARACTER;
    float width = 0;
    for (const TextBlock& block : textBlocks_) {
        if (remaining <= 0) break;
        const TextBlock::Extent shown = block.StringWidth(*this, remaining);
        remaining -= shown.length;
        width = block.x_ + shown.width - textBlocks_.front().x_;
    }
    return ToInt(width);
}

}  // namespace brix
