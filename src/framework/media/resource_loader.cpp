/*
 * Collects tasks that load a package into a field or call a method, and runs them on the thread
 * pool while StartLoading waits. Each task records its outcome in its state, which the wait, the
 * error report and Progress all read. Complete tasks stay in the list and are skipped by a later
 * StartLoading, while failed ones are tried again.
 */
#include "framework/media/resource_loader.h"

#include <algorithm>

#include "framework/app/main_thread.h"
#include "framework/app/thread_pool.h"
#include "framework/io/record_store.h"
#include "framework/media/resource_manager.h"

namespace brix {
namespace {

constexpr int RESOURCE_STORE = 1;
constexpr std::int64_t CHECK_MILLIS = 10;

void Run(LoadTask& task) {
    try {
        task.Execute();
        task.state = LoadTask::States::Complete;
    } catch (const std::exception&) {
        // Stored before the state changes, because StartLoading reads the error once the state
        // says Failure.
        task.error = std::current_exception();
        task.state = LoadTask::States::Failure;
    }
}

}  // namespace

// Keeps the address of the field, which must therefore outlive the task.
LoadTask::LoadTask(Ref<ResourceManager>& field, int resRecord, const Ref<ResourceManager>& res)
    : Field(&field), ResRecord(resRecord), Resource(res) {}

LoadTask::LoadTask(Ref<ResourceManager>& field, const String& resDirectory, const Ref<ResourceManager>& res)
    : Field(&field), ResDirectory(resDirectory), Resource(res) {}

LoadTask::LoadTask(TaskMethod method, const String& name) : Name(name), Method(std::move(method)) {}

bool LoadTask::HasSameTarget(const LoadTask& other) const {
    // The method is not compared, so of two method tasks with one name the later replaces the
    // earlier.
    return Field == other.Field && Name == other.Name;
}

void LoadTask::Execute() {
    if (!Field) {
        if (Method) Method(Name);
        return;
    }
    // A field that is already filled counts as success and is not loaded again.
    if (*Field) return;

    // The field is assigned only after Load returns, so a failed load leaves it empty and a retry
    // does the work again.
    const Ref<ResourceManager> package = Resource ? Resource : MakeRef<ResourceManager>();
    if (ResRecord == -1) {
        package->Load(ResDirectory);
    } else {
        package->Load(RecordStore::ReadRecord(RESOURCE_STORE, ResRecord),
                      RecordStore::GetFileName(RESOURCE_STORE, ResRecord));
    }
    *Field = package;
}

void ResourceLoader::Add(Ref<ResourceManager>& field, int resRecord, const Ref<ResourceManager>& res) {
    Add(std::make_shared<LoadTask>(field, resRecord, res));
}

void ResourceLoader::Add(Ref<ResourceManager>& field, const String& resName) {
    Add(std::make_shared<LoadTask>(field, resName, nullptr));
}

void ResourceLoader::Add(LoadTask::TaskMethod method, const String& name) {
    Add(std::make_shared<LoadTask>(std::move(method), name));
}

void ResourceLoader::Add(std::shared_ptr<LoadTask> task) {
    const auto same = std::ranges::find_if(tasks, [&](const auto& other) { return other->HasSameTarget(*task); });
    if (same == tasks.end()) {
        tasks.push_back(std::move(task));
    } else {
        *same = std::move(task);
    }
}

void ResourceLoader::StartLoading() {
    std::vector<std::shared_ptr<LoadTask>> queued;
    for (const auto& task : tasks) {
        if (task->state == LoadTask::States::Complete) continue;
        // Set before anything is queued, or the wait below could end before the workers had begun.
        task->state = LoadTask::States::Loading;
        task->error = nullptr;
        queued.push_back(task);
    }
    // The shared pool keeps to one worker from now on, which takes the tasks one after another; a task's state is
    // set only once its work is done.
    ThreadPool::SetThreadMin();
    for (const auto& task : queued) ThreadPool::QueueThread([task] { Run(*task); });
    const auto isLoading = [](const auto& task) { return task->state == LoadTask::States::Loading; };
    MainThread::Wait([&] { return std::ranges::none_of(tasks, isLoading); }, CHECK_MILLIS);
    for (const auto& task : tasks) {
        // Reached when no task is loading any more, so one failure does not keep the others from
        // running. The first failure in list order is the one thrown.
        if (task->state == LoadTask::States::Failure) std::rethrow_exception(task->error);
    }
}

int ResourceLoader::Progress() const {
    if (tasks.empty()) return 0;
    const auto isComplete = [](const auto& task) { return task->state == LoadTask::States::Complete; };
    // Multiplies before dividing, as whole numbers would otherwise give 0 until the end: 2 of 3
    // gives 66.
    return static_cast<int>(std::ranges::count_if(tasks, isComplete) * 100 / std::ssize(tasks));
}

}  // namespace brix
