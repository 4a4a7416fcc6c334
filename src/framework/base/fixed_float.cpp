/*
 * Converts FixedFloat to and from text and streams. TryParse checks both parts before leaving the
 * work to Parse; streams carry the raw 64-bit count of hundredths.
 */
#include "framework/base/fixed_float.h"

#include "framework/base/data_streams.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"

namespace brix {

FixedFloat FixedFloat::Parse(const String& text) {
    const Array<String> pieces = text.Split(u'.');
    const int whole = JInteger::ParseInt(pieces[0]);
    const FixedFloat value(whole, pieces.Length() > 1 ? JInteger::ParseInt(pieces[1]) : 0);
    // The whole part of "-0.5" parses as 0 and loses its sign, so 0.05 is negated here; "-3.5" is
    // already negative.
    return pieces[0].Contains(u'-') && value > 0 ? value * -1 : value;
}

std::optional<FixedFloat> FixedFloat::TryParse(const String& text) {
    if (text.IsNull()) return std::nullopt;
    const Array<String> pieces = text.Split(u'.');
    const bool readable = JInteger::TryParse(pieces[0]) && (pieces.Length() == 1 || JInteger::TryParse(pieces[1]));
    return readable ? std::optional(Parse(text)) : std::nullopt;
}

String FixedFloat::ToString() const {
    const FixedFloat magnitude = FromValue(JMath::Abs(value_));
    // The sign is written separately because -5 hundredths has a whole part of 0; it prints as
    // -0.05.
    return Concat(value_ < 0 ? "-" : "", magnitude.Integer(), '.', StringUtil::Format(JMath::Abs(Decimal()), 2, u'0'));
}

void FixedFloat::Serialize(OutputStream& out) const {
    DataOutputStream(out).WriteLong(value_);
}

void FixedFloat::Deserialize(InputStream& in) {
    value_ = DataInputStream(in).ReadLong();
}

}  // namespace brix
