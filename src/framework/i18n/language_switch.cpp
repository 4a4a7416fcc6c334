// Switching from one language pack to another.

#include "framework/i18n/language_switch.h"

#include <algorithm>

#include "engine/console.h"
#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/string_util.h"
#include "framework/base/url_encoder.h"
#include "framework/i18n/language_preferences.h"
#include "framework/i18n/language_state.h"
#include "framework/io/file_failure.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/player_prefs.h"
#include "framework/io/storage.h"
#include "framework/media/font.h"
#include "framework/services/service_hooks.h"

namespace brix::Language {
namespace {

std::function<void()>& translateTableMethod_() {
    static std::function<void()> method;
    return method;
}

bool IsEntryName(const String& name) {
    constexpr std::u16string_view kExtension = u".csv";
    if (!name.EndsWith(kExtension) || name == kExtension) return false;
    return std::all_of(name.begin(), name.end() - kExtension.size(), [](char16_t c) {
        return c < 0x80 && (std::isalnum(c) || c == u'_' || c == u'-' || c == u'(' || c == u')');
    });
}

// Nothing, or one or two entries of the language archive. Any other text is where a custom pack came from.
bool IsSystemPack(const String& file) {
    if (file.IsNullOrEmpty()) return true;
    const Array<String> names = file.Split(u',');
    return names.Length() <= 2 && std::ranges::all_of(names, IsEntryName);
}

// Makes Japanese() and English() follow the pack.
void OverrideBaseLanguage(const String& file) {
    const auto setPriority = [](int language) {
        EditState([=](LanguageState& state) { state.priorityLanguage_ = language; });
    };
    setPriority(UNDECIDED);
    const bool baseIsJapanese = Japanese();
    if (file == VELTO_JAPANESE || (baseIsJapanese && file.IsEmpty())) {
        if (!baseIsJapanese) setPriority(JAPANESE);
        ClearSoftLabelTable();
        ClearTextTable();
    } else if (baseIsJapanese) {
        setPriority(ENGLISH);
        if (file == VELTO_ENGLISH) LoadTranslateTable();
    }
    engine::console::SpeakJapanese(Japanese());
}

// The player's own switch is marked in the same write as the choice, so that no stop comes between the two. False
// where the disk refused the write, which the player has been told; the choice then waits in memory for the next.
bool StoreChoice(const String& file, bool byPlayer) {
    ClearCache();  // so that a refusal is told in the language just chosen
    PlayerPrefs::SetString(PREF_LANG_PACK, file.IsNull() ? "" : file);
    if (byPlayer) PlayerPrefs::SetInt(PREF_USER_CHANGED, 1);
    return PlayerPrefs::Save();
}

// A downloaded pack waits here, after the line of its location, until the choice that names it has been written.
constexpr const char* PENDING_PACK_FILE = "_custom_lang_pack.pending";

Bytes PendingPack(const String& location, const Bytes& pack) {
    const std::string head = location.ToUtf8() + "\n";
    Bytes pending(static_cast<int>(head.size()) + pack.Length());
    std::copy(head.begin(), head.end(), pending.begin());
    std::copy(pack.begin(), pack.end(), pending.begin() + static_cast<int>(head.size()));
    return pending;
}

// The pack that waits for the choice of `location`, or null. The location is compared as a whole with the line in
// front of the pack, whatever letters it holds.
Bytes WaitingPack(const String& location) {
    if (location.IsNullOrEmpty()) return nullptr;
    const Bytes pending = Storage::Read(Storage::MEDIA_DATAFOLDER, false, PENDING_PACK_FILE);
    const std::string head = location.ToUtf8() + "\n";
    if (!pending || !AsChars(pending.Span()).starts_with(head)) return nullptr;
    const int start = static_cast<int>(head.size());
    return pending.Slice(start, pending.Length() - start);
}

// The pack and the choice are two files, and a stop between their writes would leave a choice that names one pack
// and a file that holds another. So the new pack waits beside the old one until the choice is written, and only then
// takes its place; the next start finishes a switch that a stop cut short after the choice, and drops one cut short
// before it. A choice that the disk refused is written later, if at all, with the pack's location: the pack waits for
// the next start to find whether the location was written.
void StoreCustomPack(const String& location, const Bytes& pack, bool byPlayer) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, PENDING_PACK_FILE, PendingPack(location, pack));
    PlayerPrefs::SetString(PREF_CUSTOM_LANG_LOCATION, location);
    if (!StoreChoice(location, byPlayer)) return;
    try {
        Storage::Write(Storage::MEDIA_DATAFOLDER, false, CUSTOM_LANG_FILE, pack);
        Storage::Delete(Storage::MEDIA_DATAFOLDER, PENDING_PACK_FILE);
    } catch (const std::exception& unfinished) {
        ReportIgnored(unfinished);
    }
}

void ReportPageView(const Array<String>& path, bool dispatch, const char* occasion) {
    ServiceHooks::GetInstance().TrackPageView({path.begin(), path.end()});
    if (!dispatch) return;
    Trace(Concat("DispatchPageView[", occasion, "]"));
    ServiceHooks::GetInstance().DispatchPageView();
}

void ApplyBuiltIn(const String& file, bool save, bool byPlayer) {
    EditState([&](LanguageState& state) { state.langPackFile_ = file; });
    LoadLanguagePack(nullptr, nullptr);
    if (save) StoreChoice(file, byPlayer);
    ReportPageView({file}, save, "SetLanguagePack    MultiType");
}

void ApplySystemPack(const String& file, Bytes pack, bool save, bool byPlayer) {
    Bytes beneath;
    if (!pack && !file.IsNullOrEmpty()) {
        const JarInflater archive(ReadPackaged(LANGUAGE_ARCHIVE), LANGUAGE_ARCHIVE);
        const Array<String> names = file.Split(u',');
        pack = archive.GetData(names[0]);
        if (!pack) throw FileNotFoundException(names[0]);
        if (names.Length() > 1) beneath = archive.GetData(names[1]);
        DamagedFileException::Guard(String(LANGUAGE_ARCHIVE) + "/" + file, [&] { LoadLanguagePack(pack, beneath); });
    } else {
        LoadLanguagePack(pack, beneath);
    }
    EditState([&](LanguageState& state) {
        if (const String title = GetTitle(state.langPackCode_); !title.IsNull()) state.langPackTitle_ = title;
        state.langPackAuthor_ = PACK_AUTHOR;
        state.langPackFile_ = file;
    });
    if (save) StoreChoice(file, byPlayer);
    ReportPageView({CurrentState()->langPackCode_}, save, "SetLanguagePack");
}

void ApplyCustomPack(const String& location, const Bytes& pack, bool save, bool byPlayer) {
    LoadLanguagePack(pack, nullptr);
    EditState([&](LanguageState& state) { state.langPackFile_ = location; });
    if (save) StoreCustomPack(location, pack, byPlayer);
    const Ref<const LanguageState> state = CurrentState();
    const Array<String> path = {state->langPackCode_, state->langPackAuthor_, URLEncoder::Encode(location)};
    ReportPageView(PlayerPrefs::GetInt(PREF_CUSTOM_LANG_SEND) == 1 ? path : path.Slice(0, 1), save, "SetLanguagePack");
}

// A file that could not be read is told in the game's words; a pack that could not be understood, in the pack
// reader's.
void ShowFailure(const std::exception& error) {
    const String file = FileFailure::DescribeForPlayer(error);
    const String message = file.IsNull() ? MessageOf(error).Trim() : file;
    ui::Dialog dialog(ui::Dialog::DIALOG_INFO, "Error");
    dialog.SetTextWithoutLink(message.IsEmpty() ? "An error has occurred." : message);
    dialog.Show();
}

}  // namespace

bool SwitchPack(const String& file, const Bytes& data, bool save, bool byPlayer) {
    Trace(Concat("SetLanguagePack[", file.IsNull() ? "null" : file, "]"));
    const bool builtIn = file == VELTO_JAPANESE || file == VELTO_ENGLISH;
    const bool custom = !builtIn && !IsSystemPack(file);
    const Ref<const LanguageState> before = CurrentState();
    const int fontScaleBefore = Font::requestFontScale_;
    try {
        const Bytes pack = custom && !data ? ReadCustomPack(file) : data;
        if (custom && !pack) return false;
        if (!file.IsNull()) OverrideBaseLanguage(file);
        builtIn  ? ApplyBuiltIn(file, save, byPlayer)
        : custom ? ApplyCustomPack(file, pack, save, byPlayer)
                 : ApplySystemPack(file, pack, save, byPlayer);
        ClearCache();
        return true;
    } catch (const std::exception& error) {
        SetState(before);
        Font::SetScale(fontScaleBefore);
        ClearCache();
        ReportIgnored(error);
        if (!IApplication::TellDamagedInstallation(error) && custom) ShowFailure(error);
        return false;
    }
}

// Start-up switches through SwitchPack, so only the player's switches reach here. One that failed chose nothing.
bool SetLanguagePack(const String& file, const Bytes& data, bool save) {
    const bool byPlayer = !file.IsNull();
    if (!SwitchPack(file, data, save, byPlayer)) return false;
    if (byPlayer && !save) {
        PlayerPrefs::SetInt(PREF_USER_CHANGED, 1);
        PlayerPrefs::Save();
    }
    return true;
}

void FinishPackSwitch(const String& location) {
    try {
        if (!Storage::Read(Storage::MEDIA_DATAFOLDER, false, PENDING_PACK_FILE)) return;
        if (const Bytes waiting = WaitingPack(location))
            Storage::Write(Storage::MEDIA_DATAFOLDER, false, CUSTOM_LANG_FILE, waiting);
        Storage::Delete(Storage::MEDIA_DATAFOLDER, PENDING_PACK_FILE);
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

// The stored pack is the one before a choice that the disk refused, which the run may have left for another language
// since: coming back to the pack so chosen reads the one waiting, and never stores the older under its place.
Bytes ReadCustomPack(const String& location) {
    if (const Bytes waiting = WaitingPack(location)) return waiting;
    return Storage::Read(Storage::MEDIA_DATAFOLDER, false, CUSTOM_LANG_FILE);
}

String GetCustomLanguagePackLocation() {
    return PlayerPrefs::HasKey(PREF_CUSTOM_LANG_LOCATION) ? PlayerPrefs::GetString(PREF_CUSTOM_LANG_LOCATION) : nullptr;
}

void RegistTranslateTable(std::function<void()> method) {
    translateTableMethod_() = std::move(method);
}

void LoadTranslateTable() {
    if (translateTableMethod_()) return translateTableMethod_()();
    try {
        const Bytes data = ReadPackaged(TEXT_ARCHIVE);
        if (!data) return;
        JarInflater archive(data, TEXT_ARCHIVE);
        DamagedFileException::Guard(TEXT_ARCHIVE, [&] {
            if (const auto lines = StringUtil::LoadStringArray(archive, "softkey.txt"))
                SetSoftLabelTable(RowsOf(lines, false));
            if (const auto lines = StringUtil::LoadStringArray(archive, "text.txt")) SetTextTable(RowsOf(lines, true));
        });
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

}  // namespace brix::Language
