#include "framework/forms/account_delete_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "framework/base/streams.h"
#include "framework/forms/dialog_form.h"
#include "framework/graphics/canvas.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/services/velto_base.h"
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

// A password made of no ids would be the same on every machine and name no account.
TEST_F(AccountDeleteFormTest, ThePasswordComesFromTheAccountsIdsAndThereIsNoneWithoutAnAccount) {
    for (const auto& [user, friendId] : {std::pair{"", ""}, {"42", ""}, {"", "77"}}) {
        SignIn(user, friendId);
        EXPECT_EQ(AccountDeleteForm::MakePassword(), "") << "user " << user << ", friend " << friendId;
    }
    SignIn("42", "77");
    const String password = AccountDeleteForm::MakePassword();
    ASSERT_EQ(password.Length(), 16);
    EXPECT_TRUE(std::ranges::all_of(password.ToUtf8(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
    SignIn("43", "77");
    EXPECT_NE(AccountDeleteForm::MakePassword(), password);
}

}  // namespace
}  // namespace brix
