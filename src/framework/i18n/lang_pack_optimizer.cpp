// Shortens a pack skeleton, so that a translator has less to do.

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/i18n/language_state.h"
#include "framework/io/jar_inflater.h"

namespace brix::Language {
namespace {

// A name, split before the number that it ends with.
struct NameElement {
    int Id;
    String Text;
    String Footer;

    // Walks back from the end past digits, signs and the Roman numerals Ⅰ to Ⅹ: "Speed-10" splits
    // into "Speed" and "-10". A name made of these alone leaves Text empty.
    NameElement(int id, const String& name) : Id(id) {
        int length = name.Length();
        while (length > 0 && !IsLocalize(name[length - 1])) --length;
        Text = name.Substring(0, length);
        Footer = name.Substring(length);
    }

    static bool IsLocalize(char16_t c) {
        return c != u'+' && c != u'-' && (c < u'0' || c > u'9') && (c < u'Ⅰ' || c > u'Ⅹ');
    }
};

int CountCharacters(const LangPackRecord& record) {
    int count = 0;
    for (const String& line : record.To) count += line.Length();
    return count;
}

// Where the value of a header key begins and ends; both -1 if the key is absent.
std::pair<int, int> FindHeaderValue(const String& text, const String& key) {
    const int at = text.IndexOf(key);
    int start = at < 0 ? -1 : text.IndexOf(u',', at);
    if (start < 0) return {-1, -1};
    if (++start < text.Length() && text[start] == u'"') ++start;
    // The value ends at a quote, a line break or the end of the text. In "@title","Foo" the comma
    // is at index 8, so the result is {10, 13}.
    return {start, static_cast<int>(std::min(text.View().find_first_of(u"\"\r\n", start), text.View().size()))};
}

String HeaderValue(const String& text, const String& key) {
    const auto [start, end] = FindHeaderValue(text, key);
    return start < 0 ? "" : StringEx::SubstringJ(text, start, end);
}

// Holds the records by number and shortens them in place. DeriveRepeatedNames has to run before
// TakeOverShippedPacks: the latter passes over records that are already formulas, while the former
// would write formulas over translations just taken.
class Optimizer {
public:
    // The skeleton supplies the header and the To texts, while File, Positions and From come from
    // the template's record of the same number. Both later steps compare those source texts.
    Optimizer(const String& skeleton, const String& templateText)
        : header_(skeleton.Substring(0, skeleton.IndexOf("\n\"#"))), records_(ReadLangPackRecords(skeleton)) {
        const Template source = ReadTemplate(templateText);
        for (const auto& [id, record] : records_) {
            total_ += CountCharacters(*record);
            const Ref<LangPackRecord> known = source.Find(id);
            if (!known) continue;
            record->File = known->File;
            record->Positions = known->Positions;
            record->From = known->From;
        }
    }

    // "Kart3" after "Kart2" becomes a formula on the translation of "Kart2".
    void DeriveRepeatedNames() {
        std::map<String, NameElement> bases;
        for (const auto& [id, record] : records_) {
            if (record->From.Size() != 1 || record->To.Size() != 1) continue;
            const NameElement name(id, record->From[0]);
            if (name.Text.IsEmpty()) continue;
            // try_emplace leaves an existing entry as it is, so the first record with a given Text
            // stays the base, and formulas refer to it and not to one another.
            const NameElement& base = bases.try_emplace(name.Text, name).first->second;
            if (base.Id == id) continue;

            saved_ += CountCharacters(*record);
            record->RefRecord = records_.at(base.Id);
            // With base "Kart2" and name "Kart3" this gives MID(base,1,-1)&'3': the last character
            // of the base's translation goes and 3 is added. The minus sign stays even for an
            // empty base footer, since a length of -0 reaches to the end, where 0 would take
            // nothing.
            record->To[0] =
                base.Footer.IsEmpty() && name.Footer.IsEmpty()
                    ? "=" + RecordName(base.Id)
                    : Concat("=MID(", RecordName(base.Id), ",1,-", base.Footer.Length(), ")&'", name.Footer, "'");
        }
    }

    // Each folder of the language archive holds earlier packs, with the template that they were made for.
    void TakeOverShippedPacks(const JarInflater& archive) {
        const String locale = JLocale::GetDefault().ToString().ToLower();
        std::map<String, std::pair<int, String>> bestByFolder;
        for (const String& entry : archive.GetFiles()) {
            if (!entry.Contains(u'/') || !entry.EndsWith(".csv")) continue;
            const String language = HeaderValue(JString::New(archive.GetData(entry)), "@language").ToLower();
            // 2 is for the whole locale, 1 for its language part alone. A score has to beat the 0
            // that each folder starts with, so a folder without a match keeps a null entry, and on
            // a tie the earlier file stays.
            const int score = language == locale ? 2 : language == LanguagePart(locale) ? 1 : 0;
            auto& best = bestByFolder[entry.Substring(0, entry.LastIndexOf(u'/') + 1)];
            if (score > best.first) best = {score, entry};
        }
        for (const auto& [folder, best] : bestByFolder) {
            if (best.second.IsNull()) continue;
            const Bytes shippedTemplate = archive.GetData(folder + JAPANESE_TEMPLATE);
            if (!shippedTemplate) throw FileNotFoundException(folder + JAPANESE_TEMPLATE);
            const String pack = JString::New(archive.GetData(best.second));
            AdoptNames(best.second, pack);
            TakeOver(pack, ReadTemplate(DecodeLines(shippedTemplate)));
        }
    }

    OptimizedPack Write(bool separate) const {
        StringBuilder toTranslate;
        StringBuilder takenOver;
        for (const auto& [id, record] : records_) {
            // A derived record goes where its base goes; otherwise its formula would name a record
            // in the other output.
            const bool apart = separate && (record->RefRecord ? record->RefRecord : record)->RefOther;
            (apart ? takenOver : toTranslate).Append(WriteRecord(id, record->To));
        }
        Trace(Concat("言語パックの最適化:", total_, " => ", total_ - saved_, " 文字 (-", Div(saved_ * 100, total_),
                     "%)"));
        return {suffix_, header_ + toTranslate.ToString(),
                takenOver.Length() > 0 ? header_ + takenOver.ToString() : ""};
    }

private:
    void AdoptNames(const String& entry, const String& pack) {
        for (const char* key : {"@title", "@language", "@author"}) {
            // Looked up anew for each key, because replacing a value may move those behind it.
            const auto [start, end] = FindHeaderValue(header_, key);
            if (start >= 0)
                header_ = Concat(header_.Substring(0, start), HeaderValue(pack, key), header_.Substring(end));
        }
        const int joint = entry.LastIndexOf(u'_');
        const String tail = StringEx::SubstringJ(entry, joint + 1, entry.LastIndexOf(u'.'));
        // "x_fr.csv" has the tail "fr". If no tail passes these tests, suffix_ stays null and the
        // caller picks a suffix.
        if (joint >= 0 && !tail.IsEmpty() && CleanLanguageCode(tail) == tail && !tail.Contains(u'-')) suffix_ = tail;
    }

    // Matches in two steps. The pack's texts are first put on the earlier template's records by
    // number, then these are compared with the current records by File and From, so a text is
    // found even if its number has changed since.
    void TakeOver(const String& pack, const Template& shipped) {
        const auto isFormula = [](const String& line) { return line.StartsWith("="); };
        for (const auto& [id, translated] : ReadLangPackRecords(pack)) {
            const Ref<LangPackRecord> known = shipped.Find(id);
            // A formula names records by their earlier numbers, which may stand for other texts
            // now, so a record that contains one is not taken.
            if (known && std::ranges::none_of(translated->To.List(), isFormula)) known->To = translated->To;
        }
        for (const auto& entry : records_) {
            LangPackRecord& record = *entry.second;
            // Its formula follows the base, which can still receive a translation here.
            if (record.RefRecord) continue;
            const auto same = std::ranges::find_if(shipped.records, [&](const auto& candidate) {
                const LangPackRecord& old = *candidate.second;
                return old.File == record.File && !old.To.IsEmpty() && old.From.List() == record.From.List();
            });
            if (same == shipped.records.end()) continue;
            saved_ += CountCharacters(record);
            record.RefOther = true;
            record.To = same->second->To;
        }
    }

    String header_;
    RecordsById records_;
    String suffix_;
    int total_ = 0;
    int saved_ = 0;
};

}  // namespace

OptimizedPack OptimizeLanguagePack(const String& skeleton, const String& templateText, bool separate) {
    Optimizer optimizer(skeleton, templateText);
    optimizer.DeriveRepeatedNames();
    if (const Bytes archive = ReadPackaged(LANGUAGE_ARCHIVE)) {
        DamagedFileException::Guard(LANGUAGE_ARCHIVE,
                                    [&] { optimizer.TakeOverShippedPacks(JarInflater(archive, LANGUAGE_ARCHIVE)); });
    }
    return optimizer.Write(separate);
}

}  // namespace brix::Language
