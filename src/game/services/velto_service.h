// The game's service: it ties the lineup, the install bonus, the wallet and the notifications to the service's life
// cycle and records, saves through the application data, and sends the player to the store for a newer version.
#pragma once

#include "framework/services/velto_base.h"

namespace brix::game {

class VeltoService final : public VeltoBase {
public:
    // Flags that say which blocks the records carry.
    static constexpr int FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 1 << 0;
    static constexpr int FLAG_MIGRATION_SYSTEM_SAVE_DATA = 1 << 1;
    static constexpr int FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 1 << 21;

    static VeltoService& GetInstance();

    // Init with the hosts of the settings and the record of the system save; offline when there is no host.
    void Boot();
    // Asks the server whether there is a newer version.
    bool CheckAppliVersion();

    void Save() override;
    void SaveAll() override;

private:
    VeltoService();

    using VeltoBase::OnStart;
    void OnInit() override;
    void OnStart() override;
    void OnLoad(InputStream& stream) override;
    void OnWrite(OutputStream& stream) override;
    void OnNewGame(bool take) override;
    void OnLoadGame(InputStream& stream) override;
    void OnWriteGame(OutputStream& stream) override;
};

}  // namespace brix::game
