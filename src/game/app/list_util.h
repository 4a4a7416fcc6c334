// Sorting and conversions of the plain lists that the tables and saves hold.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix::game {

// In place: Sort ascends, BubbleSort descends.
void Sort(const Array<int>& list);
void BubbleSort(const Array<int>& list);

Array<int> IntegerVectorToIntAry(const Vector<int>& vector);
// "1,2,3"
Array<int> GetIntArray(const String& text);
// "1,2&3,4"
Array<Array<int>> GetInt2Array(const String& text);

// A count and the values. A reader that is given a size cuts the values to it or pads them with zero.
inline constexpr int STORED_SIZE = -1;
Bytes BooleanToByteArray(const Array<bool>& bools);
Array<bool> SbyteArrayToBoolean(const Bytes& bytes, int size = STORED_SIZE);
Bytes IntToByteArray(const Array<int>& ints);
Array<int> SbyteArrayToInt(const Bytes& bytes, int size = STORED_SIZE);

}  // namespace brix::game
