// Sets up a new game over the title screen: the names, the manager's face and the clerks' uniform. Every choice is
// written at once into the title screen and the heroes' rows.
#pragma once

#include "framework/base/string.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class NewGameWindow final : public WindowBehaviour {
public:
    // The window's `select_`, `page_` and `result_`.
    enum Entry { STORE_NAME, MANAGER_NAME, FACE, UNIFORM, START };
    enum Page { SETTING_UP, WELCOME };
    enum Result { CANCELLED, STARTED };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    // What the text entry hands back; null when it was cancelled.
    static void OnFinishMethod_SetNewGameName(const String& ret);
    void OnFinishMethod_SetCharaName(const String& ret);

private:
    void UpdateChoice(int entry);
    void Confirm(SubForm& window);
    void SetNewGameCharaInfo() const;

    void DrawEntry(const SubForm& window, Graphics& g, int entry) const;
    void DrawFace(const SubForm& window, Graphics& g, int noteX, int y) const;
    void DrawUniform(Graphics& g, int noteX, int y) const;

    int faceIndex_ = 0;
    int uniform_ = 0;
    int uniformCount_ = 0;
    // A name that the player has typed stays when the gender changes.
    bool nameChanged_ = false;
};

}  // namespace brix::game
