// A piece of blocking work that a form has done on a worker thread, and whose end the form's update polls for.
#pragma once

#include <atomic>
#include <functional>

#include "framework/base/object.h"
#include "framework/base/string.h"

namespace brix::game {

class FormJob {
public:
    enum State { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

    // The worker keeps `owner`, of which this job is a part, alive. What the work touches is the worker's until
    // TakeState has told of its end.
    void Start(const Ref<Object>& owner, std::function<void()> work);
    bool IsIdle() const { return state_ == THSTATE_NONE; }
    bool IsRunning() const { return state_ == THSTATE_RUN; }
    // Answers a success or a failure only once.
    State TakeState();

    // After a failure: what the connection has to say, or null when the fault lay elsewhere.
    const String& GetConnectionError() const { return connectionError_; }

private:
    void Run(const std::function<void()>& work);

    std::atomic<State> state_ = THSTATE_NONE;
    String connectionError_;
};

}  // namespace brix::game
