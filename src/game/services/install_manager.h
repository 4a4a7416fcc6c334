// The records and rules of the install bonus, which rewards the player for installing the maker's other games.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {
class InputStream;
class OutputStream;
class SecureProperty;
}  // namespace brix

namespace brix::game {

class InstallManager {
public:
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_RECEIVE = 0;
    static constexpr int STATE_PROVISION = 1;
    static constexpr std::int8_t YES = 0;
    static constexpr std::int8_t NO = 1;
    static constexpr int LAYOUT_TYPE_ONEDAY_ONCE = 0;
    static constexpr int LAYOUT_VELTO_POINT_TASTE = 99;
    static constexpr int REQUEST_CODE = 11000;

    // A grant that has been received, by the server's id.
    struct InstallDataInfo {
        int gid_;
        std::int64_t gottenTime_;
    };

    // What the server knows of one of the maker's games.
    struct GameAppliState {
        static constexpr int FLAG_INSTALL_VCP_RECEIVED = 1;

        int gid_;
        int flag_;
    };

    // One grant, as the server or the companion app sends it.
    struct BonusItem {
        static Ref<BonusItem> Read(const Bytes& data);
        void ClampBonusValue(int max) { bonusValue_ = std::min(bonusValue_, max); }

        int gid_ = 0;
        int bonusValue_ = 0;
        std::int64_t receivedTimeMillis_ = 0;
        int state_ = STATE_NONE;
        int installDataGid_ = 0;
        Vector<GameAppliState> gameAppliStateList_;
    };

    struct IbResult {
        bool IsSuccess() const { return response_ == 0; }

        int response_;
        String message_;
    };

    InstallManager(const InstallManager&) = delete;
    InstallManager& operator=(const InstallManager&) = delete;
    virtual ~InstallManager() { instance_ = nullptr; }

    // Null until the game has made its own.
    static InstallManager* GetInstance() { return instance_; }

    virtual void Init();
    // The blocks of the service's two records. Writing one sets the service flag that announces it.
    void Load(const Bytes& data);
    Bytes Write();
    void NewGame(bool /*take*/) {}
    void LoadGame(const Bytes& /*data*/) {}
    Bytes WriteGame();

    // What the bonus server is told of this game and its grants.
    Bytes WriteSendData(const String& objId) const;
    // Only the server knows what the rows mean.
    virtual Array<Array<int>> GetBonusItemRateTable() const;

    // One bonus a day, and one for each of the server's install records.
    bool EnableTodayBonus() const;
    bool EnableBonusItemData(const Ref<BonusItem>& item);
    InstallDataInfo* SearchInstallDataInfo(int gid);

    // --- For a worker thread ---

    void SetIbResult(int response, const String& message) { ibResult_ = {response, message}; }
    // Only the grant of this pending item is recorded.
    void SetIbBonus(const Ref<BonusItem>& item) { ibBonus_ = item; }
    // Grants the item and saves everything.
    virtual bool ExecuteApplyBonus(const Ref<BonusItem>& item);
    // The way through the companion app. Throws when that reports a failure.
    bool LaunchBonusFlow();

protected:
    InstallManager();

    virtual void Provisioning(const Ref<BonusItem>& item);

    int LAYOUT_ID = LAYOUT_TYPE_ONEDAY_ONCE;
    String BONUS_NAME = "ﾎﾞｰﾅｽ";
    int BONUS_MAX = 100;

private:
    void RecordGrant(const BonusItem& item);
    void WriteGrants(OutputStream& out) const;
    void WriteBonusData(OutputStream& out) const;
    void ReadBonusData(InputStream& in);
    void WriteGameStates(OutputStream& out) const;
    void ReadGameStates(InputStream& in);

    static inline InstallManager* instance_ = nullptr;

    Ref<SecureProperty> installSave_;
    std::int8_t hasReceivedToday_ = NO;
    std::int64_t lastReceivedTimeMillis_ = 0;
    int state_ = STATE_NONE;
    Vector<InstallDataInfo> installList_;
    Vector<GameAppliState> gameAppliStateList_;
    std::optional<IbResult> ibResult_;
    Ref<BonusItem> ibBonus_;
};

}  // namespace brix::game
