/*
 * Collects primitives as vertex and index arrays, split by depth layer and then into groups of
 * limited size. ReadyAddition chooses the layer and group and takes the next depth, AddVertex
 * stamps that depth on, and AddIndicies shifts the indices to the primitive's first vertex and
 * reports their range to the manager's open record. Removal has two stages: RemoveIndex only
 * marks, and UpdateRemoveMesh takes out the marked indices together and corrects the recorded
 * ranges.
 */
#include "framework/graphics/mesh_builder.h"

#include <algorithm>
#include <utility>

#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/mesh_record.h"

namespace brix {
namespace {

// A group that has grown beyond either of these takes no further primitive.
constexpr std::size_t GROUP_VERTEX_LIMIT = 59999;
constexpr std::size_t GROUP_INDEX_LIMIT = 54999;

// The fine scale needs the 24-bit depth buffer of an offscreen target.
constexpr float FINE_DEPTH_SCALE = 1.5f;
constexpr float COARSE_DEPTH_SCALE = 1024;
// One primitive's step equals 0.105 of a vertex's z on either scale: 0.1575 when fine, 107.52 when
// coarse.
constexpr float STEP_PER_DEPTH_SCALE = 0.105f;

// Drops the marked elements and answers the position at which each element stands, or would stand, afterwards.
template <typename T>
std::vector<int> Compact(std::vector<T>& elements, const std::vector<bool>& marked) {
    std::vector<int> positions(elements.size());
    int kept = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // With the second of three elements marked, the positions are 0, 1, 1.
        positions[i] = kept;
        if (!marked[i]) elements[kept++] = elements[i];
    }
    elements.resize(kept);
    return positions;
}

}  // namespace

void MeshBuilder::Group::RemoveIndex(int index) {
    // A position in `indicies`, not a vertex number. It is only noted here, so other positions
    // stay valid until UpdateRemoveMesh.
    removeIndicies.push_back(index);
    change = true;
}

void MeshBuilder::Group::UpdateRemoveMesh(std::span<const Ref<MeshRecord>> records) {
    if (removeIndicies.empty()) return;

    std::vector<bool> vertexRemoved(verticies.size());
    std::vector<bool> indexRemoved(indicies.size());
    for (const int position : std::exchange(removeIndicies, {})) {
        vertexRemoved.at(indicies.at(position)) = true;
        indexRemoved[position] = true;
    }
    const std::vector<int> vertexPositions = Compact(verticies, vertexRemoved);
    const std::vector<int> indexPositions = Compact(indicies, indexRemoved);
    // The indices of a dropped vertex must all be marked together, as one left over would now
    // point at the vertex that followed. With a first quad gone, index 4 becomes 0.
    for (int& index : indicies) index = vertexPositions.at(index);

    // Combined records share their additions, and each must move only once.
    std::vector<MeshRecord::Addition*> additions;
    for (const Ref<MeshRecord>& record : records) {
        for (const auto& addition : record->additions_) {
            // An empty range may start at the array's end, where the lookups below have no
            // element.
            if (&*addition->group == this && addition->count > 0) additions.push_back(addition.get());
        }
    }
    std::ranges::sort(additions);
    additions.erase(std::unique(additions.begin(), additions.end()), additions.end());
    for (MeshRecord::Addition* addition : additions) {
        // A range whose first index is gone counts as gone entirely. The test needs the old
        // position, so it comes before the update.
        if (indexRemoved[addition->first]) addition->count = 0;
        addition->first = indexPositions[addition->first];
    }
}

int MeshBuilder::Layer::GetIndexCount() const {
    int count = 0;
    for (const Ref<Group>& group : groups) count += std::ssize(group->indicies);
    return count;
}

// Layer 0 exists from the start. Map nodes do not move, so currentLayer_ stays valid while further
// layers are added.
MeshBuilder::MeshBuilder(MeshManager& meshMan, bool vertexColor, Ref<Material> material)
    : meshMan_(meshMan),
      material_(std::move(material)),
      vertexColor_(vertexColor),
      depthScale_(meshMan.HasOffscreen() && !meshMan.IsLowDepth() ? FINE_DEPTH_SCALE : COARSE_DEPTH_SCALE),
      depthStep_(depthScale_ * STEP_PER_DEPTH_SCALE),
      currentLayer_(&layers_[0]) {}

void MeshBuilder::ReadyAddition() {
    Layer& layer = layers_[meshMan_.CurrentDepthLayer];
    layer.layer = meshMan_.CurrentDepthLayer;
    currentLayer_ = &layer;

    const Group& last = *layer.Current();
    if (last.verticies.size() > GROUP_VERTEX_LIMIT || last.indicies.size() > GROUP_INDEX_LIMIT) {
        // Groups left from an earlier frame are filled again before a new one is made. The check
        // precedes the primitive, so a group can end up past a limit by one primitive.
        if (++layer.currentGroup == std::ssize(layer.groups)) layer.groups.push_back(MakeRef<Group>());
    }
    Group& group = *layer.Current();
    group.change = true;
    group.head = std::ssize(group.verticies);
    // Taken once per primitive, so its vertices share one base depth; lower is nearer.
    if (DepthStepEnable) meshMan_.CurrentDepth -= depthStep_;
}

void MeshBuilder::AddVertex(const engine::Vec3& vertex, float u, float v, const ColorF& color) {
    const float depth = depthScale_ * vertex.z + meshMan_.CurrentDepth;
    currentLayer_->Current()->verticies.push_back(
        {vertex.x, vertex.y, depth, u, v, vertexColor_ ? color.ToBytes() : engine::WHITE});
}

void MeshBuilder::AddIndicies(std::span<const int> tris) {
    const Ref<Group>& current = currentLayer_->Current();
    Group& group = *current;
    // Until the new indices are appended, the array's size is where their range starts.
    if (const Ref<MeshRecord>& record = meshMan_.GetRecord()) {
        record->Add(current, std::ssize(group.indicies), std::ssize(tris));
    }
    // With head at 8, a primitive's index 2 becomes 10.
    for (const int index : tris) group.indicies.push_back(group.head + index);
}

void MeshBuilder::AddTriangleIndicies() {
    AddIndicies(TRIANGLE_INDICES);
}

void MeshBuilder::AddQuadIndicies() {
    AddIndicies(QUAD_INDICES);
}

void MeshBuilder::AddQuad(const Quad& vertices, float tu, float tv, float tw, float th, const ColorF& color) {
    ReadyAddition();
    for (const engine::Vertex& vertex : ToVertices(vertices, {tu, tv, tw, th})) {
        AddVertex({vertex.x, vertex.y, vertex.z}, vertex.u, vertex.v, color);
    }
    AddQuadIndicies();
}

void MeshBuilder::AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th, const ColorF& color) {
    AddQuad(CornersOf(dst), tu, tv, tw, th, color);
}

// Layers and groups stay and are only emptied; `change` is left to ClearChanges.
void MeshBuilder::Reset() {
    for (auto& [number, layer] : layers_) {
        layer.currentGroup = 0;
        for (const Ref<Group>& group : layer.groups) {
            group->verticies.clear();
            group->indicies.clear();
            group->removeIndicies.clear();
            group->head = 0;
        }
    }
}

void MeshBuilder::ClearChanges() {
    for (auto& [number, layer] : layers_) {
        for (const Ref<Group>& group : layer.groups) group->change = false;
    }
}

int MeshBuilder::GetTriangleCount() const {
    int indices = 0;
    for (const auto& [number, layer] : layers_) indices += layer.GetIndexCount();
    return indices / 3;
}

int MeshBuilder::GetVertexCount() const {
    int count = 0;
    for (const auto& [number, layer] : layers_) {
        for (const Ref<Group>& group : layer.groups) count += std::ssize(group->verticies);
    }
    return count;
}

const MeshBuilder::Group* MeshBuilder::GetMesh(int layer) const {
    // Unlike the lookup in ReadyAddition, this one creates no layer.
    const auto found = layers_.find(layer);
    return found == layers_.end() ? nullptr : &*found->second.Current();
}

}  // namespace brix
