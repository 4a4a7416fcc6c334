// A game event on the stage: the opening words, the show with its gifts, the machine's gains, and the closing words.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/widgets/count_up.h"
#include "game/windows/window_behaviour.h"

namespace brix {
class TextLayout;
}

namespace brix::game {

class GuestData;

class GameEventWindow final : public WindowBehaviour {
public:
    enum Page { PAGE_GAMEROOM_P00_START, PAGE_GAMEROOM_P01_METER, PAGE_GAMEROOM_P02_ACTIVITY, PAGE_GAMEROOM_P03_TEXT };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    const TextLayout& GetClosingWords() const { return *closing_; }

private:
    struct Spectator {
        Ref<GuestData> person;
        int x = 0;
        int y = 0;
        int direct = 0;
    };

    void Init_gameEvent_gallery(const SubForm& window);
    void ApplyResults(SubForm& window) const;
    void Draw_gameEvent_gallery(const SubForm& window, Graphics& g, int oy) const;
    void DrawMessage(const SubForm& window, Graphics& g) const;

    // From back to front.
    Vector<Spectator> gallery_;
    CountUp gains_;
    Ref<TextLayout> opening_;
    Ref<TextLayout> closing_;
};

}  // namespace brix::game
