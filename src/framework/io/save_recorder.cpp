#include "framework/io/save_recorder.h"

#include <array>
#include <chrono>
#include <mutex>

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/io/auto_saver.h"
#include "framework/services/service_hooks.h"

namespace brix {
namespace {

constexpr int LOCK_POLL_MILLIS = 10;

}  // namespace

struct SaveRecorder::State {
    explicit State(SaveRecorder& recorder)
        : autoSaver([&recorder] { recorder.PreSaveGame(); }, [&recorder] { recorder.PostSaveGame(); }) {}

    bool TryLock() {
        const JThread current = JThread::CurrentThread();
        const std::lock_guard guard(ownerLock);
        if (lockThreadCount > 0 && lockThread != current) return false;
        lockThread = current;
        ++lockThreadCount;
        return true;
    }

    // Keeps the save bodies apart.
    std::recursive_mutex SaveGame_lock;
    // The deferred saves: manual, then automatic.
    std::array<std::atomic<bool>, 2> saveReserve{};
    std::chrono::steady_clock::duration saveTime{};

    std::mutex ownerLock;
    JThread lockThread;
    int lockThreadCount = 0;

    AutoSaver autoSaver;
};

SaveRecorderBase::~SaveRecorderBase() {
    if (objectInstance_ == this) objectInstance_ = nullptr;
}

SaveRecorder::SaveRecorder(bool existAutoSave)
    : existAutoSave_(existAutoSave), state_(std::make_unique<State>(*this)) {}

SaveRecorder::~SaveRecorder() = default;

void SaveRecorder::SaveGame(bool isAuto, bool immediate) {
    MainThread::RunOnUiThread([&] {
        if (!immediate) {
            state_->saveReserve[isAuto] = true;
            return;
        }
        SaveGameNow(isAuto);
        if (IApplication* app = IApplication::GetCurrentApp()) app->StartAsyncConnectThread();
    });
}

void SaveRecorder::SaveGameNow(bool isAuto) {
    const std::lock_guard body(state_->SaveGame_lock);
    const auto start = std::chrono::steady_clock::now();
    const ScopeExit timed([&] { state_->saveTime += std::chrono::steady_clock::now() - start; });
    Lock();
    const ScopeExit unlock([this] { Unlock(false); });
    ServiceHooks& service = ServiceHooks::GetInstance();
    if (!isAuto) CancelAutoSave();
    service.OnSaveGameBegin();
    PreSaveGame();
    OnSaveGame(isAuto);
    PostSaveGame();
    service.OnSaveGameEnd();
}

void SaveRecorder::SaveSystem() {
    MainThread::RunOnUiThread([this] {
        const std::lock_guard body(state_->SaveGame_lock);
        OnSaveSystem();
    });
}

void SaveRecorder::Lock() {
    while (!state_->TryLock()) {
        try {
            JThread::Sleep(LOCK_POLL_MILLIS);
        } catch (const ThreadAbort&) {
            // A save that is waiting for its turn must still happen while the application ends.
            JThread::Yield();
        }
    }
}

void SaveRecorder::Unlock(bool forced) {
    {
        const std::lock_guard guard(state_->ownerLock);
        if (--state_->lockThreadCount <= 0 || forced) {
            state_->lockThreadCount = 0;
            state_->lockThread = {};
        }
    }
    if (forced) RunDeferredSaves();
}

void SaveRecorder::RunDeferredSaves() {
    for (const bool isAuto : {false, true}) {
        if (!state_->saveReserve[isAuto].exchange(false)) continue;
        try {
            SaveGame(isAuto, true);
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
    }
}

void SaveRecorder::SaveGame(bool isAuto, const Ref<PropertyBase>& property, PackMethod packMethod,
                            PreSaveMethod preSaveMethod, PostSaveMethod postSaveMethod, PrePackMethod prePackMethod,
                            PostPackMethod postPackMethod, bool log) {
    SaveJob job{property,
                std::move(packMethod),
                std::move(preSaveMethod),
                std::move(postSaveMethod),
                std::move(prePackMethod),
                std::move(postPackMethod),
                log};
    const IApplication* app = IApplication::GetCurrentApp();
    if (!isAuto || (app != nullptr && app->IsTermination())) {
        CancelAutoSave();
        job.RunNow();
    } else {
        state_->autoSaver.Start(std::move(job));
    }
}

void SaveRecorder::CancelAutoSave() {
    state_->autoSaver.Cancel();
}

double SaveRecorder::SaveSeconds() const {
    return std::chrono::duration<double>(state_->saveTime).count();
}

bool SaveRecorder::IsAutoSaving() const {
    return state_->autoSaver.IsSaving();
}

}  // namespace brix
