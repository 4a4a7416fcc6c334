// The preference keys under which the choice of language is kept.
#pragma once

namespace brix::Language {

// The chosen pack's file.
inline constexpr const char* PREF_LANG_PACK = "_language_pack";
// 1 if that choice matched the device's locale, 0 if it was only the fallback.
inline constexpr const char* PREF_LANG_MATCH = "_language_pack_match";
inline constexpr const char* PREF_LAST_LOCALE = "_language_pack_locale";
inline constexpr const char* PREF_CUSTOM_LANG_LOCATION = "_language_pack_location";
// 1 to name a custom pack's author and location in its page view.
inline constexpr const char* PREF_CUSTOM_LANG_SEND = "_language_pack_send";
// How many packs were on offer when the player last looked.
inline constexpr const char* PREF_LANG_NEW = "_language_pack_new";
inline constexpr const char* PREF_USER_CHANGED = "_language_pack_userchanged";

}  // namespace brix::Language
