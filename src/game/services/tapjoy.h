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

    Tapjoy(const Tapjoy&) = delete;
    Tapjoy& operator=(const Tapjoy&) = delete;
    ~Tapjoy() override;

    // The wrapper made last; null before the first.
    static Tapjoy* GetInstance() { return instance_; }

    // Reads the stored balance, once.
    void Init();
    void Quit() const;
    void CallBalance() override { Print("[Tapjoy] CallBalance"); }

    bool ShowOffers() { return Fail(); }
    bool ShowMovie() { return Fail(); }
    bool ShowFreeMovie() { return Fail(); }
    OfferState GetOfferState() const { return offerState_; }
    // Only videos, and no offer wall.
    bool IsMovieOnly() const { return movieOnly_; }
    const String& GetKey() const { return key_; }
    const String& GetOfferwallName() const { return offerwallName_; }
    const String& GetMovieName() const { return movieName_; }
    const String& GetFreeMovieName() const { return freeMovieName_; }

    int GetBalance() const { return balance_; }
    void AddBalance(int add);
    void SubBalance(int sub);

protected:
    // The names are those of the service's placements; the video names may be null.
    Tapjoy(const String& key, const String& offerwallName, bool log);
    Tapjoy(const String& key, const String& offerwallName, const String& movieName, const String& freeMovieName,
           bool log);

private:
    bool Fail();
    void StoreBalance(int balance, const char* operation);
    void Print(const String& text) const;

    static inline Tapjoy* instance_ = nullptr;

    String key_;
    String offerwallName_;
    String movieName_;
    String freeMovieName_;
    bool initialize_ = false;
    int balance_ = 0;
    bool movieOnly_;
    bool log_;
    OfferState offerState_ = OfferState::None;
};

class MyTapjoy final : public Tapjoy {
public:
    static constexpr const char* SDK_KEY = "";
    static constexpr const char* OFFEREALL_NAME = "GetFreeTicket";

    // The wrapper made last, which is made now when there is none.
    static MyTapjoy& GetInstance();

private:
    MyTapjoy() : Tapjoy(SDK_KEY, OFFEREALL_NAME, true) {}
};

}  // namespace brix::game
