/*
 * Maps each kind of settings error to a fixed Japanese sentence. A single switch returns a string
 * literal with its numbered placeholders still in it, so nothing is formatted or allocated here.
 * In the messages about a wrong value, <0> is the setting's name and <1>, where present, is the
 * value or the count that was found.
 */
#include "framework/app/settings_failure.h"

namespace brix::SettingsFailure {

const char* Wording(engine::SettingsError::Kind kind) {
    using Kind = engine::SettingsError::Kind;
    // There is no default, so a compiler that checks switches over enums can point out a kind
    // without words; a value that matches no case reaches the general sentence at the end.
    switch (kind) {
        case Kind::NotUtf8: return "ファイルが UTF-8 のテキストではありません。";
        case Kind::LetterOutsideTexts: return "引用符の中とコメントのほかは ASCII で書きますが、<0> の文字があります。";
        case Kind::BackslashBeginsNoEscape: return "テキストの中のバックスラッシュが、エスケープになっていません。";
        case Kind::NestedTooDeep: return "設定の入れ子が <0> 段より深くなっています。";
        case Kind::LinkToNothing: return "ファイルがリンクで、その先がありません。";
        case Kind::FileTooLarge: return "ファイルが <0> KiB より大きく、設定ファイルにしては大きすぎます。";
        case Kind::Unreadable: return "この行の <0> 文字目から先が、設定として読めません。";
        case Kind::GivenTwice: return "<0> がここで二度目に書かれています。同じ設定やテーブルは一度しか書けません。";
        case Kind::Damaged: return "ファイルが壊れています。";
        // The limits are the lowest signed and the highest unsigned 32-bit value. The text is one
        // literal in two pieces, which are joined without a space.
        case Kind::KeyIntegerTooLarge:
            return "<0> に <1> がありますが、整数はどれも 4 バイトになるので、-2147483648 から 4294967295 "
                   "までにしてください。";
        case Kind::UnknownSetting: return "設定 <0> はありません。いちばん近いのは <1> です。";
        // The square brackets belong to the sentence and show a table's name as the file writes
        // it; the details are the bare names.
        case Kind::UnknownTable: return "テーブル [<0>] はありません。いちばん近いのは [<1>] です。";
        case Kind::TableNotSetting:
            return "<0> はテーブルで、設定ではありません。その設定は [<0>] の行の下に書きます。";
        case Kind::SettingNotTable: return "<0> は設定で、テーブルではありません。値を一つだけ持ちます。";
        case Kind::ListOfTables:
            return "<0> がテーブルのリストになっていますが、ゲームが読むのはテーブル [<0>] 一つです。";
        case Kind::NoAdNetwork:
            return "設定 <0> はスマートフォンの広告のためのもので、デスクトップでは表示できません。";
        case Kind::NotBool: return "設定 <0> は true か false にしてください。";
        case Kind::NotWholeNumber: return "設定 <0> は整数にしてください。";
        case Kind::NotText: return "設定 <0> は引用符で囲んだテキストにしてください。";
        case Kind::NotWholeNumbers: return "設定 <0> は整数のリストにしてください。";
        case Kind::NotTexts: return "設定 <0> はテキストのリストにしてください。";
        case Kind::NotHttps: return "設定 <0> は「https://」で始めてください。今は「<1>」です。";
        case Kind::UserOrPassword:
            return "設定 <0> にユーザーかパスワードがありますが、ゲームはそれを送りません：「<1>」";
        case Kind::BadPort: return "設定 <0> のポートが、1 から 65535 までの数になっていません：「<1>」";
        case Kind::NoHost: return "設定 <0> に、つなげるホストの名前がありません：「<1>」";
        case Kind::HasQuery:
            return "設定 <0> にクエリ（「?」）がありますが、ベースのアドレスには付けられません：「<1>」";
        case Kind::HasFragment:
            return "設定 <0> にフラグメント（「#」）がありますが、ベースのアドレスには付けられません：「<1>」";
        // Placeholders go by number, not by position: <2>, the character, comes before <1>, the
        // value.
        case Kind::NoAddressCharacter: return "設定 <0> に、アドレスに使えない文字 <2> があります：「<1>」";
        case Kind::NotPathPart: return "設定 <0> に使えるのは英字、数字と「-._~/」だけです。今は「<1>」です。";
        case Kind::NotDomain: return "設定 <0> は example.org のようなドメインにしてください。今は「<1>」です。";
        case Kind::NotThreeBytes: return "設定 <0> は 3 バイトにしてください。今は <1> バイトです。";
        case Kind::NotFourBytes: return "設定 <0> は 4 バイトにしてください。今は <1> バイトです。";
        case Kind::NotElevenIntegers: return "設定 <0> は 11 個の整数のリストにしてください。今は <1> 個です。";
        case Kind::NotHostPairs:
            return "設定 <0> の項目は「plain host=secure host」の形にしてください。今は「<1>」です。";
        case Kind::OffsetOutOfRange: return "設定 <0> は 0 から 48 までの数にしてください。今は <1> です。";
    }
    return "設定ファイルを使えません。";
}

}  // namespace brix::SettingsFailure
