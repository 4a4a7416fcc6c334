// The lists of people. They share one frame and one cursor, and differ in their rows, their columns and what choosing
// a row does.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "game/app/draw/text_widgets.h"
#include "game/windows/widgets/tall_list.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GuestData;

class PersonListWindow : public WindowBehaviour {
public:
    // With nobody to list, the window closes.
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

protected:
    using People = Vector<Ref<GuestData>>;
    static constexpr int kHeaderY = 64;
    static constexpr int kFooterY = 207;

    // The title is untranslated, and takes the page number as <0>.
    explicit PersonListWindow(const char* title, int pageCount = 1) : title_(title), pageCount_(pageCount) {}

    virtual People ListPeople(SubForm& window) = 0;
    virtual void Choose(SubForm& window, const Ref<GuestData>& person) = 0;
    // Above and below the list.
    virtual void DrawCaptions(const SubForm& window, Graphics& g) const = 0;
    virtual void DrawRow(const SubForm& window, Graphics& g, int index, int y) const = 0;
    // Whether the person's row carries the new mark.
    virtual bool IsMarked(const GuestData& person) const;
    // The room that the person's name has on the page shown, 0 where the page writes no names.
    virtual int NameRoom(const SubForm& window, const GuestData& person) const = 0;

    // Where a row's name, or the label of a row that holds no one, starts right of the face.
    static constexpr int kNameX = 48;
    // The face, the name in its room from kNameX at the list's one size, and the new mark.
    void DrawName(const SubForm& window, Graphics& g, const GuestData& person, int y) const;
    // The columns of good friends and of spending money.
    static void DrawFriendsHeading(Graphics& g, const char* lastColumn);
    static void DrawFriendsAndMoney(Graphics& g, const GuestData& person, int y);
    // The room for a name of at most `width` that stands left of a friends' count drawn at `friendsX`: a count of five
    // friends or more carries its badge in front of it, and the name keeps as far off the badge as a heading keeps off
    // the next.
    static int NameRoomBeside(const GuestData& person, int friendsX, int width);
    // Where the friends' count of the people lists stands right-aligned.
    static constexpr int kFriendsX = 152;
    // Between the president and the secretary.
    static void DrawFooter(Graphics& g, const String& text);

    People rows_;
    ListCursor list_ = kMarkedTallList;
    // The size of every name of the list, the one at which the longest fits its room, chosen as the list is drawn:
    // a name beside a short count no longer stands a size above one beside a friends' badge.
    int nameSize_ = kWindowFontSize;

private:
    const char* title_;
    int pageCount_;
};

class GuestListWindow final : public PersonListWindow {
public:
    enum Page { MONEY, PARAMETERS, RECORDS, PAGE_COUNT };
    GuestListWindow() : PersonListWindow("お客一覧 <0>/3", PAGE_COUNT) {}

private:
    People ListPeople(SubForm& window) override;
    void Choose(SubForm& window, const Ref<GuestData>& person) override;
    void DrawCaptions(const SubForm& window, Graphics& g) const override;
    void DrawRow(const SubForm& window, Graphics& g, int index, int y) const override;
    int NameRoom(const SubForm& window, const GuestData& person) const override;
};

// The menu's entry names it the staff list (店員一覧) and its title the staff line-up (店員編成), as the menu's and the
// windows' texts set.
class ClerkListWindow final : public PersonListWindow {
public:
    enum Page { MAIN_WORK, RANKS, PAGE_COUNT };
    ClerkListWindow() : PersonListWindow("店員編成 <0>/2", PAGE_COUNT) {}

private:
    People ListPeople(SubForm& window) override;
    void Choose(SubForm& window, const Ref<GuestData>& person) override;
    void DrawCaptions(const SubForm& window, Graphics& g) const override;
    void DrawRow(const SubForm& window, Graphics& g, int index, int y) const override;
    int NameRoom(const SubForm& window, const GuestData& person) const override;
};

// Everybody else, those closest to `guestData_` first.
class FriendListWindow final : public PersonListWindow {
public:
    FriendListWindow();

private:
    People ListPeople(SubForm& window) override;
    void Choose(SubForm& window, const Ref<GuestData>& person) override;
    void DrawCaptions(const SubForm& window, Graphics& g) const override;
    void DrawRow(const SubForm& window, Graphics& g, int index, int y) const override;
    int NameRoom(const SubForm& window, const GuestData& person) const override;
};

}  // namespace brix::game
