// Shows the house advert that the lineup has picked: its banner, its text line by line, and a button to go on.
#pragma once

#include <array>

#include "framework/services/lineup_manager.h"
#include "game/app/soft_label.h"
#include "game/screens/my_form_base.h"

namespace brix {
class ResourceManager;
class TextLayout;
}  // namespace brix

namespace brix::game {

class LineupForm final : public MyFormBase {
public:
    static constexpr int TYPE_MAIN = 0;

    // Without entries it shows the lineup's.
    explicit LineupForm(int type = TYPE_MAIN, LineupManager::Lineups entries = nullptr);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool CheckMainWindow() const override { return false; }
    String ToString() const override { return String("LineupForm:") + type_; }
    // Both soft keys of the form's type.
    void SetSoftlabel();

private:
    // The left and right soft-key labels of each type.
    static constexpr std::array<std::array<int, 2>, 1> configData_ = {{{SOFT_NONE, SOFT_NONE}}};

    bool IsOnButton() const { return select_ >= linups_.Length(); }
    void LayOutText();
    void DrawBanner(Graphics& g, int left, int top);
    void DrawExplanation(Graphics& g, int left, int top);
    void DrawTitleButton(Graphics& g, int left, int top);

    int type_ = TYPE_MAIN;
    LineupManager::Lineups linups_;
    Ref<ResourceManager> resLineupLayout_;
    Ref<TextLayout> lay_;
    // How much of the text each step of the reveal shows.
    Array<int> clip_;
    // The entries, then the button.
    int select_ = 0;
    int frame_ = 0;
    // Input waits for the end of the reveal.
    bool push_ = false;
};

}  // namespace brix::game
