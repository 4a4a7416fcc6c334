/*
 * Checks how amounts are written with their units, in Japanese and in English. The fixture tests
 * boot the game, then pass a table to one helper, which sets the currency in the save data and
 * compares each text under yen (0) and dollars (1).
 */
#include "game/app/app_data.h"
#include "game/screens/my_form_base.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

// The value counts the unit: 15 of 万円 is 150,000 yen.
struct Amount {
    const char* unit;
    std::int64_t value;
    const char* inYen;
    const char* inDollars;
};

void ExpectAmounts(std::initializer_list<Amount> amounts) {
    for (const Amount& amount : amounts) {
        for (const int currency : {0, 1}) {
            // The setting stays at 1 after the loop, so checks that follow in the same test run
            // under dollars.
            AppData::GetInstance().sysSave_->ints[SYSSAVEI_CURRENCY] = currency;
            // Outside Japanese, YEN is given the unit already translated by LT.
            const String unit = MyFormBase::Jp() ? amount.unit : MyFormBase::LT(amount.unit);
            EXPECT_EQ(MyFormBase::YEN(unit, amount.value), String(currency == 0 ? amount.inYen : amount.inDollars));
        }
    }
}

class JapaneseMoneyTest : public test::GameTest {
protected:
    JapaneseMoneyTest() : GameTest({.dataFolder = "", .language = "ja"}) {}
};
using EnglishMoneyTest = test::GameTest;

TEST(DigitGroupsTest, CommasNeverFollowTheSign) {
    EXPECT_EQ(MyFormBase::Comma(0), "0");
    // Counting the sign as a digit would give "-,123".
    EXPECT_EQ(MyFormBase::Comma(-123), "-123");
    EXPECT_EQ(MyFormBase::Comma(-1234567), "-1,234,567");
    EXPECT_EQ(MyFormBase::Unit(1234, false), "1234");
}

TEST_F(JapaneseMoneyTest, UnitsFollowTheCurrencySetting) {
    Boot();
    // A dollar is 100 yen and the cents are dropped: 123,456 yen is $1,234. For -5万円, -50,000 yen
    // is -500 dollars, written in thousands with the sign after the dollar mark.
    ExpectAmounts({{"円", 123456, "123,456円", "$1,234"},
                   {"万円", 15, "15万円", "$1.5K"},
                   {"万円", -5, "-5万円", "$-0.5K"},
                   {"\\", 500, "\\500", "$5"},
                   {"枚", 500, "500枚", "5枚"}});
    EXPECT_EQ(MyFormBase::UNI("P", 1234), "1,234P");
}

TEST_F(EnglishMoneyTest, UnitsFollowTheCurrencySetting) {
    Boot();
    // 15万円 is 150 thousands in English, hence ¥150K.
    ExpectAmounts({{"万円", 15, "¥150K", "$1.5K"}, {"G", 5000, "5,000G", "5,000G"}});
    EXPECT_EQ(MyFormBase::UNI("P", 1234), "1,234");
}

}  // namespace
}  // namespace brix::game
