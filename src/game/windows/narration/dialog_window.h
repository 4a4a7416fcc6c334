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
    // A notice, with its single OK, has no menu and only closes, leaving what the player saw before it: m pressed as
    // it closes is meant for that (`FormBase::HasUseForKey`). A question keeps it, for its answer may open a window
    // that the player has not seen.
    bool HasUseForKey(int code) const override { return code != 'm' || selectButtons_.Length() > 1; }

protected:
    virtual bool ShowsButtons() const { return true; }

    String text_ = nullptr;

private:
    void DrawMessage(Graphics& g) const;
    void DrawButtons(SubForm& window, Graphics& g) const;

    Array<String> selectButtons_ = Array<String>(0);
};

}  // namespace brix::game
