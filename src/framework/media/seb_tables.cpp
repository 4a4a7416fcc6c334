/*
 * Reads an animation stream into packed key-frame tables and works out the sprite a layer shows at
 * a given frame. The constructor picks a record reader by version, Append packs each record, and
 * layerHeads_ marks where the keys of each layer begin. Find searches a layer's keys, unpacks them
 * and interpolates between two of them when needed. The order in the constructor matters:
 * MeasureFrames calls Find on the finished tables, and ReadChunks may then replace pixel
 * rectangles that start out as the measured ones. Within a layer the keys must be in ascending
 * frame order.
 */
#include "framework/media/seb_tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/base/exceptions.h"
#include "framework/base/streams.h"
#include "framework/io/stream_util.h"
#include "framework/media/bounding_box.h"

namespace brix {
namespace {

using S = SpriteConstants;

constexpr int NEWEST_VERSION = 1;
constexpr int LOWEST_COLORED_TEXID = -6;
constexpr int OPAQUE_WHITE = static_cast<int>(0xFFFFFFFF);
constexpr int RECT_TAG = 'R' << 24 | 'E' << 16 | 'C' << 8 | 'T';

// Stored in place of a texture number to say that the record holds an index into spritesBufferEx_.
constexpr std::int8_t EXTENDED = -128;
constexpr int FLAG_BLEND_MASK = 0x0F;
constexpr int FLAG_FLIP_V = 0x20;
constexpr int FLAG_FLIP_U = 0x40;

constexpr int INTERPOLATION_ONE = 4096;

int ReadUnsignedByte(InputStream& in) {
    return StreamUtil::ReadByte(in) & 0xFF;
}

int RequireCount(int count) {
    if (count < 0) throw IllegalFileException("negative length in an animation file");
    return count;
}

void ReadShorts(InputStream& in, Sprite& sp, std::initializer_list<int> slots) {
    for (const int slot : slots) sp[slot] = StreamUtil::ReadShort(in);
}

int BlendOfShapeWord(int word) {
    switch (word >> 8 & 0xFF) {
        case 0x20: return S::SPBLEND_TRANSLUCENT;
        case 0x40: return S::SPBLEND_ADD;
        case 0x80: return S::SPBLEND_SUB;
        default: return S::SPBLEND_OPAQUE;
    }
}

// A shape has no flips, so its two flip words carry its blend and colour.
void ReadVersion0Sprite(InputStream& in, Sprite& sp) {
    ReadShorts(in, sp,
               {S::SP_FRAME_NO, S::SP_TEX_ID, S::SP_U, S::SP_V, S::SP_W, S::SP_H, S::SP_TRANS_X, S::SP_TRANS_Y,
                S::SP_REVERS_U, S::SP_REVERS_V});
    sp[S::SP_BLEND] = S::SPBLEND_OPAQUE;
    sp[S::SP_COLOR] = OPAQUE_WHITE;
    if (sp.IsTextured()) return;

    // Words 0x20FF and 0x8040 give a translucent blend and the colour 0x80FF8040: the first word
    // holds the blend and one colour byte, the second the lower two.
    sp[S::SP_BLEND] = BlendOfShapeWord(sp.ReverseU());
    const int alpha = sp.Blend() == S::SPBLEND_OPAQUE ? 0xFF : 0x80;
    sp[S::SP_COLOR] = alpha << 24 | (sp.ReverseU() & 0xFF) << 16 | (sp.ReverseV() & 0xFFFF);
}

// What a record leaves out keeps the value of the record before it.
void ReadVersion1Sprite(InputStream& in, Sprite& sp) {
    ReadShorts(in, sp, {S::SP_FRAME_NO, S::SP_TEX_ID, S::SP_TRANS_X, S::SP_TRANS_Y});
    sp[S::SP_BLEND] = ReadUnsignedByte(in);
    const bool colored = sp.IsTextured() ? sp.Blend() != S::SPBLEND_OPAQUE
                                         : sp.TexId() >= LOWEST_COLORED_TEXID && sp.TexId() <= S::TEXID_FRECT;
    if (colored) sp[S::SP_COLOR] = StreamUtil::ReadInt(in);
    if (sp.IsTextured() || sp.TexId() == S::TEXID_HIDELINE) ReadShorts(in, sp, {S::SP_U, S::SP_V});
    ReadShorts(in, sp, {S::SP_W, S::SP_H});
    // Bit 0 flips along U and bit 1 along V. Records without this byte get 0, so flips, unlike the
    // colour, are not carried over.
    const int flips = sp.IsTextured() ? ReadUnsignedByte(in) : 0;
    sp[S::SP_REVERS_U] = flips & 1;
    sp[S::SP_REVERS_V] = flips >> 1 & 1;
}

bool FitsCompactForm(const Sprite& sp) {
    const auto isSigned = [](int value) { return std::in_range<std::int8_t>(value); };
    const auto isUnsigned = [](int value) { return std::in_range<std::uint8_t>(value); };
    // The compact record has no room for a colour and Unpack gives it opaque white, hence the
    // tests for blend and shape. An X of 130 or a width of 256 does not fit and needs the wide
    // form.
    return sp.Blend() == S::SPBLEND_OPAQUE && !sp.IsShape() && sp.TexId() != S::TEXID_HIDELINE &&
           sp.TexId() != EXTENDED && std::ranges::all_of(std::array{sp.TexId(), sp.X(), sp.Y()}, isSigned) &&
           std::ranges::all_of(std::array{sp.U(), sp.V(), sp.W(), sp.H()}, isUnsigned);
}

// `axis` is 0 for horizontal and 1 for vertical: each vertical slot follows its horizontal one.
void Mirror(Sprite& sp, int axis) {
    // Toggled rather than set, so mirroring a sprite that is already flipped turns it back.
    sp[S::SP_REVERS_U + axis] ^= 1;
    if (sp.TexId() == S::TEXID_HIDELINE) {
        for (const int slot : {S::SP_TRANS_X, S::SP_U, S::SP_W}) sp[slot + axis] = -sp[slot + axis];
    } else {
        int& position = sp[S::SP_TRANS_X + axis];
        position = static_cast<std::int16_t>(MirroredStart(position, sp[S::SP_W + axis]));
    }
}

Sprite Interpolate(Sprite from, const Sprite& to, int frame) {
    const int distance = frame - from.FrameNo();
    const int span = to.FrameNo() - from.FrameNo();
    const auto blend = [&](std::initializer_list<int> slots) {
        for (const int slot : slots) {
            // `span` is not 0, as Find calls this for a frame strictly between two keys. From 0 at
            // frame 10 to 10 at frame 13, frame 12 gives 10 * 4096 / 3 = 13653, times 2 is 27306,
            // and 27306 / 4096 = 6.
            from[slot] += (to[slot] - from[slot]) * INTERPOLATION_ONE / span * distance / INTERPOLATION_ONE;
        }
    };
    blend({S::SP_TRANS_X, S::SP_TRANS_Y});
    // A textured sprite keeps the earlier key's source area and size. Blend, colour and flips come
    // from the earlier key for all kinds.
    if (!from.IsTextured()) blend({S::SP_U, S::SP_V, S::SP_W, S::SP_H});
    from[S::SP_FRAME_NO] = frame;
    return from;
}

Rect UnionOf(const std::vector<Rect>& rects) {
    BoundingBox box;
    for (const Rect& rect : rects) box.Add(rect);
    return box.ToRect();
}

}  // namespace

SebTables::SebTables(InputStream& stream) {
    // Version 0 has no version field: its first byte is the high half of the layer count. Bytes 1
    // and 2 mean version 0 with 258 layers, whereas a first byte of -1 means version 1.
    const int first = StreamUtil::ReadByte(stream);  // NOLINT(bugprone-signed-char-misuse): below 0, a version
    const int version = std::max(-first, 0);
    if (version > NEWEST_VERSION) throw IllegalFileException(String("animation file of version ") + version);
    const int layerCount =
        RequireCount(version == 0 ? first << 8 | ReadUnsignedByte(stream) : StreamUtil::ReadShort(stream));
    const int frameCount = RequireCount(StreamUtil::ReadShort(stream));

    const auto readSprite = version == 0 ? ReadVersion0Sprite : ReadVersion1Sprite;
    // Declared outside the loops because version 1 records rely on values left from the one
    // before, even across layers.
    Sprite sp{Sprite::Record{}};
    for (int layer = 0; layer < layerCount; ++layer) {
        const int count = RequireCount(StreamUtil::ReadShort(stream));
        if (version == 0) StreamUtil::ReadShort(stream);  // Reserved.
        for (int i = 0; i < count; ++i) {
            readSprite(stream, sp);
            // At full alpha translucent looks the same as opaque, and an opaque blend may let the
            // sprite use the compact form.
            if (sp.Blend() == SPBLEND_TRANSLUCENT && (sp.Color() >> 24 & 0xFF) == 0xFF) sp[SP_BLEND] = SPBLEND_OPAQUE;
            Append(sp);
        }
        // The end of this layer is also the start of the next: counts of 3, 0 and 2 give heads 0,
        // 3, 3, 5, and an empty layer has two equal heads.
        layerHeads_.push_back(layerHeads_.back() + count);
    }
    MeasureFrames(frameCount);
    ReadChunks(stream);
}

void SebTables::Append(const Sprite& sp) {
    const auto i8 = [](int value) { return static_cast<std::int8_t>(value); };
    const auto u8 = [](int value) { return static_cast<std::uint8_t>(value); };
    const auto i16 = [](int value) { return static_cast<std::int16_t>(value); };

    // spriteFrames_ and spriteBuffer_ grow together, so one index serves both.
    spriteFrames_.push_back(i16(sp.FrameNo()));
    const std::uint8_t flags = u8(sp.ReverseV() * FLAG_FLIP_V | sp.ReverseU() * FLAG_FLIP_U | sp.Blend());
    if (FitsCompactForm(sp)) {
        spriteBuffer_.push_back(
            {i8(sp.TexId()), i8(sp.X()), i8(sp.Y()), u8(sp.U()), u8(sp.V()), u8(sp.W()), u8(sp.H()), flags});
        return;
    }
    const int index = static_cast<int>(spritesBufferEx_.size());
    // The index is spread over the four unsigned bytes, lowest first: 300 gives u = 44 and v = 1.
    spriteBuffer_.push_back({EXTENDED, 0, 0, u8(index), u8(index >> 8), u8(index >> 16), u8(index >> 24), flags});
    spritesBufferEx_.push_back(
        {i16(sp.TexId()), i16(sp.X()), i16(sp.Y()), i16(sp.U()), i16(sp.V()), i16(sp.W()), i16(sp.H()), sp.Color()});
}

Sprite SebTables::Unpack(std::size_t index, Flips flips) const {
    const PackedSprite& packed = spriteBuffer_[index];
    const WideSprite wide =
        packed.texId == EXTENDED
            ? spritesBufferEx_[packed.u | packed.v << 8 | packed.w << 16 | packed.h << 24]
            : WideSprite{packed.texId, packed.x, packed.y, packed.u, packed.v, packed.w, packed.h, OPAQUE_WHITE};
    Sprite sp({spriteFrames_[index], wide.texId, wide.u, wide.v, wide.w, wide.h, wide.x, wide.y,
               (packed.flags & FLAG_FLIP_U) != 0, (packed.flags & FLAG_FLIP_V) != 0, packed.flags & FLAG_BLEND_MASK,
               wide.color});
    if (flips.horizontal) Mirror(sp, 0);
    if (flips.vertical) Mirror(sp, 1);
    return sp;
}

Sprite SebTables::Find(int frame, int layer, Flips flips) const {
    CheckIndex(layer, LayerCount());
    const auto first = spriteFrames_.begin() + layerHeads_[layer];
    const auto last = spriteFrames_.begin() + layerHeads_[layer + 1];
    if (first == last || frame < *first || frame > *(last - 1)) return {};
    // A binary search, which needs ascending frames. With keys at 0, 5 and 9, frame 5 is returned
    // as it is and frame 7 is blended from 5 and 9.
    const auto next = std::lower_bound(first, last, frame);
    if (next == last) return {};

    const std::size_t index = next - spriteFrames_.begin();
    if (*next == frame) return Unpack(index, flips);
    if (next == first) return {};
    return Interpolate(Unpack(index - 1, flips), Unpack(index, flips), frame);
}

std::shared_ptr<const SebTables> SebTables::Bounds() const {
    // Carries rectangles but no layers or sprites. The per-frame pixel rectangles are left out, so
    // FramePixelRect falls back to FrameRect on the result.
    auto bounds = std::shared_ptr<SebTables>(new SebTables);
    bounds->boundingRects_ = boundingRects_;
    bounds->boundingRect_ = boundingRect_;
    bounds->pixelBoundingRect_ = pixelBoundingRect_;
    return bounds;
}

const Rect& SebTables::FrameRect(int frame) const {
    return boundingRects_[CheckIndex(frame, FrameCount())];
}

const Rect& SebTables::FramePixelRect(int frame) const {
    // Called first for its index check, which covers pixelBoundingRects_ as well: once filled,
    // that table has the same size.
    const Rect& frameRect = FrameRect(frame);
    return pixelBoundingRects_.empty() ? frameRect : pixelBoundingRects_[frame];
}

// Layer by layer, and only over the frames between a layer's first and last key frames, since it shows nothing
// elsewhere: a file of many empty layers and many frames costs no more than its size.
void SebTables::MeasureFrames(int frameCount) {
    std::vector<BoundingBox> boxes(frameCount);
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (layerHeads_[layer] == layerHeads_[layer + 1]) continue;
        // Keys may lie outside the frame count: keys at -2 and 12 in 10 frames are measured over 0
        // to 9.
        const int firstKey = std::max<int>(spriteFrames_[layerHeads_[layer]], 0);
        const int lastKey = std::min<int>(spriteFrames_[layerHeads_[layer + 1] - 1], frameCount - 1);
        for (int frame = firstKey; frame <= lastKey; ++frame) {
            const Sprite sp = Find(frame, layer, {});
            if (sp && sp.TexId() != TEXID_NONE && !sp.IsDepthMarker()) boxes[frame].Add(sp.X(), sp.Y(), sp.W(), sp.H());
        }
    }
    boundingRects_.reserve(frameCount);
    for (const BoundingBox& box : boxes) boundingRects_.push_back(box.ToRect());
    boundingRect_ = pixelBoundingRect_ = UnionOf(boundingRects_);
}

void SebTables::ReadChunks(InputStream& stream) {
    while (stream.Available() > 0) {
        const int length = RequireCount(StreamUtil::ReadInt(stream));
        // Taking the whole chunk out at once skips those with other tags and keeps a reader inside
        // its own chunk.
        ByteArrayInputStream chunk(StreamUtil::Read(stream, length));
        if (StreamUtil::ReadInt(chunk) == RECT_TAG) ReadPixelRects(chunk);
    }
}

void SebTables::ReadPixelRects(InputStream& chunk) {
    // Starting from a copy lets frames past the chunk's count keep their measured rectangle: with
    // 10 frames and a count of 4, frames 4 to 9 stay.
    pixelBoundingRects_ = boundingRects_;
    const int count = std::min<int>(StreamUtil::ReadShort(chunk), FrameCount());
    for (int frame = 0; frame < count; ++frame) {
        Rect& rect = pixelBoundingRects_[frame];
        for (int* field : {&rect.X, &rect.Y, &rect.Width, &rect.Height}) *field = StreamUtil::ReadShort(chunk);
    }
    pixelBoundingRect_ = UnionOf(pixelBoundingRects_);
}

}  // namespace brix
