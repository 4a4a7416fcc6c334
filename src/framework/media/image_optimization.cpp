#include "framework/media/image_optimization.h"

#include "framework/base/streams.h"
#include "framework/io/stream_util.h"
#include "framework/media/media_diagnostics.h"

namespace brix {
namespace {

// In place of the block width.
constexpr int SPRITE_LAYOUT_MARK = 0xFF;

int ReadUnsigned(InputStream& in) {
    return StreamUtil::ReadByte(in) & 0xFF;
}

std::vector<ImageOptimization::Piece> ReadPieces(InputStream& in, int count) {
    std::vector<ImageOptimization::Piece> pieces(CheckSize(count));
    for (auto& p : pieces) {
        for (int* field : {&p.ref, &p.x, &p.y, &p.srcX, &p.srcY, &p.srcW, &p.srcH}) *field = StreamUtil::ReadShort(in);
    }
    return pieces;
}

}  // namespace

ImageOptimization::ImageOptimization(InputStream& stream, const Array<Ref<Image>>& images) {
    if (images) images_.assign(images.begin(), images.end());

    const int first = ReadUnsigned(stream);
    if (first == SPRITE_LAYOUT_MARK) {
        sprites_.resize(CheckSize(StreamUtil::ReadByte(stream)));
        for (SpriteRect& rect : sprites_) {
            const int count = StreamUtil::ReadByte(stream);
            for (int* field : {&rect.u, &rect.v, &rect.w, &rect.h}) *field = ReadUnsigned(stream);
            pieces_.push_back(ReadPieces(stream, count));
        }
        return;
    }
    blockWidth = first;
    blockHeight = ReadUnsigned(stream);
    widthNum = CheckSize(StreamUtil::ReadByte(stream));
    heightNum = CheckSize(StreamUtil::ReadByte(stream));
    pieces_.resize(widthNum * heightNum);
    for (auto& block : pieces_) block = ReadPieces(stream, StreamUtil::ReadByte(stream));
}

const std::vector<ImageOptimization::Piece>& ImageOptimization::GetBlockPieces(int bx, int by) const {
    return pieces_[CheckIndex(bx, widthNum) + CheckIndex(by, heightNum) * widthNum];
}

const std::vector<ImageOptimization::Piece>* ImageOptimization::FindSpritePieces(int u, int v, int w, int h) const {
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        const SpriteRect& rect = sprites_[i];
        if (rect.u == u && rect.v == v && rect.w == w && rect.h == h) return &pieces_[i];
    }
    return nullptr;
}

std::optional<ImageOptimization::Piece> ImageOptimization::GetOptimize(int bx, int by, int passIndex) const {
    const std::vector<Piece>& pieces = GetBlockPieces(bx, by);
    if (passIndex < 0 || passIndex >= std::ssize(pieces)) return std::nullopt;
    return pieces[passIndex];
}

ImageOptimization::SpriteRect ImageOptimization::GetOptimizeSeb(int index) const {
    return sprites_[CheckIndex(index, static_cast<int>(sprites_.size()))];
}

Ref<Image> ImageOptimization::GetSource(int ref) const {
    const Ref<Image> image = ref >= 0 && ref < std::ssize(images_) ? images_[ref].Lock() : nullptr;
    if (!image) {
        MediaDiagnostics::Report(MediaDiagnostics::Fault::MissingResource,
                                 Concat("picture ", ref, " of a composed picture"));
    }
    return image;
}

}  // namespace brix
