#include "game/services/tapjoy.h"

#include <algorithm>
#include <utility>

#include "engine/preferences.h"
#include "framework/platform/log.h"

namespace brix::game {

Tapjoy::Tapjoy(const String& offerwallName, const String& movieName, bool log) : log_(log) {
    const auto shown = [](const String& name) { return name.IsNull() ? "null" : name; };
    const bool movieOnly = offerwallName.IsNull() && !movieName.IsNull();
    Print(Concat("[Tapjoy] Create(", shown(offerwallName), ',', shown(movieName), ")    movieOnly_:", movieOnly));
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

void Tapjoy::AddBalance(int add) {
    StoreBalance(balance_ + add, "AddBalance");
}

void Tapjoy::SubBalance(int sub) {
    StoreBalance(std::max(balance_ - sub, 0), "SubBalance");
}

void Tapjoy::StoreBalance(int balance, const char* operation) {
    balance_ = balance;
    Print(Concat("[Tapjoy] ", operation, ':', balance));
    engine::Preferences::Get().SetInt(PREFS_KEY, balance);
    engine::Preferences::Get().Save();
}

void Tapjoy::Print(const String& text) const {
    if (log_) Log::Info(text);
}

MyTapjoy& MyTapjoy::GetInstance() {
    static MyTapjoy offerWall;
    return offerWall;
}

}  // namespace brix::game
