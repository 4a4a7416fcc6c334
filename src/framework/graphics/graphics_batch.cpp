// The two ways in which geometry reaches the target: at once, or collected by material in a mesh manager.
#include <algorithm>

#include "engine/gpu.h"
#include "engine/texture.h"
#include "framework/forms/form_hooks.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/graphics/material_manager.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/render_pass.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// Geometry is drawn once per render pass. In GUI mode each pass goes straight to the GPU;
// otherwise its vertices join the mesh builder for their material in the current mesh manager, and
// nothing shows until a flush. A flush ends the meshes, renders them and begins them again:
// FlushGLRender does so for the screen, RenderIntoImage for a picture. The render cache points
// into builders, so it is reset whenever a batch or the current manager changes.
constexpr int ALL_MESHES = -1;

// Vertices of differing alpha are drawn as translucent even where one of them is invisible.
DrawOptions DescribeColors(std::span<const ColorF> colors, OpaTransOrder order) {
    // A single colour keeps its exact alpha, zero included; only mixed colours are raised to the
    // threshold. The span must not be empty.
    if (colors.size() == 1) return {.alpha = colors.front().a, .opaTransOrder = order};
    const float lowest = std::ranges::min(colors, {}, &ColorF::a).a;
    return {.colors = colors, .alpha = std::max(lowest, ShaderBuilder::ALPHA_INVISIBLE), .opaTransOrder = order};
}

const ColorF& ColorOfVertex(std::span<const ColorF> colors, std::size_t vertex) {
    return colors[colors.size() == 1 ? 0 : vertex];
}

void AddToBatch(MeshBuilder& builder, const Geometry& geometry, std::span<const ColorF> colors) {
    builder.ReadyAddition();
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        const engine::Vertex& vertex = geometry.vertices[i];
        builder.AddVertex({vertex.x, vertex.y, vertex.z}, vertex.u, vertex.v, ColorOfVertex(colors, i));
    }
    builder.AddIndicies(geometry.indices);
}

void DrawAtOnce(Material& material, const Geometry& geometry, std::span<const ColorF> colors) {
    // Static so that the capacity is reused; assign replaces what the last call left.
    static std::vector<engine::Vertex> vertices;
    vertices.assign(geometry.vertices.begin(), geometry.vertices.end());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].color = ColorOfVertex(colors, i).ToBytes();
    material.Draw(vertices, geometry.indices);

    if (!Log::IsLoggingDrawCall) return;
    if (geometry.logName) {
        Log::AddLogDrawCall(geometry.logName, 1);
    } else {
        Log::AddLogDrawCall(material.GetImage().Get(), 1);
    }
}

}  // namespace

RenderPasses Graphics::GetRenderPass(Image* image) const {
    RenderPasses passes;
    // Submit takes the forced material whatever the pass says, so one default pass is enough and
    // nothing is split.
    if (renderForceMaterial_) {
        passes.Add({});
        return passes;
    }

    const auto [op, src, dst] = renderMode_;
    // These cases can't be divided into weighted passes, so the source weight only scales the
    // colour.
    if (IsReplace() || setFigureClip_ || (op != OP_ADD && op != OP_SUB)) {
        passes.Add({.colorRatio = src});
    } else if (src + dst == 255) {
        passes.Add({op, src, dst, 255, src});
    } else {
        // With src 200 and dst 100, the first pass carries dst 100 and a last value of 155, the
        // second src 200 over a full 255. One of them is always added: src 0 with dst 255 sums to
        // 255 and was taken above.
        if (dst < 255) passes.Add({op, 0, dst, 255, 255 - dst});
        if (src > 0) passes.Add({op, src, 255, 255, src});
    }
    if (image && !IsRenderGUIMode() && image->GetAlphaType() == Image::ALPHATYPE_OPATRANS) passes.Split();
    return passes;
}

void Graphics::Submit(const Ref<Image>& texture, const Geometry& geometry, RenderCache* cache) {
    static std::vector<ColorF> colors;
    MaterialManager& materials = MaterialManager::GetInstance();
    for (const RenderPass& pass : GetRenderPass(texture.Get())) {
        // Must stand before the colours and the material are worked out, since both read this
        // object's state while the pass is applied to it.
        const RenderPass::Scope scope(*this, pass);
        colors.clear();
        for (const ColorF& color : geometry.colors) {
            colors.push_back(texture ? pass.ImageColor(*this, color) : pass.ShapeColor(*this, color));
        }
        const Ref<Material> material =
            renderForceMaterial_ ? materials.GetMaterial(*renderForceMaterial_, texture)
                                 : materials.GetMaterial(*this, texture, DescribeColors(colors, pass.opaTransOrder));
        // The cache keeps its count of zero here, which tells DrawTextureQuad not to store it.
        if (IsRenderGUIMode()) {
            DrawAtOnce(*material, geometry, colors);
            continue;
        }
        MeshBuilder& builder = GetMeshManager().GetMeshBuilder(material);
        AddToBatch(builder, geometry, colors);
        // Only the first colour is kept, so a cache may be passed only with geometry of one
        // colour, as bitmaps are.
        if (cache) {
            cache->Meshes[cache->Count] = &builder;
            cache->Colors[cache->Count++] = colors.front();
        }
    }
}

void Graphics::BeginGLRender(bool clipEnable) {
    if (!isGUI_) return;
    // A nested begin draws what the outer one collected, because the matrix that places it is
    // reset below.
    if (glRender_) {
        FlushGLRender();
    } else {
        glRender_ = true;
        BeginMeshes(ALL_MESHES);
        glTextList_.clear();
    }
    ++glRenderCount_;
    glMatrix_ = {};
    ResetRenderCache();
    PushClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
    if (!glRender_) return;
    PopClipEnable();
    // After two begins the first end leaves the batch open at 1 and the second flushes it at 0;
    // force closes all levels at once. The flush must come before glRender_ is cleared, or it
    // would return without drawing.
    if (--glRenderCount_ < 1 || force) {
        FlushGLRender();
        glRenderCount_ = 0;
        glRender_ = false;
    }
    ResetRenderCache();
}

// With meshOnly the queued labels are not drawn.
void Graphics::FlushGLRender(bool meshOnly) {
    if (!glRender_) return;
    const ProfilerSample sample("FlushGLRender");
    // The camera's depth moves the whole batch back, in whole steps of the depth range.
    constexpr int CAMERA_DEPTH_SPAN = -100;
    // A camera depth equal to DEPTH_MAX gives -100, half of it -50.
    const int offset = cameraDepth_ * CAMERA_DEPTH_SPAN / MeshManager::DEPTH_MAX;
    const engine::Matrix4 placement = glMatrix_ * engine::Matrix4::Translation(0, 0, static_cast<float>(offset));
    for (const auto& meshes : meshManList_) {
        if (!meshes) continue;
        meshes->EndMesh();
        meshes->RenderMesh(placement);
    }
    if (!meshOnly) DrawQueuedLabels();
    // Every flush leaves a clean depth buffer, whatever it drew, so that the next batch starts on its own.
    GLClear(true);
    BeginMeshes(ALL_MESHES);
}

void Graphics::FlushBatch() {
    if (offscreen_) offscreen_->Flush();
    FlushGLRender(true);
}

// An ordinary picture cannot be drawn into, so it takes a round trip through a render target.
template <typename Draw>
void Graphics::OnTarget(Draw draw) {
    // No picture means the null target; a picture that has no texture is skipped.
    engine::Texture* texture = render_ ? render_->image_.get() : nullptr;
    if (render_ && !texture) return;
    if (!texture || texture->IsTarget()) {
        const engine::TargetScope scope(texture);
        draw();
        return;
    }

    using Kind = engine::Texture::Kind;
    const engine::PixelRect whole{0, 0, texture->Width(), texture->Height()};
    engine::Texture target(whole.width, whole.height,
                           Image::IsAlphaFormat(render_->GetFormat()) ? Kind::Target : Kind::OpaqueTarget);
    const engine::TargetScope scope(&target);
    // Colour needs no clearing: the unblended copy below overwrites every pixel, alpha included,
    // and draw then adds to the old content.
    engine::Gpu::Get().Clear({.depth = true, .stencil = true});
    engine::Gpu::Get().DrawFullTarget({.texture = texture, .blend = engine::Blend::Off});
    draw();
    texture->SetPixels(whole, target.GetPixels(whole));
    // The drawing may have changed which pixels are transparent, so the known alpha type no longer
    // holds.
    render_->SetAlphaType(Image::ALPHATYPE_UNKNOWN);
}

void Graphics::RenderIntoImage() {
    EndMeshes(ALL_MESHES);
    auto hasMeshes = [](const auto& meshes) { return meshes && !meshes->GetLayerMeshes().empty(); };
    // Spares the copy to a target and back when there is nothing to draw.
    if (std::ranges::none_of(meshManList_, hasMeshes)) return;
    OnTarget([&] {
        for (const auto& meshes : meshManList_) {
            if (hasMeshes(meshes)) meshes->RenderMesh({});
        }
    });
    BeginMeshes(ALL_MESHES);
}

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color) {
    const Ref<Material> material = MaterialManager::GetInstance().GetMaterial(
        *this, nullptr, {.clearDepth = clearDepth, .clearColor = clearColor, .clearStencil = clearStencil});
    // A colour of -1 stands for BLACK.
    auto clear = [&] { material->Clear(engine::Color::FromArgb(color == -1 ? BLACK : color)); };

    const bool intoPicture = render_ && !GetMeshManager().HasOffscreen();
    if (!intoPicture) {
        OnTarget(clear);
    } else if (clearColor) {
        // Meshes collected before the clear must be drawn before it, or they would appear on top
        // of it later.
        RenderIntoImage();
        OnTarget(clear);
    } else if (engine::Gpu::Get().GetTarget()) {
        clear();  // Between two depth layers of the round trip.
    }

    if (!isGUI_) {
        material->CountDrawCall();
    } else if (Log::IsLoggingDrawCall) {
        Log::AddLogDrawCall("* GLClear", 1);
    }
}

MeshManager& Graphics::GetMeshManager() {
    return *meshManList_[meshId_];
}

// Null for an id out of range and for a slot that was never filled.
MeshManager* Graphics::GetMeshManager(int id) {
    return id >= 0 && id < GetMeshManagerCount() ? meshManList_[id].get() : nullptr;
}

void Graphics::SetCurrentMeshManager(int id) {
    // Going from one manager to id 3 leaves slots 1 and 2 null, which is why loops over the list
    // test each entry. Slot 0 must exist, as new managers are made from it.
    if (id >= GetMeshManagerCount()) meshManList_.resize(id + 1);
    if (!meshManList_.at(id)) meshManList_[id] = meshManList_.front()->MakeSibling();
    meshId_ = id;
    ResetRenderCache();
}

void Graphics::BeginMeshRecord() {
    GetMeshManager().BeginRecord();
}

Ref<MeshRecord> Graphics::EndMeshRecord() {
    return GetMeshManager().EndRecord();
}

// Does nothing in GUI mode, where geometry isn't collected.
void Graphics::ForMeshManagers(int meshId, void (MeshManager::*step)()) {
    if (IsRenderGUIMode()) return;
    for (int id = 0; id < GetMeshManagerCount(); ++id) {
        MeshManager* meshes = meshManList_[id].get();
        if (meshes && (meshId == ALL_MESHES || meshId == id)) (meshes->*step)();
    }
}

void Graphics::BeginMeshes(int meshId) {
    ForMeshManagers(meshId, &MeshManager::BeginMesh);
}

void Graphics::EndMeshes(int meshId) {
    ForMeshManagers(meshId, &MeshManager::EndMesh);
    // Changes are cleared in every manager, even when only one was ended.
    ForMeshManagers(ALL_MESHES, &MeshManager::ClearChanges);
}

void Graphics::EndAlterMeshes(int meshId) {
    ForMeshManagers(meshId, &MeshManager::EndAlterRender);
    ForMeshManagers(ALL_MESHES, &MeshManager::ClearChanges);
}

}  // namespace brix
