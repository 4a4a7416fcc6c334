#include "framework/io/file_failure.h"

#include <cerrno>
#include <filesystem>

#include "engine/files.h"
#include "framework/base/exceptions.h"
#include "framework/i18n/language.h"

namespace brix::FileFailure {

using Reason = engine::FileError::Reason;

String DescribeForPlayer(const std::exception& error) {
    const auto* file = FindCause<engine::FileError>(error);
    if (!file) return nullptr;
    const String path = String(file->GetPath());
    if (file->GetReason() == Reason::NotAFile) {
        return Language::LT("ファイルではありません。<br><0>", path);
    }
    if (file->GetReason() == Reason::AccessDenied) {
        return Language::LT("読み書きする権限がありません。<br><0>", path);
    }
    switch (file->GetCode()) {
        case ELOOP: return Language::LT("リンクが輪になっています。<br><0>", path);
        case ENOTDIR:
        case EEXIST:
            if (const std::string inTheWay = engine::files::FindFileInTheWay(file->GetPath()); !inTheWay.empty()) {
                std::error_code gone;
                const bool leadsNowhere =
                    std::filesystem::is_symlink(inTheWay, gone) && !std::filesystem::exists(inTheWay, gone);
                return Language::LT(leadsNowhere ? "リンクの先がありません。<br><0>"
                                                 : "フォルダではなくファイルになっています。<br><0>",
                                    String(inTheWay));
            }
            break;
        case ENOSPC:
        case EDQUOT: return Language::LT("ディスクがいっぱいです。<br><0>", path);
        default: break;
    }
    return Language::LT("読み書きできませんでした。<br><0>", path);
}

}  // namespace brix::FileFailure
