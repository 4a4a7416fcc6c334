/*
 * Forwards the engine's update to the application, after carrying out a pending change of
 * application.
 */
#include "framework/app/application_host.h"

#include <utility>

namespace brix {

ApplicationHost::ApplicationHost(Factory root) : root_(std::move(root)), app_(root_()) {
    current_ = this;
}

ApplicationHost::~ApplicationHost() {
    current_ = nullptr;
}

void ApplicationHost::HandleUpdate() {
    if (change_.create) {
        // Emptied before the callbacks run, so a Replace made during them is kept for the next
        // update.
        const Change change = std::exchange(change_, {});
        app_->HandleQuit();
        app_.reset();
        change.afterEnd();
        app_ = change.create();
        app_->HandleCreate();
        change.beforeStart();
        app_->HandleStart();
    }
    app_->HandleUpdate();
}

}  // namespace brix
