/*
 * Start hands the work to a worker thread, Run records how it ended in one atomic state, and
 * TakeState passes that end to the polling form and resets it.
 */
#include "game/services/form_job.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/io/http.h"
#include "framework/platform/log.h"

namespace brix::game {

void FormJob::Start(const Ref<Object>& owner, std::function<void()> work) {
    // The exchange tests and claims in one step, so two callers cannot both start.
    if (state_.exchange(THSTATE_RUN) == THSTATE_RUN) throw InvalidOperationException("The form is already at work.");
    JThread::Run([this, owner, work = std::move(work)] { Run(work); });
}

void FormJob::Run(const std::function<void()>& work) {
    try {
        work();
        state_ = THSTATE_SUCCESS;
    } catch (const std::exception& error) {
        Log::Info(error);
        // Written before the state, so whoever sees the failure also sees its text.
        connectionError_ = Http::GetErrorCode() != 0 ? Http::GetErrorText() : nullptr;
        state_ = THSTATE_FAILURE;
    }
}

FormJob::State FormJob::TakeState() {
    const State state = state_;
    if (state != THSTATE_RUN) state_ = THSTATE_NONE;
    return state;
}

}  // namespace brix::game
