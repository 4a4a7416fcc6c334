#include "framework/io/file_failure.h"

#include <new>
#include <string>
#include <utility>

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
        case Kind::ReadOnlyDisk: return "読み込み専用のディスクで、書き込めません。<br><0>";
        case Kind::NameTooLong: return "パスが長すぎます。<br><0>";
        case Kind::FileTooLarge: return "ファイルが、システムの決めた大きさを超えます。<br><0>";
        case Kind::Other: break;
    }
    return "読み書きできませんでした。<br><0>";
}

// A control character, such as a tab, would part the placeholders of a text or break its line.
String ShownPath(const String& text) {
    constexpr int kLongest = 44;
    constexpr int kHead = 16;
    std::u16string units;
    for (const char16_t c : text.View()) {
        constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
        if (c >= u' ') {
            units += c;
        } else {
            units += {u'%', kDigits[c >> 4], kDigits[c & 0xF]};
        }
    }
    const String path(std::move(units));
    if (path.Length() <= kLongest) return path;
    // Neither cut falls inside a pair of surrogates.
    const auto isTrail = [&](int at) { return path[at] >= 0xDC00 && path[at] <= 0xDFFF; };
    const int head = isTrail(kHead) ? kHead - 1 : kHead;
    int tail = path.Length() - (kLongest - kHead - 1);
    if (isTrail(tail)) ++tail;
    return path.Substring(0, head) + "…" + path.Substring(tail);
}

String DescribeForPlayer(const std::exception& error) {
    const auto* file = FindCause<engine::FileError>(error);
    if (!file) return nullptr;
    const auto [kind, path] = engine::files::FindObstacle(*file);
    return Language::LT(Wording(kind), ShownPath(String(path)));
}

String ReasonForPlayer(const std::exception& error) {
    if (const String file = DescribeForPlayer(error); !file.IsNull()) return file;
    if (FindCause<std::bad_alloc>(error)) return Language::LT("メモリが足りません。");
    return Language::LT("ゲームの中でエラーが起きました。");
}

}  // namespace brix::FileFailure
