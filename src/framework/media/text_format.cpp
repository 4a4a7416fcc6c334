/*
 * Adjusts the font size, position and anchor of a text from a short comma-separated string. Init
 * resets the object and parses the fields that are present, so an absent or empty field leaves the
 * caller's position or anchor as it was. A position is kept as an operation and a number, applied
 * later to the caller's coordinate. Create parses into one shared object, so each new format
 * replaces the last.
 */
#include "framework/media/text_format.h"

#include "framework/base/arithmetic.h"
#include "framework/base/j_float.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/media/anchors.h"

namespace brix {

const TextFormat* TextFormat::Create(const String& format) {
    static TextFormat shared;
    shared.Init(format);
    return &shared;
}

void TextFormat::Init(const String& format) {
    enum Field { SIZE, X, Y, ANCHOR };

    *this = {};
    const Array<String> fields = StringUtil::Split(format, ",");
    const auto has = [&](Field field) { return field < fields.Length() && !fields[field].IsEmpty(); };
    if (has(SIZE)) font_ = JInteger::ParseInt(fields[SIZE]);
    if (has(X)) x_ = Position::Parse(fields[X]);
    if (has(Y)) y_ = Position::Parse(fields[Y]);
    if (has(ANCHOR)) anchor_ = JInteger::ParseInt(fields[ANCHOR]);
}

int TextFormat::GetAnchor(int anchor) const {
    if (anchor_ == UNSET) return anchor;
    for (const int axis : {HORIZONTAL_ANCHORS, VERTICAL_ANCHORS}) {
        // The caller's bits are cleared only on an axis that the format sets, so the other axis
        // keeps its alignment.
        if (anchor_ & axis) anchor &= ~axis;
    }
    return anchor | anchor_;
}

// A leading sign is an operation, not part of the number: "-20" gives Subtract with 200 tenths,
// and Apply(100) then returns 80. The field must not be empty, which Init checks first.
TextFormat::Position TextFormat::Position::Parse(const String& field) {
    Operation operation = Operation::Absolute;
    switch (field[0]) {
        case u'+': operation = Operation::Add; break;
        case u'-': operation = Operation::Subtract; break;
        case u'*': operation = Operation::Multiply; break;
        case u'/': operation = Operation::Divide; break;
    }
    const String number = operation == Operation::Absolute ? field : field.Substring(1);
    return {operation, ToInt(JFloat::ParseFloat(number) * 10)};
}

float TextFormat::Position::Apply(float base) const {
    const float value = tenths / 10.0f;
    switch (operation) {
        case Operation::Absolute: return value;
        case Operation::Add: return base + value;
        case Operation::Subtract: return base - value;
        case Operation::Multiply: return base * value;
        case Operation::Divide: return base / value;
        default: return base;
    }
}

}  // namespace brix
