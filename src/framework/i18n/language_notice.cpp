// The badge that marks the language button while there are packs that the player has not seen.

#include "framework/i18n/language_preferences.h"
#include "framework/i18n/language_state.h"
#include "framework/io/player_prefs.h"
#include "framework/media/veltolib.h"

namespace brix::Language {
namespace {

constinit int newState_ = LANGUAGENEW_STATE_INIT;
constinit int newFrame_ = 0;

int OfferedPackCount() {
    const Array<LanguagePackEntry> packs = GetSystemLanguagePackFiles();
    return packs ? packs.Length() : 0;
}

}  // namespace

void CheckNewLanguage() {
    // The comparison is made once; a repeated Init keeps the state unless it was set back to
    // LANGUAGENEW_STATE_INIT.
    if (newState_ != LANGUAGENEW_STATE_INIT) return;
    // Without a stored count the badge shows, however many packs are on offer.
    if (!PlayerPrefs::HasKey(PREF_LANG_NEW)) {
        Trace("PlayerPrefs[PREF_LANG_NEW]    Not");
        newState_ = LANGUAGENEW_STATE_DISP;
        return;
    }
    const int seen = PlayerPrefs::GetInt(PREF_LANG_NEW);
    const int offered = OfferedPackCount();
    if (seen != offered) Trace(Concat("[CheckNewLanguage]    langs.Length(", offered, ")    prev(", seen, ")"));
    // Only growth counts: 5 seen and 6 offered shows the badge, 6 seen and 5 offered does not.
    newState_ = seen < offered ? LANGUAGENEW_STATE_DISP : LANGUAGENEW_STATE_NONE;
}

// Stores the present count, so the badge stays away until more packs are offered.
void SaveNewLanguage() {
    newState_ = LANGUAGENEW_STATE_NONE;
    PlayerPrefs::SetInt(PREF_LANG_NEW, OfferedPackCount());
    PlayerPrefs::Save();
    Trace(Concat("SaveNewLanguage(", PREF_LANG_NEW, ", ", OfferedPackCount(), ")"));
}

// Leaves the current state alone; the missing key takes effect at the next check.
void DeleteNewLanguage() {
    PlayerPrefs::DeleteKey(PREF_LANG_NEW);
    PlayerPrefs::Save();
}

void SetNewLanguageState(int state) {
    newState_ = state;
}

void DrawNewLanguage(Graphics& g, int x, int y, int yFrame, int sebFrame) {
    constexpr int kCycleFrames = 16;
    constexpr int kDrop = 16;
    constexpr float kScale = 0.75f;
    if (newState_ != LANGUAGENEW_STATE_DISP) return;
    newFrame_ = (newFrame_ + 1) % kCycleFrames;
    // Integer division gives two positions: frames 0 to 7 yield 0 and frames 8 to 15 yield 1, so
    // the badge hops by one unit.
    const int rise = (yFrame == -1 ? newFrame_ : yFrame) / (kCycleFrames / 2);
    Veltolib::DrawNewText(g, x - 0.5f, y - rise + kDrop, sebFrame == -1 ? newFrame_ : sebFrame, kScale);
}

}  // namespace brix::Language
