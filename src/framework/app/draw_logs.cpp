#include "framework/app/draw_logs.h"

#include <algorithm>

#include "framework/base/string_util.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

String DescribeDrawCalls(const Log::DrawCallLog& counts) {
    StringBuilder lines;
    int total = 0;
    for (const auto& [name, count] : counts) {
        total += count;
        lines.Append(Concat("\n[", StringUtil::FormatString(count, 2), "] ", name));
    }
    return Concat("========== DrawCallLog ==========\ncalls [", total, "]", lines.View());
}

String DescribeMeshes(std::vector<Log::MeshLog> meshes) {
    std::ranges::stable_sort(meshes, std::greater(), &Log::MeshLog::Z);
    StringBuilder text;
    text.Append("========== Mesh ==========");
    const Log::MeshLog* previous = nullptr;
    for (const Log::MeshLog& mesh : meshes) {
        if (!previous || previous->Image != mesh.Image || previous->Z != mesh.Z) {
            text.Append(Concat("\n[", mesh.Z, "] ", mesh.Image, " "));
        }
        text.Append(Concat("(", mesh.X, ",", mesh.Y, ")"));
        previous = &mesh;
    }
    return text.ToString();
}

}  // namespace

void WriteDrawLogs() {
    if (Log::IsLoggingDrawCall) Log::Info(DescribeDrawCalls(Log::EndLogDrawCall()));
    if (Log::IsLoggingMesh) Log::Info(DescribeMeshes(Log::EndLogMesh()));
}

}  // namespace brix
