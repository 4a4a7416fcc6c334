/*
 * Init starts the network work on a worker thread, and Update polls an atomic state until that
 * work has ended. Update then pops the form and either shows the error in a dialog or calls the
 * result method. The state also guards the shared result data, which passes from the worker to the
 * main thread when it leaves THSTATE_RUN. Meanwhile Draw shows the spinner and caption.
 */
#include "game/services/http_form.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/io/file_failure.h"
#include "framework/io/http.h"
#include "framework/media/font.h"
#include "framework/media/seb.h"
#include "framework/media/veltolib.h"
#include "framework/platform/log.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/screens/game_view.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

void DrawSpinner(Graphics& g, int x, int y, int frame) {
    constexpr int kDegreesPerStep = 30;
    const Graphics::StateScope state(g);
    g.PushMatrix(Matrix::Scale(0.5f, 0.5f));
    Veltolib::ConnectingBg()->Draw(g, x, y);
    // Advances 30 degrees every two frames, a full turn in 24: frame 50 gives step 25 % 12 = 1, so
    // 30 degrees.
    g.PushMatrix(Matrix::Rotate(frame / 2 % (360 / kDegreesPerStep) * kDegreesPerStep));
    Veltolib::ConnectingAnim()->Draw(g, x, y);
    g.PopMatrix();
    g.PopMatrix();
}

constexpr int CAPTION_OUTLINE = Graphics::GetColorOfRGB(30, 30, 30);

void DrawCaption(Graphics& g, int centreX, int centreY, int frame) {
    const String caption = "Transmission";
    g.PushFont(10);
    const ScopeExit popFont([&] { g.PopFont(); });
    // Zero to three dots, changing every four frames. Only the bare caption is measured, so the
    // text does not shift with them.
    g.SetColor(255, 255, 255);
    // Outlined, as it stands over whatever screen is below.
    g.DrawStringBold(caption + String(u'.', frame / 4 % 4), centreX - g.GetFont().StringWidth(caption) / 2 - 7,
                     centreY - 42, CAPTION_OUTLINE);
}

}  // namespace

HttpForm::HttpForm(HttpMethod connectMethod, HttpMethod resultMethod)
    : MyFormBase(FORMID_HTTP), connectMethod_(std::move(connectMethod)), resultMethod_(std::move(resultMethod)) {}

bool HttpForm::Init() {
    MyFormBase::Init();
    resultData_ = {};
    // Set, like the emptied result, before the worker starts; set afterwards, it could overwrite
    // the state of work that had already ended.
    threadState_ = THSTATE_RUN;
    // The captured reference keeps the form alive until the worker is done, even if it leaves the
    // screen earlier.
    JThread::Run([self = RefOf(this)] { self->Run(); });
    SetSoftLabels(SOFT_NONE, SOFT_NONE);
    return true;
}

void HttpForm::Run() {
    try {
        // Without a connect method the form simply succeeds.
        if (connectMethod_) connectMethod_(*this, resultData_);
        resultData_.Succeed = true;
    } catch (const std::exception& error) {
        Log::Info(Describe(error));
        resultData_.Error = Http::PopErrorText();
        // A failure that was not the connection's would otherwise show as an empty dialog; its own text is the log's.
        if (resultData_.Error.IsNullOrEmpty()) resultData_.Error = FileFailure::ReasonForPlayer(error);
        resultData_.Exception = std::current_exception();
    }
    // Comes last, as the main thread may read the results as soon as it sees this.
    threadState_ = resultData_.Succeed ? THSTATE_SUCCESS : THSTATE_FAILURE;
}

bool HttpForm::Update() {
    MyFormBase::Update();
    if (threadState_ == THSTATE_NONE || threadState_ == THSTATE_RUN) return true;

    // Back to THSTATE_NONE, so the end is handled only once.
    const bool failed = threadState_.exchange(THSTATE_NONE) == THSTATE_FAILURE;
    if (failed && Config::PRINT) Log::Info(resultData_.Error);
    // Pops before the dialog or the result method, so that a form pushed by either is not the one
    // taken away.
    Pop();
    if (failed && ProcessError) {
        FormManager::GetInstance().Push(SubForm::MakeDialog(resultData_.Error));
    } else if (resultMethod_) {
        // Also reached after a failure when ProcessError is false, so such a method has to look at
        // Succeed.
        resultMethod_(*this, resultData_);
    }
    return true;
}

void HttpForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (threadState_ != THSTATE_NONE) DrawConnect(g);
}

void HttpForm::DrawConnect(Graphics& g) {
    g.PushOrigin(0, 0, false);
    const ScopeExit popOrigin([&] { g.PopOrigin(); });
    try {
        const GameView& view = GameView::GetInstance();
        const int x = view.GetGameWidth() / 2;
        const int y = view.GetGameHeight() / 2;
        DrawSpinner(g, x, y, IApplication::TotalFrames());
        DrawCaption(g, x, y, IApplication::TotalFrames());
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

}  // namespace brix::game
