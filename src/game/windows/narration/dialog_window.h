// A message with a row of buttons. The window's result is the button chosen, or -1 after the back key.
#pragma once

#include "framework/base/string.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class DialogWindow : public WindowBehaviour {
public:
    // `buttons` is a tab-separated list; without one there is a single OK.
    void InitDialog(const String& text, const String& buttons);

    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    const String& GetText() const { return text_; }

protected:
    virtual bool ShowsButtons() const { return true; }

    String text_ = nullptr;

private:
    void DrawMessage(Graphics& g) const;
    void DrawButtons(SubForm& window, Graphics& g) const;

    Array<String> selectButtons_ = Array<String>(0);
};

}  // namespace brix::game
