/*
 * Saves the layout hints of the image atlases and uses them later to rebuild the atlases and to
 * find the one that holds an image. Load fills the hints from bytes and records the current
 * resource list, which the next Save writes out. Check, SetHint, GetImgList and GetAtlasIndex work
 * from the loaded hints, so they find nothing before a Load. The hints and the resource list are
 * shared by the functions here without a lock.
 */
#include "game/app/image_atlas_util.h"

#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"
#include "framework/media/image.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/platform/log.h"
#include "game/app/string_array_stream.h"

namespace brix::game::ImageAtlasUtil {
namespace {

using namespace StreamUtil;

constexpr int MAX_ATLASES = 1024;

// Members are initialised in the order of their declaration, and each one reads the next field of
// the line, so that order is the text format: name, x, y, w, h.
struct ImageInfo {
    explicit ImageInfo(StringArrayStream line)
        : name_(line.GetString()), x_(line.GetInt()), y_(line.GetInt()), w_(line.GetInt()), h_(line.GetInt()) {}

    String name_;
    int x_;
    int y_;
    int w_;
    int h_;
};

struct Hint {
    // The text holds a count and that many "x,y" lines, then a count and that many image lines.
    Hint(int atlasIndex, const String& text) : text_(text), atlasIndex_(CheckIndex(atlasIndex, MAX_ATLASES)) {
        StringArrayStream lines(text, "\n");
        for (int left = lines.GetInt(); left > 0; --left) {
            StringArrayStream point = lines.GetStringArrayStream(",");
            // Read in a statement of its own, because the order in which function arguments are
            // evaluated is not fixed.
            const int x = point.GetInt();
            heightPointList_.emplace_back(x, point.GetInt());
        }
        for (int left = lines.GetInt(); left > 0; --left) imgInfoList_.emplace_back(lines.GetStringArrayStream(","));
    }

    // There is a point for each column.
    int ImgSize() const { return static_cast<int>(heightPointList_.size()); }

    String text_;
    int atlasIndex_;
    std::vector<Point> heightPointList_;
    std::vector<ImageInfo> imgInfoList_;
};

std::vector<Hint> hints_;
std::vector<std::pair<int, int>> loadList_;  // Resource id and atlas size.

// Must mirror Save: a count with pairs of index and hint text, then a count with pairs of resource
// id and atlas size.
void Read(const Bytes& bytes) {
    ByteArrayInputStream in(bytes);
    for (int left = ReadInt(in); left > 0; --left) {
        const int atlasIndex = ReadInt(in);
        hints_.emplace_back(atlasIndex, ReadString(in));
    }
    for (int left = ReadInt(in); left > 0; --left) {
        const int id = ReadInt(in);
        loadList_.emplace_back(id, ReadInt(in));
    }
}

bool Matches(const ImageInfo& info, const Image& image) {
    if (image.name_.IsNullOrEmpty()) {
        Log::Info("画像読込時に画像名を消さないでください");
        return false;
    }
    // A name that fits with another size is no match, and both sizes are logged.
    if (image.name_ != info.name_) return false;
    if (image.width_ == info.w_ && image.height_ == info.h_) return true;
    Log::Info(Concat("org ", image.name_, " : ", image.width_, ",", image.height_));
    Log::Info(Concat("atl ", info.name_, " : ", info.w_, ",", info.h_));
    return false;
}

}  // namespace

Bytes Save() {
    const ImageAtlasManager& manager = ImageAtlasManager::GetInstance();
    // Gaps in the manager's numbering are left out, and the ids are gathered first because their
    // count is written ahead of them.
    std::vector<int> ids;
    for (int id = 0; id < manager.GetAtlasCount(); ++id) {
        if (manager.GetAtlas(id)) ids.push_back(id);
    }

    ByteArrayOutputStream out;
    WriteInt(out, static_cast<int>(ids.size()));
    for (const int id : ids) {
        WriteInt(out, id);
        WriteString(out, manager.GetAtlas(id)->GetHint());
    }
    WriteInt(out, static_cast<int>(loadList_.size()));
    for (const auto& [id, atlasSize] : loadList_) {
        WriteInt(out, id);
        WriteInt(out, atlasSize);
    }
    return out.ToByteArray();
}

bool Load(const Bytes& bytes, const Vector<ThreadLoadResource::Entry>& list) {
    hints_.clear();
    loadList_.clear();
    bool readable = !bytes.IsNullOrEmpty();
    try {
        if (readable) Read(bytes);
    } catch (const std::exception& error) {
        ReportIgnored(error);
        if (Config::DEBUG) Log::Info("ImageAtlasのヒントの読込に失敗しました");
        // The failure may come after some hints were already added, so the partial set is dropped.
        hints_.clear();
        readable = false;
    }

    // Takes the stored list out for comparison and leaves loadList_ empty for the current one,
    // even after a failed read.
    const std::vector<std::pair<int, int>> stored = std::exchange(loadList_, {});
    for (const ThreadLoadResource::Entry& entry : list) loadList_.emplace_back(entry.id, entry.atlasSize);
    // The lists must agree in order as well as content. On a mismatch the hints stay loaded, so
    // the caller has to heed the result.
    return readable && stored == loadList_;
}

bool Check(int size, const std::vector<Ref<Image>>& images) {
    const auto isPresent = [&](const ImageInfo& info) {
        return std::ranges::any_of(images, [&](const Ref<Image>& image) { return image && Matches(info, *image); });
    };
    // One hint must fit both the size and the images; a hint that lists no images passes on its
    // size alone.
    return std::ranges::any_of(hints_, [&](const Hint& hint) {
        return hint.ImgSize() == size && std::ranges::all_of(hint.imgInfoList_, isPresent);
    });
}

bool SetHint() {
    ImageAtlasManager& manager = ImageAtlasManager::GetInstance();
    for (const Hint& hint : hints_) {
        // The atlas is square, with the hint's number of columns as both sides, and has to exist
        // before it can be given its text.
        manager.CreateImageAtlas(hint.atlasIndex_, hint.ImgSize(), hint.ImgSize(), Image::Format::ARGB32,
                                 Image::Filter::Default);
        manager.GetAtlas(hint.atlasIndex_)->SetHint(hint.text_);
    }
    return !hints_.empty();
}

std::vector<std::pair<Ref<Image>, int>> GetImgList(const std::vector<Ref<Image>>& images) {
    std::vector<std::pair<Ref<Image>, int>> list;
    for (const Ref<Image>& image : images) {
        // Null images are dropped, so positions in the result need not match those in the input.
        if (image) list.emplace_back(image, GetAtlasIndex(image->name_));
    }
    return list;
}

// The first hint that lists the name wins; a name in none of them gives NO_ATLAS.
int GetAtlasIndex(const String& name) {
    for (const Hint& hint : hints_) {
        if (std::ranges::count(hint.imgInfoList_, name, &ImageInfo::name_) > 0) return hint.atlasIndex_;
    }
    return Image::NO_ATLAS;
}

}  // namespace brix::game::ImageAtlasUtil
