// The vertices and triangles that one mesh manager has collected for one material. Every primitive is stamped with
// the manager's current depth, so that later drawing lands in front of earlier drawing in whatever order it is sent.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/draw_state.h"
#include "framework/base/color_f.h"
#include "framework/base/ref.h"
#include "framework/graphics/quad.h"
#include "framework/graphics/rectangle.h"

namespace brix {

class Material;
class MeshManager;
class MeshRecord;

class MeshBuilder {
public:
    // One draw call's worth of data. The arrays keep their capacity from frame to frame.
    struct Group {
        std::vector<engine::Vertex> verticies;
        std::vector<int> indicies;
        int head = 0;  // The first vertex of the primitive being added.
        std::vector<int> removeIndicies;
        bool change = false;  // Added to or removed from in this paint.

        void RemoveIndex(int index);
        // Takes out the marked indices with their vertices, and moves the records' ranges to match.
        void UpdateRemoveMesh(std::span<const Ref<MeshRecord>> records);
    };

    struct Layer {
        static constexpr int DEPTH_MAX = 1498976;  // The depth at which every frame starts.

        int layer = 0;
        std::vector<Ref<Group>> groups{MakeRef<Group>()};
        int currentGroup = 0;

        const Ref<Group>& Current() const { return groups[currentGroup]; }
        int GetIndexCount() const;
    };

    MeshBuilder(MeshManager& meshMan, bool vertexColor, Ref<Material> material);

    // A primitive is ReadyAddition, its vertices, then its indices, which count from its own first vertex.
    void ReadyAddition();
    void AddVertex(const engine::Vec3& vertex, float u, float v, const ColorF& color = WHITE_F);
    void AddVertex(const engine::Vec3& vertex, const ColorF& color) { AddVertex(vertex, 0, 0, color); }
    void AddIndex(int index) { AddIndicies({&index, 1}); }
    void AddIndicies(std::span<const int> tris);
    void AddTriangleIndicies();
    void AddQuadIndicies();
    // A whole primitive; (tu, tv) is the texture's bottom left.
    void AddQuad(const Quad& vertices, float tu, float tv, float tw, float th, const ColorF& color = WHITE_F);
    void AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th, const ColorF& color = WHITE_F);

    void Reset();
    void ClearChanges();
    void Dispose() { layers_.clear(); }
    bool IsDisposed() const { return layers_.empty(); }
    bool HasVertexColor() const { return vertexColor_; }
    int GetTriangleCount() const;
    int GetVertexCount() const;
    // The group that receives the additions to a depth layer; null when there is no such layer.
    const Group* GetMesh(int layer) const;
    std::map<int, Layer>& GetLayers() { return layers_; }
    const Ref<Material>& GetMaterial() const { return material_; }

    static inline bool DepthStepEnable = true;

    int emptyFrames = 0;  // Frames in a row without a triangle.

private:
    MeshManager& meshMan_;
    Ref<Material> material_;
    bool vertexColor_;
    float depthScale_;
    float depthStep_;
    std::map<int, Layer> layers_;
    Layer* currentLayer_;
};

}  // namespace brix
