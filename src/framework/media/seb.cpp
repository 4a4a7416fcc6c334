/*
 * Looks up the sprites, rectangles and pixels of one animation and runs its clock. The frame data
 * lies in a SebTables that copies share, while the flips, the cache and the current frame belong
 * to each Seb. Sprite requests pass through GetSprite, which combines the mirrorings and uses the
 * cache if there is one. The clock is stepped by Frame or, with AutoAnimation on, by
 * PushThisFrameRender while drawing, then ThisFrameRenderAnimation, then ResetThisFrameRender,
 * which empties the list the other two share.
 */
#include "framework/media/seb.h"

#include <algorithm>
#include <climits>

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/streams.h"
#include "framework/graphics/graphics.h"
#include "framework/media/anchors.h"
#include "framework/media/bounding_box.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb_tables.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

std::vector<Ref<Seb>>& ThisFrameRenderSebs() {
    static std::vector<Ref<Seb>> sebs;
    return sebs;
}

std::shared_ptr<const SebTables> ReadTables(const Bytes& data) {
    ByteArrayInputStream stream(data);
    return std::make_shared<SebTables>(stream);
}

}  // namespace

Seb::Seb(const Bytes& data) : Seb(ReadTables(data)) {}

// The parameter is moved from, so bounds_ has to be set from tables_, which is declared, and
// therefore initialised, first.
Seb::Seb(std::shared_ptr<const SebTables> tables) : tables_(std::move(tables)), bounds_(tables_) {
    maxFrame_ = tables_->FrameCount();
}

Seb::Seb(InputStream& stream) : tables_(std::make_shared<SebTables>(stream)), bounds_(tables_) {
    maxFrame_ = tables_->FrameCount();
}

// The flips, Flip, the cache, the offset and the clock are left at their defaults, not taken from
// the other.
Seb::Seb(const Seb& seb)
    : Object(seb),
      Resource(seb.Resource),
      maxFrame_(seb.maxFrame_),
      name_(seb.name_),
      tables_(seb.tables_),
      bounds_(seb.bounds_) {}

Seb::~Seb() = default;

void Seb::Dispose() {
    currentFrame_ = 0;
    maxFrame_ = 0;
    cache_.clear();
    inkRects_.clear();
    depthInfoList_.clear();
    // Keeps the measurements before the tables are let go, so whole and frame rectangles can still
    // be asked for afterwards, while a sprite lookup throws. The test lets Dispose run twice.
    if (tables_) bounds_ = tables_->Bounds();
    tables_.reset();
}

String Seb::ToString() const {
    return "[" + name_ + "] " + GetTypeName();
}

const SebTables& Seb::Tables() const {
    if (!tables_) throw InvalidOperationException(ToString() + " is disposed");
    return *tables_;
}

int Seb::GetLayersNum() const {
    return Tables().LayerCount();
}

Sprite Seb::GetSprite(int frameNo, int lineNo) const {
    // False for every layer while caching is off, as cache_ is then empty.
    const bool cached = lineNo >= 0 && lineNo < static_cast<int>(cache_.size());
    Sprite sp = cached ? LookUpCached(frameNo, lineNo) : LookUp(frameNo, lineNo);
    // Applied after the lookup, so Flip can change without the cache being cleared, unlike the
    // flips of Reverse.
    if (Flip && sp) sp[SP_REVERS_U] ^= 1;
    return sp;
}

Sprite Seb::LookUp(int frameNo, int lineNo) const {
    // A mirrored frame of an animation that is itself flipped horizontally comes out plain, as the
    // two cancel. Frame 10003 looks up frame 3, mirrored only if flipHorizontal_ is off.
    return Tables().Find(GetRemoveFlipFrame(frameNo), lineNo, {IsFlipFrame(frameNo) != flipHorizontal_, flipVertical_});
}

// Keeps the sprites of a layer in order of use. A miss drops the last one when the list is full
// and adds the new one at the end; then the sprite asked for moves to the front. With 5, 2, 9
// held, asking for 9 leaves 9, 5, 2. The key includes the mirror offset, so 3 and 10003 take
// separate slots.
Sprite Seb::LookUpCached(int frameNo, int lineNo) const {
    std::vector<CachedSprite>& slots = cache_[lineNo];
    auto slot = std::ranges::find(slots, frameNo, &CachedSprite::frameNo);
    if (slot == slots.end()) {
        if (static_cast<int>(slots.size()) == cacheSize_) slots.pop_back();
        slot = slots.insert(slots.end(), {frameNo, LookUp(frameNo, lineNo)});
    }
    std::rotate(slots.begin(), slot, slot + 1);
    return slots.front().sprite;
}

std::vector<Sprite> Seb::GetSprites(int frameNo) const {
    std::vector<Sprite> sprites(GetLayersNum());
    for (int layer = 0; Sprite & sp : sprites) sp = GetSprite(frameNo, layer++);
    return sprites;
}

Sprite Seb::RequireSprite(int frameNo, int lineNo) const {
    const Sprite sp = GetSprite(frameNo, lineNo);
    if (!sp) MediaDiagnostics::ThrowMissing(ToString() + " frame " + frameNo + " layer " + lineNo);
    return sp;
}

bool Seb::CheckEmpty(int frame) const {
    for (int layer = 0; layer < GetLayersNum(); ++layer) {
        // The mirror offset is removed because mirroring does not change a size. A layer without a
        // sprite is an error here, not an empty one.
        const Sprite sp = RequireSprite(GetRemoveFlipFrame(frame), layer);
        if ((sp.IsTextured() || sp.IsShape()) && (sp.W() != 0 || sp.H() != 0)) return false;
    }
    return true;
}

void Seb::Reverse(bool u, bool v) {
    flipHorizontal_ = u;
    flipVertical_ = v;
    // Cached sprites and ink boxes were worked out with the old flips.
    for (auto& slots : cache_) slots.clear();
    inkRects_.clear();
}

void Seb::SetCacheSize(int size) {
    cacheSize_ = size;
    // One list per layer, all starting empty. A size of zero or less turns caching off.
    cache_.assign(size > 0 ? GetLayersNum() : 0, {});
}

Rect Seb::Flipped(Rect rect, bool mirror) const {
    if (mirror != flipHorizontal_) rect.X = MirroredStart(rect.X, rect.Width);
    if (flipVertical_) rect.Y = MirroredStart(rect.Y, rect.Height);
    return rect;
}

Rect Seb::GetBRect() const {
    return Flipped(bounds_->WholeRect(), false);
}

Rect Seb::GetBRect(int frame) const {
    return Flipped(bounds_->FrameRect(GetRemoveFlipFrame(frame)), IsFlipFrame(frame));
}

Rect Seb::GetBRect(int frame, int layer) const {
    const Sprite sp = RequireSprite(frame, layer);
    // Not passed through Flipped, since the sprite lookup has already been given the flips.
    return Rect(sp.X(), sp.Y(), sp.W(), sp.H());
}

// The union is measured once, at load; it is flipped at each call, so that it follows a later Reverse and a copy's
// own flip flags.
Rect Seb::GetPixelRect() const {
    return Flipped(bounds_->WholePixelRect(), false);
}

Rect Seb::GetPixelRect(int frame) const {
    return Flipped(bounds_->FramePixelRect(GetRemoveFlipFrame(frame)), IsFlipFrame(frame));
}

Rect Seb::GetInkRect(int frame) const {
    // Plain frames use keys from 0 up and turned ones from -1 down, so frame 3 is stored under 3
    // or -4 and the two never meet.
    const int key = Flip ? -1 - frame : frame;
    if (const auto known = inkRects_.find(key); known != inkRects_.end()) return known->second;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    const auto take = [&](int x, int y, int width, int height) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + width);
        bottom = std::max(bottom, y + height);
    };
    for (const Sprite& sp : GetSprites(frame)) {
        if (!sp || !(sp.IsTextured() || sp.IsShape()) || sp.W() <= 0 || sp.H() <= 0) continue;
        const Ref<Image> image = sp.IsTextured() ? GetImage(sp.TexId()) : nullptr;
        // A shape, or a picture that cannot be found, counts with its whole box.
        if (!image) {
            take(sp.X(), sp.Y(), sp.W(), sp.H());
            continue;
        }
        image->CheckUse();
        for (int row = 0; row < sp.H(); ++row) {
            // A reversed sprite is read from its far edge, so that the box fits what is shown: 8
            // rows from V = 16 begin at 23.
            const int v = sp.V() + (sp.ReverseV() == 1 ? sp.H() - 1 - row : row);
            for (int column = 0; column < sp.W(); ++column) {
                const int u = sp.U() + (sp.ReverseU() == 1 ? sp.W() - 1 - column : column);
                // Any alpha above zero counts, however faint the pixel.
                if ((static_cast<unsigned>(image->GetARGBPixel(u, v)) >> 24) != 0)
                    take(sp.X() + column, sp.Y() + row, 1, 1);
            }
        }
    }
    // With nothing taken, left is still INT_MAX and right INT_MIN, which gives an empty box.
    const Rect ink = left > right ? Rect() : Rect(left, top, right - left, bottom - top);
    return inkRects_[key] = ink;
}

PointF Seb::GetAnchorPosition(float x, float y, int frame, int anchor) const {
    const Rect box = GetBRect(frame);
    // The start of the box is taken off only along an axis that the anchor names; along the other,
    // the point stays relative to the animation's origin.
    if (anchor & HORIZONTAL_ANCHORS) x -= box.X;
    if (anchor & VERTICAL_ANCHORS) y -= box.Y;
    return Graphics::GetAnchorPositionF(x, y, box.Width, box.Height, anchor);
}

void Seb::SetOffset(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
}

void Seb::Frame() {
    if (AutoAnimation || !IApplication::commonFramesUpdate_) return;
    ++currentFrame_;
    // maxFrame_ is 0 after Dispose, and the remainder by zero must be avoided.
    if (maxFrame_ != 0) currentFrame_ %= maxFrame_;
}

bool Seb::PushThisFrameRender() {
    // Several draws within one frame enter the animation once, so it advances by one step, not one
    // per draw.
    if (!AutoAnimation || isThisFrameRender_) return false;
    const int now = IApplication::TotalFrames();
    // An animation that missed a frame starts over: last drawn at 40, it goes on at 41 but
    // restarts at 42.
    if (now - lastRenderFrame_ > 1) currentFrame_ = 0;
    ThisFrameRenderSebs().push_back(RefOf(this));
    isThisFrameRender_ = true;
    lastRenderFrame_ = now;
    return true;
}

// Has to run before ResetThisFrameRender, which clears the list. The Refs in the list keep the
// animations alive until then.
void Seb::ThisFrameRenderAnimation() {
    for (const Ref<Seb>& seb : ThisFrameRenderSebs()) {
        if (seb->maxFrame_ > 0) seb->currentFrame_ = (seb->currentFrame_ + 1) % seb->maxFrame_;
    }
}

void Seb::ResetThisFrameRender() {
    for (const Ref<Seb>& seb : ThisFrameRenderSebs()) seb->isThisFrameRender_ = false;
    ThisFrameRenderSebs().clear();
}

Ref<ResourceManager> Seb::GetManager() const {
    return Resource.Lock();
}

ImageArray Seb::img() const {
    const Ref<ResourceManager> owner = GetManager();
    return owner ? owner->img : ImageArray();
}

Ref<Image> Seb::GetImage(int texId) const {
    const Ref<ResourceManager> owner = GetManager();
    return owner ? owner->GetImage(texId) : nullptr;
}

Ref<Image> Seb::GetImage(const ImageArray& imgs, int texId) const {
    // A negative id means no picture and is not reported, unlike a missing one below.
    if (texId < 0) return nullptr;

    Ref<Image> image;
    if (texId < imgs.Length()) {
        const Ref<ResourceManager> owner = GetManager();
        // Custom pictures replace only those of the owner's own array; a different array given by
        // the caller is used as it is.
        image = owner && owner->img == imgs ? owner->GetImage(texId) : imgs[texId];
    } else {
        Log::Info(name_ + " のテクスチャIDが画像配列の範囲外を指しています。" + texId + "/" + imgs.Length());
    }
    if (!image) MediaDiagnostics::ReportMissing(ToString() + " picture " + texId);
    return image;
}

int Seb::GetPixel(int frame, int layer, int x, int y) const {
    const Sprite sp = RequireSprite(frame, layer);
    const Ref<Image> image = GetImage(sp.TexId());
    image->CheckUse();
    // x and y count from the sprite's corner within its picture, so (0, 0) reads the pixel at U,
    // V.
    return image->GetARGBPixel(x + sp.U(), y + sp.V());
}

int Seb::GetTextureColor(int frame, int layer) const {
    return RequireSprite(frame, layer).IsTextured() ? GetPixel(frame, layer, 0, 0) : Graphics::BLACK;
}

}  // namespace brix
