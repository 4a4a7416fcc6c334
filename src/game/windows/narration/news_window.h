// An article of the arcade magazine, six lines to a page.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/media/text_layout.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class NewsWindow final : public WindowBehaviour {
public:
    explicit NewsWindow(const String& title = "", const String& text = "");

    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    static String BreakArticle(const String& article, const String& args);
    static Ref<TextLayout> LayOutArticle(const String& text);
    // Rounds up to whole pages and gives at least one: a height of 120 counts as (120 + 6) / 18 =
    // 7 lines, so two pages.
    static int CountPages(int textHeight);

private:
    String name_;
    Ref<TextLayout> textLay_;
    // Must stay declared after textLay_, whose height the constructor reads to count the pages.
    int pagesNum_;
};

}  // namespace brix::game
