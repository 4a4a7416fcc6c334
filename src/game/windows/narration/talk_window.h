// A speaker's lines, typed out page by page.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/media/text_layout.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class TalkWindow final : public WindowBehaviour {
public:
    static constexpr int NO_RECORD = -1;

    // `nextIndex` is the talk record that follows these pages, and `arg` fills its placeholders.
    explicit TalkWindow(const Array<String>& pages = {""}, int nextIndex = NO_RECORD, const String& arg = nullptr);

    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    const TextLayout& GetPage() const { return *textLay_; }

private:
    void ShowPage(int index);
    void LoadNextRecord();

    Array<String> textAry_;
    int textIdx_ = 0;
    int nextIndex_;
    String talkArg_;
    Ref<TextLayout> textLay_;
};

}  // namespace brix::game
