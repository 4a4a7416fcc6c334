// One job of a TaskController: it takes a step each frame, has a successor, and may have chains of children.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/app/id.h"
#include "framework/base/object.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/io/secure/x_number.h"
#include "framework/io/serializable.h"

namespace brix {

class Graphics;
class Task;

// Splits a task's life into phases. Its function tests them in order at every step:
//
//   if (phases.Check(10)) FadeIn(phases);
//   if (phases.Check(20)) Hold();
//   finish = phases.IsFinished();
class TaskFrameChecker {
public:
    void Init(const Task& task);

    // Whether the task is in this phase. One of no length is true at the step that reaches it.
    bool Check(int length);
    // Whether the task has reached this phase.
    bool End(int length);
    bool IsFinished() const;

    // The frame within the phase last tested.
    int Frame() const { return phaseFrame_; }
    operator int() const { return Frame(); }
    int Length() const { return length_; }

private:
    const Task* task_ = nullptr;
    int frame_ = 0;  // What the phases tested so far have left over.
    int phaseFrame_ = 0;
    int length_ = 0;
};

class Task : public ISerializable {
public:
    // What to draw for a task.
    class PaintInfo : public ISerializable {
    public:
        using RenderDelegate = std::function<void(Graphics& g, float x, float y, float h, int sebId, int frame)>;

        explicit PaintInfo(bool autoReset = true) : AutoReset(autoReset) {}

        void Reset();
        void SetSeb(int seb, int frame);
        PaintInfo& SetArgs(const Array<int>& args);
        PaintInfo& SetRender(RenderDelegate render);

        void Serialize(OutputStream& stream) const override;
        void Deserialize(InputStream& stream) override;

        PointF Pos;
        int Seb = -1;
        int Frame = -1;
        int Dir = -1;
        int State = -1;
        Array<int> Args;
        bool AutoReset;  // Reset before every step.
        RenderDelegate Render;
    };

    Task() = default;
    Task(const brix::Id& id, const Array<int>& ints, const Array<std::int64_t>& longs = nullptr,
         const Array<float>& floats = nullptr, const Array<String>& strs = nullptr, Ref<Object> option = nullptr);
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    XInt& operator[](int index) const { return I[index]; }
    int Length() const { return I.Length(); }
    // The steps taken; unlike Frame it never starts over.
    int Count() const { return count_; }
    TaskFrameChecker& FrameChecker() { return frameChecker_; }
    bool IsLive() const { return Id.Value != brix::Id::EMPTY_VALUE; }

    // Counts a step and prepares the picture and the phases for it.
    void BeginStep();

    String ToString() const;
    // With its successors and children. Opt is saved if it is serialisable, and its class must then be registered.
    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

    brix::Id Id = brix::Id::Empty();
    int Frame = -1;
    Array<XInt> I;
    Array<XLong> L;
    Array<float> F;
    Array<String> S;
    Ref<Object> Opt;
    Ref<Task> Next;
    Vector<Ref<Task>> Childs;  // The head of each chain.
    Ref<PaintInfo> Paint;

private:
    int count_ = -1;
    TaskFrameChecker frameChecker_;
};

}  // namespace brix
