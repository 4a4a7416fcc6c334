// The small upright menus of plain text, which stand where their opener puts them.
#pragma once

#include "framework/base/rect.h"
#include "framework/base/vector.h"
#include "game/windows/menus/menu_id.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class TextMenuWindow : public WindowBehaviour {
public:
    // The back key closes the menu with the result -1.
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    // The width of every such menu, and the height of each of its rows.
    static int GetWidth();
    static constexpr int ROW_HEIGHT = 26;
    // The outline of a menu of `rows` rows, from the menu's place.
    static Rect GetFrame(int rows);
    // The top of a menu of `rows` rows that the view's foot lifts into view.
    static int GetLiftedTop(int rows);
    // How far the hand that points at the chosen row reaches past the menu's right edge, where there is room for it.
    static int GetHandReach();
    // Whether a menu whose left edge stands at `left` across the view has room for the hand past its right edge;
    // where it has none, the hand points in from the menu's left.
    static bool HasHandRoomRight(int left);

protected:
    TextMenuWindow(std::initializer_list<MenuId> menus) : menus_(menus) {}

    virtual void Choose(SubForm& window, MenuId id) = 0;

private:
    void DrawRow(const SubForm& window, Graphics& g, int x, int y, int index, const Rect& frame) const;

    Vector<MenuId> menus_;
};

// What to do with a slot of the title screen that holds a game.
class SaveMenuWindow final : public TextMenuWindow {
public:
    enum Result { CONTINUE, NEW_GAME, DELETE };

    SaveMenuWindow() : TextMenuWindow{MENU_CONTINUE, MENU_NEWGAME, MENU_DELETE} {}
    bool Update(SubForm& window) override;

private:
    void Choose(SubForm& window, MenuId id) override;
};

// The developers' way to decide a fight at once.
class MatchMenuWindow final : public TextMenuWindow {
public:
    MatchMenuWindow() : TextMenuWindow{MENU_DEBUG_MATCH_WIN, MENU_DEBUG_MATCH_LOSE} {}

private:
    void Choose(SubForm& window, MenuId id) override;
};

}  // namespace brix::game
