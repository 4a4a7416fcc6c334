/*
 * Checks the task controller by turning each schedule into text and comparing it whole. The
 * fixture's callback appends a task's letter at each step and Run adds a bar after each update, so
 * the text shows both the order and which steps share an update. The tests build chains and
 * children through the controller, and some use onFirstStep to change the structure from inside a
 * step.
 */
#include <gmock/gmock.h>

#include "framework/io/stream_util.h"
#include "framework/reflection/type_builder.h"
#include "framework/tasks/task_controller.h"

namespace brix::test {
namespace {

// A task named by a letter, which takes that many steps.
Ref<Task> Job(char letter, int steps = 1) {
    return MakeRef<Task>(Id(letter), Array<int>{steps});
}

struct Tasks : testing::Test {
    // The letters of the steps taken, with a bar after each update.
    std::string Run() {
        while (!controller.Empty()) {
            controller.Update();
            trace += '|';
        }
        return trace;
    }

    std::string trace;
    std::function<void(Task&)> onFirstStep = [](Task&) {};
    TaskController controller{[this](TaskController&, Task& task, bool& finish) {
        trace += static_cast<char>(task.Id.Value);
        if (task.Count() == 0) onFirstStep(task);
        // Frame starts at 0, so a job of 2 steps goes on at frame 0 and finishes at frame 1. It is
        // read after the hook, which may already have changed the structure.
        finish = task.Frame + 1 >= task[0];
    }};
};

TEST_F(Tasks, ChainsRunInTurnAndChildrenSideBySide) {
    controller.Add(Job('p'));
    controller.BeginChilds();
    controller.Add(Job('a'));
    controller.Add(Job('b', 2));
    controller.EndChilds();
    controller.BeginChilds();
    controller.Add(Job('c', 3));
    controller.EndChilds();
    controller.Add(Job('q'));
    controller.Remove(*controller.Add(Job('x')));
    EXPECT_EQ(controller.GetTotal(), 3);
    EXPECT_EQ(controller.Search('b'), controller.First()->Childs[0]->Next->Next);
    // b starts in the update in which a finishes. p steps once, after its children's first steps,
    // but q waits until both child chains have ended, which for c is the third update.
    EXPECT_EQ(Run(), "abcp|bc|cq|");
}

TEST_F(Tasks, AStepMayAddSuccessorsChildrenAndANewHead) {
    onFirstStep = [&](Task& task) {
        if (task.Id == 'p') {
            controller.BeginChilds();
            controller.Add(Job('c'));
            controller.EndChilds();
            controller.Add(Job('s'));
        } else if (task.Id == 's') {
            controller.BeginInsert();
            controller.Add(Job('h'));
        }
    };
    controller.Add(Job('p', 3));
    controller.Add(Job('z'));
    // The step that makes c is followed, in the same update, by c and a second step of p. Both s
    // and h come before z, although z was added earlier.
    EXPECT_EQ(Run(), "pcp|pshz|");
}

TEST_F(Tasks, ATaskThatRemovesItselfStillRunsTheChildrenItHasJustMade) {
    onFirstStep = [&](Task& task) {
        if (task.Id != 'p') return;
        controller.Remove(task);
        controller.BeginChilds();
        controller.Add(Job('c'));
        controller.EndChilds();
    };
    controller.Add(Job('p', 5));
    controller.Add(Job('q'));
    // p takes one of its five steps.
    EXPECT_EQ(Run(), "pcq|");
}

TEST(TaskPhases, TellWhereInItsLifeATaskIs) {
    Task task;
    task.Frame = 11;
    task.BeginStep();
    // The calls below move one shared frame, from 11 to -20, so their order matters.
    TaskFrameChecker& phases = task.FrameChecker();
    EXPECT_FALSE(phases.Check(10));
    EXPECT_TRUE(phases.End(2));
    EXPECT_TRUE(phases.Check(0));
    EXPECT_TRUE(phases.IsFinished());
    EXPECT_TRUE(phases.Check(20));
    EXPECT_FALSE(phases.IsFinished());
    EXPECT_FALSE(phases.End(5));
    EXPECT_EQ(phases.Frame(), -20);
}

struct Parcel : Object, ISerializable {
    void Serialize(OutputStream& stream) const override { StreamUtil::WriteInt(stream, weight); }
    void Deserialize(InputStream& stream) override { weight = StreamUtil::ReadInt(stream); }

    int weight = 0;
};

TEST_F(Tasks, ASavedStructureGoesOnWhereItStopped) {
    TypeBuilder<Parcel>("Game", "Game.Parcel");
    const auto parcel = MakeRef<Parcel>();
    parcel->weight = 7;
    const Ref<Task> head = controller.Add(Job('p', 2));
    head->Opt = parcel;
    head->Paint = MakeRef<Task::PaintInfo>(false);
    head->Paint->Pos = PointF::Null;
    controller.BeginChilds();
    controller.Add(Job('c', 3))->Opt = MakeRef<Object>();
    controller.Update();

    ByteArrayOutputStream out;
    controller.Serialize(out);
    controller.Clear();
    ByteArrayInputStream in(out.ToByteArray());
    controller.Deserialize(in);
    EXPECT_EQ(controller.First()->Opt.Cast<Parcel>()->weight, 7);
    EXPECT_TRUE(controller.First()->Paint->Pos.IsEmpty());
    // A plain Object is not ISerializable and comes back null.
    EXPECT_EQ(controller.Search('c')->Opt, nullptr);
    // The first "cp" has no bar because it comes from the update before the save; c then has two
    // of its three steps left.
    EXPECT_EQ(Run(), "cpcp|c|");
}

}  // namespace
}  // namespace brix::test
