// Look-up tables from source text to translation, and the tag handling that their keys and look-ups share.
#pragma once

#include <span>
#include <unordered_map>

#include "framework/i18n/builtin_tables.h"
#include "framework/i18n/language.h"

namespace brix::Language {

using TranslationTable = std::unordered_map<String, String>;

// Each key is also entered with its tags closed and decimal colours, and with wave dashes. Throws for a short row.
TranslationTable MakeTextTable(const TextRows& rows);
// Keys are entered as they stand, but for backslashes. Rows of one column are passed over.
TranslationTable MakeSoftLabelTable(const TextRows& rows);

TextRows RowsOf(std::span<const BuiltInRow> table);
// Splits lines at their tabs. With `lineBreaks`, a backslash and "n" stand for a line feed.
TextRows RowsOf(const Array<String>& lines, bool lineBreaks);
// The rows of the built-in table, in English or as a pack has them, followed by the stock screens' texts.
TranslationTable MakeBuiltInTextTable(const TextRows& rows);

// The translation, or null.
String Find(const TranslationTable* table, const String& source);

String WithYenSigns(const String& text);
String WithBreakTags(const String& text);
String WithLowerCaseColors(const String& text);
// The "<po=...>" tag that the text begins with, or the empty text.
String LeadingPositionTag(const String& text);
String WithoutLeadingPositionTag(const String& text);
String WithoutPositionTags(const String& text);

}  // namespace brix::Language
