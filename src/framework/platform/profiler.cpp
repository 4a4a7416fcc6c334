/*
 * Measures nested samples in a tree of records and turns them into text lines for the screen.
 * BeginSample and EndSample push and pop the open records on stacks_, whose pointers lead into the
 * record lists. FrameUpdate moves each frame's time into running sums, SecondUpdate divides those
 * by the frames to fill Logs, and Draw paints Logs. In Normal mode stopwatch_ measures the
 * profiler's own work, which is taken off the open samples.
 */
#include "framework/platform/profiler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/clock.h"
#include "framework/app/application.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"

namespace brix {
namespace {

constexpr int TICKS_PER_MS = 1000;
// Lines below the first are left out, and so are those below the second that do not run every frame.
constexpr double NEGLIGIBLE_MS = 0.01;
constexpr double NOTABLE_MS = 1;

constexpr int LINE_H = 10;
constexpr int FONT_SIZE = 9;
constexpr int TEXT_X = 10;
constexpr int COLUMN_GAP = 30;

constexpr int WHITE = Graphics::GetColorOfRGB(255, 255, 255);
constexpr int STOPPED_COLOR = Graphics::GetColorOfRGB(230, 230, 230);
constexpr int MODE_COLOR = Graphics::GetColorOfRGB(255, 128, 255);
constexpr int NORMAL_ROOT_COLOR = Graphics::GetColorOfRGB(0, 255, 255);
constexpr int UNIT_ROOT_COLOR = Graphics::GetColorOfRGB(255, 255, 0);
constexpr int BACK_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 128);
constexpr int BAND_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 64);

}  // namespace

void Profiler::Stopwatch::Start() {
    // Starting a running stopwatch changes nothing, so the earlier start time is kept.
    if (!startedAt_) startedAt_ = engine::Clock::SteadyMicros();
}

void Profiler::Stopwatch::Stop() {
    // The running span must be added before the start time is cleared. Spans add up over several
    // starts and stops.
    elapsed_ = Elapsed();
    startedAt_.reset();
}

std::int64_t Profiler::Stopwatch::Elapsed() const {
    return elapsed_ + (startedAt_ ? engine::Clock::SteadyMicros() - *startedAt_ : 0);
}

Profiler& Profiler::GetInstance() {
    static Profiler instance;
    FormHooks::profiler = &instance;
    return instance;
}

void Profiler::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Only enabling resets. Disabling leaves Logs as they are, so the last lines can still be read
    // while stopped.
    if (enabled) Reset();
}

void Profiler::SetVisible(bool visible) {
    visible_ = visible;
    if (visible) Reset();
}

void Profiler::SetMode(Modes mode) {
    mode_ = mode;
    // Records are nested in two modes and merged in the third, so a tree built in one mode cannot
    // be carried into another.
    Reset();
}

void Profiler::Reset() {
    // The stack points into records_, so the two must be emptied together. An EndSample that comes
    // later finds no open sample and returns.
    stacks_.clear();
    records_.clear();
    Logs.clear();
}

void Profiler::ChangePattern() {
    // A visible, running profiler is only stopped here. The next call moves on: from stopped
    // Normal to running Unit, from stopped Flat to hidden with the mode back at Normal.
    if (visible_ && enabled_) return SetEnabled(false);
    const bool show = !visible_ || mode_ != Modes::Flat;
    SetMode(visible_ && show ? static_cast<Modes>(static_cast<int>(mode_) + 1) : Modes::Normal);
    SetVisible(show);
    SetEnabled(show);
}

void Profiler::ReadySample() {
    if (!enabled_) return;
    if (mode_ == Modes::Normal) {
        // In Normal mode the outer timers keep running, so the preparation is measured here and
        // deducted later. In the other modes the enclosing sample is paused instead, until
        // EndSample restarts it.
        stopwatch_.Start();
    } else if (!stacks_.empty()) {
        stacks_.back()->timer_.Stop();
    }
    readySample_ = true;
}

bool Profiler::BeginSample(const String& name) {
    if (!readySample_) ReadySample();
    // While disabled, ReadySample leaves the flag unset and this answers false, which keeps a
    // Controller from calling EndSample.
    if (!std::exchange(readySample_, false)) return false;
    Record& record = FindRecord(name);
    // The new record is not on the stack yet, so only the samples around it get the overhead
    // deducted, and its own timer starts afterwards.
    DeductOverhead();
    record.timer_.Start();
    ++record.call_;
    stacks_.push_back(&record);
    return true;
}

void Profiler::EndSample() {
    if (!enabled_ || stacks_.empty()) return;
    if (mode_ == Modes::Normal) stopwatch_.Start();
    stacks_.back()->timer_.Stop();
    DeductOverhead();
    stacks_.pop_back();
    // This resumes the sample that ReadySample paused. An outer sample of 5 ms with 2 ms nested in
    // it therefore shows 3 ms in Unit mode and 5 ms in Normal mode.
    if (mode_ != Modes::Normal && !stacks_.empty()) stacks_.back()->timer_.Start();
}

Profiler::Record& Profiler::FindRecord(const String& name) {
    // The same name under two parents makes two records, except in Flat mode, where all records
    // are roots.
    Record* parent = mode_ == Modes::Flat || stacks_.empty() ? nullptr : stacks_.back();
    std::list<Record>& siblings = parent ? parent->childs_ : records_;
    const auto found = std::ranges::find(siblings, name, &Record::name_);
    if (found != siblings.end()) return *found;
    // A list never moves its elements, so the pointers in stacks_ stay valid as siblings are
    // added.
    Record& record = siblings.emplace_back();
    record.name_ = name;
    record.rank_ = parent ? parent->rank_ + 1 : 0;
    return record;
}

void Profiler::DeductOverhead() {
    const std::int64_t overhead = std::exchange(stopwatch_, {}).Elapsed();
    for (Record* open : stacks_) open->subTicks_ += overhead;
}

void Profiler::FrameUpdate() {
    if (!enabled_) return;
    std::ranges::for_each(records_, FoldFrame);
    // Samples still open at the end of a frame are dropped, and their late EndSample finds an
    // empty stack.
    stacks_.clear();
}

void Profiler::FoldFrame(Record& record) {
    record.secondTicks_ += std::exchange(record.timer_, {}).Elapsed() - std::exchange(record.subTicks_, 0);
    // Frames count even when the sample was not called in them, so the results are averages over
    // all frames since the last fold.
    ++record.secondCount_;
    std::ranges::for_each(record.childs_, FoldFrame);
}

void Profiler::SecondUpdate() {
    if (!enabled_) return;
    std::vector<Record*> called;
    for (Record& record : records_) GetLog(record, called);
    Logs.clear();
    for (Record* record : called) {
        FoldSecond(*record);
        // Count is a whole number: 30 calls in 60 frames give 0, so such a line needs at least 1
        // ms per frame to be shown.
        if (record->Time >= (record->Count < 1 ? NOTABLE_MS : NEGLIGIBLE_MS)) Logs.push_back(MakeLine(*record));
    }
}

void Profiler::GetLog(Record& record, std::vector<Record*>& list) {
    if (record.call_ < 1) return;
    list.push_back(&record);
    for (Record& child : record.childs_) GetLog(child, list);
}

void Profiler::FoldSecond(Record& record) {
    const std::int64_t ticks = std::exchange(record.secondTicks_, 0) + record.timer_.Elapsed();
    const int frames = std::exchange(record.secondCount_, 0);
    const int calls = std::exchange(record.call_, 0);
    // 90000 ticks over 60 frames are 1500 per frame, or 1.5 ms. The zero check covers a second
    // update that comes before any frame was folded.
    record.Time = frames > 0 ? static_cast<double>(ticks / frames) / TICKS_PER_MS : 0;
    record.Count = frames > 0 ? calls / frames : 0;
}

Profiler::LogLine Profiler::MakeLine(const Record& record) {
    const String indent(u'\u3000', record.rank_);
    // Digits past the second are cut, not rounded: 1.239 ms becomes 1239, then 123, and is shown
    // as 1.23.
    const std::int64_t hundredths = std::llround(record.Time * TICKS_PER_MS) * 100 / TICKS_PER_MS;
    const String time = Concat(Concat(hundredths / 100).PadLeft(3), ".", Concat(hundredths % 100).PadLeft(2, u'0'));
    return {indent, Concat(indent, record.name_, " (", record.Count, ")"), time + " ms ", record.name_, time};
}

float Profiler::GetSampleTime(const String& name) const {
    float total = 0;
    for (const LogLine& line : Logs) {
        // The sum is read back from the shown text, so it has two decimals and leaves out lines
        // that were too short to be listed.
        if (line.name == name) total += std::stof(line.time.ToUtf8());
    }
    return total;
}

void Profiler::Draw(Graphics& g, int x, int y, int width, int height) {
    Stopwatch* running = !stacks_.empty() && stacks_.back()->timer_.IsRunning() ? &stacks_.back()->timer_ : nullptr;
    if (running) running->Stop();
    const bool recording = enabled_;
    // Samples opened while drawing are refused, so the profiler does not record its own display.
    // The real state is kept in recording for the labels and colours.
    const ScopedValue unsampled(enabled_, false);

    const int lines = static_cast<int>(Logs.size());
    // The lines shrink to fit the height. With 19 lines and a height of 400 the first term is 400
    // / 200 = 2, giving a font size of 18 and a gap of 2.
    const float scale = std::min(static_cast<float>(height) / static_cast<float>((lines + 1) * LINE_H),
                                 IApplication::GetInstance().GetScaleRatio() / 100);
    const int fontSize = static_cast<int>(FONT_SIZE * scale);
    const int gap = static_cast<int>(scale);
    Font font = g.GetFont();
    font.SetSize(std::max(fontSize, 1), false);
    g.PushFont(font);
    const ScopeExit restore([&] {
        g.PopFont();
        if (running) running->Start();
    });

    int labelWidth = 0;
    for (const LogLine& line : Logs) labelWidth = std::max(labelWidth, g.StringWidth(line.label));
    // The times follow the widest label but never pass the right edge. With a width of 300 and a
    // time text of 60, they start at x + 240 at the latest.
    const int timeX = x + std::min(labelWidth, width - g.StringWidth("000.00 ms") - COLUMN_GAP) + COLUMN_GAP;

    g.FillRect(x, y, width, height, BACK_COLOR);
    DrawHeader(g, x, y + 1, width, recording);
    for (int i = 0; i < lines; ++i) {
        const int top = y + 1 + (i + 1) * (gap + fontSize);
        // Halving and doubling makes the gap even, so the band reaches equally far above and below
        // the text: a gap of 3 adds 1 on each side.
        if (i % 2 == 0) g.FillRect(x, top - gap / 2, width, gap / 2 * 2 + fontSize, BAND_COLOR);
        g.SetColor(GetLineColor(Logs[i], recording));
        g.DrawString(Logs[i].label, x + TEXT_X, top);
        g.DrawString(Logs[i].timeLabel, timeX, top);
    }
}

void Profiler::DrawHeader(Graphics& g, int x, int y, int width, bool recording) const {
    constexpr std::array MODE_NAMES = {"Normal", "Unit", "Flat"};
    const JRuntime& runtime = JRuntime::GetRuntime();
    g.DrawString(Concat(MODE_NAMES[static_cast<int>(mode_)], recording ? "" : " [stop]"), x + TEXT_X, y,
                 Graphics::ANCHOR_DEFAULT, MODE_COLOR);
    g.DrawString(Concat(runtime.FreeMemory() / 1024, "/", runtime.TotalMemory() / 1024, " kb"), x + width, y,
                 Graphics::ANCHOR_RIGHT, WHITE);
}

int Profiler::GetLineColor(const LogLine& line, bool recording) const {
    // Root lines keep their colour even when stopped. In Flat mode every line is a root, so all
    // take the plain colours below.
    if (line.indent.IsEmpty() && mode_ == Modes::Normal) return NORMAL_ROOT_COLOR;
    if (line.indent.IsEmpty() && mode_ == Modes::Unit) return UNIT_ROOT_COLOR;
    return recording ? WHITE : STOPPED_COLOR;
}

}  // namespace brix
