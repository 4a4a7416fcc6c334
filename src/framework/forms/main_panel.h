// The name-entry panel: asks for a short text, and warns and asks again until it is acceptable.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/forms/fep_panel.h"

namespace brix {

class MainPanel : public FepPanel {
public:
    // Receives the accepted text, or null after "back".
    using OnFinishMethod = std::function<void(const String& result)>;

    MainPanel() = default;
    MainPanel(const String& prompt, const String& defaultText, int maxLength, int inputMode,
              const String& itemName = nullptr);
    void Init(const String& prompt, const String& defaultText, int maxLength, int inputMode,
              const String& itemName = nullptr);

    // Blocks until the panel has ended; null after "back".
    String Show(Canvas& canvas);
    void Show(Canvas& canvas, OnFinishMethod onFinish);
    void ReStart() { Start(); }
    void ComponentAction(const Component& component, int type, int param) override;

    void SetProhibition(std::u16string characters) { prohibition_ = std::move(characters); }
    void SetItemName(const String& itemName) { itemName_ = itemName; }
    // The end mark, a backspace, keeps an entered name from being translated.
    void SetEndMark(bool endMark) { endMark_ = endMark; }
    void SetTrim(bool trim) { trim_ = trim; }

    static int GetStringWidth(const String& text);
    static bool IsSupportsLanguage();

private:
    enum Verdict { TB_OK, TB_NG_OVER, TB_NG_SYMBOL, TB_NG_EMPTY, TB_NG_SYMBOL2, TB_NG_WORD };

    String FitToWidth(const String& text) const;
    bool IsTooLong(const String& text) const;
    Verdict Judge(const String& text) const;
    String GetWarning(Verdict verdict) const;
    void Refuse(Verdict verdict);
    String Accept(const String& text) const;
    void End(const String& result);

    Ref<TextBox> txtBox;
    Ref<Button> btn;
    Canvas* bkCanvas_ = nullptr;
    int maxLength_ = 0;
    int maxWidth_ = 0;
    std::u16string prohibition_ = u"/|<>";
    String itemName_ = "名前";
    bool endMark_ = true;
    bool trim_ = false;
    int inputMode_ = TextBox::KANA;
    bool blocking_ = false;
    bool end_ = false;
    String result_;
    // As shown in the box, and as the caller gave it.
    String defaultText_;
    String originalText_;
    std::array<String, 4> bkSoftLabels_{nullptr, nullptr, nullptr, nullptr};
    OnFinishMethod onFinishMethod_;
};

}  // namespace brix
