/*
 * Tells cached translations from fresh ones by changing the text table behind the cache. After
 * Launch, each test looks a text up with LT, swaps its row through SetName and looks again: the
 * old name means the cache answered, the new one that the table was read. Frames pass through
 * driver.Step, which ages the entries.
 */
#include <gmock/gmock.h>

#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using TranslationCache = ApplicationTest;

void SetName(const char* translation) {
    Language::SetTextTable(Array<Array<String>>{Array<String>{"名前", translation}});
}

// The table changes under the cache, so a cached answer shows as the old translation.
TEST_F(TranslationCache, KeepsATranslationForTwentyFramesAfterItsLastUse) {
    Launch();
    SetName("Name");
    EXPECT_EQ(Language::LT("名前"), "Name");
    SetName("Nom");
    driver.Step(19);
    EXPECT_EQ(Language::LT("名前"), "Name");
    // The lookup above renewed the entry, so after 38 frames in all it has still gone only 19
    // without use.
    driver.Step(19);
    EXPECT_EQ(Language::LT("名前"), "Name");
    driver.Step(20);
    EXPECT_EQ(Language::LT("名前"), "Nom");
}

TEST_F(TranslationCache, KeepsOneTranslationForEachInputDevice) {
    Launch();
    Canvas& canvas = *Canvas::GetInstance(false);
    const InputDevices touch = canvas.GetCurrentInputDevice();
    SetName("Name");
    EXPECT_EQ(Language::LT("名前"), "Name");
    SetName("Nom");
    canvas.SetCurrentInputDevice(InputDevices::Joystick);
    driver.Step();
    EXPECT_EQ(Language::LT("名前"), "Nom");
    // The joystick's lookup did not replace the touch entry, so the older name comes back.
    canvas.SetCurrentInputDevice(touch);
    driver.Step();
    EXPECT_EQ(Language::LT("名前"), "Name");
}

TEST_F(TranslationCache, ChangingTheSwitchForgetsEveryTranslation) {
    Launch();
    SetName("Name");
    EXPECT_EQ(Language::LT("名前"), "Name");
    SetName("Nom");
    Language::SetTranslateEnable(true);
    EXPECT_EQ(Language::LT("名前"), "Name") << "setting the switch to what it is keeps the cache";
    Language::SetTranslateEnable(false);
    EXPECT_EQ(Language::LT("名前"), "名前");
    Language::SetTranslateEnable(true);
    EXPECT_EQ(Language::LT("名前"), "Nom");
}

}  // namespace
}  // namespace brix::test
