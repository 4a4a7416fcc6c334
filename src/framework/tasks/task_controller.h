// A scheduler for frame-driven scripts. The tasks of a chain run one after another, and all the chains of children
// under a task run side by side.
#pragma once

#include <functional>

#include "framework/tasks/task.h"

namespace brix {

class TaskController : public ISerializable {
public:
    // Takes one step of a task, and sets `finish` at the last.
    using DoTaskDelegate = std::function<void(TaskController& controller, Task& task, bool& finish)>;

    explicit TaskController(DoTaskDelegate method = nullptr) : DoTask(std::move(method)) {}
    void SetDoTaskMethod(DoTaskDelegate method) { DoTask = std::move(method); }

    const Ref<Task>& First() const { return first_; }
    Ref<Task> Last() const;
    bool Empty() const { return first_ == nullptr; }
    const Id& FirstId() const { return Empty() ? Id::Empty() : first_->Id; }
    // Of the top-level chain only.
    int GetTotal() const;

    // A task that finishes hands over to its successor within the same update.
    void Update();

    virtual void Clear();
    // After the task last added, or after the running one; else at the end.
    virtual Ref<Task> Add(const Ref<Task>& add);
    // The next task added goes to the front.
    void BeginInsert() { beginInsert_ = true; }
    // The task leaves at an update, once its children are done.
    void Remove(Task& task) { task.Id = Id::Empty(); }
    // The tasks added between these two form a new chain of children.
    void BeginChilds();
    void EndChilds();

    // A task comes before its children, and they before its successor.
    Ref<Task> Search(int id) const { return SearchAll(id).FirstElement(); }
    Vector<Ref<Task>> SearchAll(int id) const;

    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;
    String ToString() const;

    DoTaskDelegate DoTask;

protected:
    virtual void OnBeginTask() {}
    virtual void OnEndTask() {}

private:
    // True once the task and all its children are done.
    bool UpdateTask(const Ref<Task>& task);
    void UpdateChilds(Task& task);
    // Whether the task function finished the task.
    bool Step(const Ref<Task>& task);

    Ref<Task> first_;
    Ref<Task> pointer_;  // Where Add inserts.
    Vector<Ref<Task>> stack_;
    bool beginInsert_ = false;
};

}  // namespace brix
