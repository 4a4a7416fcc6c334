// Writes the skeleton of a pack for translators.

#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language_state.h"
#include "framework/io/storage.h"

namespace brix::Language {
namespace {

// Builds the text of a language pack from a packaged template and picks a file name for it.
// MakeLangPackTemplate takes one snapshot of the language state, writes a header and lets
// RecordWriter append the records to the same buffer. The finished text goes to storage and then
// through OptimizeLanguagePack, whose result replaces it. A failure there costs the shortening but
// not the pack, except under Config::DEBUG, where it is thrown on. The suffix comes last, as it
// may depend on the optimizer's answer and on whether the writer used the loaded pack.
String TitleOfLocale(const String& locale, const String& fallback) {
    constexpr std::pair<const char*, const char*> kTitles[] = {
        {"zh-CN", "简体字"},        {"zh-TW", "繁體字"},   {"ko-KR", "한국어"},     {"th-TH", "ไทย"},
        {"fr-FR", "フランス語"},    {"de-DE", "ドイツ語"}, {"it-IT", "イタリア語"}, {"es-ES", "スペイント語"},
        {"pt-BR", "ポルトガル語"},  {"ru-RU", "ロシア語"}, {"tr-TR", "トルコ語"},   {"hi-IN", "ヒンディ語"},
        {"id-ID", "インドネシア語"}};
    for (const auto& [code, title] : kTitles) {
        if (StringEx::EqualsIgnoreCase(locale, code)) return title;
    }
    return fallback;
}

String Header(const String& title, const String& code, int version) {
    const auto record = [](const char* key, const String& value) { return Concat('"', key, "\",\"", value, '"'); };
    // The version carries two decimals: 205 becomes "2.05", as the remainder 5 is padded with a
    // zero to two digits.
    const String versionText = Concat(version / 100, '.', StringUtil::Format(version % 100, 2, u'0'));
    return StringUtil::Join("\n", record("@title", title), record("@language", code), record("@scale", "auto"),
                            record("@appli", Concat(Config::PID, " - Do not change")),
                            record("@version", versionText + " - Do not change"), record("@author", "quillbrae"));
}

// These have their translations built in.
bool IsMultiLangText(const String& text) {
    return std::ranges::any_of(BUILTIN_MULTI_LANG_TABLE, [&](const MultiLangRow& row) {
        return text == row[JAPANESE] || text == String(row[JAPANESE]).Replace("\n", "\\n");
    });
}

// Peels off a layer per call until a pass changes nothing, so nested tags go too. The cut at the
// last "<" is where the "</po>" just tested begins.
String WithoutOuterPositionTags(const String& text) {
    String inner = WithoutLeadingPositionTag(text);
    if (inner.EndsWith("</po>")) inner = inner.Substring(0, inner.LastIndexOf(u'<'));
    return inner == text ? text : WithoutOuterPositionTags(inner);
}

String WithDoubledQuotes(const String& text) {
    return text.Replace("\"", "\"\"");
}

// Prefills each record with the loaded pack's text, a built-in translation or else its source.
struct RecordWriter {
    const Template* loadedPack;
    TextPairs builtIn;
    StringBuilder text;
    bool usedLoadedPack = false;

    void Write(const String& templateText) {
        bool lastFromPack = false;
        for (const TemplateLine& line : ReadTemplateLines(templateText)) {
            const auto id = line.id.IsEmpty() ? std::nullopt : std::optional(JInteger::ParseInt(line.id));
            // A template line without a number continues the record above it. Once WriteFromPack
            // has written that record with all its lines, the template's further lines must be
            // skipped, or they would be added to the pack's text.
            if (id ? IsMultiLangText(line.text) : lastFromPack) continue;
            lastFromPack = id && WriteFromPack(*id);
            if (lastFromPack) continue;
            const String shown =
                WithoutOuterPositionTags(line.file == LIBRARY_FILE ? TakeBuiltIn(line.text) : line.text);
            if (!shown.IsEmpty()) text.Append(WriteRecord(id, {WithDoubledQuotes(shown)}));
        }
    }

    bool WriteFromPack(int id) {
        const Ref<LangPackRecord> record = loadedPack ? loadedPack->Find(id) : nullptr;
        if (!record || record->To.IsEmpty()) return false;
        Vector<String> lines;
        // Quotes may already be doubled in the loaded text; halving them first keeps two from
        // becoming four.
        for (const String& line : record->To) lines.Add(WithDoubledQuotes(line.Replace("\"\"", "\"")));
        // A pack's own lines keep their record number as it is; only the source texts are padded.
        text.Append(WriteRecord(id, lines, false));
        return usedLoadedPack = true;
    }

    // Each pair serves once. If a source occurs twice with two translations, the first call gets
    // the first and the next call the second; when none is left, the source itself comes back.
    String TakeBuiltIn(const String& source) {
        for (int i = 0; i < builtIn.Size(); ++i) {
            const auto [from, to] = builtIn.ElementAt(i);
            if (from != source) continue;
            builtIn.RemoveElementAt(i);
            return to;
        }
        return source;
    }
};

String SuffixOfLocale(const String& locale) {
    const String lower = locale.ToLower();
    return lower == "zh-cn" ? "sc" : lower == "zh-tw" ? "tc" : LanguagePart(lower);
}

String FileName(const String& suffix) {
    const bool needsJoint = !suffix.IsNullOrEmpty() && !suffix.StartsWith("_");
    std::u16string name(Concat(Config::OUTPUT_CSV_NAME, needsJoint ? "_" : "", suffix).View());
    // Runs before ".csv" is added, because it would drop the dot as well. The comparison with 0x7F
    // comes first, since std::isalnum is not defined for larger char16_t values. "_pt-BR" turns
    // into "_ptBR".
    std::erase_if(name, [](char16_t unit) { return unit > 0x7F || (unit != u'_' && !std::isalnum(unit)); });
    return Concat(name, ".csv");
}

}  // namespace

LanguagePackTemplate MakeLangPackTemplate(bool japanese, int version, bool separate) {
    const Ref<const LanguageState> state = CurrentState();
    const bool packLoaded = state->pack && !state->pack->langPackRecords_.records.empty();
    const bool usePack = packLoaded && Config::DEBUG;
    const String locale = EmulatedLocale();

    RecordWriter writer{usePack ? &state->pack->langPackRecords_ : nullptr};
    if (!usePack && !japanese) {
        writer.builtIn = GetBuiltInLanguagePack(GetLanguageCode(), false);
    } else if (!locale.IsEmpty()) {
        writer.builtIn = GetBuiltInLanguagePack(locale, japanese);
    }

    const char* templateName = japanese ? JAPANESE_TEMPLATE : ENGLISH_TEMPLATE;
    const Bytes templateFile = ReadPackaged(templateName);
    if (!templateFile) throw FileNotFoundException(templateName);
    const String templateText = DecodeLines(templateFile);
    const String baseCode = japanese ? "ja-JP" : "en-US";
    writer.text.Append(
        usePack ? Header(state->langPackTitle_, state->langPackCode_, version)
                : Header(TitleOfLocale(locale, GetTitle(baseCode)), locale.IsEmpty() ? baseCode : locale, version));
    writer.Write(templateText);

    LanguagePackTemplate result{.orgData = writer.text.ToString()};
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, "text.txt", StringEx::GetBytes(result.orgData));
    String suffix;
    try {
        // Taken-over texts are split off just for the Japanese template with no pack loaded. If
        // this call throws, result still holds the full text and suffix is still null.
        const OptimizedPack optimized =
            OptimizeLanguagePack(result.orgData, templateText, separate && japanese && !packLoaded);
        suffix = optimized.suffix;
        result.orgData = optimized.toTranslate;
        if (!optimized.takenOver.IsEmpty()) result.copyData = optimized.takenOver;
    } catch (const std::exception& error) {
        if (Config::DEBUG) throw;
        ReportIgnored(error);
    }

    // The first source that gives a suffix wins: the optimizer, the emulated locale, "_ja" for the
    // Japanese template, then the code of a loaded pack that was used. If none applies, the name
    // has no suffix.
    if (suffix.IsNull() && !locale.IsEmpty()) suffix = SuffixOfLocale(locale);
    if (suffix.IsNull() && japanese) suffix = "_ja";
    if (suffix.IsNull() && writer.usedLoadedPack && !StringEx::EqualsIgnoreCase(state->langPackCode_, "en-US")) {
        suffix = state->langPackCode_.Replace(u'-', u'_');
    }
    result.file = FileName(suffix);
    Trace(Concat("OUTPUT_NAME    file[", result.file, "]"));
    return result;
}

}  // namespace brix::Language
