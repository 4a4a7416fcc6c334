// The way into every management window: five categories on the left, their entries on the right. The window's
// `select_` is the category, `select2_` the entry, and `page_` the column that has the focus.
#pragma once

#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/vector.h"
#include "game/windows/menus/menu_id.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class MainMenuWindow final : public WindowBehaviour {
public:
    enum Column { CATEGORIES, ENTRIES };

    struct Category {
        MenuId id;
        Vector<MenuId> entries;
    };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    const Vector<Category>& GetCategories() const { return menuList_; }
    struct Rows {
        int top = 0, bottom = 0;
    };
    // The rows of the window that the panel stands on, and its band with it on a view wider than the panel, which
    // carries it on to both edges. Empty where there is no band.
    static Rows GetBandRows();

private:
    static constexpr int kVisibleEntries = 4;
    // The frames in which the menu grows in.
    static constexpr int kOpeningFrames = 3;
    // The categories' width, as the menu's layout sets it: their picture's, whose plate is drawn narrower.
    static constexpr int kCategoryColumnWidth = 71;

    bool FollowWheel(SubForm& window) const;
    void NoteEntriesPane(const Graphics& g, Point centre);
    void NoteCategoriesColumn(Graphics& g, Point centre);
    static int CategoryTop(Point centre, int index);
    void UpdateCategories(SubForm& window) const;
    // True once an entry has been opened.
    bool UpdateEntries(SubForm& window) const;
    static void UpdateSoftKeys(SubForm& window);

    static void DrawPanel(Graphics& g, Point centre);
    static void DrawRepute(Graphics& g, Point centre, int frame);
    void DrawCategory(const SubForm& window, Graphics& g, Point centre, int index) const;
    void DrawEntries(SubForm& window, Graphics& g, Point centre) const;

    Vector<Category> menuList_;
    // Where the entries' side of the panel was last drawn, in the view's units: their rows and the blank round them.
    Rect entriesPane_;
    // Where the categories' column was last drawn, in the view's units, the gaps between them too.
    Rect categoriesColumn_;
};

// How many items could be used, or services started; 0 for any other entry.
int CountMenuChoices(int menuId);

}  // namespace brix::game
