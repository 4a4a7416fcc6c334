// The base of the object that saves the game. It decides where and when the save bodies run: on the main thread, one
// at a time, inside the lock that the form manager holds while it updates the forms.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/array.h"
#include "framework/base/ref.h"

namespace brix {

class PropertyBase;

class SaveRecorderBase {
public:
    SaveRecorderBase() { objectInstance_ = this; }
    SaveRecorderBase(const SaveRecorderBase&) = delete;
    SaveRecorderBase& operator=(const SaveRecorderBase&) = delete;
    virtual ~SaveRecorderBase();

    // Null until a recorder exists.
    static SaveRecorderBase* GetInstance() { return objectInstance_; }

    virtual void Lock() = 0;
    virtual void Unlock(bool forced) = 0;

private:
    static inline SaveRecorderBase* objectInstance_ = nullptr;
};

class SaveRecorder : public SaveRecorderBase {
public:
    // Serializes one binary block of the record.
    using PackMethod = std::function<Bytes(int id)>;
    using PreSaveMethod = std::function<void()>;
    using PrePackMethod = std::function<void()>;
    using PostPackMethod = std::function<void(const Array<Bytes>& bins)>;
    // Writes the finished record.
    using PostSaveMethod = std::function<void(const Bytes& data)>;

    const bool existAutoSave_;

    explicit SaveRecorder(bool existAutoSave);
    ~SaveRecorder() override;

    // Without `immediate` the save runs at the end of the current form update.
    void SaveGame(bool isAuto, bool immediate);
    void SaveSystem();

    // The save lock is re-entrant. A forced unlock frees it whatever its depth and runs the deferred saves.
    void Lock() override;
    void Unlock(bool forced) override;
    void Unlock() { Unlock(false); }

    // Packs the record's blocks on a thread of its own, between frames; at once for a manual save or while the
    // application ends. Only packMethod is required.
    void SaveGame(bool isAuto, const Ref<PropertyBase>& property, PackMethod packMethod, PreSaveMethod preSaveMethod,
                  PostSaveMethod postSaveMethod, PrePackMethod prePackMethod, PostPackMethod postPackMethod, bool log);
    // Returns once the auto-save thread has ended.
    void CancelAutoSave();
    bool IsAutoSaving() const;
    // For measurements: the seconds that the saves of the game have taken since the start, reloading included.
    double SaveSeconds() const;

protected:
    // The bodies write their record completely and throw on failure.
    virtual void OnSaveGame(bool isAuto) = 0;
    virtual void OnSaveSystem() = 0;
    virtual void PreSaveGame() {}
    virtual void PostSaveGame() {}

private:
    struct State;

    void SaveGameNow(bool isAuto);
    void RunDeferredSaves();

    std::unique_ptr<State> state_;
};

}  // namespace brix
