// The property records that keep their numbers and texts masked in memory. Their bytes are those of a plain Property.
#pragma once

#include "framework/io/property.h"
#include "framework/io/secure/secure_number.h"
#include "framework/io/secure/secure_string.h"
#include "framework/io/secure/x_number.h"
#include "framework/io/secure/x_string.h"

namespace brix {

// Adds masking to BasicProperty through the types chosen for numbers and texts. Self is the
// finished record class, so nested records have that same type and are masked as well. The binary
// blocks remain plain Bytes.
template <class Self, class Int, class Long, class Text>
class MaskedProperty : public BasicProperty<Self, Int, Long, Text> {
    using Base = BasicProperty<Self, Int, Long, Text>;

public:
    using Base::Base;
    using Base::SetData;

    // From sections that are masked already.
    template <std::same_as<Int> MaskedInt>
    MaskedProperty(const Array<Ref<Self>>& nested, const Array<MaskedInt>& intValues, const Array<Long>& longValues,
                   const Array<Text>& texts, const Array<Bytes>& blocks)
        : Base(nested, masked::Convert<Int>(intValues), masked::Convert<Long>(longValues), masked::Convert<Text>(texts),
               blocks) {}

    // Clones the array, so that later changes to the caller's array do not reach the record.
    void SetData(const Array<Int>& values) { this->ints = values.Clone(); }
    void SetData(const Array<Long>& values) { this->lngs = values.Clone(); }
    void SetData(const Array<Text>& values) { SetData(masked::Convert<Text>(values)); }

    // A masked copy of a plain record; null stays null.
    static Ref<Self> ValueOf(const Ref<Property>& plain) {
        // Also ends the recursion for an empty place among the nested records.
        if (!plain) return nullptr;
        Ref<Self> record = MakeRef<Self>(nullptr, plain->ints, plain->lngs, plain->strs, plain->bins);
        // The nested records are converted one by one, since theirs is another class; a null list
        // stays null instead of becoming an empty one.
        if (plain->pros) {
            record->pros = Array<Ref<Self>>(plain->pros.Length());
            for (int i = 0; i < plain->pros.Length(); ++i) record->pros[i] = ValueOf(plain->pros[i]);
        }
        return record;
    }
};

// Differs from XProperty only in its masking types.
class SecureProperty final : public MaskedProperty<SecureProperty, SecureInt, SecureLong, SecureString> {
public:
    using MaskedProperty::MaskedProperty;
};

class XProperty final : public MaskedProperty<XProperty, XInt, XLong, XString> {
public:
    using MaskedProperty::MaskedProperty;
};

// Keeps each including file from instantiating these bases again; one source file must hold the
// matching explicit instantiations.
extern template class BasicProperty<SecureProperty, SecureInt, SecureLong, SecureString>;
extern template class BasicProperty<XProperty, XInt, XLong, XString>;

}  // namespace brix
