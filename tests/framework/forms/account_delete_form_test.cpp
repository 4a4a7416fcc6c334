#include "framework/forms/account_delete_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>

#include "framework/app/application.h"
#include "framework/base/streams.h"
#include "framework/forms/dialog_form.h"
#include "framework/graphics/canvas.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/services/velto_base.h"
#include "lab/driver.h"
#include "support/test_application.h"

namespace brix {
namespace {

constexpr int YES = 0;
constexpr int NO = 1;

class AccountDeleteFormTest : public test::ApplicationTest {
protected:
    AccountDeleteFormTest() {
        forms.Push(form);
        driver.Step(3);
    }

    bool ClickButton(int button) {
        const bool found = driver.ClickArea(LibraryFormBase::ID_DLGCMD, LibraryFormBase::VALUE_SELECT + button);
        driver.Step(3);
        return found;
    }

    bool ClickSwitch(int corner) {
        const bool found = driver.ClickArea(LibraryFormBase::ID_SWITCH, LibraryFormBase::VALUE_BOOL + corner);
        driver.Step(3);
        return found;
    }

    bool Locked(int corner) { return form->GetTouchValue(LibraryFormBase::VALUE_BOOL, corner) != 0; }

    bool RetryOffered() const { return forms.GetTopForm().Is<DialogForm>(); }

    FormManagerBase& forms = *Launch().GetFormManager();
    Ref<AccountDeleteForm> form = MakeRef<AccountDeleteForm>(AccountDeleteForm::TYPE_GAME_ACCOUNT, "delete", "");
};

TEST_F(AccountDeleteFormTest, TheDeleteButtonWaitsForAllFourCornersAndGoingBackLocksThemAgain) {
    ASSERT_TRUE(ClickButton(YES));
    ASSERT_EQ(form->page, AccountDeleteForm::PAGE_1_FOURCORNERS);
    for (const int corner : {0, 1, 2, 3, 3}) ASSERT_TRUE(ClickSwitch(corner));
    EXPECT_TRUE(Locked(3));
    EXPECT_FALSE(ClickButton(YES));  // Three open: the button takes no touch.

    ASSERT_TRUE(ClickSwitch(3));
    ASSERT_TRUE(ClickButton(YES));
    ASSERT_EQ(form->page, AccountDeleteForm::PAGE_2_FINALANSWER);
    ASSERT_TRUE(ClickButton(NO));
    EXPECT_EQ(form->page, AccountDeleteForm::PAGE_1_FOURCORNERS);
    for (const int corner : {0, 1, 2, 3}) EXPECT_TRUE(Locked(corner));
}

// Yes and No take a click on their bars and a unit round them, not on the words just above the pair, which their
// areas reached 12 units over.
TEST_F(AccountDeleteFormTest, YesAndNoTakeNoClickJustAboveTheirBars) {
    const std::optional<engine::Vec2> yes =
        lab::Driver::FindArea(LibraryFormBase::ID_DLGCMD, LibraryFormBase::VALUE_SELECT + YES);
    ASSERT_TRUE(yes);
    const float unit = IApplication::GetInstance().GetScaleRatio() / 100;
    driver.Click({yes->x, yes->y - (19 / 2.0F + 3) * unit});
    driver.Step(3);
    EXPECT_EQ(form->page, AccountDeleteForm::PAGE_0_SELECT) << "just above Yes";
    driver.Click(*yes);
    driver.Step(3);
    EXPECT_EQ(form->page, AccountDeleteForm::PAGE_1_FOURCORNERS);
}

// A slide from one switch let go on another turns neither, whichever way it goes.
TEST_F(AccountDeleteFormTest, ASwitchTurnsOnlyAtTheReleaseOfAPressThatWentDownOnIt) {
    ASSERT_TRUE(ClickButton(YES));
    ASSERT_EQ(form->page, AccountDeleteForm::PAGE_1_FOURCORNERS);
    const auto corner = [](int i) {
        return *lab::Driver::FindArea(LibraryFormBase::ID_SWITCH, LibraryFormBase::VALUE_BOOL + i);
    };
    driver.Drag(corner(0), corner(1));
    driver.Drag(corner(2), corner(0));
    driver.Step(3);
    for (const int i : {0, 1, 2}) EXPECT_TRUE(Locked(i)) << "corner " << i;

    // A press held still on its switch and let go there turns it.
    driver.Drag(corner(3), corner(3));
    driver.Step(3);
    EXPECT_FALSE(Locked(3));
}

// Without a user id the request is never sent, so the player's records must stay and a retry is offered.
TEST_F(AccountDeleteFormTest, AnUnsentRequestKeepsTheRecordsAndTheFormIgnoresInputMeanwhile) {
    RecordStore::Setup();
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(RecordStore::SAVE_STORE);
    store->AddRecord(Bytes{1, 2, 3});
    const int records = store->GetNumRecords();
    form->ChangePage(AccountDeleteForm::PAGE_2_FINALANSWER);
    driver.Step(3);

    ASSERT_TRUE(ClickButton(YES));
    ASSERT_EQ(form->page, AccountDeleteForm::PAGE_3_DELETE);
    Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
    for (int frame = 0; frame < 200 && !RetryOffered(); ++frame) {
        EXPECT_EQ(form->page, AccountDeleteForm::PAGE_3_DELETE);
        driver.Step();
    }
    ASSERT_TRUE(RetryOffered()) << "no retry was offered";
    EXPECT_EQ(RecordStore::OpenRecordStore(RecordStore::SAVE_STORE)->GetNumRecords(), records);
    EXPECT_NE(form->page, AccountDeleteForm::PAGE_4_EXIT);
}

// The ids that a login leaves in the service's record.
void SignIn(const String& userId, const String& friendId) {
    ByteArrayOutputStream out;
    StreamUtil::WriteByte(out, 1);
    StreamUtil::WriteString(out, userId);
    StreamUtil::WriteString(out, friendId);
    StreamUtil::WriteByte(out, 0);
    StreamUtil::WriteInt(out, 0);
    StreamUtil::WriteLong(out, 0);
    StreamUtil::WriteInt(out, 0);
    StreamUtil::WriteLong(out, 0);
    for (int list = 0; list < 2; ++list) StreamUtil::WriteByte(out, 0);
    StreamUtil::WriteInt(out, 0);
    VeltoBase::GetInstance().Load(out.ToByteArray());
}

// The account service checks the password against the ids it holds, so the password follows them; it keeps its
// shape also while the service has no ids yet.
TEST_F(AccountDeleteFormTest, ThePasswordIsSixteenHexDigitsOfTheAccountsIds) {
    const auto isLowerHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c); };
    std::set<std::string> passwords;
    for (const auto& [user, friendId] : {std::pair{"", ""}, {"42", "77"}, {"43", "77"}, {"42", "78"}}) {
        SignIn(user, friendId);
        const std::string password = AccountDeleteForm::MakePassword().ToUtf8();
        EXPECT_EQ(password.size(), 16u) << "user " << user << ", friend " << friendId;
        EXPECT_TRUE(std::ranges::all_of(password, isLowerHex)) << password;
        passwords.insert(password);
    }
    EXPECT_EQ(passwords.size(), 4u);
}

}  // namespace
}  // namespace brix
