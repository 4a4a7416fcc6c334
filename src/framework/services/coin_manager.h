// The wallet of the maker's coins, and its share of the service's records.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "framework/io/secure/secure_number.h"
#include "framework/io/secure/secure_string.h"
#include "framework/io/serializable.h"

namespace brix {

// The free coins, or those of one purchase.
struct CoinSet final : ISerializable {
    static constexpr int FREE = -1;
    static constexpr int NEVER_EXPIRES = -1;

    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

    SecureInt ItemId = FREE;
    SecureString OrderId = nullptr;
    SecureInt Num = 0;
    SecureLong PurchaseTime = 0;
    SecureLong RemainDays = NEVER_EXPIRES;
    bool Expiration = false;
};

// One change of the balance.
struct CoinLogRecord final : ISerializable {
    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

    SecureInt Type = 0;
    SecureInt Before = 0;
    SecureInt After = 0;
    SecureLong Time = 0;
    Array<int> Params;
};

class CoinManager {
public:
    CoinManager(const CoinManager&) = delete;
    CoinManager& operator=(const CoinManager&) = delete;
    virtual ~CoinManager() { instance_ = nullptr; }

    // Null until the game has made its own.
    static CoinManager* GetInstance() { return instance_; }

    // Coins belong to a game, so the system record's block is empty.
    void Init() {}
    void Load(const Bytes& /*data*/) {}
    Bytes Write() const { return Bytes(0); }

    void NewGame(bool take);
    void LoadGame(const Bytes& data);
    Bytes WriteGame() const;

    // The free set first; empty until a game has been started or loaded.
    const Vector<Ref<CoinSet>>& GetCoinList() const { return conList_; }
    const Vector<Ref<CoinLogRecord>>& GetLog() const { return log_; }

protected:
    CoinManager() { instance_ = this; }

private:
    static inline CoinManager* instance_ = nullptr;

    Vector<Ref<CoinSet>> conList_;
    Vector<Ref<CoinLogRecord>> log_;
};

}  // namespace brix
