/*
 * Keeps the state of one scripted job: its frame counters, phases, picture and saved form.
 * BeginStep opens a step by advancing the counters, clearing the picture where asked and handing
 * the new frame to the TaskFrameChecker, whose Check and End calls then use it up phase by phase.
 * Serialize and Deserialize mirror each other field by field, so a change of order or type in one
 * must be made in the other.
 */
#include "framework/tasks/task.h"

#include "framework/io/stream_util_arrays.h"
#include "framework/media/text_table.h"
#include "framework/reflection/type_registry.h"

namespace brix {
namespace {

using namespace StreamUtil;

template <class Masked, class Plain>
Array<Masked> Mask(const Array<Plain>& values) {
    // A null array stays null instead of turning into an empty one.
    return values.IsNull() ? nullptr : Array<Masked>::From(values);
}

void WriteOption(OutputStream& stream, const Ref<Object>& option) {
    const Ref<ISerializable> saved = option.As<ISerializable>();
    WriteBoolean(stream, saved != nullptr);
    if (!saved) return;
    WriteInt(stream, TextTable::Regist(TypeRegistry::Of(*option).fullName));
    WriteObject(stream, saved);
}

Ref<Object> ReadOption(InputStream& stream) {
    if (!ReadBoolean(stream)) return nullptr;
    const TypeInfo& type = TypeRegistry::Named(TextTable::Get(ReadInt(stream)));
    // WriteObject puts a presence flag of its own before the object, so a second one has to be
    // read here, after the type name.
    if (!ReadBoolean(stream)) return nullptr;
    Ref<Object> option = type.CreateInstance();
    option.Cast<ISerializable>()->Deserialize(stream);
    return option;
}

}  // namespace

void TaskFrameChecker::Init(const Task& task) {
    task_ = &task;
    frame_ = task.Frame;
    length_ = 0;
}

// With Check(10) and then Check(20) at frame 12, the first is false and leaves 2 over, and the
// second is true with phaseFrame_ at 2. A call consumes its length even when false, so a phase
// must not be skipped or tested twice in a step.
bool TaskFrameChecker::Check(int length) {
    return End(length) && (length == 0 || phaseFrame_ < length);
}

bool TaskFrameChecker::End(int length) {
    phaseFrame_ = frame_;
    frame_ -= length;
    length_ += length;
    return length == 0 ? phaseFrame_ == 0 : phaseFrame_ >= 0;
}

// length_ covers just the phases tested since Init, so this belongs after the last of them. With
// phases of 10 and 20 it turns true at frame 30, one past the last frame of the second.
bool TaskFrameChecker::IsFinished() const {
    if (task_ == nullptr) ThrowNullReference();
    return task_->Frame >= length_;
}

// Args, Render and AutoReset outlive a reset.
void Task::PaintInfo::Reset() {
    Pos = {};
    Seb = Frame = Dir = State = -1;
}

void Task::PaintInfo::SetSeb(int seb, int frame) {
    Seb = seb;
    Frame = frame;
}

Task::PaintInfo& Task::PaintInfo::SetArgs(const Array<int>& args) {
    Args = args;
    return *this;
}

Task::PaintInfo& Task::PaintInfo::SetRender(RenderDelegate render) {
    Render = std::move(render);
    return *this;
}

// Render is a function and is not written; Deserialize leaves it as the object has it.
void Task::PaintInfo::Serialize(OutputStream& stream) const {
    WritePointF(stream, Pos);
    for (const int value : {Seb, Frame, Dir, State}) WriteInt(stream, value);
    WriteArray(stream, Args);
    WriteBoolean(stream, AutoReset);
}

void Task::PaintInfo::Deserialize(InputStream& stream) {
    Pos = ReadPointF(stream);
    for (int* value : {&Seb, &Frame, &Dir, &State}) *value = ReadInt(stream);
    Args = ReadArray<Array<int>>(stream);
    AutoReset = ReadBoolean(stream);
}

Task::Task(const brix::Id& id, const Array<int>& ints, const Array<std::int64_t>& longs, const Array<float>& floats,
           const Array<String>& strs, Ref<Object> option)
    : Id(id), I(Mask<XInt>(ints)), L(Mask<XLong>(longs)), F(floats), S(strs), Opt(std::move(option)) {}

void Task::BeginStep() {
    ++Frame;
    ++count_;
    if (Paint && Paint->AutoReset) Paint->Reset();
    // Comes after ++Frame because the checker copies the frame: the first step goes from -1 to 0,
    // where the first phase starts.
    frameChecker_.Init(*this);
}

String Task::ToString() const {
    return Concat("[", Id.ToString(), ",Frame=", Frame, "] ");
}

void Task::Serialize(OutputStream& stream) const {
    WriteObject(stream, MakeRef<brix::Id>(Id));
    WriteInt(stream, Frame);
    WriteInt(stream, count_);
    WriteArray(stream, I);
    WriteArray(stream, L);
    WriteArray(stream, F);
    WriteArray(stream, S);
    WriteOption(stream, Opt);
    WriteObject(stream, Next);
    WriteInt(stream, Childs.Size());
    // Children carry no presence flag of their own, just the count before them, so the list must
    // hold no null.
    for (const Ref<Task>& child : Childs) child->Serialize(stream);
    WriteObject(stream, Paint);
}

void Task::Deserialize(InputStream& stream) {
    const Ref<brix::Id> id = ReadObject<brix::Id>(stream);
    Id = id ? *id : brix::Id::Empty();
    Frame = ReadInt(stream);
    count_ = ReadInt(stream);
    I = ReadArray<Array<XInt>>(stream);
    L = ReadArray<Array<XLong>>(stream);
    F = ReadArray<Array<float>>(stream);
    S = ReadArray<Array<String>>(stream);
    Opt = ReadOption(stream);
    Next = ReadObject<Task>(stream);
    Childs.Clear();
    for (int left = ReadInt(stream); left > 0; --left) {
        Childs.Add(MakeRef<Task>());
        Childs.LastElement()->Deserialize(stream);
    }
    Paint = ReadObject<PaintInfo>(stream);
}

}  // namespace brix
