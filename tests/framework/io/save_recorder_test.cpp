#include "framework/io/save_recorder.h"

#include <gmock/gmock.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/io/property.h"
#include "support/bytes.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using testing::ElementsAre;

class Recorder : public SaveRecorder {
public:
    Recorder() : SaveRecorder(false) {}

    std::vector<std::string> saves;
    bool failManualSave = false;

private:
    void OnSaveGame(bool isAuto) override {
        if (failManualSave && !isAuto) throw IOException("disk full");
        saves.emplace_back(isAuto ? "auto" : "manual");
    }
    void OnSaveSystem() override { saves.emplace_back(MainThread::CheckUiThread() ? "system" : "system on a worker"); }
};

class Saving : public ApplicationTest {
protected:
    void SaveBlocks(bool isAuto, const SaveRecorder::PackMethod& pack) {
        const auto write = [this](const Bytes& data) {
            Property record;
            record.Load(data);
            written.push_back(TextOf(record.bins[0]) + "," + TextOf(record.bins[1]));
        };
        recorder.SaveGame(isAuto, property, pack, nullptr, write, nullptr, nullptr, false);
    }

    TestApplication& app = Launch();
    Recorder recorder;
    Ref<Property> property =
        MakeRef<Property>(nullptr, nullptr, nullptr, nullptr, Array<Bytes>{BytesOf("old"), nullptr});
    std::vector<std::string> written;
};

TEST_F(Saving, DeferredSavesRunOnceAfterTheUpdateEvenIfOneFails) {
    recorder.failManualSave = true;
    app.form->onUpdate = [this] {
        for (const bool isAuto : {true, true, false}) recorder.SaveGame(isAuto, false);
        recorder.saves.emplace_back("update");
    };
    driver.Step();
    app.form->onUpdate = nullptr;
    driver.Step();
    EXPECT_THAT(recorder.saves, ElementsAre("update", "auto"));
}

TEST_F(Saving, AFailedSaveReachesTheWorkerAndFreesTheLock) {
    recorder.failManualSave = true;
    const JThread worker = JThread::Run([this] {
        EXPECT_THROW(recorder.SaveGame(false, true), IOException);
        recorder.Lock();
        recorder.Unlock();
        recorder.SaveSystem();
    });
    EXPECT_TRUE(driver.StepUntil([&] { return !worker.IsAlive(); }, 20));
    EXPECT_THAT(recorder.saves, ElementsAre("system"));
}

TEST_F(Saving, AManualBlockSaveIsWrittenAtOnceAndKeepsTheOldBlocks) {
    SaveBlocks(false, [](int id) { return BytesOf(std::to_string(id)); });
    EXPECT_THAT(written, ElementsAre("0,1"));
    EXPECT_EQ(TextOf(property->bins[0]), "old");
}

TEST_F(Saving, ASecondAutoSaveOnlyRestartsTheFirst) {
    SaveBlocks(true, [](int) { return BytesOf("first"); });
    JThread::Sleep(1);
    EXPECT_TRUE(recorder.IsAutoSaving());
    SaveBlocks(true, [](int) { return BytesOf("second"); });
    driver.Step(10);
    EXPECT_THAT(written, ElementsAre("first,first"));
    EXPECT_FALSE(recorder.IsAutoSaving());
}

TEST_F(Saving, BlocksThatKeepChangingArePackedWhileNoFormUpdates) {
    int updates = 0;
    app.form->onUpdate = [&] { ++updates; };
    SaveBlocks(true, [&](int) {
        constexpr int LONGER_THAN_A_FRAME = 120;
        JThread::Sleep(LONGER_THAN_A_FRAME);
        return BytesOf(std::to_string(updates));
    });
    ASSERT_TRUE(driver.StepUntil([this] { return !written.empty(); }, 100));
    const Array<String> blocks = String(written[0]).Split(u',');
    EXPECT_EQ(blocks[0], blocks[1]);
    app.form->onUpdate = nullptr;
}

TEST_F(Saving, ACancelledAutoSaveWritesNothing) {
    SaveBlocks(true, [](int) { return BytesOf("x"); });
    recorder.SaveGame(false, true);
    driver.Step(5);
    EXPECT_THAT(recorder.saves, ElementsAre("manual"));
    EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace brix::test
