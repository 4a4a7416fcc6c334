/*
 * Tests the permission flow of IApplication against a plugin that records each system request and
 * leaves it open. A request may first show a reason, then goes to the system, and the answer is
 * passed on to the caller's method, whose return value decides whether a refusal brings up an
 * error dialog. Where the system is asked, the test gives the answer itself through phone.answers
 * and then compares the dialogs that the driver collected.
 */
#include "framework/app/application_permissions.h"

#include <gmock/gmock.h>

#include "engine/desktop_plugin.h"
#include "engine/preferences.h"
#include "engine/system_info.h"
#include "framework/i18n/language.h"
#include "support/stand_in_plugin.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A phone that holds no permission and leaves each answer to the test.
struct Phone : StandInPlugin<Phone> {
    bool HasPermission(const std::string& /*name*/) override { return false; }
    // The comma operator counts the call first and then returns declined.
    bool CheckPermissionConfirmAfter(const std::string& /*name*/) override { return ++declinedQuestions, declined; }
    void RequestPermission(const std::string& name, std::function<void(bool)> answer) override {
        requested.push_back(name);
        answers.push_back(std::move(answer));
    }
    void ShowDetailsSettings() override { ++settingsShown; }

    bool declined = false;
    int declinedQuestions = 0;
    int settingsShown = 0;
    std::vector<std::string> requested;
    // The callbacks are kept and not called, so a test can look at the state between request and
    // answer, and can also answer twice.
    std::vector<std::function<void(bool)>> answers;
};

class Permissions : public ApplicationTest {
protected:
    static constexpr const char* STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

    std::vector<std::string> DialogTexts() {
        std::vector<std::string> texts;
        // Taking the list also empties it, so each call returns just the dialogs shown since the
        // previous one.
        for (const auto& dialog : std::exchange(driver.Prompts().dialogs, {})) {
            texts.push_back(dialog.title + ": " + dialog.message);
        }
        return texts;
    }
    static std::string Text(const char* text) { return Language::TranslateText(text).ToUtf8(); }

    // Installed while the fixture is built, so the plugin is in place before a test body calls
    // Launch.
    Phone& phone = Phone::Install();
};

TEST_F(Permissions, AskTheSystemUntilTheUserHasDeclinedForGood) {
    Launch();
    std::vector<bool> results;
    // Returning true leaves a refusal to the default handling, which shows the error dialog.
    const auto method = [&](bool granted) { return results.push_back(granted), true; };

    IApplication::RequestPermission(IApplication::Permissions::WRITE_EXTERNAL_STORAGE, nullptr, false, method);
    EXPECT_EQ(phone.declinedQuestions, 0) << "a first request never asks";
    EXPECT_THAT(phone.requested, ElementsAre(STORAGE));
    EXPECT_EQ(engine::Preferences::Get().GetInt("REQUEST_WRITE_EXTERNAL_STORAGE"), 2);
    phone.answers.at(0)(false);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(DialogTexts(),
                ElementsAre(Text("ｴﾗｰ") + ": " + Text("アプリ情報>権限から権限を許可して頂く必要があります。")));
    EXPECT_EQ(IApplication::GetLastNotPermitPermissionName(), STORAGE);

    phone.declined = true;
    IApplication::RequestPermission(STORAGE, "Saves need it", false, method);
    // This time the plugin is asked and reports a lasting refusal, so the caller gets false
    // without any answer from the system, and the settings page opens after the reason.
    EXPECT_EQ(phone.declinedQuestions, 1);
    EXPECT_EQ(phone.requested.size(), 1U) << "no second system request";
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(DialogTexts(), ElementsAre(Text("確認") + ": Saves need it"));
    EXPECT_EQ(phone.settingsShown, 1);
}

TEST_F(Permissions, ARefusalThatTheCallerHandlesShowsNothing) {
    Launch();
    IApplication::RequestPermission(STORAGE, "Saves need it", false, [](bool) { return false; });
    EXPECT_THAT(DialogTexts(), ElementsAre(Text("確認") + ": Saves need it")) << "the reason comes first";
    phone.answers.at(0)(false);
    // A repeated answer to the same request must stay just as quiet.
    phone.answers.at(0)(false);
    EXPECT_THAT(DialogTexts(), IsEmpty());
    EXPECT_TRUE(driver.IsRunning());
}

TEST_F(Permissions, AGrantThatNeedsARestartEndsTheApplication) {
    Launch();
    bool granted = false;
    // Returning false silences a refusal, but it does not hold back the restart dialog that
    // follows a grant.
    IApplication::RequestPermission(STORAGE, nullptr, true, [&](bool answer) { return granted = answer, false; });
    phone.answers.at(0)(true);
    EXPECT_TRUE(granted);
    EXPECT_EQ(IApplication::GetLastPermitPermissionName(), STORAGE);
    EXPECT_THAT(DialogTexts(), ElementsAre(Text("確認") + ": " + Text("アプリを再起動してください。")));
    driver.Step();
    EXPECT_FALSE(driver.IsRunning());
}

TEST_F(Permissions, AnUnknownPermissionCountsAsHeld) {
    Launch();
    std::vector<bool> results;
    const String name = IApplication::GetPermissionName(static_cast<IApplication::Permissions>(1));
    // Phone denies holding any permission, so the immediate true comes from the application's own
    // handling of this name.
    IApplication::RequestPermission(name, nullptr, true, [&](bool answer) { return results.push_back(answer), true; });
    EXPECT_EQ(name, "");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(phone.requested, IsEmpty());
}

}  // namespace
}  // namespace brix::test
