// What the windows about guests and clerks share: portraits, friendships, and talks in a person's own voice.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GuestData;
class Human;

// A profile's `charaInfoChase_`: whether it was opened from the floor.
inline constexpr int CHARAINFO_CHASE_NG = 0;
inline constexpr int CHARAINFO_CHASE_OK = 1;

// The two hearts of ICON_HEART, for a friendship across the genders and within one.
inline constexpr int kOtherGenderHeart = 0;
inline constexpr int kOwnGenderHeart = 1;

// Runs an event whose talk, if it opens one, is spoken by that person.
void ExecEventAs(int event, const GuestData& speaker);

// Walking on the spot.
void DrawWalker(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct, int frame);
// The person, at `personX`, in a strip of the storefront that starts at `sceneX`.
void DrawPortrait(Graphics& g, const Ref<GuestData>& person, int personX, int sceneX, int width, int frame);
// "Friends" and a heart, clear of the badge that the count of friends right-aligned at `countX` may show.
void DrawHeartedLabel(Graphics& g, int x, int y, int heart, int countX);
// The number of good friends, and the spending money that they have brought.
void DrawFriendTotals(Graphics& g, int y, const GuestData& person, int friendCount);

// The money the guest holds now. On a visit the guest's person carries the purse that the row brings and pays the
// machines from it, so while the guest is in or about the store that purse is the one shown, as the strip that
// follows the guest shows it; away, it is what the row brings. A row can walk in more than once at a time: `person`,
// where given and of this row, is the one meant, then the person that the view follows, then the first one found.
int GetPurse(const GuestData& guest, const Human* person = nullptr);

// Sorts good friends before everybody else, and then by points.
int GetFriendshipKey(const GuestData& person, int otherId);

// The page of a profile that gathers the person's good friends.
class FriendsPage {
public:
    void Init(const GuestData& person);
    int GetCount() const { return friends_.Size(); }
    // The person says `remark`, which is untranslated.
    void Draw(Graphics& g, const Ref<GuestData>& person, const char* remark, int frame) const;
    // The person's balloon, over the person at the left end of `friendCount` friends.
    static void DrawRemark(Graphics& g, const char* remark, int friendCount);

private:
    // Closest first.
    Vector<Ref<GuestData>> friends_;
};

}  // namespace brix::game
