// The localisation service: which language the player sees, the choice of language pack, and the
// translation of the Japanese source texts. Translation may be called from any thread.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/i18n/language_config.h"

namespace brix {
class Graphics;
class JLocale;
}  // namespace brix

namespace brix::Language {

// Language numbers. Every pack language but Japanese counts as ENGLISH: its texts need translating.
inline constexpr int JAPANESE = 0;
inline constexpr int ENGLISH = 1;

enum class Languages {
    Japanese,
    English,
    Chinese,
    TraditionalChinese,
    Korean,
    Thai,
    French,
    German,
    Italian,
    Spanish,
    Portuguese,
    Russian,
    Arabic,
    Hindi,
    Turkish,
    Indonesia,
    Other,
};

// --- The current language ---

int Get();
int Get(const JLocale& locale);
bool Japanese();
bool English();
// The locale code of the active pack, such as "en-US"; never null or empty.
String GetLanguageCode();
Languages GetLanguage();

bool IsJapaneseStyleCalendar();
// Whether the language is written with spaces between its words.
bool IsWakachiStyle();
bool IsJapaneseStyleTextLayout();
bool IsShortWords();
bool IsUSA();
bool JapanesePackage();

// The resource folder of a base language, without a trailing slash.
String GetFolder(int language);
String GetFolder();
// Whether resource lookups of the calling thread search the pack's folders first.
bool UseResourceLanguage();
void SetUseResourceLanguage(bool use);

bool IsJoystickEmulation();
bool IsKeyboardEmulation();

// --- Translation ---

// Translates a text and fills "<0>", "<1>", ... with the tab-separated pieces of `arg`.
String LT(const String& text, const String& arg = "");
String LT(const String& text, std::int64_t arg);
String LT(const String& text, const std::exception& e);
// With `tabCheck`, a text with tabs that has no translation as a whole is translated piece by piece.
String TranslateText(const String& text, bool tabCheck = true);
// TranslateText without the cache and the built-in multi-language texts.
String CallTranslateText(const String& text, bool tabCheck = true);
String TranslateSoftLabel(const String& label);
// The variant of a text for players on a gamepad, when there is one.
std::optional<String> TranslateConsoleText(const String& text);
std::optional<String> TranslateBuiltInMultiLangText(const String& text);

bool TranslateEnable();
void SetTranslateEnable(bool enable);
// Whether Graphics translates the strings that it is asked to draw.
bool InternalTranslateEnable();
void SetInternalTranslateEnable(bool enable);

// Null when nothing is cached. `args` is null for the entries of TranslateText.
String GetTranslateCache(const String& source, const String& args);
void SetTranslateCache(const String& source, const String& args, const String& result);
void RemoveExpiredTranslateCache();
void ClearCache();

// --- Translation tables ---

// Rows of at least two columns: the source text and its translation.
using TextRows = Array<Array<String>>;

void SetTextTable(const TextRows& rows);
void ClearTextTable();
void SetSoftLabelTable(const TextRows& rows);
void ClearSoftLabelTable();
void MakeBuiltInMultiLangTable();
// Closes the colour, size and style tags that a text leaves open.
String AdjustMacroScope(const String& src);

void LoadTranslateTable();
// Replaces what LoadTranslateTable does; an empty function restores the default.
void RegistTranslateTable(std::function<void()> method);
void StartForceTranslation();

// --- Language packs ---

inline constexpr const char* VELTO_JAPANESE = "*Japanese";
inline constexpr const char* VELTO_ENGLISH = "*English";
inline constexpr const char* CUSTOM_LANG_FILE = "_custom_lang_pack.csv";

// A pack that the player may choose.
struct LanguagePackEntry {
    String title;
    String file;
    String code;
};

// The header of a pack file; what it does not give is null.
struct LanguagePackInfo {
    String Author;
    String Code;
    String Title;
    String Appli;
    String Version;
    String Scale;
};

// A pack skeleton for translators. `copyData` is null unless records were taken over from a pack.
struct LanguagePackTemplate {
    String file;
    String orgData;
    String copyData;
};

void Init();
void InitStaticFields();

// Switches to a pack, loading it from `data` when that is given. False when it was not applied.
bool SetLanguagePack(const String& file, const Bytes& data, bool save);
LanguagePackInfo GetLanguagePackInfo(const Bytes& data);
// The built-in title of a locale code, or null.
String GetTitle(const String& code);
String GetCustomLanguagePackLocation();
// The downloaded pack that `location` names, or null where none is stored: one still waiting for its choice to be
// written is newer than the stored one.
Bytes ReadCustomPack(const String& location);
// The resource folders of the active pack, or null.
Array<String> GetLanguagePackFolders();
Array<LanguagePackEntry> GetSystemLanguagePackFiles();
String GetLanguagePackFile();
// The settings that the language archive gives the current language.
Ref<LanguageConfig::Settings> GetSettings();
bool IsLanguageSwitch();
bool IsLanguageCreate();

// Rewrites the fields of a data file with the active pack; other files come back unchanged.
Bytes ConvertLanguagePack(const String& file, const Bytes& data);
LanguagePackTemplate MakeLangPackTemplate(bool japanese, int version, bool separate = false);

// --- The notice of newly shipped packs ---

inline constexpr int LANGUAGENEW_STATE_INIT = 0;
inline constexpr int LANGUAGENEW_STATE_NONE = 1;
inline constexpr int LANGUAGENEW_STATE_DISP = 2;

void CheckNewLanguage();
void SaveNewLanguage();
void DeleteNewLanguage();
void SetNewLanguageState(int state);
// A frame of -1 follows the notice's own animation.
void DrawNewLanguage(Graphics& g, int x, int y, int yFrame, int sebFrame);

// --- Hindi ---

bool CheckHindi();
// Devanagari as the character codes of the Hindi font; in other languages the text itself.
String UnicodeToChanakya(const String& text);
bool UnicodeToChanakyaEnable();
void SetUnicodeToChanakyaEnable(bool enable);
// The visible ASCII characters of a text, or null when it has none.
String ExtractAlphabet(const String& text);
bool IsAlphabetOnly(const String& text);
bool IsAlphabetInHindi(const String& text);

}  // namespace brix::Language
