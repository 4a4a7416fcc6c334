// The on-screen profiler. It times the named, nested samples of each frame, and once a second turns them into lines
// that it draws over the game. Main thread only. Open samples with a ProfilerSample, or with a Controller.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <utility>
#include <vector>

#include "framework/forms/form_hooks.h"

namespace brix {

class Profiler final : public FrameProfiler {
public:
    enum class Modes {
        Normal,  // a sample's time includes those nested in it
        Unit,    // it does not
        Flat,    // the same, with all samples merged by name
    };

    struct LogLine {
        String indent;
        String label;  // With the indent and the calls per frame.
        String timeLabel;
        String name;
        String time;  // Milliseconds per frame.
    };

    // Closes a sample at the end of its scope: const Controller sample(profiler.BeginSample("Name"));
    struct Controller {
        explicit Controller(bool opened) : Enabled(opened) {}
        Controller(const Controller&) = delete;
        Controller& operator=(const Controller&) = delete;
        ~Controller() { Dispose(); }
        void Dispose() {
            if (std::exchange(Enabled, false)) GetInstance().EndSample();
        }

        bool Enabled;
    };

    // The first call also plugs it into the frame loop.
    static Profiler& GetInstance();

    bool IsEnabled() const override { return enabled_; }
    bool IsVisible() const override { return visible_; }
    Modes GetMode() const { return mode_; }
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);
    void SetMode(Modes mode);
    void Reset();
    // From hidden through each mode, running and then stopped, and back to hidden.
    void ChangePattern();

    // What follows, up to BeginSample, is not charged to any sample.
    void ReadySample() override;
    bool BeginSample(const String& name) override;
    void EndSample() override;
    void FrameUpdate() override;
    void SecondUpdate() override;
    void Draw(Graphics& g, int x, int y, int width, int height) override;
    // The milliseconds per frame of all lines of this name.
    float GetSampleTime(const String& name) const;

    std::vector<LogLine> Logs;

private:
    // Its ticks are microseconds.
    class Stopwatch {
    public:
        void Start();
        void Stop();
        bool IsRunning() const { return startedAt_.has_value(); }
        std::int64_t Elapsed() const;

    private:
        std::optional<std::int64_t> startedAt_;
        std::int64_t elapsed_ = 0;
    };

    struct Record {
        String name_;
        Stopwatch timer_;
        int call_ = 0;
        std::list<Record> childs_;
        int rank_ = 0;
        std::int64_t subTicks_ = 0;  // The profiler's own time within this frame's.
        std::int64_t secondTicks_ = 0;
        int secondCount_ = 0;
        double Time = 0;
        int Count = 0;
    };

    Profiler() = default;

    static void FoldFrame(Record& record);
    static void GetLog(Record& record, std::vector<Record*>& list);
    static void FoldSecond(Record& record);
    static LogLine MakeLine(const Record& record);
    Record& FindRecord(const String& name);
    void DeductOverhead();
    void DrawHeader(Graphics& g, int x, int y, int width, bool recording) const;
    int GetLineColor(const LogLine& line, bool recording) const;

    std::list<Record> records_;
    std::vector<Record*> stacks_;  // The open samples, innermost last.
    Stopwatch stopwatch_;
    bool visible_ = false;
    bool enabled_ = false;
    Modes mode_ = Modes::Normal;
    bool readySample_ = false;
};

}  // namespace brix
