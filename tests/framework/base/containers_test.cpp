/*
 * Pins down the reference and container types: ownership through Ref and WeakRef, arrays and views
 * that share their elements, and the sorting and resizing helpers. The checks turn on three
 * questions: which copies alias the same storage, which exception belongs to a null, a bad index
 * or a change during enumeration, and where equality means the same object and not equal content.
 * Many steps build on the state that the previous ones left, so their order matters.
 */
#include <gmock/gmock.h>

#include "framework/base/array_util.h"
#include "framework/base/exceptions.h"
#include "framework/base/fast_vector.h"
#include "framework/base/j_system.h"
#include "framework/base/j_tool.h"
#include "framework/base/object.h"
#include "framework/base/vector.h"

namespace brix {
namespace {

using testing::ElementsAre;

struct Animal : Object {};
struct Cat : Animal {};

TEST(Ref, ThrowsWhereAPointerWouldCrash) {
    Ref<Animal> animal;
    EXPECT_THROW(animal->ToString(), NullReferenceException);
    animal = MakeRef<Animal>();
    // As answers a wrong type with an empty Ref, while Cast throws.
    EXPECT_FALSE(animal.As<Cat>());
    EXPECT_THROW(animal.Cast<Cat>(), InvalidCastException);

    // The link does not own the Cat. Once animal, its last owner, is cleared below, using the link
    // throws instead of reaching a dead object.
    const WeakRef<Animal> link = animal = MakeRef<Cat>();
    EXPECT_EQ(link->GetTypeName(), "Cat");
    EXPECT_TRUE(RefOf(animal.Get()) == animal);
    animal = nullptr;
    EXPECT_THROW(link->ToString(), NullReferenceException);
}

TEST(Array, IsSharedNullableAndChecked) {
    const Array<int> numbers = {1, 2, 3, 4};
    const Array<int> alias = numbers;  // NOLINT(performance-unnecessary-copy-initialization): the sharing is tested
    // Source and target are one array and overlap. The result is 1, 1, 2, 3 and not 1, 1, 1, 1, so
    // no element is overwritten before it has been copied.
    JSystem::Arraycopy(numbers, 0, alias, 1, 3);
    EXPECT_THAT(numbers, ElementsAre(1, 1, 2, 3));
    EXPECT_THROW(JSystem::Arraycopy(numbers, 2, alias, 0, 3), IndexOutOfRangeException);
    EXPECT_THROW(numbers[4], IndexOutOfRangeException);
    EXPECT_THROW(Array<int>()[0], NullReferenceException);
    // An array of length 0 exists, while a default-constructed one is null.
    EXPECT_FALSE(Array<int>(0).IsNull());

    // Two lengths for three levels: the outer 3 by 4 arrays are made, and the innermost ones stay
    // null.
    const auto grid = JTool::MakeArray<Array<Array<Array<int>>>>({3, 4});
    EXPECT_EQ(grid[2].Length(), 4);
    EXPECT_TRUE(grid[2][3].IsNull());
}

TEST(Vector, ChecksIndexesAndChangesDuringEnumeration) {
    Vector<int> list = {4, 7, 7};
    // A start index equal to the size is allowed and finds nothing; one beyond it throws.
    EXPECT_EQ(list.IndexOf(7, 3), -1);
    EXPECT_EQ(list.LastIndexOf(7), 2);
    EXPECT_THROW(list.IndexOf(7, 4), IndexOutOfRangeException);
    EXPECT_THROW(list.InsertElementAt(1, 4), IndexOutOfRangeException);
    list.SetSize(4);
    EXPECT_THAT(list, ElementsAre(4, 7, 7, 0));
    EXPECT_THROW(for (const int value : list) list.Add(value), InvalidOperationException);
    // On an empty list Vector returns the default value where VList throws.
    EXPECT_EQ(Vector<int>().LastElement(), 0);
    EXPECT_THROW(VList<int>().LastElement(), IndexOutOfRangeException);
}

TEST(Vector, AnUntypedViewSharesTheElementsBothWaysAndEqualsOnlyItsList) {
    Vector<Ref<Animal>> animals;
    const auto cat = MakeRef<Cat>();
    // This makes a second handle on the same list, not a copy, so changes through either one show
    // in the other.
    Vector<> view = animals;
    view.AddElement(Ref<Animal>(cat));
    animals.AddElement(nullptr);
    ASSERT_EQ(animals.Size(), 2);
    EXPECT_EQ(animals[0], cat);
    EXPECT_EQ(view.Size(), 2);
    EXPECT_TRUE(view.ElementAt(1).Get<Ref<Animal>>() == nullptr);
    EXPECT_TRUE(view.Contains(Ref<Animal>(cat)));
    EXPECT_TRUE(animals == view);
    EXPECT_TRUE(view == Vector<>(animals)) << "two views of one list";

    EXPECT_THROW(view.AddElement(7), InvalidCastException) << "the list holds animals only";
    EXPECT_EQ(view.Size(), 2);
    // The change is made through the typed vector, yet the enumeration of the view notices it.
    EXPECT_THROW(for (const Element& element
                      : view) animals.Add(element.Get<Ref<Animal>>()),
                 InvalidOperationException);

    view.RemoveAllElements();
    EXPECT_TRUE(animals.IsEmpty());
    const Vector<Ref<Animal>> copy = animals;
    EXPECT_FALSE(copy == view) << "a copy has a list of its own";
    // Equality asks whether both share one list, so two separate empty vectors differ.
    EXPECT_FALSE(Vector<>() == Vector<>());

    Vector<> untyped;
    untyped.AddElement(7);
    untyped.AddElement(String("seven"));
    EXPECT_EQ(untyped.IndexOf(String("seven")), 1);
    EXPECT_EQ(untyped.IndexOf(7L), -1) << "a number of another type";
    EXPECT_THROW(untyped.ElementAt(1).Get<int>(), InvalidCastException);
    EXPECT_TRUE(untyped.FirstElement() == Element(7));
}

TEST(FastVector, GrowsByItsIncrementAndTellsEqualFromSame) {
    struct Token {
        // Any two tokens count as equal, so Contains finds a new one, while ContainsFast, which
        // compares identity, does not.
        bool Equals(const Token&) const { return true; }
    };
    FastVector<Ref<Token>> pool;
    // There is room for 2 at first, and a full vector grows by 2: the third element brings 4 and
    // the fifth 6.
    for (const int capacity : {2, 2, 4, 4, 6}) {
        pool.Add(MakeRef<Token>());
        EXPECT_EQ(pool.Capacity(), capacity);
    }
    EXPECT_TRUE(pool.Contains(MakeRef<Token>()));
    EXPECT_FALSE(pool.ContainsFast(MakeRef<Token>()));
    EXPECT_EQ(pool.LastIndexOfFast(pool[3]), 3);

    // The size drops to 0 but the slots keep their objects. FirstElement reads slot 0 without
    // looking at the size, whereas LastElement checks it.
    pool.RemoveAllElementsKeep();
    EXPECT_TRUE(pool.FirstElement());
    EXPECT_THROW(pool.LastElement(), IndexOutOfRangeException);
    // Trimming to size 0 gives up the kept slots as well, so FirstElement has nothing left to
    // read.
    pool.TrimToSize();
    EXPECT_THROW(pool.FirstElement(), NullReferenceException);

    for (int i = 0; i < 3; ++i) pool.Add(MakeRef<Token>());
    // This second handle keeps the old storage alive, to show that RemoveAllElements also empties
    // the slots and does not merely let go of the array.
    const Array<Ref<Token>> slots = pool.elementData;
    pool.RemoveAllElements();
    EXPECT_EQ(pool.Capacity(), 0);
    EXPECT_FALSE(slots[2]);
}

TEST(FastVector, TheUntypedFormHoldsObjectsOfAnyClass) {
    struct Named : Object {};
    const Ref<Object> named = MakeRef<Named>();
    FastVector<> any;
    any.Add(MakeRef<Object>());
    any.Add(named);
    EXPECT_EQ(any.IndexOfFast(named), 1);
    EXPECT_EQ(any.Capacity(), 2);
}

TEST(ArrayUtil, SortsLeaveTiesInTheirDefinedOrder) {
    // Comparing by tens makes 0 tie with 1 and 11 with 12, so the results reveal how each sort
    // treats ties: Sort keeps their order, while QuickSort gives a fixed order that differs.
    const auto byTens = [](int x, int y) { return x / 10 - y / 10; };
    const Array<int> stable = {11, 0, 12, 1, 20};
    // A plain copy would share the elements and be sorted along with the first array.
    const Array<int> quick = stable.Clone();
    ArrayUtil::Sort(stable, byTens);
    ArrayUtil::QuickSort(quick, byTens);
    EXPECT_THAT(stable, ElementsAre(0, 1, 11, 12, 20));
    EXPECT_THAT(quick, ElementsAre(1, 0, 12, 11, 20));

    Vector<String> tail = {"z", "b", nullptr, "a"};
    // A length of -1 runs to the end; "z" before the start index stays in place, and null sorts
    // ahead of the strings.
    ArrayUtil::Sort(tail, 1, -1);
    EXPECT_THAT(tail, ElementsAre("z", nullptr, "a", "b"));
    EXPECT_EQ(ArrayUtil::Search(stable, 15, byTens), 2);
}

TEST(ArrayUtil, ElementsWithNoOrderOfTheirOwnAskForAComparisonAsSoonAsTheRangeHoldsOne) {
    struct Plain {
        int value;
    };
    Array<Plain> plain = {{2}, {1}};
    const auto asksForComparison = [](const auto& sort) {
        try {
            sort();
        } catch (const Exception& e) {
            // Comparing the message tells the request for a comparison from any other exception.
            return e.Message() == "比較メソッドを指定してください。";
        }
        return false;
    };
    // A single element needs no comparing, yet the call throws; the empty range further down
    // passes.
    EXPECT_TRUE(asksForComparison([&] { ArrayUtil::Sort(plain, 1, 1); }));
    EXPECT_TRUE(asksForComparison([&] { ArrayUtil::QuickSort(plain); }));
    ArrayUtil::Sort(plain, 0, 0);
    ArrayUtil::QuickSort(plain, [](const Plain& x, const Plain& y) { return x.value - y.value; });
    EXPECT_EQ(plain[0].value, 1);
}

TEST(ArrayUtil, ResizesAndMeasures) {
    EXPECT_THAT(ArrayUtil::Insert<int>({1, 3}, 1, 2), ElementsAre(1, 2, 3));
    EXPECT_THAT(ArrayUtil::Remove<int>({1, 2, 3}, 0), ElementsAre(2, 3));
    // Adding to a null array gives null back and does not create an array.
    EXPECT_TRUE(ArrayUtil::Add(Array<int>(), 1).IsNull());
    EXPECT_THAT(ArrayUtil::Expand<int>({1}, 3), ElementsAre(1, 0, 0));
    EXPECT_TRUE(ArrayUtil::Equals<int>({1, 2}, {1, 2}) && ArrayUtil::Equals(Array<int>(0), Array<int>(0)));
    EXPECT_FALSE(ArrayUtil::Equals(Array<int>(), Array<int>(0)));
    // Ties are all reported: the highest value 3 stands at indexes 0 and 2.
    EXPECT_THAT(ArrayUtil::GetHighIndices({3, 1, 3}), ElementsAre(0, 2));
    EXPECT_EQ(ArrayUtil::GetLowIndex(Array<int>(0)), -1);
    const auto isEmpty = [](int x, int y) { return !(x == 1 && y == 0) && !(x == 2 && y == 2); };
    // The filled cells are (1, 0) and (2, 2), so columns 1 to 2 and rows 0 to 2 remain: x 1, y 0,
    // width 2, height 3.
    EXPECT_TRUE(ArrayUtil::GetTrimArea(4, 3, isEmpty) == Rect(1, 0, 2, 3));
}

}  // namespace
}  // namespace brix
