// Everything that a change of language changes, as one immutable snapshot. A worker that translates during a switch
// keeps a consistent view, and a switch that fails is undone by putting the earlier snapshot back.
#pragma once

#include <unordered_set>

#include "framework/base/ref.h"
#include "framework/i18n/lang_pack.h"
#include "framework/i18n/translation_table.h"

namespace brix::Language {

inline constexpr int UNDECIDED = -1;
inline constexpr int AUTOMATIC_SCALE = -1;
inline constexpr const char* PACK_AUTHOR = "Quillbrae";
inline constexpr const char* LANGUAGE_ARCHIVE = "language.dat";
inline constexpr const char* TEXT_ARCHIVE = "xls.dat";

struct LanguageState {
    // Overrides the base language while a pack of the other kind is active.
    int priorityLanguage_ = UNDECIDED;

    String langPackFile_;
    String langPackCode_;
    String langPackTitle_;
    String langPackAuthor_;
    int langPackScale_ = 0;
    Array<String> langPackFolders_;
    // Null for the two built-in languages.
    Ref<const LangPack> pack;
    Ref<const LangPackFormats> langPackFormats_;
    // The keys of the two tables below whose translation the pack changes.
    Ref<const std::unordered_set<String>> langPackDefines_;

    Ref<const TranslationTable> textTable_;
    Ref<const TranslationTable> softlabelTable_;
};

Ref<const LanguageState> CurrentState();
void SetState(Ref<const LanguageState> state);

// Main thread only.
template <class Edit>
void EditState(Edit edit) {
    LanguageState state = *CurrentState();
    edit(state);
    SetState(MakeRef<LanguageState>(std::move(state)));
}

// Makes the next Get() decide the base language afresh.
void ForgetBaseLanguage();
void ReadEmulationSetting();
// The locale that the editor pretends the device has; empty for none, and outside the editor.
String EmulatedLocale();

// Whether the current language code begins with any of these, whatever its case.
bool CodeStartsWith(std::initializer_list<const char*> prefixes);
// "pt" of "pt-BR".
String LanguagePart(const String& code);

// A packaged file, or null.
Bytes ReadPackaged(const String& name);
// Logs while the print switch is on.
void Trace(const String& text);

}  // namespace brix::Language
