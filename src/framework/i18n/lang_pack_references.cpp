// The references and derived forms that a translator may write in place of a text.

#include <algorithm>

#include "framework/base/j_integer.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/i18n/lang_pack.h"

namespace brix::Language {
namespace {

constexpr std::u16string_view kDigits = u"0123456789";
constexpr std::u16string_view kClosingTag = u"</po>";
// The longest token that opens a term: "MID".
constexpr int kLongestOpening = 3;

// The number after the first "#" that has one.
std::optional<int> NamedRecord(const String& text) {
    for (int hash = text.IndexOf(u'#'); hash >= 0; hash = text.IndexOf(u'#', hash + 1)) {
        const std::u16string_view rest = text.View().substr(hash + 1);
        if (const auto id = JInteger::TryParse(rest.substr(0, rest.find_first_not_of(kDigits)))) return id;
    }
    return std::nullopt;
}

// A line's formula, without its "=" and the position tags that the loader may have put around it; null if it is text.
String FormulaOf(const String& line) {
    String body = WithoutLeadingPositionTag(line).Trim();
    if (body.EndsWith(kClosingTag)) body = body.Substring(0, body.Length() - static_cast<int>(kClosingTag.size()));
    if (!body.StartsWith("=") || !NamedRecord(body)) return nullptr;
    return String(body.View().substr(body.View().find_first_not_of(u'='))).Trim();
}

String Unwrapped(const String& term) {
    return TrimUnits(term.Trim(), u"()'\"");
}

// MID(source, start[, length]); a negative start or length counts back from the end.
String EvaluateMid(const Template& records, const String& term) {
    const Array<String> arguments = StringUtil::Split(Unwrapped(term), ",");
    const Ref<LangPackRecord> named = records.Find(NamedRecord(arguments[0]).value_or(-1));
    const String source = named && !named->To.IsEmpty() ? named->To[0] : arguments[0];
    const int start = JInteger::ParseInt(arguments[1]) + (arguments[1].StartsWith("-") ? source.Length() : -1);
    if (arguments.Length() < 3) return source.Substring(start);
    const int length = JInteger::ParseInt(arguments[2]);
    return source.Substring(start, arguments[2].StartsWith("-") ? source.Length() - start + length : length);
}

String Evaluate(const Template& records, const String& formula) {
    enum class Term { None, Literal, Mid } open = Term::None;
    StringBuilder result;
    StringBuilder token;
    for (const char16_t unit : formula) {
        if (token.Length() == 0 && (unit == u' ' || unit == u'\u3000')) continue;
        token.Append(unit);
        // The token is looked at only where it can open or close a term, so that a long one costs no more than its
        // length.
        if (open == Term::None) {
            if (token.Length() > kLongestOpening) continue;
            const String text = token.ToString();
            open = text == "&" ? Term::Literal : StringEx::EqualsIgnoreCase(text, "MID") ? Term::Mid : Term::None;
            if (open != Term::None) token.Clear();
        } else if (token.Length() >= 2 && unit == (open == Term::Literal ? u'\'' : u')')) {
            const String text = token.ToString();
            result.Append(open == Term::Literal ? Unwrapped(text) : EvaluateMid(records, text));
            token.Clear();
            open = Term::None;
        }
    }
    return result.ToString();
}

// False if the record must wait for the one that it refers to.
bool Resolve(const Template& records, LangPackRecord& record) {
    for (int i = 0; i < record.To.Size(); ++i) {
        const String formula = FormulaOf(record.To[i]);
        if (formula.IsNull()) continue;
        const std::optional<int> reference = RecordNumber(formula);
        if (!reference) {
            record.To[i] = Evaluate(records, formula);
            continue;
        }
        const Ref<LangPackRecord> target = records.Find(*reference);
        if (!target) return true;
        if (!target->To.IsEmpty() && !FormulaOf(target->To[0]).IsNull()) return false;
        record.To = target->To;
        return true;
    }
    return true;
}

}  // namespace

void ResolveReferences(const Template& records) {
    Vector<Ref<LangPackRecord>> waiting;
    for (const auto& entry : records.records) waiting.Add(entry.second);
    // References in a cycle never resolve, and stay as written.
    for (int before = 0; before != waiting.Size();) {
        before = waiting.Size();
        for (const Ref<LangPackRecord>& record : std::exchange(waiting, {})) {
            if (!Resolve(records, *record)) waiting.Add(record);
        }
    }
}

}  // namespace brix::Language
