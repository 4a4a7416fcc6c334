// The wallet of the maker's coins, and its share of the service's records.
#pragma once

#include <cstdint>
#include <optional>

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

// What the purchase side knows of a product that gives coins.
struct CoinProduct {
    String orderId;
    bool expires = false;
};

class CoinManager {
public:
    // As a cap, an expiry period or a log size.
    static constexpr int NO_LIMIT = -1;
    static constexpr int LOGTYPE_ETC = 0;
    // As a log type: the change is not logged.
    static constexpr int NO_LOG = -1;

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

    // Free coins, up to the cap, or with an item a paid set. Adding a negative number spends, and the other way round.
    void AddCoin(int num, std::optional<int> item, int logType = LOGTYPE_ETC,
                 const Array<int>& logParams = Array<int>(0));
    // Paid coins go first. Spends no more than there is.
    void UseCoin(int num, int logType, const Array<int>& logParams);
    // Only a record with a parameter list, however short, has a time.
    void AddLog(int type, int before, int after, const Array<int>& params);
    void UpdateExpiration();

    int GetCoin() const;
    int GetFreeCoin() const { return conList_[0]->Num; }
    int GetPayCoin() const { return GetCoin() - GetFreeCoin(); }
    int GetCoinMax() const { return COIN_MAX; }
    int GetExpireDays() const { return EXPIRE_DAYS; }
    // The free set first; empty until a game has been started or loaded.
    const Vector<Ref<CoinSet>>& GetCoinList() const { return conList_; }
    const Vector<Ref<CoinLogRecord>>& GetLog() const { return log_; }

protected:
    CoinManager() { instance_ = this; }

    virtual std::optional<CoinProduct> FindProduct(int /*itemId*/) const { return std::nullopt; }

    SecureInt COIN_MAX = 9999;
    SecureInt EXPIRE_DAYS = NO_LIMIT;
    SecureInt LOG_MAX = NO_LIMIT;

private:
    Ref<CoinSet> MakeCoinSet(int itemId, int num) const;
    CoinSet& PickSetToSpend() const;
    void ReadGame(InputStream& in);

    static inline CoinManager* instance_ = nullptr;

    Vector<Ref<CoinSet>> conList_;
    Vector<Ref<CoinLogRecord>> log_;
};

}  // namespace brix
