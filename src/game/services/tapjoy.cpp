/*
 * Keeps the ticket balance in memory and in the preferences, under one key. Init loads it once,
 * and each change goes through StoreBalance, which updates both at once. Making a wrapper
 * registers it as the current instance.
 */
#include "game/services/tapjoy.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/platform/log.h"

namespace brix::game {

Tapjoy::Tapjoy(const String& key, const String& offerwallName, bool log)
    : Tapjoy(key, offerwallName, nullptr, nullptr, log) {}

Tapjoy::Tapjoy(const String& key, const String& offerwallName, const String& movieName, const String& freeMovieName,
               bool log)
    : key_(key),
      offerwallName_(offerwallName),
      movieName_(movieName),
      freeMovieName_(freeMovieName),
      movieOnly_(offerwallName.IsNull() && !movieName.IsNull()),
      log_(log) {
    instance_ = this;
    const auto shown = [](const String& name) { return name.IsNull() ? "null" : name; };
    Print(Concat("[Tapjoy] Create(", shown(offerwallName), ',', shown(movieName), ")    movieOnly_:", movieOnly_));
}

Tapjoy::~Tapjoy() {
    // A newer wrapper may have taken over the registration, which must then stay.
    if (instance_ == this) instance_ = nullptr;
}

void Tapjoy::Init() {
    if (std::exchange(initialize_, true)) return;
    Print("[Tapjoy] Init");
    balance_ = engine::Preferences::Get().GetInt(PREFS_KEY);
    Print(Concat("[Tapjoy] Init_balance:", balance_));
}

void Tapjoy::Quit() const {
    if (initialize_) Print("[Tapjoy] Quit");
}

bool Tapjoy::Fail() {
    offerState_ = OfferState::Failed;
    return false;
}

// Init must have run before, or the sum starts from 0 and overwrites the stored balance.
void Tapjoy::AddBalance(int add) {
    StoreBalance(balance_ + add, "AddBalance");
}

void Tapjoy::SubBalance(int sub) {
    // Stops at 0: taking 5 from 3 stores 0, not -2.
    StoreBalance(std::max(balance_ - sub, 0), "SubBalance");
}

void Tapjoy::StoreBalance(int balance, const char* operation) {
    balance_ = balance;
    Print(Concat("[Tapjoy] ", operation, ':', balance));
    engine::Preferences::Get().SetInt(PREFS_KEY, balance);
    engine::SavePreferences();
}

void Tapjoy::Print(const String& text) const {
    if (log_) Log::Info(text);
}

MyTapjoy& MyTapjoy::GetInstance() {
    static MyTapjoy offerWall;
    // The cast gives null when the wrapper made last is of another class, and the local one then
    // serves.
    auto* const made = dynamic_cast<MyTapjoy*>(Tapjoy::GetInstance());
    return made != nullptr ? *made : offerWall;
}

}  // namespace brix::game
