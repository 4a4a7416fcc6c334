#include "framework/io/file_failure.h"

#include "engine/files.h"
#include "framework/base/exceptions.h"
#include "framework/i18n/language.h"

namespace brix::FileFailure {

String DescribeForPlayer(const std::exception& error) {
    using Kind = engine::files::Obstacle::Kind;
    const auto* file = FindCause<engine::FileError>(error);
    if (!file) return nullptr;
    const auto [kind, path] = engine::files::FindObstacle(*file);
    const char* text = "読み書きできませんでした。<br><0>";
    switch (kind) {
        case Kind::NotAFile: text = "ファイルではありません。<br><0>"; break;
        case Kind::AccessDenied: text = "読み書きする権限がありません。<br><0>"; break;
        case Kind::Loop: text = "リンクが輪になっています。<br><0>"; break;
        case Kind::LinkToNothing: text = "リンクの先がありません。<br><0>"; break;
        case Kind::FileForFolder: text = "フォルダではなくファイルになっています。<br><0>"; break;
        case Kind::DiskFull: text = "ディスクがいっぱいです。<br><0>"; break;
        case Kind::Other: break;
    }
    return Language::LT(text, String(path));
}

}  // namespace brix::FileFailure
