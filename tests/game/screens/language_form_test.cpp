/*
 * Exercises the language form in two ways: static calls to its pack download and template hash,
 * and play through a driver that clicks, drags and presses keys on the booted game. The played
 * tests start from the title, act on the globe button, then judge the result by which form is on
 * top.
 */
#include "game/screens/language_form.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "game/app/form_id.h"
#include "game/app/touch_ids.h"
#include "lab/play/controls.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace brix::game {
namespace {

using testing::ThrowsMessage;

class LanguageFormTest : public test::GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(LanguageFormTest, ACustomPackComesOnlyOverTheWebWhateverItsSize) {
    for (const char* typed : {"file:///etc/hosts", "ftp://127.0.0.1/pack.csv", "dict://127.0.0.1:11211/", "pack.csv"}) {
        EXPECT_THAT([&] { LanguageForm::DownloadPack(typed); },
                    ThrowsMessage<ArgumentException>(testing::StrEq("Enter an http or https address.")))
            << typed;
    }

    // A store without a host is offline; a typed address is the player's own.
    Config::INTERNET = true;
    Config::HTTPS = false;
    std::string body = "@title\tPack\n";
    // The handler holds the body by reference, so reassigning it later changes what the same
    // server sends.
    const test::LoopbackServer server(
        [&](const httplib::Request&, httplib::Response& reply) { reply.set_content(body, "text/csv"); });
    // The upper-case scheme must be accepted too. The body is plain ASCII, so its length in
    // characters equals its size in bytes.
    EXPECT_EQ(LanguageForm::DownloadPack(String("HTTP://") + server.Host() + "/pack.csv").Length(), body.size());

    // 9 << 20 is 9,437,184 bytes.
    body.assign(9 << 20, 'x');
    EXPECT_EQ(LanguageForm::DownloadPack(server.Url("/pack.csv")).Length(), body.size());
}

// Needs no booted game, and GoogleTest forbids mixing TEST and TEST_F in one suite, hence the
// separate suite name.
TEST(LanguageFormHash, ATemplatesHashWrapsAtThirtyTwoBits) {
    String record;
    for (int i = 0; i < 40; ++i) record += u"1,\"ショップ\",\"\"\n";
    const std::pair<String, int> cases[] = {{"", 0}, {"a", 97}, {"@language,ja-JP", 628032136}, {record, -2071969208}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(LanguageForm::TemplateHash(text), hash) << text;
}

TEST_F(LanguageFormTest, ChoosingThePackInUseOnlyClosesThePanel) {
    const String pack = Language::GetLanguagePackFile();
    lab::Skim(driver, 12);
    driver.Step();
    ASSERT_TRUE(driver.ClickArea(LanguageForm::BUTTON_ID, LanguageForm::BUTTON_VALUE));
    lab::Skim(driver, 4);
    // Without this check, a form that never opened would pass the title check below.
    ASSERT_FALSE(lab::IsOnTop(FORMID_TITLE));

    ClickKey(Canvas::KEY_SELECT);
    lab::Skim(driver, 4);
    EXPECT_TRUE(lab::IsOnTop(FORMID_TITLE));
    EXPECT_EQ(Language::GetLanguagePackFile(), pack);
    EXPECT_TRUE(Language::English());
}

// The globe opens the language form at a click on it, not at the end of a slide from the title's menu onto it.
TEST_F(LanguageFormTest, ASlideOntoTheGlobeOpensNothing) {
    lab::Skim(driver, 12);
    driver.Step();
    const std::optional<engine::Vec2> globe =
        lab::Driver::FindArea(LanguageForm::BUTTON_ID, LanguageForm::BUTTON_VALUE);
    const std::optional<engine::Vec2> entry = lab::Driver::FindArea(ID_TITLEMENU);
    // Both areas must be found before they are dereferenced.
    ASSERT_TRUE(globe && entry);
    driver.Drag(*entry, *globe);
    lab::Skim(driver, 4);
    EXPECT_TRUE(lab::IsOnTop(FORMID_TITLE));
    // Clicking the same point shows that the slide did end on a working button.
    driver.Click(*globe);
    lab::Skim(driver, 4);
    EXPECT_FALSE(lab::IsOnTop(FORMID_TITLE));
}

}  // namespace
}  // namespace brix::game
