// The log's drawing diagnostics: draw calls by name, and the meshes in the order drawn.

#include "framework/graphics/material.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// Both collections outlive their recording. They keep their contents after an End call until the
// next Start clears them.
Log::DrawCallLog drawCallLog;
std::vector<Log::MeshLog> meshLog;

String NameOf(const Image* image) {
    return image == nullptr || image->GetName().IsNullOrEmpty() ? "unknown" : image->GetName();
}

String NameOf(const Material* material) {
    // A missing material is logged as "null", while a missing or unnamed image becomes "unknown",
    // so the two can be told apart.
    if (material == nullptr) return "null";
    const String name = Concat(material->GetRenderQueue(), " ", material->GetShader().name);
    // Queue 3000, a shader "Glow" and an image "title" give "3000 Glow : title". Without an image
    // the part from the colon on is left out.
    return material->GetImage() ? name + " : " + NameOf(material->GetImage().Get()) : name;
}

}  // namespace

void Log::StartLogDrawCall() {
    drawCallLog.clear();
    IsLoggingDrawCall = true;
}

void Log::AddLogDrawCall(const String& name, int count) {
    // A new name starts at zero, so counts of 2 and 3 for one name add up to 5.
    if (!name.IsNull()) drawCallLog[name] += count;
}

void Log::AddLogDrawCall(const Image* image, int count) {
    AddLogDrawCall(NameOf(image), count);
}

void Log::AddLogDrawCall(const Material* material, int count) {
    AddLogDrawCall(NameOf(material), count);
}

const Log::DrawCallLog& Log::EndLogDrawCall() {
    IsLoggingDrawCall = false;
    // This refers to the live map, so a caller that needs the counts past the next
    // StartLogDrawCall must copy them.
    return drawCallLog;
}

void Log::StartLogMesh() {
    meshLog.clear();
    IsLoggingMesh = true;
}

void Log::AddLogMesh(const Image* image, float x, float y, float z) {
    meshLog.push_back({NameOf(image), x, y, z});
}

const std::vector<Log::MeshLog>& Log::EndLogMesh() {
    IsLoggingMesh = false;
    return meshLog;
}

}  // namespace brix
