/*
 * Keeps one builder per material, in render-queue order, and draws what they have collected. A
 * paint runs from BeginMesh, which empties the builders and resets the depth, through additions
 * made with GetMeshBuilder, to EndMesh, which lists the non-empty layers in layerMeshes_.
 * RenderMesh only walks that list, so it can run again without a new paint. After removals,
 * EndAlterRender compacts the groups and rebuilds the list. The list points straight into the
 * builders, so they are removed through RemoveBuilders, which keeps both in step.
 */
#include "framework/graphics/mesh_manager.h"

#include <algorithm>
#include <utility>

#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/base/array_util.h"
#include "framework/forms/form_base.h"
#include "framework/forms/form_hooks.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_record.h"
#include "framework/graphics/offscreen.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

constexpr int LOW_DEPTH_BITS = 16;
// The layer outweighs the queue while queues differ by less than this: queue 3000 in layer 1 gives
// 103000 and ranks after 4000 in layer 0.
constexpr int QUEUES_PER_LAYER = 100000;
constexpr int IDLE_FRAMES_MAX = 100;
// The screen keeps its meshes just short of the far plane.
constexpr float SCREEN_DEPTH_RANGE = 0.999f;

bool IsMainFormOnTop() {
    IApplication* app = IApplication::GetCurrentApp();
    FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
    const Ref<FormBase> top = forms ? forms->GetTopForm() : nullptr;
    return top && top->CheckMainWindow();
}

bool IsBroken(const MeshBuilder& builder) {
    return builder.GetMaterial()->IsBroken();
}

}  // namespace

MeshManager::MeshManager(Graphics& g, Offscreen* offscreen, bool dynamic)
    : graphics_(g), offscreen_(offscreen), dynamic_(dynamic), isLowDepth_(g.GetDepthBits() <= LOW_DEPTH_BITS) {}

MeshManager::~MeshManager() = default;

std::unique_ptr<MeshManager> MeshManager::MakeSibling() const {
    auto sibling = std::make_unique<MeshManager>(graphics_, offscreen_, dynamic_);
    // The constructor reads the depth bits afresh; the sibling takes over this manager's answer
    // instead.
    sibling->isLowDepth_ = isLowDepth_;
    return sibling;
}

MeshBuilder& MeshManager::GetMeshBuilder(const Ref<Material>& material) {
    MeshBuilder*& builder = meshList_[material.Get()];
    if (!builder) {
        // A new builder goes before those of an equal queue: with 1, 2, 2 in the list, another 2
        // takes the second place.
        const auto place = std::ranges::find_if(sortedMeshList_, [&](const auto& other) {
            return other->GetMaterial()->GetRenderQueue() >= material->GetRenderQueue();
        });
        builder =
            sortedMeshList_.insert(place, std::make_unique<MeshBuilder>(*this, !material->UntiColor, material))->get();
    }
    return *builder;
}

template <typename Predicate>
void MeshManager::RemoveBuilders(Predicate unwanted) {
    graphics_.ResetRenderCache();
    // Asks about each builder exactly once, which AgeIdleBuilders relies on, since its predicate
    // counts.
    std::erase_if(sortedMeshList_, [&](const std::unique_ptr<MeshBuilder>& builder) {
        if (!unwanted(*builder)) return false;
        // These entries hold bare pointers into the builder and must go before it does.
        std::erase_if(layerMeshes_, [&](const LayerMesh& mesh) { return mesh.builder == builder.get(); });
        meshList_.erase(builder->GetMaterial().Get());
        return true;
    });
}

void MeshManager::RemoveInvalidMeshes() {
    RemoveBuilders(IsBroken);
}

void MeshManager::Clear() {
    RemoveBuilders([](const MeshBuilder&) { return true; });
}

bool MeshManager::CheckBrokenMesh() const {
    return std::ranges::any_of(sortedMeshList_, [](const auto& builder) { return IsBroken(*builder); });
}

bool MeshManager::AlterStaticMesh() const {
    return std::ranges::any_of(layerMeshes_, [](const LayerMesh& mesh) {
        return std::ranges::any_of(mesh.layer->groups,
                                   [](const auto& group) { return !group->removeIndicies.empty(); });
    });
}

void MeshManager::BeginMesh() {
    RemoveInvalidMeshes();
    for (const auto& builder : sortedMeshList_) builder->Reset();
    // The records' ranges refer to the arrays just emptied.
    for (const Ref<MeshRecord>& record : meshRecordList_) record->Dispose();
    meshRecordList_.clear();
    meshRecord_ = nullptr;
    CurrentDepthLayer = 0;
    frontDepth_ = CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
}

void MeshManager::EndMesh() {
    // While another form is on top, the idle counts stand still and no builder is dropped for
    // being empty.
    if (IsMainFormOnTop()) AgeIdleBuilders();
    UpdateLayerMeshes();
}

void MeshManager::AgeIdleBuilders() {
    RemoveBuilders([](MeshBuilder& builder) {
        // One triangle starts the count again; the 100th empty frame in a row removes the builder.
        builder.emptyFrames = builder.GetTriangleCount() > 0 ? 0 : builder.emptyFrames + 1;
        return builder.emptyFrames >= IDLE_FRAMES_MAX;
    });
}

void MeshManager::EndAlterRender() {
    for (const auto& builder : sortedMeshList_) {
        for (auto& [number, layer] : builder->GetLayers()) {
            for (const auto& group : layer.groups) group->UpdateRemoveMesh(meshRecordList_);
        }
    }
    // A layer may have lost its last index and must then leave the list.
    UpdateLayerMeshes();
}

void MeshManager::ClearChanges() {
    for (const auto& builder : sortedMeshList_) builder->ClearChanges();
}

void MeshManager::UpdateLayerMeshes() {
    layerMeshes_.clear();
    bool severalLayers = false;
    for (const auto& builder : sortedMeshList_) {
        for (const auto& [number, layer] : builder->GetLayers()) {
            if (layer.GetIndexCount() == 0) continue;
            layerMeshes_.push_back(
                {builder.get(), &layer, builder->GetMaterial()->GetRenderQueue() + number * QUEUES_PER_LAYER});
            // Builders are already in queue order, so only a second layer makes sorting necessary.
            severalLayers |= number != layerMeshes_.front().layer->layer;
        }
    }
    if (severalLayers)
        ArrayUtil::QuickSort(layerMeshes_, [](const LayerMesh& a, const LayerMesh& b) { return a.Queue - b.Queue; });
}

void MeshManager::RenderMesh(const engine::Matrix4& matrix) {
    const ProfilerSample sample(offscreen_ ? "RenderMesh" : "RenderMeshGL");
    for (std::size_t i = 0; i < layerMeshes_.size(); ++i) {
        // Runs at a change of layer but not before the first: once for layers 0, 0, 1.
        if (i > 0 && layerMeshes_[i].layer->layer != layerMeshes_[i - 1].layer->layer) graphics_.GLClear(true);
        RenderLayerMesh(layerMeshes_[i], offscreen_ ? matrix : engine::Matrix4());
    }
}

void MeshManager::RenderLayerMesh(const LayerMesh& mesh, const engine::Matrix4& matrix) const {
    Material& material = *mesh.builder->GetMaterial();
    // A static layer can be drawn without its materials being asked for again, so drawing has to
    // reset their idle count.
    material.MarkUsed();
    for (const auto& group : mesh.layer->groups) {
        if (group->indicies.empty()) continue;
        // Brings a depth of DEPTH_MAX to 1 offscreen and to 0.999 on the screen.
        material.Draw(group->verticies, group->indicies, matrix, (offscreen_ ? 1 : SCREEN_DEPTH_RANGE) / DEPTH_MAX);
        material.CountDrawCall();
        if (!Log::IsLoggingMesh || !offscreen_) continue;
        for (const engine::Vertex& v : group->verticies) Log::AddLogMesh(material.GetImage().Get(), v.x, v.y, v.z);
    }
}

bool MeshManager::ScalesDepth() const {
    return isLowDepth_ && (!offscreen_ || offscreen_->useLowDepthScaling_);
}

void MeshManager::SetDepth(int depth, bool back) {
    if (back) depth += GetDepthBack();
    if (ScalesDepth()) depth = ToInt(Offscreen::GetLowDepthScaling() * depth);
    // Remembers the nearest depth reached before the jump, for SetDepthFront to return to.
    frontDepth_ = std::min(frontDepth_, CurrentDepth);
    // Without scaling, a depth of 10 gives GetDepthMax() - 10, and with `back` 2 * GetDepthMax() -
    // 10, which is farther away.
    CurrentDepth = GetDepthMax() - depth;
}

void MeshManager::SetDepthFront() {
    CurrentDepth = std::min(frontDepth_, CurrentDepth);
}

int MeshManager::GetDepthBack() const {
    // Divided by the scaling because SetDepth multiplies by it afterwards.
    return ScalesDepth() ? ToInt(-GetDepthMax() / Offscreen::GetLowDepthScaling()) : -GetDepthMax();
}

void MeshManager::BeginRecord() {
    meshRecord_ = MakeRef<MeshRecord>();
    // The list keeps the record after EndRecord, so EndAlterRender can still move its ranges.
    meshRecordList_.push_back(meshRecord_);
}

Ref<MeshRecord> MeshManager::EndRecord() {
    return std::exchange(meshRecord_, nullptr);
}

}  // namespace brix
