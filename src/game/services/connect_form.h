// The window that says "connecting", from its push until the job that it stands for raises `close_`.
#pragma once

#include <atomic>

#include "game/screens/my_form_base.h"

namespace brix::game {

class ConnectForm final : public MyFormBase {
public:
    // Init clears it. From any thread.
    static inline std::atomic<bool> close_ = false;

    ConnectForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    String ToString() const override { return "ConnectForm"; }

    // The same window, inside another form's drawing.
    static void DrawConnect(Graphics& g);

private:
    static inline int frame_ = 0;
};

}  // namespace brix::game
