/*
 * Packs a record's blocks on a worker thread while the game runs on, and hands them over once they
 * all belong to one moment. Start launches Run, which repeats SaveOnce as long as a new request
 * came in and nothing failed. MakeSaveData first packs without a lock, then packs the blocks that
 * keep changing under the update lock. The flags redo_ and cancel_ are polled between steps and
 * make a pass give up early. SaveJob::RunNow does the same work in one go on the calling thread.
 */
#include "framework/io/auto_saver.h"

#include <algorithm>
#include <numeric>

#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/forms/form_manager_base.h"
#include "framework/io/property.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr int FREE_PASSES = 2;
// This try packs every block under the update lock.
constexpr int LAST_TRY = 5;
constexpr int FORM_POLL_MILLIS = 100;
constexpr int TOAST_SHORT = 0;

template <class Method, class... Args>
void CallIfGiven(const Method& method, const Args&... args) {
    if (method) method(args...);
}

FormManagerBase& Forms() {
    FormManagerBase* manager = FormManagerBase::GetInstance();
    if (manager == nullptr) throw InvalidOperationException("an auto-save needs a form manager");
    return *manager;
}

// Counts a miss for every block that differs between the lists, and answers whether there was none.
bool CompareBlocks(const Array<Bytes>& earlier, const Array<Bytes>& later, AutoSaveLogData& log) {
    bool stable = true;
    for (const int id : log.DataIds) {
        // A block that is null in the earlier list counts as a miss, even if it is null in both.
        if (earlier[id] && earlier[id].SameElements(later[id])) continue;
        ++log.DataMis[id];
        stable = false;
    }
    // PackUnstableBlocks relies on this order and stops at the first block without a miss. Misses
    // of 0, 0 and 1 for blocks 0, 1 and 2 give the order 2, 0, 1.
    std::stable_sort(log.DataIds.begin(), log.DataIds.end(),
                     [&](int a, int b) { return log.DataMis[a] > log.DataMis[b]; });
    return stable;
}

}  // namespace

void SaveJob::RunNow() const {
    // This is the record's own array, not a copy: the new blocks are written into it so that
    // ToByteArray below picks them up.
    const Array<Bytes> blocks = property->bins;
    const Array<Bytes> kept = blocks.Clone();
    // Puts the earlier blocks back on every way out, also when a callback throws.
    const ScopeExit restore([&] {
        if (blocks) std::copy(kept.begin(), kept.end(), blocks.begin());
    });
    CallIfGiven(preSaveMethod);
    CallIfGiven(prePackMethod);
    for (int id = 0; blocks && id < blocks.Length(); ++id) blocks[id] = packMethod(id);
    CallIfGiven(postPackMethod, blocks);
    CallIfGiven(postSaveMethod, property->ToByteArray());
}

String AutoSaveLogData::ToString(std::int64_t packMillis, std::int64_t totalMillis) const {
    String text = Concat("try : ", TryCount, "\npack : ", packMillis, " ms\ntotal : ", totalMillis, " ms");
    std::vector<int> missed = DataIds;
    std::erase_if(missed, [this](int id) { return DataMis[id] == 0; });
    if (!missed.empty()) text += "\nmiss : " + StringUtil::Join(",", missed);
    if (LockTotalTime >= 1) text += Concat("\nlock : ", LockTime, " / ", LockTotalTime, " ms");
    return text;
}

AutoSaver::~AutoSaver() {
    // Cancel only waits until running_ is false, and the thread may still be returning from Run
    // then. The join keeps the members alive until it has ended.
    Cancel();
    thread_.Join();
}

void AutoSaver::Start(SaveJob job) {
    const std::lock_guard lock(lock_);
    // The forms are collected anew even during a run, so that the run that starts over is tied to
    // the forms open now.
    forms_.clear();
    for (int i = 0; i < Forms().GetFormsNum(); ++i) {
        const Ref<FormBase> form = Forms().GetForm(i);
        if (form->GetProcessMode() != MODE_INIT && form->GetProcessMode() != MODE_FINISH) forms_.emplace_back(form);
    }
    // A request during a run sets the flag and makes the current pass give up. Otherwise this
    // clears a flag left from an earlier run.
    redo_ = running_.load();
    if (running_) return;
    // The job is replaced only while no run is going on, which lets the thread read it without the
    // lock.
    job_ = std::move(job);
    // Must be set before the thread starts: a short run could otherwise clear it first and have it
    // set again for good.
    running_ = true;
    thread_ = JThread::Run([this] { Run(); });
}

void AutoSaver::Cancel() {
    if (!running_) return;
    cancel_ = true;
    // The flag has to stay up until the wait is over, or the run might never see it.
    const ScopeExit clear([this] { cancel_ = false; });
    MainThread::Wait([this] { return !running_; }, 1);
}

void AutoSaver::Run() {
    bool failed = false;
    do {
        try {
            SaveOnce();
        } catch (const std::exception& e) {
            failed = true;
            ReportIgnored(e);
            // The notice comes only with the statistics that a developer asks for by `log`, which the game never
            // does, and as the rule for the saves has it, it is the error's own text, for that developer.
            if (job_.log)
                MainThread::RunOnUiThread([text = Describe(e)] { VeltoPlugin::ShowToast(text, TOAST_SHORT); }, false);
        } catch (const ThreadAbort&) {
            failed = true;
        }
    } while (ShouldStartOver(failed));
}

// One step under the lock, so that a request can never fall between the last look and the end of the thread.
bool AutoSaver::ShouldStartOver(bool failed) {
    const std::lock_guard lock(lock_);
    // A failure, a cancel or a blocked frame loop ends the run even if another save was asked for.
    running_ = redo_ && !failed && !cancel_ && !frameLoopBlocked_;
    return running_;
}

void AutoSaver::SaveOnce() {
    checkSaveForm_ = true;
    frameLoopBlocked_ = false;
    const std::int64_t start = JSystem::CurrentTimeMillis();
    preSaveGame_();
    CallIfGiven(job_.preSaveMethod);
    // Cleared only after the pre-save callbacks, because a request made during them is served by
    // the packing that follows. A later one breaks off this save.
    redo_ = false;
    if (cancel_) return;

    Snapshot snapshot;
    const std::int64_t packStart = JSystem::CurrentTimeMillis();
    const Pass result = MakeSaveData(snapshot);
    const std::int64_t packMillis = JSystem::CurrentTimeMillis() - packStart;
    // The form is checked once more, since it may have closed during the last pass.
    if (result == Pass::GaveUp || !CheckSaveForm() || IsBreak()) return;

    // The snapshot is complete and no longer depends on the form, so IsSaving turns false although
    // the writing is still to come.
    checkSaveForm_ = false;
    snapshot.values->bins = snapshot.later;
    CallIfGiven(job_.postSaveMethod, snapshot.values->ToByteArray());
    postSaveGame_();
    if (job_.log && !IsBreak()) {
        VeltoPlugin::ShowToast(snapshot.log.ToString(packMillis, JSystem::CurrentTimeMillis() - start), TOAST_SHORT);
    }
}

AutoSaver::Pass AutoSaver::MakeSaveData(Snapshot& snapshot) {
    // A record without blocks goes through the same passes with empty lists, and just its plain
    // values are saved.
    const int blockCount = job_.property->bins ? job_.property->bins.Length() : 0;
    snapshot.earlier = Array<Bytes>(blockCount);
    snapshot.later = Array<Bytes>(blockCount);
    AutoSaveLogData& log = snapshot.log;
    log.DataIds.resize(blockCount);
    std::iota(log.DataIds.begin(), log.DataIds.end(), 0);
    log.DataMis.resize(blockCount);

    while (log.TryCount < LAST_TRY) {
        if (IsBreak()) return Pass::GaveUp;
        if (++log.TryCount == LAST_TRY) {
            // With a miss for each block, PackLocked packs all of them under the lock. Adding one
            // to each leaves their order as it was.
            for (int& misses : log.DataMis) ++misses;
        }
        // The first try runs without the lock, and the second to the fifth with it.
        const Pass pass = log.TryCount == 1 ? PackFreely(snapshot) : PackLocked(snapshot);
        if (pass != Pass::Unverified) return pass;
        if (CompareBlocks(snapshot.earlier, snapshot.later, log)) return Pass::Consistent;
    }
    // Blocks packed under the lock are compared with themselves, so what still differs after the
    // last try is a block for which packMethod gave null.
    throw Exception("serialize failure (full syncro)");
}

// A pass during which no form update started needs no second one to confirm it.
AutoSaver::Pass AutoSaver::PackFreely(Snapshot& snapshot) {
    for (int pass = 0; pass < FREE_PASSES; ++pass) {
        if (!WaitBetweenFrames()) return Pass::GaveUp;
        const std::int64_t updateStartTime = Forms().GetUpdateStartTime();
        if (!BeginPass(snapshot)) return Pass::GaveUp;

        // The last pass becomes the earlier one, and its blocks are kept for CompareBlocks.
        std::swap(snapshot.earlier, snapshot.later);
        bool failed = false;
        for (const int id : snapshot.log.DataIds) {
            try {
                snapshot.later[id] = job_.packMethod(id);
            } catch (const std::exception& e) {
                // Without the lock a block may be read in the middle of a change, so an error only
                // rules out this pass. In PackLocked it ends the save.
                ReportIgnored(e);
                failed = true;
            }
            if (IsBreak()) return Pass::GaveUp;
        }
        if (!EndPass(snapshot)) return Pass::GaveUp;
        if (!failed && Forms().GetUpdateStartTime() == updateStartTime) return Pass::Consistent;
    }
    return Pass::Unverified;
}

AutoSaver::Pass AutoSaver::PackLocked(Snapshot& snapshot) {
    if (!WaitBetweenFrames() || !PackUnstableBlocks(snapshot)) return Pass::GaveUp;
    for (const int id : snapshot.log.DataIds) {
        if (snapshot.log.DataMis[id] > 0) continue;
        // A block that has been stable is packed after the lock is released and compared with its
        // previous packing. If both are equal, it had the same content before and after the locked
        // step, and so fits the blocks packed there.
        snapshot.earlier[id] = std::exchange(snapshot.later[id], job_.packMethod(id));
        if (IsBreak()) return Pass::GaveUp;
    }
    return EndPass(snapshot) && !redo_ ? Pass::Unverified : Pass::GaveUp;
}

bool AutoSaver::PackUnstableBlocks(Snapshot& snapshot) {
    AutoSaveLogData& log = snapshot.log;
    FormManagerBase& forms = Forms();
    forms.LockUpdate();
    // The frame loop must not stay locked when a callback throws or the pass gives up, so the
    // unlocking is tied to the scope.
    const ScopeExit unlock([&] {
        log.LockTime = forms.UnlockUpdate();
        log.LockTotalTime += log.LockTime;
    });
    if (IsBreak() || !BeginPass(snapshot)) return false;
    for (const int id : log.DataIds) {
        if (log.DataMis[id] == 0) break;
        // Both lists get the same array, so that the comparison does not count another miss for
        // it.
        snapshot.earlier[id] = snapshot.later[id] = job_.packMethod(id);
        if (IsBreak()) return false;
    }
    return true;
}

bool AutoSaver::BeginPass(Snapshot& snapshot) {
    CallIfGiven(job_.prePackMethod);
    if (IsBreak()) return false;
    // The plain values are taken anew in each pass, so that they go with the blocks of that pass.
    snapshot.values = job_.property->ToProperty();
    return true;
}

bool AutoSaver::EndPass(const Snapshot& snapshot) {
    CallIfGiven(job_.postPackMethod, snapshot.later);
    return !cancel_;
}

bool AutoSaver::WaitBetweenFrames() {
    // Noted in a member because ShouldStartOver must not try again while the frame loop is
    // blocked.
    frameLoopBlocked_ = !Forms().WaitLateUpdate();
    if (frameLoopBlocked_) return false;
    WaitSaveForm();
    return !IsBreak();
}

// A window on top of the saving form holds the save back until it closes.
void AutoSaver::WaitSaveForm() {
    while (!cancel_ && !CheckSaveForm()) {
        // With fewer than two forms there is no window on top that could close, so the saving form
        // itself is gone and waiting would never end.
        if (Forms().GetFormsNum() < 2) throw Exception("serialize failure (changed form)");
        JThread::Sleep(FORM_POLL_MILLIS);
    }
}

bool AutoSaver::CheckSaveForm() const {
    const FormManagerBase* manager = FormManagerBase::GetInstance();
    const Ref<FormBase> top = manager != nullptr ? manager->GetTopForm() : nullptr;
    // Start may be rebuilding the list on another thread.
    const std::lock_guard lock(lock_);
    return top && std::find(forms_.begin(), forms_.end(), top) != forms_.end();
}

}  // namespace brix
