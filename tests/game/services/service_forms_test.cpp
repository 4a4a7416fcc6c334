#include <optional>

#include "framework/base/exceptions.h"
#include "framework/forms/form_manager_base.h"
#include "game/app/form_manager.h"
#include "game/services/connect_form.h"
#include "game/services/http_form.h"
#include "game/windows/narration/dialog_window.h"
#include "game/windows/sub_form.h"
#include "support/game_test.h"

namespace brix::test {
namespace {

using namespace game;

class ServiceFormsTest : public GameTest {
protected:
    // Pushes the form and runs frames until it has gone.
    void RunOut(const Ref<FormBase>& form) {
        FormManager::GetInstance().Push(form);
        for (int frame = 0; frame < 300 && FormManagerBase::FindTopForm() == form; ++frame) driver.Step();
        ASSERT_NE(FormManagerBase::FindTopForm(), form);
    }
};

TEST_F(ServiceFormsTest, AnHttpFormReportsHowItsWorkEnded) {
    Boot();
    const HttpForm::HttpMethod fails = [](HttpForm&, HttpForm::ResultData& result) {
        result.Add("step", "sent");
        throw IOException("no line");
    };
    const struct {
        HttpForm::HttpMethod connect;
        bool processError;
        bool reachesResult;
        bool succeeds;
    } cases[] = {
        {nullptr, true, true, true},
        {fails, false, true, false},
        {fails, true, false, false},
    };
    for (const auto& test : cases) {
        std::optional<HttpForm::ResultData> seen;
        const Ref<HttpForm> form =
            MakeRef<HttpForm>(test.connect, [&](HttpForm&, HttpForm::ResultData& result) { seen = result; });
        form->ProcessError = test.processError;
        RunOut(form);

        ASSERT_EQ(seen.has_value(), test.reachesResult);
        const Ref<SubForm> dialog = SubForm::From(FormManagerBase::FindTopForm());
        if (!seen) {
            ASSERT_NE(dialog, nullptr) << "the form shows the failure itself";
            EXPECT_FALSE(dialog->GetBehaviour<DialogWindow>().GetText().IsNullOrEmpty());
            FormManager::GetInstance().Pop(dialog);
            continue;
        }
        EXPECT_EQ(dialog, nullptr);
        EXPECT_EQ(seen->Succeed, test.succeeds);
        EXPECT_EQ(seen->Exception != nullptr, !test.succeeds);
        EXPECT_EQ(seen->Get("step"), test.connect ? "sent" : nullptr);
    }
}

TEST_F(ServiceFormsTest, AConnectingWindowWaitsForAJobThatEndsAfterItsPush) {
    Boot();
    ConnectForm::close_ = true;
    const Ref<ConnectForm> form = MakeRef<ConnectForm>();
    FormManager::GetInstance().Push(form);
    driver.Step(3);
    EXPECT_EQ(FormManagerBase::FindTopForm(), form);
    ConnectForm::close_ = true;
    driver.Step(2);
    EXPECT_NE(FormManagerBase::FindTopForm(), form);
}

}  // namespace
}  // namespace brix::test
