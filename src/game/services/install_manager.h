// The records of the install bonus, which rewards the player for installing the maker's other games.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/ref.h"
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

protected:
    InstallManager();

private:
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
};

}  // namespace brix::game
