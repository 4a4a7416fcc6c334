// The screen that sends a game to another device or receives one. It is either a menu, or is ordered to run one
// operation and then closes.
#pragma once

#include <initializer_list>
#include <optional>

#include "game/screens/my_form_base.h"
#include "game/services/form_job.h"
#include "game/services/migration.h"

namespace brix::game {

class MigrationForm final : public MyFormBase {
public:
    enum Mode {
        THMODE_START = 1,
        THMODE_MIG_START,
        THMODE_MIG_READ,
        THMODE_MIG_CANCEL,
        THMODE_MIG_STATE,
        THMODE_MIG_ACCOUNTT,
    };

    static Ref<MigrationForm> CreateMigration();
    // `arg` is the data code.
    static Ref<MigrationForm> CreateMigrationThread(Mode mode, const String& arg);
    // Whether received data has replaced ours in this run.
    static bool GetMigrationReboot() { return migrationReboot_; }
    static bool IsMigrationStart() { return Migration::IsMigrationStarted(); }
    // One-pixel outlines in all colours but the last, inset one more each time; inside them the last colour,
    // unless it is transparent.
    static void FillBox(Graphics& g, int x, int y, int w, int h, std::initializer_list<int> colours);

    MigrationForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    String ToString() const override { return "MigrationForm:0"; }

private:
    enum Row { ROW_SEND, ROW_RECEIVE };

    static constexpr int KEY_VALUE_MIGRATION_SELECT = 0x7D0000;

    // The migration that the player's account points to.
    struct AccountData {
        String code;
        std::int64_t timeStamp;  // in seconds
    };

    void UpdateMenu();
    void OfferAccountData();
    void AskForCode();

    void ThreadStart(Mode mode, const String& code);
    void Run();
    static std::optional<AccountData> LookUpAccount();
    void ApplyResult();
    void ReportFailure();
    void Reboot();

    void DrawWaiting(Graphics& g) const;
    void DrawMenu(Graphics& g);
    void DrawRow(Graphics& g, Row row);

    static inline bool migrationReboot_ = false;

    int frame_ = 0;
    int migrationSelect_ = ROW_SEND;
    bool ordered_ = false;

    // The worker's while it runs.
    FormJob job_;
    Mode thMode_ = THMODE_START;
    String code_;
    int serverState_ = 0;
    std::optional<AccountData> account_;
};

}  // namespace brix::game
