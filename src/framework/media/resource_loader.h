// Loads a batch of resource packages one after another, on the shared pool's one worker, and stores each where the
// caller says.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class ResourceManager;

class LoadTask {
public:
    using TaskMethod = std::function<void(const String& name)>;
    enum class States { None, Loading, Complete, Failure };

    LoadTask(Ref<ResourceManager>& field, int resRecord, const Ref<ResourceManager>& res);
    LoadTask(Ref<ResourceManager>& field, const String& resDirectory, const Ref<ResourceManager>& res);
    LoadTask(TaskMethod method, const String& name);

    // A field that already holds a package is left as it is.
    void Execute();
    bool HasSameTarget(const LoadTask& other) const;

    String Name;
    Ref<ResourceManager>* Field = nullptr;
    int ResRecord = -1;
    String ResDirectory;
    TaskMethod Method;
    Ref<ResourceManager> Resource;
    std::atomic<States> state = States::None;
    std::exception_ptr error;
};

struct Progress {
    int Value = 0;
};

class ResourceLoader {
public:
    // A task replaces an earlier one of the same field or name. The field must outlive the loader.
    void Add(Ref<ResourceManager>& field, int resRecord, const Ref<ResourceManager>& res = nullptr);
    void Add(Ref<ResourceManager>& field, const String& resName);
    void Add(LoadTask::TaskMethod method, const String& name);

    // Runs every task that has not completed on the shared pool, which it leaves limited to one worker, waits for them
    // all, then throws the first failure in the order of the list. Call it on a worker, as a task may wait for the
    // main thread; Progress may be read from any thread.
    void StartLoading();
    // Percent of the tasks completed.
    int Progress() const;

private:
    void Add(std::shared_ptr<LoadTask> task);

    std::vector<std::shared_ptr<LoadTask>> tasks;
};

}  // namespace brix
