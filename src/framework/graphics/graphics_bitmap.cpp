// One rectangle of one texture becomes one quad, followed on the screen by whatever was queued on the picture.
#include <algorithm>
#include <cmath>

#include "engine/gui.h"
#include "engine/texture.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/touch_component.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/graphics/mesh_builder.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/balloon.h"
#include "framework/media/image.h"
#include "framework/media/image_optimization.h"
#include "framework/media/media_diagnostics.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

using engine::Box;

// In texels. They keep the sampling off the neighbouring sprites.
constexpr float NEAR_INSET = 0.005f;
constexpr float FAR_INSET = 0.01f;
constexpr int GRAYSCALE_LIFETIME = 20;  // Frames without use.

Box StandardToPixels(const Image& image, Box src) {
    // The pieces of a block are in pixels already.
    if (image.HasOptimize() && !image.GetOptimization()->IsSpriteLayout()) return src;
    auto factor = [](int pixels, int standard) { return standard > 0 ? static_cast<float>(pixels) / standard : 1; };
    const float x = factor(image.GetWidth(), image.standardWidth_);
    const float y = factor(image.GetHeight(), image.standardHeight_);
    return {src.x * x, src.y * y, src.width * x, src.height * y};
}

// Nothing when the rectangle misses the picture.
std::optional<RectangleF> ClampToImage(const Box& src, const Image& image) {
    const RectangleF inside(std::max(src.x, 0.f), std::max(src.y, 0.f),
                            std::min<float>(src.x + src.width, image.GetWidth()),
                            std::min<float>(src.y + src.height, image.GetHeight()));
    return inside.Width() > 0 && inside.Height() > 0 ? std::optional(inside) : std::nullopt;
}

// Where the pixels of `texels` that are half opaque or more lie in `dst`, which shows `src`: an empty box when they
// are all clear, none when that is all of it or the pixels live on the GPU alone.
std::optional<RectangleF> InkOf(const engine::Texture& texture, const Box& src, const std::optional<RectangleF>& texels,
                                const Box& dst) {
    constexpr std::uint8_t kHalfOpaque = 128;
    const RectangleF nothing(dst.x, dst.y, dst.x, dst.y);
    if (!texels) return nothing;
    if (texture.IsTarget() || src.width <= 0 || src.height <= 0) return std::nullopt;
    const std::span<const engine::Color> pixels = texture.Pixels();
    const int left = static_cast<int>(std::floor(texels->left)), top = static_cast<int>(std::floor(texels->top));
    const int right = static_cast<int>(std::ceil(texels->right)), bottom = static_cast<int>(std::ceil(texels->bottom));
    int inkLeft = right, inkTop = bottom, inkRight = left, inkBottom = top;
    for (int y = top; y < bottom; ++y) {
        // Rows run bottom-up.
        const engine::Color* row = pixels.data() + static_cast<std::size_t>(texture.Height() - 1 - y) * texture.Width();
        for (int x = left; x < right; ++x) {
            if (row[x].a < kHalfOpaque) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x + 1);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y + 1);
        }
    }
    if (inkLeft >= inkRight) return nothing;
    if (inkLeft <= src.x && inkTop <= src.y && inkRight >= src.x + src.width && inkBottom >= src.y + src.height) {
        return std::nullopt;
    }
    const auto across = [&](float texel) { return dst.x + (texel - src.x) * dst.width / src.width; };
    const auto down = [&](float texel) { return dst.y + (texel - src.y) * dst.height / src.height; };
    return RectangleF(across(std::max<float>(inkLeft, src.x)), down(std::max<float>(inkTop, src.y)),
                      across(std::min<float>(inkRight, src.x + src.width)),
                      down(std::min<float>(inkBottom, src.y + src.height)));
}

Box ToTextureCoordinates(const RectangleF& texels, const engine::Texture& texture) {
    const RectangleF inset(texels.left + NEAR_INSET, texels.top + NEAR_INSET, texels.right - FAR_INSET,
                           texels.bottom - FAR_INSET);
    const float width = texture.Width(), height = texture.Height();
    return {inset.left / width, (height - inset.bottom) / height, inset.Width() / width, inset.Height() / height};
}

Ref<Image> MakeGrayscale(const Image& source, const Image& texture, const Rectangle& area) {
    std::vector<engine::Color> pixels = texture.GetPixels(area.left, area.top, area.Width(), area.Height());
    for (engine::Color& pixel : pixels) pixel.r = pixel.g = pixel.b = (pixel.r + pixel.g + pixel.b) / 3;

    Ref<Image> gray = Image::CreateImage(area.Width(), area.Height(), Image::Format::ARGB32);
    gray->SetPixels(0, 0, area.Width(), area.Height(), pixels);
    gray->SetExpiration(true, GRAYSCALE_LIFETIME);
    const String name = source.GetName().ViewOrEmpty();
    const int extension = name.LastIndexOf(u'.');
    gray->SetName((extension < 0 ? name : name.Substring(0, extension)) + "_grayscale");
    return gray;
}

// Touch areas registered while a picture was rendered follow it to where it is drawn.
void RegisterTouchTasks(const Image& image, const Box& dst, const Box& src) {
    for (const Image::TouchTask& task : image.touchTasks_) {
        const Ref<SurfaceBase> surface = task.Surface;
        if (!surface || surface->ExistTouchComponent(task.Component)) continue;
        const auto copy = MakeRef<TouchComponent>(*task.Component);
        copy->hasCount = 0;
        if (copy->option) copy->option->hasCount = 0;
        copy->x = ToInt(dst.x + copy->x - src.x);
        copy->y = ToInt(dst.y + copy->y - src.y);
        surface->AddTouchComponent(copy);
    }
}

// The placement of an offscreen target's dynamic layer, with y running downwards again.
Matrix BalloonMatrix(const Offscreen* offscreen) {
    if (!offscreen) return {};
    const auto& m = offscreen->dynamicTransform_.rows;
    return Matrix::Values{m[0][0], m[1][0], 0, m[0][1], m[1][1], 0, m[0][3], -m[1][3], 1};
}

}  // namespace

TextureSource ResolveTexture(const Ref<Image>& image) {
    image->CheckUse();
    Graphics::FlushImage(*image);
    if (!image->IsInAtlas()) return {image};
    const AtlasRegion& region = *image->atlasRegion_;
    region.AtlasImage->CheckUse();
    region.AtlasImage->SetAlphaType(image->GetAlphaType());
    region.AtlasImage->checkCount_ = Config::checkCount;
    return {region.AtlasImage, region.X, region.Y};
}

// A mirrored drawing maps its edges the other way round; a mark keeps its left edge left of its right and its top
// above its bottom, as the tools that compare marks take them.
RectangleF Upright(const RectangleF& box) {
    return {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
            std::max(box.top, box.bottom)};
}

void CountImageDraw(Image& image, int area) {
    if (Config::COUNT_ENABLE) {
        ++Config::drawImageCount;
        Config::drawImageArea += area;
        if (image.checkCount_ != Config::checkCount)
            Config::drawSourceImageArea += image.GetWidth() * image.GetHeight();
    }
    image.checkCount_ = Config::checkCount;
}

void Graphics::AddMark(int kind, float x, float y, float width, float height, const String& what,
                       const std::optional<RectangleF>& ink) {
    // Of the pictures drawn into, only an offscreen target's moving layer is shown as it was drawn, once a frame.
    if (render_ && (!offscreen_ || !MediaDiagnostics::KeepsPictureMarks())) return;
    const RectangleF box = Upright(GetTransRect(EdgesOf({x, y, width, height})));
    // A clip at the screen's edge hides nothing that the edge would not cut anyway.
    RectangleF shown = box;
    RectangleF clip{0, 0, float(width_), float(height_)};
    if (clipEnable_) {
        clip = {float(clipRegion_.left), float(clipRegion_.top), float(clipRegion_.right), float(clipRegion_.bottom)};
        const auto edge = [](float side, int clip, bool atScreen, auto nearer) {
            return atScreen ? side : nearer(side, float(clip));
        };
        const auto max = [](float a, float b) { return std::max(a, b); };
        const auto min = [](float a, float b) { return std::min(a, b); };
        shown = {edge(box.left, clipRegion_.left, clipRegion_.left <= 0, max),
                 edge(box.top, clipRegion_.top, clipRegion_.top <= 0, max),
                 edge(box.right, clipRegion_.right, clipRegion_.right >= width_, min),
                 edge(box.bottom, clipRegion_.bottom, clipRegion_.bottom >= height_, min)};
    }
    MediaDiagnostics::Mark mark{static_cast<MediaDiagnostics::Mark::Kind>(kind),
                                box,
                                shown,
                                what,
                                offscreen_ != nullptr || MediaDiagnostics::DrawsScenery(),
                                MediaDiagnostics::DrawsPassing(),
                                0,
                                clip,
                                MediaDiagnostics::DrawsSliding(),
                                ink ? std::optional(Upright(GetTransRect(*ink))) : std::nullopt,
                                MediaDiagnostics::DrawsFixed(),
                                MediaDiagnostics::DrawsAloft()};
    if (render_) {
        mark.inPicture = true;
        render_->AddMarkRenderTask(std::move(mark));
    } else {
        MediaDiagnostics::AddMark(std::move(mark));
    }
}

// The marks of what was drawn into a picture lie where the picture shows it. A single row or column of it stretched
// to fill an edge, as the floor's last column fills the view's last fraction of a pixel, shows none of its figures.
void Graphics::ReplayMarks(const Image& image, const Box& dst, const Box& src) {
    if (image.markRenderTasks_.empty() || src.width <= 1 || src.height <= 1) return;
    const auto place = [&](const RectangleF& box) {
        const auto across = [&](float x) { return dst.x + (x - src.x) * dst.width / src.width; };
        const auto down = [&](float y) { return dst.y + (y - src.y) * dst.height / src.height; };
        return Upright(GetTransRect(EdgesOf({across(box.left), down(box.top), across(box.right) - across(box.left),
                                             down(box.bottom) - down(box.top)})));
    };
    const auto common = [](const RectangleF& a, const RectangleF& b) {
        return RectangleF(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                          std::min(a.bottom, b.bottom));
    };
    RectangleF drawn = Upright(GetTransRect(EdgesOf(dst)));
    if (clipEnable_) {
        drawn = common(drawn, {float(clipRegion_.left), float(clipRegion_.top), float(clipRegion_.right),
                               float(clipRegion_.bottom)});
    }
    for (const MediaDiagnostics::Mark& painted : image.markRenderTasks_) {
        MediaDiagnostics::Mark mark = painted;
        // Of the scene's layer where the picture is drawn as a part of it, of the screen's own parts where not.
        mark.scenery = MediaDiagnostics::DrawsScenery();
        mark.passing = painted.passing || MediaDiagnostics::DrawsPassing();
        mark.box = place(painted.box);
        mark.shown = common(place(painted.shown), drawn);
        if (mark.shown.Width() <= 0 || mark.shown.Height() <= 0) continue;
        mark.clip = common(place(painted.clip), drawn);
        if (painted.ink) mark.ink = place(*painted.ink);
        MediaDiagnostics::AddMark(std::move(mark));
    }
}

void Graphics::MarkFrame(float x, float y, float width, float height) {
    constexpr std::size_t kMostFrames = 256;
    if (!render_ && markedFrames_.size() < kMostFrames) {
        markedFrames_.push_back(Upright(GetTransRect(EdgesOf({x, y, width, height}))));
    }
    if (MediaDiagnostics::KeepsMarks()) {
        AddMark(static_cast<int>(MediaDiagnostics::Mark::Kind::Frame), x, y, width, height, {});
    }
}

void Graphics::_drawBitmap(const Ref<Image>& image, Box dst, Box src, const std::optional<Quad>& weld) {
    const Quad gravity = weld.value_or(CornersOf(EdgesOf(dst)));
    auto [texture, offsetX, offsetY] = ResolveTexture(image);
    if (!texture->image_) return;
    const Box pixels = StandardToPixels(*image, src);
    src = pixels.Moved(offsetX, offsetY);
    if (blend_.mode == BLEND_GRAYSCALE && !texture->image_->IsTarget()) {
        texture = GetGrayscale(image, *texture, src);
        if (!texture) return;
        src.x = src.y = 0;
    }

    const RenderQueueScope queueScope(*this, image->renderQueue_);
    const RenderMatrixScope matrixScope(*this, dst.x, dst.y);
    if (isGUI_) RegisterTouchTasks(*image, dst, src);
    const std::optional<RectangleF> texels = ClampToImage(src, *texture);
    if (MediaDiagnostics::KeepsMarks() && !drawingText_) {
        AddMark(static_cast<int>(MediaDiagnostics::Mark::Kind::Art), dst.x, dst.y, dst.width, dst.height,
                image->ToString(), InkOf(*texture->image_, src, texels, dst));
        if (isGUI_) ReplayMarks(*image, dst, pixels);
    }
    if (!texels) return;

    DrawTextureQuad(texture, dst.Inset(-imageExpand_ / 2), ToTextureCoordinates(*texels, *texture->image_), gravity);
    if (isGUI_) ReplayQueues(*image, dst, src);
    CountImageDraw(*image, ToInt(texels->Width() * texels->Height()));
}

void Graphics::DrawTextureQuad(const Ref<Image>& texture, const Box& dst, const Box& uv, const Quad& weld) {
    const int alphaType = texture->GetAlphaType();
    const bool plain = IsReplace() && (blend_.mode == BLEND_NONE || blend_.mode == BLEND_GRAYSCALE) &&
                       !renderForceMaterial_ && localMatrixStack_.empty() && !UsesFigureClip();
    if (plain && IsRenderGUIMode()) {
        UpdateGUIGroup();
        engine::gui::DrawTexture(BoxOf(GetTransRect(EdgesOf(dst))), *texture->image_, uv, engine::WHITE,
                                 alphaType == Image::ALPHATYPE_OPAQUE ? engine::Blend::Off : engine::Blend::Normal,
                                 BoxOf(*guiGroupRect_));
        if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(texture.Get(), 1);
        return;
    }

    Quad quad = GetTransRectGL(dst.x, dst.y, dst.width, dst.height);
    if (beginFillCount_ > 0) WeldCorners(quad, weld);
    if (renderCache_.Image == texture.Get() && renderCache_.AlphaType == alphaType) {
        for (int pass = 0; pass < renderCache_.Count; ++pass) {
            renderCache_.Meshes[pass]->AddQuad(quad, uv.x, uv.y, uv.width, uv.height, renderCache_.Colors[pass]);
        }
        return;
    }

    UpdateGLClip();
    const auto vertices = ToVertices(quad, uv);
    RenderCache filled{texture.Get(), alphaType};
    Submit(texture, {vertices, QUAD_INDICES, {&WHITE_F, 1}}, &filled);
    if (filled.Count > 0) renderCache_ = filled;
}

Ref<Image> Graphics::GetGrayscale(const Ref<Image>& image, const Image& texture, const Box& src) {
    auto whole = [](float value) { return std::trunc(value + 0.1f); };
    const auto inside = ClampToImage({whole(src.x), whole(src.y), whole(src.width), whole(src.height)}, texture);
    if (!inside) return nullptr;
    const Rectangle area(*inside);

    std::erase_if(grayscaleImages_, [](const GrayscaleImage& entry) { return entry.Image->IsDisposed(); });
    auto entry = std::ranges::find_if(grayscaleImages_, [&](const GrayscaleImage& candidate) {
        return candidate.area == area && candidate.Source == image;
    });
    if (entry == grayscaleImages_.end()) {
        entry = grayscaleImages_.insert(entry, {image, MakeGrayscale(*image, texture, area), area});
    }
    entry->Image->checkCount_ = Config::checkCount;
    return entry->Image;
}

// Texts and balloons wait for this moment so that they get the resolution of the screen.
void Graphics::ReplayQueues(const Image& image, const Box& dst, const Box& src) {
    const bool withBalloons = image.IsRenderBalloon && !image.balloonRenderTasks_.empty();
    if (image.textRenderTasks_.empty() && !withBalloons) return;

    const float scale = std::min(dst.width / src.width, dst.height / src.height);
    auto placeX = [&](float x) { return dst.x + scale * (x - src.x); };
    auto placeY = [&](float y) { return dst.y + scale * (y - src.y); };
    const StateScope state(*this);
    ClipRect(dst.x, dst.y, dst.width, dst.height);
    Font::PushLocalizeSetting(false);
    const ScopeExit restoreLocalizing(Font::PopLocalizeSetting);

    for (const Image::TextRenderTask& task : image.textRenderTasks_) {
        Font font = task.Font;
        font.SetSize(ToInt(scale * font.usedSize_ + 0.01f), false);
        PushFont(font);
        DrawString(task.Text, placeX(task.X), placeY(task.Y), task.Anchor, task.Color);
        PopFont();
    }
    if (!withBalloons) return;
    // A balloon queued later is nearer: the scene draws from the back forwards. Where two would run into each other,
    // the nearer one speaks and the one behind it waits, rather than both being drawn into one muddle; warnings,
    // which never wait, take their room first. Only what would show takes room: a balloon outside the picture or
    // hidden by its clip leaves the one behind it alone.
    const std::vector<Image::BalloonRenderTask>& tasks = image.balloonRenderTasks_;
    const RectangleF drawn = GetTransRect(dst.x, dst.y, dst.width, dst.height);
    std::vector<bool> shown(tasks.size());
    std::vector<RectangleF> taken;
    const auto claim = [&](std::size_t i) {
        const Image::BalloonRenderTask& task = tasks[i];
        const ScopedValue scaled(task.Balloon->scale2_, task.Balloon->scale2_ * scale);
        RectangleF body = task.Balloon->Body(*this, placeX(task.X), placeY(task.Y), BalloonMatrix(task.Offscreen));
        body = {std::max(body.left, drawn.left), std::max(body.top, drawn.top), std::min(body.right, drawn.right),
                std::min(body.bottom, drawn.bottom)};
        const auto meets = [&](const RectangleF& other) {
            return std::min(body.right, other.right) - std::max(body.left, other.left) > scale &&
                   std::min(body.bottom, other.bottom) - std::max(body.top, other.top) > scale;
        };
        shown[i] = !task.Balloon->GivesWay || std::ranges::none_of(taken, meets);
        if (shown[i]) taken.push_back(body);
    };
    for (std::size_t i = tasks.size(); i-- > 0;) {
        if (!tasks[i].Balloon->GivesWay) claim(i);
    }
    for (std::size_t i = tasks.size(); i-- > 0;) {
        if (tasks[i].Balloon->GivesWay) claim(i);
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (!shown[i]) continue;
        const ScopedValue scaled(tasks[i].Balloon->scale2_, tasks[i].Balloon->scale2_ * scale);
        const MediaDiagnostics::AloftScope aloft(tasks[i].Aloft);
        tasks[i].Balloon->Draw(*this, placeX(tasks[i].X), placeY(tasks[i].Y), BalloonMatrix(tasks[i].Offscreen));
    }
}

}  // namespace brix
