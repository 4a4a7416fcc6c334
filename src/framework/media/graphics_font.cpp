/*
 * Draws pre-rendered lettering and, in the editor, collects descriptions of lettering still to be
 * rendered. Draw and Create both go through Find, which answers from renderData_ or reads the
 * picture from the current language's folder, with its hash when the caller gave one. A Data is
 * both the description of a lettering and the holder of its picture. Create stores a description
 * without a picture in renderData_ and taskList_, and Draw returns false for it until image_ is
 * set.
 */
#include "framework/media/graphics_font.h"

#include <algorithm>
#include <cstdio>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_integer.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/graphics_font_form.h"
#include "framework/i18n/language.h"
#include "framework/io/storage.h"
#include "framework/media/anchors.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// Undoes the doubled size of the pictures: one of 400 pixels is drawn 200 wide.
constexpr float FULL_SCALE = 0.5f;
constexpr int CAPTURE_SCALE_RATIO = 200;

String LanguageCode() {
    return Language::GetLanguageCode().ToLower();
}

// Part of the hashed description, so another number format would make the stored hashes differ.
// Three decimals still separate neighbouring channel values, as 1/255 is about 0.004.
String ColorText(const ColorF& color) {
    char text[64];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", color.r, color.g, color.b, color.a);
    return text;
}

template <class T, class Convert>
std::vector<ColorF> ToColors(const Array<T>& values, Convert convert) {
    std::vector<ColorF> colors;
    if (values) std::ranges::transform(values, std::back_inserter(colors), convert);
    return colors;
}

// "255,0,0|0,0,255" gives two colours, and an empty list gives none.
std::vector<ColorF> ToColors(const String& list) {
    return ToColors(list.IsNullOrEmpty() ? nullptr : list.Split(u'|'), GraphicsFont::GetColor);
}

Bytes ReadPackaged(const String& name) {
    return Storage::Read(Storage::MEDIA_RESOURCE, false, GraphicsFont::GetFolder() + "/" + name);
}

}  // namespace

GraphicsFont::Data::Data() : langCode_(LanguageCode()) {}

// The key loses everything from its first dot: "title.png" becomes "title". The text is translated
// here, so the hash covers the wording of the language current at this moment.
GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize,
                         std::vector<ColorF> fontColors, std::vector<int> easing, ColorF shadowColor,
                         std::vector<ColorF> outlineColors)
    : File(file.Split(u'.')[0]),
      Text(Language::TranslateText(text)),
      FontSize(fontSize),
      WideSize(wideSize),
      FontColors(std::move(fontColors)),
      FontColorEasing(std::move(easing)),
      OutlineColors(std::move(outlineColors)),
      ShadowColor(shadowColor),
      langCode_(LanguageCode()) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize,
                         const Array<int>& fontColors, std::vector<int> easing, int shadowColor,
                         const Array<int>& outlineColors)
    : Data(file, text, fontSize, wideSize, ToColors(fontColors, Graphics::ArgbToColor), std::move(easing),
           Graphics::ArgbToColor(shadowColor), ToColors(outlineColors, Graphics::ArgbToColor)) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize, const String& fontColors,
                         const String& easing, const String& shadowColor, const String& outlineColors)
    : Data(file, text, fontSize, wideSize, ToColors(fontColors), GetInts(easing), GetColor(shadowColor),
           ToColors(outlineColors)) {}

// A hash read by Find wins, because a Data loaded from a picture has no text or colours to compute
// one from.
int GraphicsFont::Data::GetHashCode() const {
    if (hashCode_ != ANY_HASH) return hashCode_;
    String description = Concat(File, ',', Text, ',', FontSize, ',', WideSize, ',', ColorText(ShadowColor));
    for (const ColorF& color : FontColors) description += "," + ColorText(color);
    for (const int easing : FontColorEasing) description += Concat(',', easing);
    for (const ColorF& color : OutlineColors) description += "," + ColorText(color);

    // Written to files, so it must be the same in every build.
    constexpr int MULTIPLIER = 31;
    int hash = 0;
    // The order of characters counts: "AB" gives 65 * 31 + 66 = 2081, "BA" gives 2111.
    for (const char16_t unit : description) hash = hash * MULTIPLIER + unit;
    return hash;
}

void GraphicsFont::Data::Dispose() {
    if (image_) std::exchange(image_, nullptr)->Dispose();
}

String GraphicsFont::GetFolder() {
    return "graphics_font/" + LanguageCode();
}

Ref<GraphicsFont::Data> GraphicsFont::Find(const String& file, std::optional<int> hashCode) {
    const auto matches = [=](const Data& data) {
        return hashCode.value_or(ANY_HASH) == ANY_HASH || data.GetHashCode() == *hashCode;
    };
    if (const auto known = renderData_.find(file); known != renderData_.end()) {
        // An entry from another language, or with another hash than the one asked for, is dropped
        // and looked up afresh below.
        if (known->second->langCode_ == LanguageCode() && matches(*known->second)) return known->second;
        known->second->Dispose();
        renderData_.erase(known);
    }

    const Bytes picture = ReadPackaged(file + ".png");
    if (!picture) return nullptr;
    const auto data = MakeRef<Data>();
    data->File = file;
    // A picture without a hash file is accepted whatever hash was asked for.
    if (const Bytes hash = hashCode ? ReadPackaged(file + "_hash.txt") : nullptr) {
        data->hashCode_ = JInteger::ParseInt(String(AsChars(hash.Span())).Trim());
        if (!matches(*data)) return nullptr;
    }
    data->image_ = Image::Load(picture);
    return renderData_[file] = data;
}

bool GraphicsFont::Draw(Graphics& g, const String& file, float x, float y, int widthMax, int anchor) {
    const Ref<Data> data = Search(file);
    if (!data || !data->image_) return false;
    const int width = data->image_->GetWidth();
    const int height = data->image_->GetHeight();
    const bool tooWide = widthMax != ANY_WIDTH && width * FULL_SCALE > widthMax;
    // With width 400, height 80 and widthMax 100, half size would be 200, so the scale becomes
    // 0.25.
    const float scale = tooWide ? static_cast<float>(widthMax) / width : FULL_SCALE;
    // Without a vertical anchor, the shrunken picture is centred in the height it would have had:
    // 40 against 20 in that case moves it down by 10.
    if ((anchor & VERTICAL_ANCHORS) == 0) y += (height * FULL_SCALE - scale * height) / 2;

    const MatrixScope shrink(g, Matrix::ScaleTemporary(scale, scale));
    const LocalCoordinateScope local(g, x, y);
    const Point corner = Graphics::GetAnchorPosition(0, 0, width, height, anchor);
    g.DrawImage(data->image_, corner.X, corner.Y);
    return true;
}

void GraphicsFont::Create(const Ref<Data>& data, bool enforce) {
    if (!Config::ENGINE_EDITOR) return;
    // Also finds a description that is already queued, so repeating the same Create does not queue
    // it twice.
    if (const Ref<Data> old = Search(data->File, data->GetHashCode())) {
        if (!enforce) return;
        old->Dispose();
        renderData_.erase(data->File);
    }
    if (IApplication::GetInstance().GetScaleRatio() != CAPTURE_SCALE_RATIO) {
        Log::Info("[GraphicsFont.Create] 画面の横幅を 480 にしてください。");
        return;
    }

    renderData_[data->File] = data;
    taskList_.Add(data);
    // Descriptions queued while the form is on top share it.
    if (!FormManagerBase::FindTopForm().Is<GraphicsFontForm>()) {
        FormManagerBase::GetInstance()->Push(MakeRef<GraphicsFontForm>());
    }
}

ColorF GraphicsFont::GetColor(const String& s) {
    if (s.IsNullOrEmpty()) return {};
    // Needs at least three numbers; "255,128,0" becomes (1, 0.502, 0) with alpha 1.
    const Array<int> parts = Array<int>::From(GetInts(s));
    const auto part = [&](int index) { return parts[index] / 255.0f; };
    return {part(0), part(1), part(2), parts.Length() > 3 ? part(3) : 1};
}

std::vector<int> GraphicsFont::GetInts(const String& s) {
    std::vector<int> values;
    if (s.IsNullOrEmpty()) return values;
    for (const String& part : s.Split(u',')) values.push_back(JInteger::ParseInt(part.Trim()));
    return values;
}

}  // namespace brix
