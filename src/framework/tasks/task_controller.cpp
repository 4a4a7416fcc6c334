/*
 * Runs chains of tasks from the front, dropping a task once it is dead and its children are gone.
 * Update works down the top-level chain, UpdateTask takes a task's children before the task
 * itself, and Step calls the task function. Finishing merely empties the id through Remove; the
 * unlinking happens in Update and UpdateChilds. Step, Add, BeginChilds and EndChilds share
 * pointer_, which decides where a new task ends up.
 */
#include "framework/tasks/task_controller.h"

#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

void Collect(const Ref<Task>& head, int id, Vector<Ref<Task>>& found) {
    for (Ref<Task> task = head; task; task = task->Next) {
        if (task->Id == id) found.Add(task);
        for (const Ref<Task>& child : task->Childs) Collect(child, id, found);
    }
}

}  // namespace

Ref<Task> TaskController::Last() const {
    Ref<Task> last = first_;
    while (last && last->Next) last = last->Next;
    return last;
}

int TaskController::GetTotal() const {
    int total = 0;
    for (Ref<Task> task = first_; task; task = task->Next) ++total;
    return total;
}

void TaskController::Update() {
    if (Empty()) return;
    OnBeginTask();
    // The local reference keeps the head alive even if its own step clears the controller or puts
    // another task first.
    while (const Ref<Task> head = first_) {
        if (!UpdateTask(head)) break;
        // A task that was put in front meanwhile stays; the finished one is dropped when its turn comes again.
        if (first_ == head) first_ = head->Next;
    }
    OnEndTask();
}

bool TaskController::UpdateTask(const Ref<Task>& task) {
    // A step that gives the task its first children, and does not finish it, lets them run at once.
    bool gotFirstChilds = false;
    do {
        UpdateChilds(*task);
        if (!task->IsLive()) break;
        const bool childless = task->Childs.IsEmpty();
        const bool finished = Step(task);
        gotFirstChilds = !finished && childless && !task->Childs.IsEmpty();
    } while (gotFirstChilds);
    return !task->IsLive() && task->Childs.IsEmpty();
}

void TaskController::UpdateChilds(Task& task) {
    for (int i = 0; i < task.Childs.Size();) {
        const Ref<Task> head = task.Childs[i];
        if (!UpdateTask(head)) {
            ++i;
        } else if (head->Next) {
            // The index stays put, so the successor runs in this same pass. After a removal it
            // stays too, since the next chain has moved into slot i.
            task.Childs[i] = head->Next;
        } else {
            task.Childs.RemoveElementAt(i);
        }
    }
}

bool TaskController::Step(const Ref<Task>& task) {
    pointer_ = task;
    // Takes effect on an exception as well, so that a later Add does not insert after a task that
    // is no longer running.
    const ScopeExit leave([&] { pointer_ = nullptr; });
    task->BeginStep();
    // Without a task function, a task finishes at its first step.
    bool finish = !DoTask;
    try {
        if (DoTask) DoTask(*this, *task, finish);
    } catch (const std::exception& error) {
        Log::Info("タスクの実行に失敗しました:" + task->ToString() + " : " + Describe(error));
        throw;
    }
    if (finish) Remove(*task);
    return finish;
}

void TaskController::Clear() {
    first_ = pointer_ = nullptr;
}

Ref<Task> TaskController::Add(const Ref<Task>& add) {
    // The exchange stands first so that a pending BeginInsert is used up even when the list is
    // empty.
    if (std::exchange(beginInsert_, false) || Empty()) {
        if (first_) add->Next = first_;
        first_ = add;
    } else if (pointer_) {
        // With pointer_ at A in the chain A, C, adding B and then D gives A, B, D, C, because
        // pointer_ moves to the task just added. A successor that the added task brought along is
        // replaced here.
        add->Next = std::exchange(pointer_->Next, add);
    } else {
        Last()->Next = add;
    }
    pointer_ = add;
    return add;
}

// The chain starts with a dead placeholder, which hands over to the real head at the first update.
void TaskController::BeginChilds() {
    if (Empty()) Add(MakeRef<Task>());
    if (!pointer_) pointer_ = first_;
    stack_.Add(pointer_);
    pointer_->Childs.Add(MakeRef<Task>());
    pointer_ = pointer_->Childs.LastElement();
}

void TaskController::EndChilds() {
    if (stack_.IsEmpty()) return;
    // Back at the parent, so the next Add follows it and not the last child.
    pointer_ = stack_.LastElement();
    stack_.RemoveElementAt(stack_.Size() - 1);
}

Vector<Ref<Task>> TaskController::SearchAll(int id) const {
    Vector<Ref<Task>> found;
    Collect(first_, id, found);
    return found;
}

// Saves the tasks alone. DoTask has to be set before loaded tasks are updated, or the live ones
// finish at their first step.
void TaskController::Serialize(OutputStream& stream) const {
    StreamUtil::WriteObject(stream, first_);
}

void TaskController::Deserialize(InputStream& stream) {
    if (const Ref<Task> head = StreamUtil::ReadObject<Task>(stream)) first_ = head;
}

String TaskController::ToString() const {
    StringBuilder text;
    int index = 0;
    for (Ref<Task> task = first_; task; task = task->Next, ++index) {
        text.Append(Concat(index > 0 ? "\n" : "", "[", index, "] ", task->ToString()));
    }
    return text.ToString();
}

}  // namespace brix
