// The offer wall, where the player could earn free tickets. This platform has no such service, so every request to show
// something fails; what remains is the balance.
#pragma once

#include "framework/base/string.h"
#include "framework/services/i_tapjoy.h"

namespace brix::game {

class Tapjoy : public ITapjoy {
public:
    enum class OfferState { None, Start, Failed, Disp };

    static constexpr const char* PREFS_KEY = "_Tapjoy";

    // Reads the stored balance, once.
    void Init();
    void Quit() const;
    void CallBalance() override { Print("[Tapjoy] CallBalance"); }

    bool ShowOffers() { return Fail(); }
    bool ShowMovie() { return Fail(); }
    bool ShowFreeMovie() { return Fail(); }
    OfferState GetOfferState() const { return offerState_; }

    int GetBalance() const { return balance_; }
    void AddBalance(int add);
    void SubBalance(int sub);

protected:
    // The names are those of the service's placements; either may be null.
    Tapjoy(const String& offerwallName, const String& movieName, bool log);

private:
    bool Fail();
    void StoreBalance(int balance, const char* operation);
    void Print(const String& text) const;

    bool log_;
    bool initialize_ = false;
    int balance_ = 0;
    OfferState offerState_ = OfferState::None;
};

class MyTapjoy final : public Tapjoy {
public:
    static constexpr const char* OFFEREALL_NAME = "GetFreeTicket";

    static MyTapjoy& GetInstance();

private:
    MyTapjoy() : Tapjoy(OFFEREALL_NAME, nullptr, true) {}
};

}  // namespace brix::game
