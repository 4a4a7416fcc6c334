// The record of a game's move to another device, and the hooks for a screen that shows it. The old device uploads its
// saves and gets a data code; while it waits for the new device to fetch them, the screen shows that code.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "game/app/soft_label.h"

namespace brix {
class Graphics;
class SecureProperty;
struct TouchEvent;
}  // namespace brix

namespace brix::game {

class MyFormBase;
class SubForm;

class Migration {
public:
    Migration(const Migration&) = delete;
    Migration& operator=(const Migration&) = delete;

    static Migration& GetInstance();
    static bool IsMigrationStarted();
    // Back to the record and the cancel key of a process that has read no saves, for a run that follows another in
    // the same process.
    static void Forget();

    // For a host screen, before its first update.
    virtual void Init() {}

    Bytes Write();
    void Load(const Bytes& data);

    // One of FeatureRequests::MIGRATION_*, or whatever else the server says.
    int GetState() const;
    String GetCode() const;
    // These two save the system record.
    void Begin(const String& code);
    void SetState(int state);
    // While it is forced, the cancel key does not ask.
    void SetForced(bool forced);

    // --- For the host screen. Each answers whether the host should go on as usual. ---

    bool Update(MyFormBase& host);
    bool Draw(Graphics& g) const;
    static void DrawButton(Graphics& g, int x, int y);
    static bool OnTouchEvent(const TouchEvent& e);

protected:
    Migration();
    virtual ~Migration() = default;

    // The label of the key that cancels a started migration.
    int CANCEL_SOFT_KEY = SOFT_MODORU;

private:
    void AskToCancel();

    Ref<SecureProperty> migSave_;
    Ref<SubForm> dialog_;
    std::int64_t migrationCheckTime_ = 0;
};

class MyMigration final : public Migration {
public:
    void Init() override { CANCEL_SOFT_KEY = SOFT_CANCEL; }
};

}  // namespace brix::game
