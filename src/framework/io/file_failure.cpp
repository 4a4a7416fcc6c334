#include "framework/io/file_failure.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/charset.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "framework/base/exceptions.h"
#include "framework/i18n/builtin_tables.h"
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
        case Kind::FileTooLarge: return "システムの上限を超えるため、書き込めません。<br><0>";
        case Kind::TooLargeToRead: return "ファイルが大きすぎて、読み込めません。<br><0>";
        case Kind::Other: break;
    }
    return "読み書きできませんでした。<br><0>";
}

namespace {

// Null where the table has no row for it.
const char* BuiltInEnglish(std::string_view key) {
    const auto& table = Language::BUILTIN_TRANSLATE_TABLE;
    const auto row = std::ranges::find_if(table, [&](const Language::BuiltInRow& it) { return key == it.source; });
    return row != table.end() ? row->translation : nullptr;
}

}  // namespace

const char* WordingInEnglish(engine::files::Obstacle::Kind kind) {
    if (const char* english = BuiltInEnglish(Wording(kind))) return english;
    // A kind that the table has no row for reads as any other failure does.
    return kind == engine::files::Obstacle::Kind::Other ? Wording(kind)
                                                        : WordingInEnglish(engine::files::Obstacle::Kind::Other);
}

// A control character, such as a tab, would part the placeholders of a text or break its line, and a "<" would begin
// a tag of the text that shows the path: each is written as %NN.
String ShownPath(const String& text) {
    constexpr int kLongest = 44;
    constexpr int kHead = 16;
    const std::u16string_view given = text.View();
    const auto isHex = [](char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); };
    std::u16string units;
    std::vector<bool> cuttable;  // Whether "…" may stand before each unit: not inside a %NN nor a pair of surrogates.
    for (std::size_t at = 0; at < given.size(); ++at) {
        constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
        const char16_t c = given[at];
        const bool escaped = c < u' ' || c == u'<';
        if (escaped) {
            units += {u'%', kDigits[c >> 4], kDigits[c & 0xF]};
        } else {
            units += c;
        }
        cuttable.push_back(!(c >= 0xDC00 && c <= 0xDFFF));
        const bool givenEscape = c == u'%' && at + 2 < given.size() && isHex(given[at + 1]) && isHex(given[at + 2]);
        if (escaped || givenEscape) cuttable.insert(cuttable.end(), 2, false);
        if (givenEscape) {
            units += given.substr(at + 1, 2);
            at += 2;
        }
    }
    const String path(std::move(units));
    if (path.Length() <= kLongest) return path;
    int head = kHead;
    while (head > 0 && !cuttable[head]) --head;
    int tail = path.Length() - (kLongest - kHead - 1);
    while (tail < path.Length() && !cuttable[tail]) ++tail;
    return path.Substring(0, head) + "…" + path.Substring(tail);
}

namespace {

constexpr const char* SOMETHING_WENT_WRONG = "ゲームの中でエラーが起きました。";

// Why, in the game's words, the key of their translation, with the path for their "<0>" made showable; no key where
// the game has no words of its own for it. The boxes and standard error both say this.
struct Cause {
    const char* words = nullptr;
    std::string path;
};

Cause CauseOf(const std::exception& error) {
    if (const auto* file = FindCause<engine::FileError>(error)) {
        const auto [kind, path] = engine::files::FindObstacle(*file);
        // The bytes of a path that are no text are shown as %NN.
        return {Wording(kind), engine::ShowableText(path)};
    }
    if (const auto* folder = FindCause<engine::DataFolderError>(error);
        folder && folder->GetCause() == engine::DataFolderError::Cause::Taken) {
        return {"別のブリクソレードが、このデータフォルダを使っています。<br><0>",
                engine::ShowableText(folder->Folder())};
    }
    if (FindCause<std::bad_alloc>(error)) return {"メモリが足りません。", ""};
    return {};
}

}  // namespace

String DescribeForPlayer(const std::exception& error) {
    return FindCause<engine::FileError>(error) ? CauseForPlayer(error) : nullptr;
}

String CauseForPlayer(const std::exception& error) {
    const Cause cause = CauseOf(error);
    if (!cause.words) return nullptr;
    return Language::LT(cause.words, ShownPath(String(cause.path)));
}

std::string ReasonOnALine(const std::exception& error, bool japanese) {
    const Cause cause = CauseOf(error);
    std::string words = cause.words ? cause.words : SOMETHING_WENT_WRONG;
    if (const char* english = BuiltInEnglish(words); english && !japanese) words = english;
    if (const std::size_t at = words.find("<0>"); at != std::string::npos) words.replace(at, 3, cause.path);
    for (std::size_t at; (at = words.find("<br>")) != std::string::npos;) words.replace(at, 4, " ");
    return words;
}

String ReasonForPlayer(const std::exception& error) {
    if (const String cause = CauseForPlayer(error); !cause.IsNull()) return cause;
    return Language::LT(SOMETHING_WENT_WRONG);
}

}  // namespace brix::FileFailure
