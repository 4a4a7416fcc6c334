#include "game/windows/narration/news_window.h"

#include "framework/base/string_util.h"
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_drawing.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kLineHeight = 18;
constexpr int kWidth = 194;
constexpr int kHeight = 186;
constexpr int kLinesPerPage = 6;
constexpr int kEnglishFontSize = 10;

bool FitsOnOneLine(const String& text) {
    const Ref<TextLayout> layout = NewsWindow::LayOutArticle(text);
    const auto& blocks = layout->GetBlocks();
    return blocks.empty() || blocks.front().y_ == blocks.back().y_;
}

}  // namespace

// The store's name runs through the articles, so no wording can keep a Japanese comma or full stop from falling at
// the start of a line: the mark hangs in the box's margin instead.
Ref<TextLayout> NewsWindow::LayOutArticle(const String& text) {
    auto layout = Jp() ? MakeRef<TextLayout>() : MakeRef<TextLayout>(false, true);
    layout->SetSize(159, 106);
    layout->SetColor(Color(37, 35, 54));
    layout->SetLineSpace(En() ? 8 : 6);
    layout->SetTextFormat(true);
    if (En()) layout->SetFontSize(kEnglishFontSize);
    layout->SetText(text);
    layout->Flush();
    return layout;
}

// Japanese sets no spaces, so a space in an article's Japanese marks where a line may break. A line breaks only
// there, and between two letters only where one phrase is wider than the box. The arguments fill each phrase alone,
// so a store's name stays on one line with its particle and no character of a name is ever taken for a mark.
String NewsWindow::BreakArticle(const String& article, const String& args) {
    if (!Jp()) return StringUtil::Replace(article, args);
    String text = "";
    String line = "";
    for (const String& mark : StringUtil::Split(article, " ", false, true, false)) {
        const String phrase = StringUtil::Replace(mark, args);
        if (!line.IsEmpty() && !FitsOnOneLine(line + phrase)) {
            text += line + "<br>";
            line = "";
        }
        line += phrase;
    }
    return text + line;
}

Ref<SubForm> SubForm::MakeNews(int id, const String& arg) {
    const AppData& app = AppData::GetInstance();
    const String text = NewsWindow::BreakArticle(app.newsTexts_[id], arg.IsNull() ? app.GetStoreName() : arg);
    return MakeRef<SubForm>(TYPE_NEWS, std::make_unique<NewsWindow>(app.newsTitles_[id], text));
}

NewsWindow::NewsWindow(const String& title, const String& text)
    : name_(title), textLay_(LayOutArticle(text)), pagesNum_(CountPages(textLay_->GetHeight())) {}

int NewsWindow::CountPages(int textHeight) {
    const int lines = (textHeight + 6) / kLineHeight;
    return Max(1, (lines + kLinesPerPage - 1) / kLinesPerPage);
}

bool NewsWindow::Update(SubForm& window) {
    HurryPageArrows(window);
    TurnPage(window, pagesNum_);
    if (IsSelectPressed()) {
        if (window.page_ + 1 < pagesNum_) {
            ++window.page_;
        } else {
            window.Pop();
        }
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

void NewsWindow::Draw(SubForm& window, Graphics& g) {
    {
        const FontScope font(g, EnglishFontSize(g, kEnglishFontSize));
        DrawWindow(g, kWidth, kHeight, 0, PageTitle("ｱｰｹｰﾄﾞだより", window.page_, pagesNum_));
    }
    DrawCommonImage(g, 29, 62, RESCOM_IMG_WND_NEWSLOGO);
    DrawLabel(g, name_, 120, 69, SC_WINDOW_BLUE, Graphics::ANCHOR_CENTER);
    if (pagesNum_ > 1) DrawDriftingPageArrows(window, g, 49, 188, 46, GetWindowTitleBar(kWidth, kHeight));
    DrawBox(g, 31, 82, 210, 209);
    textLay_->Draw(g, 41, 106, window.page_ * kLinesPerPage * kLineHeight);
    AddTapToSelect();
}

}  // namespace brix::game
