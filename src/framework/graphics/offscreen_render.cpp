// How an offscreen target gets its picture: both layers are collected, then merged by render queue.
#include <algorithm>
#include <utility>

#include "engine/gpu.h"
#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_hooks.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/touch_component.h"
#include "framework/graphics/blur.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/image.h"

namespace brix {
namespace {

// With no current application or no form manager the answer is false, so drawing is not held back.
bool IsFormChanging() {
    IApplication* app = IApplication::GetCurrentApp();
    const FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
    return forms && forms->IsFormChanging();
}

bool AnyMeshManager(Graphics& g, bool (MeshManager::*test)() const) {
    for (int id = 0; id < g.GetMeshManagerCount(); ++id) {
        const MeshManager* meshes = g.GetMeshManager(id);
        if (meshes && (meshes->*test)()) return true;
    }
    return false;
}

}  // namespace

// What a picture had queued before its delegate ran, in case the delegate keeps that picture.
struct Offscreen::Queues {
    // A swap undoes itself: the first call parks the image's queues here, a second one hands them
    // back and leaves here whatever the image gathered in between.
    void SwapWith(Image& image) {
        texts.swap(image.textRenderTasks_);
        balloons.swap(image.balloonRenderTasks_);
        marks.swap(image.markRenderTasks_);
        touches.swap(image.touchTasks_);
    }

    void Clear() {
        texts.clear();
        balloons.clear();
        marks.clear();
        touches.clear();
    }

    std::vector<Image::TextRenderTask> texts;
    std::vector<Image::BalloonRenderTask> balloons;
    std::vector<MediaDiagnostics::Mark> marks;
    std::vector<Image::TouchTask> touches;
};

// A delegate may dispose the target that it draws; what it is using goes only after the outermost call has returned.
template <typename Work>
void Offscreen::WhileAlive(Work work) {
    if (!IsAlive()) return;
    // Locals go in reverse order, so finish runs, with a possible Destroy, while self still holds
    // the object. Calls nest: DrawPicture raises openPaints_ to 1 and a RenderStatics inside it to
    // 2, so a disposal has to wait until the count is back at 0.
    const Ref<Offscreen> self = RefOf(this);
    ++openPaints_;
    const ScopeExit finish([this] {
        if (--openPaints_ == 0 && dispose_) Destroy();
    });
    work();
}

template <typename Paint>
void Offscreen::PaintLayer(Graphics& g, int meshId, bool alter, Paint paint) {
    Canvas& canvas = Canvas::GetInstance();
    // Declared before close, so the previous context comes back only after the canvas has ended
    // this paint.
    const ScopedValue restoreCurrent(Graphics::current_, Graphics::current_);
    alter ? canvas.BeginAlterStaticRender(&g, meshId) : canvas.BeginPaint(&g, meshId);
    const ScopeExit close([&] { alter ? canvas.EndAlterStaticRender(&g, meshId) : canvas.EndPaint(&g, meshId); });
    g.Scale(useDensity_ * 100);
    paint(g);
}

void Offscreen::RenderStatics() {
    WhileAlive([this] {
        if (!graStatics_) return;
        if (StaticRedner)
            PaintLayer(*graStatics_, Canvas::ALL_MESHES, false, [this](Graphics& g) { StaticRedner(g, *this); });
        // Set even without a delegate, so RenewStatics does not come back here for every picture.
        staticRenderd_ = isEmpty_ = true;
    });
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
    WhileAlive([&] {
        if (!graStatics_) return;
        // A null method still runs the canvas's begin and end calls, which is what RenewStatics
        // relies on.
        PaintLayer(*graStatics_, Canvas::ALL_MESHES, true, [&](Graphics& g) { return method && method(g, *this); });
        isEmpty_ = false;
    });
}

void Offscreen::RenderMultiStatics(int id, const MultiRenderMethod& method) {
    WhileAlive([&] {
        if (!graStatics_) return;
        if (method) PaintLayer(*graStatics_, id, false, [&](Graphics& g) { method(g, *this, id); });
        isEmpty_ = true;
    });
}

void Offscreen::Flush() {
    if (!IsAlive()) return;
    const ProfilerSample sample("Offscreen.Flush");
    const engine::TargetScope target(image_->image_.get());
    MeshManager& meshes = graDynamics_->GetMeshManager();
    meshes.EndMesh();
    meshes.RenderMesh(dynamicTransform_);
    meshes.BeginMesh();
}

void Offscreen::OnPostRender() {
    // A changing form returns before the exchange, so the lock stays as it was and a later call
    // can still draw. Otherwise the first call sets the lock and draws, and further calls return
    // while it is set.
    if (IsFormChanging() || std::exchange(postRenderLocK_, true)) return;
    DrawPicture();
}

void Offscreen::DrawPicture() {
    WhileAlive([this] {
        const ProfilerSample sample("Offscreen");
        const ScopedValue rendering(rendering_, true);
        // The copy keeps the target scope and the blur on one texture, even if a delegate gives
        // the image another.
        const Image::Texture texture = image_->image_;
        const engine::TargetScope target(texture.get());
        // The request is taken before the delegates run, so one made by a delegate counts for the
        // next picture. Without a request the old colours stay, which KeepPicture depends on;
        // depth and stencil are cleared regardless.
        if (std::exchange(clear_, false)) Clear(0);
        engine::Gpu::Get().Clear({.depth = true, .stencil = true});

        if (graDynamics_->GetMeshManager().CheckBrokenMesh()) isEmpty_ = true;
        if (graStatics_) RenewStatics();
        RunDynamicRender() ? ShowNewPicture() : KeepPicture();
        if (blurObject_ && blurObject_->enabled) blurObject_->Apply(*texture);
    });
}

void Offscreen::RenewStatics() {
    // One broken mesh is enough to have the whole static layer drawn again.
    if (AnyMeshManager(*graStatics_, &MeshManager::CheckBrokenMesh)) {
        staticRenderd_ = false;
        isEmpty_ = true;
    }
    if (!staticRenderd_) RenderStatics();
    if (AnyMeshManager(*graStatics_, &MeshManager::AlterStaticMesh)) RenderAlterStatics(nullptr);
}

bool Offscreen::RunDynamicRender() {
    if (!previousQueues_) previousQueues_ = std::make_shared<Queues>();
    // The delegate fills empty queues while the old ones wait. If it drew, the old touch tasks
    // give up their count on their components; if it returned false, the old queues go back and
    // forget drops what it had queued.
    previousQueues_->SwapWith(*image_);
    const ScopeExit forget([this] { previousQueues_->Clear(); });

    bool drew = true;
    PaintLayer(*graDynamics_, Canvas::ALL_MESHES, false,
               [&](Graphics& g) { drew = !DynamicRender || DynamicRender(g, *this); });
    isEmpty_ = false;

    if (drew) {
        for (const Image::TouchTask& task : previousQueues_->touches) --task.Component->hasCount;
    } else {
        previousQueues_->SwapWith(*image_);
    }
    return drew;
}

void Offscreen::KeepPicture() {
    // With blurCount_ at 3, the first three kept pictures bring the count to 3 and are blurred
    // again; the fourth makes it 4 and turns the blur off before DrawPicture gets to apply it.
    if (blur_ && blurObject_->enabled && ++blurFrame_ > blurCount_) blurObject_->enabled = false;
    // No merge runs for a kept picture, so the materials of the last one are marked here.
    for (const Ref<Material>& material : lastRenderMaterials_) material->MarkUsed();
}

void Offscreen::ShowNewPicture() {
    if (!blur_) {
        guiSkip_ = false;
    } else if (!std::exchange(blurObject_->enabled, true)) {
        blurFrame_ = 0;
    }
    CollectMergeSources();
    MergeLayers();
    if (!guiSkip_) MoveRenderTasks();
}

void Offscreen::CollectMergeSources() {
    using engine::Matrix4;
    const MeshManager& dynamics = graDynamics_->GetMeshManager();
    int depth = graDynamics_->GetCameraDepth();
    if (dynamics.IsLowDepth() && useLowDepthScaling_) depth = ToInt(lowDepthScaling_ * depth);
    const Matrix4 depthOffset = Matrix4::Translation(0, 0, depth);

    mergeSources_.assign({{&dynamics, dynamicTransform_ * depthOffset}});
    for (int id = 0; graStatics_ && id < graStatics_->GetMeshManagerCount(); ++id) {
        const MeshManager* statics = graStatics_->GetMeshManager(id);
        if (!statics) continue;
        // With two entries in staticTransform_, ids 0 and 1 have their own placement and ids from
        // 2 on share staticTransformGen_.
        const Matrix4& placement = id < std::ssize(staticTransform_) ? staticTransform_[id] : staticTransformGen_;
        mergeSources_.push_back({statics, placement * Matrix4::Translation(0, GetHeight(), 0) * depthOffset});
    }
}

void Offscreen::MergeLayers() {
    const ProfilerSample sample("DrawMesh");
    auto nextOf = [](const MergeSource& source) {
        const auto list = source.meshes->GetLayerMeshes();
        return source.next < list.size() ? &list[source.next] : nullptr;
    };
    // Between equal queues the earlier source wins, and the dynamic layer is the first.
    auto chooseSource = [&] {
        MergeSource* chosen = nullptr;
        for (MergeSource& source : mergeSources_) {
            if (nextOf(source) && (!chosen || nextOf(source)->Queue < nextOf(*chosen)->Queue)) chosen = &source;
        }
        return chosen;
    };

    lastRenderMaterials_.clear();
    std::optional<int> lastLayer;
    // The result is in queue order only if each source's list already is. Dynamic queues 2000 and
    // 3000 with static queues 2000 and 2450 come out as dynamic 2000, static 2000, static 2450,
    // dynamic 3000.
    while (MergeSource* source = chooseSource()) {
        const MeshManager::LayerMesh& mesh = *nextOf(*source);
        // Advanced before the test for an empty mesh, which would otherwise be chosen again for
        // ever.
        ++source->next;
        if (mesh.layer->GetIndexCount() == 0) continue;
        // Depth is compared only within a run of meshes of the same layer. The first mesh needs no
        // clear, since DrawPicture has just done one.
        if (lastLayer && *lastLayer != mesh.layer->layer) engine::Gpu::Get().Clear({.depth = true});
        lastLayer = mesh.layer->layer;
        source->meshes->RenderLayerMesh(mesh, source->matrix);
        lastRenderMaterials_.push_back(mesh.builder->GetMaterial());
    }
}

// Runs only for a new picture; the tasks of a kept one have been through here already and would be
// moved twice.
void Offscreen::MoveRenderTasks() {
    auto move = [this](auto& tasks) {
        for (auto& task : tasks) {
            // Tasks count y downwards and the transform upwards, hence both negations. Under a
            // translation by (10, 5), a task at (3, 4) goes in as (3, -4), comes out as (13, 1)
            // and is stored as (13, -1).
            const engine::Vec3 moved = dynamicTransform_.Apply({task.X, -task.Y, 0});
            task.X = moved.x;
            task.Y = -moved.y;
        }
    };
    move(image_->textRenderTasks_);
    move(image_->balloonRenderTasks_);
    const auto place = [this](RectangleF& box) {
        const engine::Vec3 from = dynamicTransform_.Apply({box.left, -box.top, 0});
        const engine::Vec3 to = dynamicTransform_.Apply({box.right, -box.bottom, 0});
        // A mirroring transform swaps edges, so they are sorted again: left 2 and right 6 under an
        // x scale of -1 become -2 and -6, stored as left -6 and right -2.
        box = {std::min(from.x, to.x), std::min(-from.y, -to.y), std::max(from.x, to.x), std::max(-from.y, -to.y)};
    };
    for (MediaDiagnostics::Mark& mark : image_->markRenderTasks_) {
        place(mark.box);
        place(mark.shown);
        place(mark.clip);
        if (mark.ink) place(*mark.ink);
    }
}

}  // namespace brix
