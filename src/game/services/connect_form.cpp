/*
 * Draws a small waiting window with moving dots, either as a pushed form that pops itself once
 * `close_` is raised, or through DrawConnect from inside another form. The counter and the flag
 * are static, so both uses share them.
 */
#include "game/services/connect_form.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/graphics.h"
#include "framework/media/text_format.h"
#include "game/app/form_id.h"
#include "game/app/soft_label.h"
#include "game/app/velto_text.h"
#include "game/services/service_drawing.h"

namespace brix::game {

ConnectForm::ConnectForm() : MyFormBase(FORMID_CONNECT) {}

bool ConnectForm::Init() {
    MyFormBase::Init();
    frame_ = 0;
    // A job must raise the flag after this point, or the window stays open.
    close_ = false;
    SetSoftLabels(SOFT_NONE, SOFT_NONE);
    return true;
}

bool ConnectForm::Update() {
    constexpr int REST_MILLIS = 50;
    MyFormBase::Update();
    frame_ = NextCount(frame_);
    if (close_) {
        Pop();
    } else {
        // Holds the waiting loop to at most about 20 updates a second.
        JThread::Sleep(REST_MILLIS);
    }
    return true;
}

void ConnectForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    const CentredScreen screen(g, 13);
    const WindowRect window = DrawWindow(g, 212, 102, nullptr, 5, 6, 7, 0);
    const TextFormat format(",-20");
    g.SetColor(30, 30, 30);
    // A dot step lasts four updates; the left anchor keeps the text still as dots come and go.
    g.DrawString(&format, VeltoText::LT("通信中") + WaitingDots(frame_ / 4),
                 (window[WNDRET_BOX_LEFT] + window[WNDRET_BOX_RIGHT]) / 2 - 19,
                 (window[WNDRET_BOX_TOP] + window[WNDRET_BOX_BOTTOM]) / 2 - 6, Graphics::ANCHOR_LEFT);
}

void ConnectForm::DrawConnect(Graphics& g) {
    static Ref<ConnectForm> form_;
    try {
        if (!form_) {
            form_ = MakeRef<ConnectForm>();
            form_->Init();
        }
        form_->Draw(g);
        // This instance is never pushed, so its counter is moved on here.
        form_->Update();
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

}  // namespace brix::game
