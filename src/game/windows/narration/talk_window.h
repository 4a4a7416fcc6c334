// A speaker's lines, typed out page by page.
#pragma once

#include <optional>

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
    void NoteWhereThePressWentDown(bool typing);

    Array<String> textAry_;
    int textIdx_ = 0;
    int nextIndex_;
    String talkArg_;
    Ref<TextLayout> textLay_;
    std::optional<int> pressesSeen_;  // from the talk's first frame on
    // The latest press went down while the page still typed: its release shows the whole page, not the next.
    bool pressWentDownOnTheLine_ = false;
};

}  // namespace brix::game
