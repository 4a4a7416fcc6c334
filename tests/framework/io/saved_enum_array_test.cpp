#include "framework/io/saved_enum_array.h"

#include <gmock/gmock.h>

#include <array>

#include "framework/base/exceptions.h"

namespace brix::test {
namespace {

using testing::ElementsAre;

enum class Few { A, B };
enum class Sparse { Below = -1, A, B, Far = 3 };
constexpr auto EnumValues(Few) {
    return std::array{Few::A, Few::B};
}
constexpr auto EnumValues(Sparse) {
    return std::array{Sparse::Below, Sparse::A, Sparse::B, Sparse::Far};
}

template <class From, class To>
void Transfer(const From& from, To& to) {
    ByteArrayOutputStream out;
    from.Serialize(out);
    ByteArrayInputStream in(out.ToByteArray());
    to.Deserialize(in);
    EXPECT_EQ(in.Available(), 0);
}

TEST(EnumArrays, SurviveAChangeOfTheirEnumeration) {
    EnumInts<Sparse> many(Array<int>{1, 2, 3, 4, 5});
    EnumInts<Few> few;
    Transfer(many, few);
    EXPECT_THAT(few.ToArray(), ElementsAre(1, 2));

    few[Few::B] = 9;
    const auto before = many.Clone();
    Transfer(few, many);
    EXPECT_THAT(many.ToArray(), ElementsAre(1, 9, 3, 4));
    EXPECT_EQ(before[Sparse::B], 2);
    EXPECT_THROW(many[Sparse::Below], IndexOutOfRangeException);

    const Array<String> shared = {"old", "old"};
    EnumStrs<Few> adopted({}, shared);
    Transfer(EnumStrs<Few>(Array<String>{"new"}), adopted);
    EXPECT_THAT(shared, ElementsAre(String("new"), String()));
}

}  // namespace
}  // namespace brix::test
