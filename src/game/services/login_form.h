// Links this installation with the maker's account, whose pages open in the browser. It has no screen of its own:
// its work is done in routines that the application steps.
#pragma once

#include <cstdint>

#include "framework/app/routine.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
struct TouchEvent;
}  // namespace brix

namespace brix::game {

class LoginForm {
public:
    // The random key by which the account server knows this installation; empty until SetKey has made it.
    static String GetKey();
    static void SetKey();
    // Empty while no account is linked.
    static String GetUsrObjId();
    static bool IsLogined() { return !GetUsrObjId().IsEmpty(); }
    static void ResetUsrObjId();
    static bool isOpenLoginPage() { return flgLogin; }

    static void DrawButton(Graphics& g, int x, int y);
    // False when the event was the account button's.
    static bool OnTouchEvent(const TouchEvent& e);

    static Routine GetUsrObjIdFromSrv(String key);
    // Opens the player's page, or the login page when no account is linked.
    static Routine CheckOpenPage();
    static Routine OpenLoginPage();
    static Routine OpenMyPage();
    static Routine OpenFriendSearch();

    // A page is open in the browser, so the link is fetched again when the game resumes.
    static inline bool flgLogin = false;

private:
    static inline std::int64_t touchBegin = 0;
};

}  // namespace brix::game
