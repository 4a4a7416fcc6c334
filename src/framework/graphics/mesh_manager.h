// Collects what a drawing context draws in a frame, one builder per material, and sends it in as few calls as
// possible. Depth runs from 0 (nearest) to DEPTH_MAX; a higher depth layer covers every lower one.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "framework/base/ref.h"
#include "framework/graphics/mesh_builder.h"

namespace brix {

class Graphics;
class Offscreen;

class MeshManager {
public:
    static constexpr int DEPTH_MAX = 1500000;

    // An entry of the drawing list.
    struct LayerMesh {
        const MeshBuilder* builder;
        const MeshBuilder::Layer* layer;
        int Queue;  // The material's render queue within the layer's range.
    };

    MeshManager(Graphics& g, Offscreen* offscreen, bool dynamic);
    MeshManager(const MeshManager&) = delete;
    MeshManager& operator=(const MeshManager&) = delete;
    ~MeshManager();
    // An empty manager for a further layer of the same context.
    std::unique_ptr<MeshManager> MakeSibling() const;

    MeshBuilder& GetMeshBuilder(const Ref<Material>& material);
    void BeginMesh();
    void EndMesh();
    // Ends a paint that altered the meshes of an earlier one.
    void EndAlterRender();
    void ClearChanges();
    // Draws into the bound target; the matrix counts only for an offscreen target.
    void RenderMesh(const engine::Matrix4& matrix);
    void RenderLayerMesh(const LayerMesh& mesh, const engine::Matrix4& matrix) const;
    std::span<const LayerMesh> GetLayerMeshes() const { return layerMeshes_; }

    void RemoveInvalidMeshes();
    // Whether a material or its image has been disposed.
    bool CheckBrokenMesh() const;
    // Whether mesh records have marked something for removal.
    bool AlterStaticMesh() const;
    void Clear();

    // Places what follows at `depth`; higher is nearer. With `back` it counts from the far end.
    void SetDepth(int depth, bool back = false);
    void SetDepthFront();
    int GetDepthBack() const;
    static constexpr int GetDepthMin() { return 1 - DEPTH_MAX / 2; }
    static constexpr int GetDepthMax() { return DEPTH_MAX / 2; }
    void SetDepthLayer(int layer) { CurrentDepthLayer = layer; }
    int GetDepthLayer() const { return CurrentDepthLayer; }

    void BeginRecord();
    Ref<MeshRecord> EndRecord();
    const Ref<MeshRecord>& GetRecord() const { return meshRecord_; }

    bool IsDynamic() const { return dynamic_; }
    bool HasOffscreen() const { return offscreen_ != nullptr; }
    bool IsLowDepth() const { return isLowDepth_; }
    Graphics& GetGraphics() const { return graphics_; }

    float CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
    int CurrentDepthLayer = 0;

private:
    bool ScalesDepth() const;
    void AgeIdleBuilders();
    template <typename Predicate>
    void RemoveBuilders(Predicate unwanted);
    void UpdateLayerMeshes();

    Graphics& graphics_;
    Offscreen* offscreen_;
    bool dynamic_;
    bool isLowDepth_;
    float frontDepth_ = MeshBuilder::Layer::DEPTH_MAX;
    std::unordered_map<const Material*, MeshBuilder*> meshList_;
    std::vector<std::unique_ptr<MeshBuilder>> sortedMeshList_;  // By render queue; the newest first among equals.
    std::vector<LayerMesh> layerMeshes_;
    Ref<MeshRecord> meshRecord_;
    std::vector<Ref<MeshRecord>> meshRecordList_;
};

}  // namespace brix
