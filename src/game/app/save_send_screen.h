// The screen shown around an upload of the save data. It is no form: it paints a whole frame itself.
#pragma once

namespace brix::game {

class SaveSendScreen {
public:
    enum SendState { SENDSTATE_WAIT, SENDSTATE_CONNECTING };

    // While it waits, the select key moves it on.
    void Draw();

    SendState sendState_ = SENDSTATE_WAIT;
};

}  // namespace brix::game
