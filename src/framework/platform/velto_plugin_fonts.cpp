/*
 * Turns text into pictures and measures it with the plug-in's font library. The library answers
 * with a block of bytes, which AskFontLibrary fetches on the main thread and the functions here
 * decode from a stream. Both text versions of MakeFontTexture end in the one that takes a block.
 */
#include "engine/bitmap.h"
#include "framework/base/streams.h"
#include "framework/io/stream_util.h"
#include "framework/media/image.h"
#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin.h"

namespace brix::VeltoPlugin {
namespace {

// In the editor too: its desktop library is the desktop plug-in. Elsewhere the block is empty.
template <class Call>
Bytes AskFontLibrary(const Call& call) {
    return MainThread::RunOnUiThread(
        [&] { return OnAndroid() || Config::ENGINE_EDITOR ? Bytes::From(call(Plugin::Get())) : Bytes(0); });
}

}  // namespace

Ref<Image> MakeFontTexture(const String& text, int color, int size) {
    return MakeFontTexture(
        AskFontLibrary([&](Plugin& plugin) { return plugin.MakeFontTexture(text.ToUtf8(), color, size); }));
}

Ref<Image> MakeFontTextureBold(const String& text, int color, int size, int outlineWidth, int outlineQuality) {
    return MakeFontTexture(AskFontLibrary([&](Plugin& plugin) {
        return plugin.MakeFontTextureBold(text.ToUtf8(), color, size, outlineWidth, outlineQuality);
    }));
}

// The block holds the width, the height and then one ARGB integer per pixel, so a picture of 2 by
// 3 takes eight integers. An empty block gives null.
Ref<Image> MakeFontTexture(const Bytes& pictureBlock) {
    if (pictureBlock.IsNullOrEmpty()) return nullptr;
    ByteArrayInputStream in(pictureBlock);
    const int width = StreamUtil::ReadInt(in);
    const int height = StreamUtil::ReadInt(in);

    // The pixels are read before any room is made for them, so a block that promises too many ends the stream.
    engine::Bitmap bitmap;
    bitmap.width = CheckSize(width);
    bitmap.height = CheckSize(height);
    // Counted in 64 bits, as 65536 by 65536 makes 4294967296 pixels, more than an int can hold.
    for (std::int64_t left = std::int64_t{width} * height; left > 0; --left) {
        bitmap.pixels.push_back(engine::Color::FromArgb(StreamUtil::ReadInt(in)));
    }
    // Reverses the order of the rows before they are handed to the image.
    bitmap.FlipRows();

    Ref<Image> image = Image::CreateImage(width, height, Image::Format::ARGB32, Image::Filter::Default);
    image->SetNativePixels(0, 0, width, height, bitmap.pixels);
    return image;
}

SizeF GetFontTextureSize(const String& text, int size) {
    const Bytes block = AskFontLibrary([&](Plugin& plugin) { return plugin.GetFontTextureSize(text.ToUtf8(), size); });
    if (block.IsNullOrEmpty()) return {};
    ByteArrayInputStream in(block);
    // The width comes first in the block, so it must be read before the height.
    const float width = StreamUtil::ReadFloat(in);
    return {width, StreamUtil::ReadFloat(in)};
}

}  // namespace brix::VeltoPlugin
