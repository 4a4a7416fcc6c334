#include "framework/io/file_failure.h"

#include "engine/files.h"
#include "framework/base/exceptions.h"
#include "framework/i18n/language.h"

namespace brix::FileFailure {

const char* Wording(engine::files::Obstacle::Kind kind) {
    using Kind = engine::files::Obstacle::Kind;
    switch (kind) {
        case Kind::NotAFile: return "ファイルではありません。<br><0>";
        case Kind::AccessDenied: return "読み書きする権限がありません。<br><0>";
        case Kind::Loop: return "リンクが輪になっています。<br><0>";
        case Kind::LinkToNothing: return "リンクの先がありません。<br><0>";
        case Kind::FileForFolder: return "フォルダではなくファイルになっています。<br><0>";
        case Kind::DiskFull: return "ディスクがいっぱいです。<br><0>";
        case Kind::Other: break;
    }
    return "読み書きできませんでした。<br><0>";
}

String DescribeForPlayer(const std::exception& error) {
    const auto* file = FindCause<engine::FileError>(error);
    if (!file) return nullptr;
    const auto [kind, path] = engine::files::FindObstacle(*file);
    return Language::LT(Wording(kind), String(path));
}

}  // namespace brix::FileFailure
