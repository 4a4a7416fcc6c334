// The save recorder's threaded auto-save. It snapshots a property record block by block between frames; blocks that
// keep changing meanwhile are packed under the form manager's update lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "framework/base/j_thread.h"
#include "framework/base/string.h"
#include "framework/io/save_recorder.h"

namespace brix {

class FormBase;
class Property;

// A record, and the callbacks that fill and write it. All but packMethod may be empty.
struct SaveJob {
    Ref<PropertyBase> property;
    SaveRecorder::PackMethod packMethod;
    SaveRecorder::PreSaveMethod preSaveMethod;
    SaveRecorder::PostSaveMethod postSaveMethod;
    SaveRecorder::PrePackMethod prePackMethod;
    SaveRecorder::PostPackMethod postPackMethod;
    // Whether the statistics are shown as a notice.
    bool log = false;

    // Packs and writes on the calling thread; the record keeps its earlier blocks.
    void RunNow() const;
};

struct AutoSaveLogData {
    // How long the frame loop waited for the update lock, in milliseconds: in all, and the last time.
    std::int64_t LockTotalTime = 0;
    std::int64_t LockTime = 0;
    int TryCount = 0;
    // The blocks, those that changed most often first, and by block how often it changed between two passes.
    std::vector<int> DataIds;
    std::vector<int> DataMis;

    String ToString(std::int64_t packMillis, std::int64_t totalMillis) const;
};

class AutoSaver {
public:
    using Hook = std::function<void()>;

    AutoSaver(Hook preSaveGame, Hook postSaveGame)
        : preSaveGame_(std::move(preSaveGame)), postSaveGame_(std::move(postSaveGame)) {}
    ~AutoSaver();

    // While a run is going on, this only makes it start over with the job that it has.
    void Start(SaveJob job);
    void Cancel();
    bool IsSaving() const { return running_ && checkSaveForm_ && CheckSaveForm(); }

private:
    // The block lists of the last two passes, and the plain values that go with the later one.
    struct Snapshot {
        Ref<Property> values;
        Array<Bytes> earlier;
        Array<Bytes> later;
        AutoSaveLogData log;
    };
    enum class Pass { GaveUp, Consistent, Unverified };

    void Run();
    void SaveOnce();
    bool ShouldStartOver(bool failed);
    Pass MakeSaveData(Snapshot& snapshot);
    Pass PackFreely(Snapshot& snapshot);
    Pass PackLocked(Snapshot& snapshot);
    bool PackUnstableBlocks(Snapshot& snapshot);
    bool BeginPass(Snapshot& snapshot);
    bool EndPass(const Snapshot& snapshot);
    bool WaitBetweenFrames();
    void WaitSaveForm();
    bool CheckSaveForm() const;
    bool IsBreak() const { return cancel_ || redo_; }

    Hook preSaveGame_;
    Hook postSaveGame_;
    SaveJob job_;
    JThread thread_;
    std::atomic<bool> running_ = false;
    std::atomic<bool> redo_ = false;
    std::atomic<bool> cancel_ = false;
    std::atomic<bool> checkSaveForm_ = false;
    bool frameLoopBlocked_ = false;

    // Guards the forms that were alive at the start, and the choice between starting over and ending.
    mutable std::mutex lock_;
    std::vector<WeakRef<FormBase>> forms_;
};

}  // namespace brix
