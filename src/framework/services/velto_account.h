// Links this installation to an account on the maker's site. The player logs in there in the browser, under the
// installation's key; back in the game, the server is asked which user that key now belongs to.
#pragma once

#include <atomic>
#include <vector>

#include "framework/app/routine.h"
#include "framework/base/string.h"

namespace brix::VeltoAccount {

inline constexpr const char* PREF_KEY = "KEY";
inline constexpr const char* PREF_USROBJID = "USR_OBJ_ID";

// The server's key for a product id on the account pages, and the code shown when enciphering that fails.
inline constexpr const char* ENC_KEY_0 = "0";
inline constexpr const char* ENC_PID_ERR_01 = "E101";

// From the start of a login until the server has been asked for its outcome.
inline std::atomic<bool> IsOpendLoginPage = false;

// Empty until it has been made.
String StoredKey();
void MakeKey();
// Made on first use.
String Key();

// Empty while no account is linked.
String UserObjectId();
void SetUserObjectId(const String& id);
bool IsLogined();

// For a worker thread: runs a whole login, and waits until the player has come back from the browser.
bool OpenLoginPage();
void UpdateUserObjectId();
inline void Resume() {
    UpdateUserObjectId();
}

// --- Steps for routines. The reply is IApplication::GetRetOfSrvProc, and empty after a failure. ---

Routine Post(const String& script, std::vector<String> keywords);
Routine Encipher(const String& value, const char* keyNumber);
// Keeps the stored id unless the server gives one.
Routine FetchUserObjectId(String key);
String ServerErrorText(const char* code);

}  // namespace brix::VeltoAccount
