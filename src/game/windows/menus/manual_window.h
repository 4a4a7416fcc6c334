// The how-to-play pages, and after them a page about the game.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "framework/media/text_layout.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GuestData;

class ManualWindow final : public WindowBehaviour {
public:
    // As the window's `value1_`, opens it at the fighting hints.
    static constexpr int OPEN_AT_HINTS = 1;

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    // The text page shown; the closing page leaves the last text page in it.
    const TextLayout& GetPage() const { return *textLay_; }

private:
    void LayOutPage(int page);
    void DrawAboutPage(const SubForm& window, Graphics& g) const;

    Ref<TextLayout> textLay_;
    // The first four stand in the last page's picture.
    Vector<Ref<GuestData>> guests_;
};

}  // namespace brix::game
