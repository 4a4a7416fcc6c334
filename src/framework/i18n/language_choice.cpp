// Start-up: which packs are on offer, and which of them applies.

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/array_util.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_random.h"
#include "framework/base/j_thread.h"
#include "framework/base/string_ex.h"
#include "framework/i18n/language_config.h"
#include "framework/i18n/language_preferences.h"
#include "framework/i18n/language_state.h"
#include "framework/i18n/language_switch.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/player_prefs.h"
#include "framework/media/font.h"

namespace brix::Language {
namespace {

using PackList = Vector<LanguagePackEntry>;

// The one instance is filled by the first Init and kept until InitStaticFields empties it, so a
// repeated Init does not read the archive again.
struct Catalogue {
    LanguageConfig langConfig_;
    // In the order in which they are offered; null before the first start.
    Array<LanguagePackEntry> systemLangPackFiles_;
    // Packs that the settings or the build switches rule out. They are kept so that
    // StoredChoiceHolds can drop a stored choice that is no longer offered.
    PackList disableLangPackFiles_;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// A pack and its "(cpy)" have the same header, and become one entry whose file is "main,copy".
void AddArchivePacks(const JarInflater& archive, PackList& packs) {
    // Maps a header to its index in the list. The two built-in packs are already there, so the
    // first archive pack gets index 2; a repeated header keeps the earlier index and adds no
    // entry.
    std::map<String, int> positions;
    for (const String& name : archive.GetFiles()) {
        if (name.Contains(u'/') || !name.ToLower().EndsWith(".csv")) continue;
        const LanguagePackInfo info = GetLanguagePackInfo(archive.GetData(name));
        // A pack that names no language has no settings to look up, and would stop every start-up.
        if (info.Code.IsNull()) continue;
        const auto [known, isNew] =
            positions.try_emplace(Concat(info.Title, '.', info.Code, '.', info.Author), packs.Size());
        if (isNew) {
            packs.Add({info.Title, name, info.Code});
        } else {
            String& file = packs[known->second].file;
            // The main file comes first whichever of the two the archive lists first: "a(cpy).csv"
            // followed by "a.csv" still gives "a.csv,a(cpy).csv".
            file = name.Contains("(cpy)") ? Concat(file, ',', name) : Concat(name, ',', file);
        }
    }
}

// A code that is not in the table is never switched off.
bool IsSwitchedOff(const String& code) {
    const std::pair<const char*, bool> switches[] = {
        {"zh-CN", Config::LANG_CN_ENABLE}, {"zh-HK", Config::LANG_HK_ENABLE}, {"zh", Config::LANG_TW_ENABLE},
        {"th", Config::LANG_TH_ENABLE},    {"ko", Config::LANG_KR_ENABLE},    {"fr", Config::LANG_FR_ENABLE},
        {"de", Config::LANG_DE_ENABLE},    {"it", Config::LANG_IT_ENABLE},    {"es", Config::LANG_ES_ENABLE},
        {"pt", Config::LANG_PT_ENABLE},    {"ru", Config::LANG_RU_ENABLE},    {"ar", Config::LANG_AR_ENABLE},
        {"hi", Config::LANG_HI_ENABLE},    {"tr", Config::LANG_TR_ENABLE},    {"id", Config::LANG_ID_ENABLE}};
    return std::ranges::any_of(
        switches, [&](const auto& entry) { return !entry.second && StringEx::EqualsIgnoreCase(code, entry.first); });
}

void ListPacks(Catalogue& catalogue, PackList& packs) {
    LanguageConfig& config = catalogue.langConfig_;
    std::optional<JarInflater> archive;
    // Load may throw. The list then still holds just the two built-in packs, and BuildCatalogue
    // goes on with those.
    if (const Bytes data = ReadPackaged(LANGUAGE_ARCHIVE)) config.Load(archive.emplace(data).GetData("config.inf"));
    // Must be set before the first lookup below, because BuiltInDefault reads it and the resulting
    // settings are cached.
    config.enable_ = archive.has_value();
    if (archive) AddArchivePacks(*archive, packs);

    const auto settingsOf = [&](const LanguagePackEntry& pack) { return config.GetLanguageSettings(pack.code); };
    for (const LanguagePackEntry& pack : packs) {
        // The code compared is that of the settings section that matched: a pack "fr-FR" served by
        // a section "fr" obeys the "fr" switch. The flag is added to the shared cached record, so
        // the filter below sees it.
        if (IsSwitchedOff(settingsOf(pack)->code_)) settingsOf(pack)->flag_ |= LanguageConfig::Disable;
    }
    // The operands are swapped to sort from the highest priority down, which makes the first entry
    // the fallback of ChooseByLocale.
    ArrayUtil::Sort(
        packs, [&](const auto& a, const auto& b) { return settingsOf(b)->priority_ <=> settingsOf(a)->priority_; });
    // Runs backwards so that removing an entry does not shift those still to be visited.
    for (int i = packs.Size() - 1; i >= 0; --i) {
        if (!settingsOf(packs[i])->Check(LanguageConfig::Disable)) continue;
        catalogue.disableLangPackFiles_.Add(packs[i]);
        packs.RemoveElementAt(i);
    }
}

void BuildCatalogue(Catalogue& catalogue) {
    constexpr int kErrorPauseMillis = 1000;
    PackList packs = {{"日本語", VELTO_JAPANESE, "ja-JP"}, {"English", VELTO_ENGLISH, "en-US"}};
    try {
        ListPacks(catalogue, packs);
    } catch (const std::exception& error) {
        ReportIgnored(error);
        if (Config::PRINT) {
            ui::Dialog dialog(ui::Dialog::DIALOG_ERROR, "error");
            dialog.SetTextWithoutLink(MessageOf(error));
            dialog.Show();
            JThread::Sleep(kErrorPauseMillis);
        }
    }
    catalogue.systemLangPackFiles_ = packs.ToArray();
}

// The player's own choice lasts until the device's locale changes; a mere fallback is chosen afresh at every start.
bool StoredChoiceHolds(const Catalogue& catalogue, const JLocale& locale) {
    const String file = PlayerPrefs::GetString(PREF_LANG_PACK);
    // The files of the built-in packs begin with "*" and count as the player's choice only with
    // PREF_USER_CHANGED set; any other stored file counts by itself.
    const bool deliberate = !file.IsEmpty() && (!file.StartsWith("*") || PlayerPrefs::GetInt(PREF_USER_CHANGED) != 0);
    const auto isStored = [&](const LanguagePackEntry& pack) { return pack.file == file; };
    return catalogue.langConfig_.switchable_ && (PlayerPrefs::GetInt(PREF_LANG_MATCH) != 0 || deliberate) &&
           PlayerPrefs::GetString(PREF_LAST_LOCALE) == locale.ToString() &&
           std::ranges::none_of(catalogue.disableLangPackFiles_.List(), isStored);
}

void ChooseByLocale(const Array<LanguagePackEntry>& packs, const JLocale& locale) {
    const String language = locale.GetLanguage().ToLower();
    String country = locale.GetCountry().ToLower();
    // Chinese regions are folded into two: Singapore looks for "zh-cn", while Hong Kong and Macau
    // look for "zh-tw".
    if (language == "zh" && country == "sg") country = "cn";
    if (language == "zh" && (country == "hk" || country == "mo")) country = "tw";

    String exactMatch;
    String languageMatch;
    // An English build on a Japanese device skips the matching and takes the fallback.
    if (Config::LANGUAGE != ENGLISH || language != "ja") {
        for (const LanguagePackEntry& pack : packs) {
            if (pack.code.ToLower() == Concat(language, '-', country)) exactMatch = pack.file;
            // Serves a device whose region has no pack of its own: "pt-PT" finds a "pt-BR" pack.
            // The loop does not stop at a match, so the last pack of a language wins.
            if (LanguagePart(pack.code.ToLower()) == language) languageMatch = pack.file;
        }
    }
    String choice = exactMatch.IsNull() ? languageMatch : exactMatch;
    // Recorded before the fallback fills the choice in; afterwards a fallback could not be told
    // from a match.
    PlayerPrefs::SetInt(PREF_LANG_MATCH, choice.IsNull() ? 0 : 1);
    if (choice.IsNull() && packs.Length() > 0) choice = packs[0].file;
    if (!choice.IsNull()) PlayerPrefs::SetString(PREF_LANG_PACK, choice);
}

void SettleChoice(const Catalogue& catalogue) {
    FinishPackSwitch(PlayerPrefs::GetString(PREF_CUSTOM_LANG_LOCATION));
    const JLocale& locale = JLocale::GetDefault();
    if (PlayerPrefs::HasKey(PREF_LANG_PACK) && !StoredChoiceHolds(catalogue, locale)) {
        Trace("PlayerPrefs.DeleteKey(PREF_LANG_PACK)");
        PlayerPrefs::DeleteKey(PREF_LANG_PACK);
    }
    // Written only after StoredChoiceHolds has compared the earlier value; written first, it would
    // make the locale look unchanged at every start.
    PlayerPrefs::SetString(PREF_LAST_LOCALE, locale.ToString());
    // Reached without a key both at the first start and after the deletion above.
    if (!PlayerPrefs::HasKey(PREF_LANG_PACK)) ChooseByLocale(catalogue.systemLangPackFiles_, locale);
}

void ApplyChoice() {
    const Bytes formats = ReadPackaged("language_pack_format.txt");
    if (!formats) return;
    // The formats go into the snapshot before any pack is switched to, so that the switch finds
    // them in the current state.
    EditState(
        [&](LanguageState& state) { state.langPackFormats_ = MakeRef<LangPackFormats>(ReadLangPackFormats(formats)); });
    const String file = PlayerPrefs::HasKey(PREF_LANG_PACK) ? PlayerPrefs::GetString(PREF_LANG_PACK) : nullptr;
    // A pack that cannot be applied is followed by a second attempt that names no file.
    if (!SwitchPack(file, nullptr, false)) SwitchPack(nullptr, nullptr, true);
    ClearCache();
}

}  // namespace

// The order matters: the catalogue must exist before a choice is settled, and the choice must be
// settled before it is applied.
void Init() {
    SetUseResourceLanguage(true);
    if (Config::MULTIPLE_PACKAGE) {
        InitStaticFields();
        Font::SetScale(100);
        Font::SetOffset(0);
    }
    ReadEmulationSetting();

    Catalogue& catalogue = TheCatalogue();
    if (!catalogue.systemLangPackFiles_) BuildCatalogue(catalogue);
    // Gathers the flags over the packs still on offer, disabled ones being gone already. This has
    // to precede SettleChoice, since a stored choice holds only if switchable_ is set.
    for (const LanguagePackEntry& pack : catalogue.systemLangPackFiles_) {
        const auto settings = catalogue.langConfig_.GetLanguageSettings(pack.code);
        catalogue.langConfig_.switchable_ |= settings->Check(LanguageConfig::Switch);
        catalogue.langConfig_.creatable_ |= settings->Check(LanguageConfig::Create);
    }
    SettleChoice(catalogue);
    ApplyChoice();

    IApplication::AddUpdatedEvent(RemoveExpiredTranslateCache);
    CheckNewLanguage();
    MakeBuiltInMultiLangTable();
    // The random seeds are fixed exactly while input is being recorded or replayed.
    if ((Config::DEBUG || JRandom::fix_) && PlayerPrefs::GetString("DEVCMD_FORCE_TRANSLATION") == "on") {
        StartForceTranslation();
    }
}

// Returns the service to its state before the first start. With the catalogue emptied, the next
// Init builds the list anew.
void InitStaticFields() {
    ForgetBaseLanguage();
    SetState(MakeRef<LanguageState>());
    TheCatalogue() = {};
    RegistTranslateTable(nullptr);
    SetTranslateEnable(true);
    ClearCache();
    // Undoes the registration that Init makes, which the next Init makes again.
    IApplication::RemoveUpdatedEvent(RemoveExpiredTranslateCache);
}

Array<LanguagePackEntry> GetSystemLanguagePackFiles() {
    return TheCatalogue().systemLangPackFiles_;
}

Ref<LanguageConfig::Settings> GetSettings() {
    return TheCatalogue().langConfig_.GetLanguageSettings(GetLanguageCode());
}

// Asks about the current language alone, whereas switchable_ tells whether any offered pack has
// the flag.
bool IsLanguageSwitch() {
    return GetSettings()->Check(LanguageConfig::Switch);
}

bool IsLanguageCreate() {
    return Config::DEBUG;
}

}  // namespace brix::Language
