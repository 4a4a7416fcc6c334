/*
 * Records the mouse frame by frame and feeds recordings back, with all state in one static
 * Session. Create reads the preferences, Init loads the file, and the first Start puts the
 * reserved mode in force. From then on Step runs once a frame: it pushes a record when recording,
 * pops one when replaying, and leaves it in frame_ for CurrentFrame to hand out. Loading a file
 * with a snapshot swaps the record store's folder for the recorded one, and Restore swaps it back.
 */
#include "framework/app/action_replay.h"

#include <deque>
#include <map>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/url_opener.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/streams.h"
#include "framework/forms/form_manager_base.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"

namespace brix::ActionReplay {
namespace {

namespace files = engine::files;
using Frames = std::deque<Record>;

// Written at the head of each saved file. It has to stay below OLD_FORMAT, or Load would take it
// for the frame count of an old file.
constexpr int VERSION = 1;
// The oldest files have no version and begin with their frame count, which is at least this.
constexpr int OLD_FORMAT = 11;
// The order is part of the file format and gives the index into the button arrays of Record: 0 is
// left, 1 is right. Old files hold the left button only.
constexpr std::array MOUSE_BUTTONS = {engine::key::MOUSE_LEFT, engine::key::MOUSE_RIGHT};

struct Session {
    Modes mode_ = Modes::None;
    // What Init found; it becomes mode_ at the first Start, and until then Step passes frames
    // through untouched.
    Modes reserveMode_ = Modes::None;
    Frames records_;
    Frames replay_;
    std::optional<Frames> oldReplay_;  // Waits for the first form of the game proper.
    // The record that the last Step popped; empty while the real mouse counts.
    std::optional<Record> frame_;
    bool captureEnable_ = false;
    bool oldVersion_ = false;
    bool start_ = false;
    bool devcmdReplayRecord_ = false;
    bool checkReplayFile_ = false;
};

Session& State() {
    static Session session;
    return session;
}

bool IsOn(const char* preference) {
    return engine::Preferences::Get().GetString(preference, "off") == "on";
}

std::string ReplayFile(const std::string& name = engine::Preferences::Get().GetString(PREF_PLAY)) {
    return std::string(FOLDER) + "/" + name + ".bin";
}

std::string StoreFolder() {
    return Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToPath();
}

// Beside the store and not in it, so that a rename of the whole folder can move the saves there
// and back. That this folder exists is the one sign by which Restore knows that the player's saves
// are set aside.
std::string BackupFolder() {
    return StoreFolder() + ".player";
}

// Reads three layouts. An old file has neither wheel nor capture flag and one button; version 0
// adds the wheel and the second button; later versions add the capture flag. What a layout lacks
// keeps the default of Record.
Record ReadRecord(InputStream& in, int version) {
    const bool old = version >= OLD_FORMAT;
    Record record;
    for (float& value : record.scrollDelta_) value = StreamUtil::ReadFloat(in);
    for (float& value : record.position_) value = StreamUtil::ReadFloat(in);
    if (!old) record.wheel_ = StreamUtil::ReadFloat(in);
    if (!old && version > 0) record.capture_ = StreamUtil::ReadBoolean(in);
    for (std::size_t button = 0; button < (old ? 1 : MOUSE_BUTTONS.size()); ++button) {
        record.button_[button] = StreamUtil::ReadBoolean(in);
        record.buttonDown_[button] = StreamUtil::ReadBoolean(in);
        record.buttonUp_[button] = StreamUtil::ReadBoolean(in);
    }
    return record;
}

// Has to write the fields in the very order in which ReadRecord takes them for the current
// VERSION.
void WriteRecord(OutputStream& out, const Record& record) {
    for (const float value : record.scrollDelta_) StreamUtil::WriteFloat(out, value);
    for (const float value : record.position_) StreamUtil::WriteFloat(out, value);
    StreamUtil::WriteFloat(out, record.wheel_);
    StreamUtil::WriteBoolean(out, record.capture_);
    for (std::size_t button = 0; button < MOUSE_BUTTONS.size(); ++button) {
        StreamUtil::WriteBoolean(out, record.button_[button]);
        StreamUtil::WriteBoolean(out, record.buttonDown_[button]);
        StreamUtil::WriteBoolean(out, record.buttonUp_[button]);
    }
}

// Collects the whole snapshot in memory before any file is written. A name that occurs twice keeps
// its last data, and a count of zero or less gives an empty snapshot.
std::map<std::string, Bytes> ReadSnapshot(InputStream& in) {
    std::map<std::string, Bytes> snapshot;
    for (int count = StreamUtil::ReadInt(in); count > 0; --count) {
        const String name = StreamUtil::ReadString(in);
        const Bytes data = StreamUtil::Read(in, true);
        // InstallSnapshot joins the name to the store's path, so one that is not plain is refused
        // here, while the saves are still in their place.
        if (name.IsNull() || data.IsNull() || !files::IsPlainName(name.ToUtf8())) {
            throw IllegalFileException(Concat("a replay may not hold the file ", name));
        }
        snapshot[name.ToUtf8()] = data;
    }
    return snapshot;
}

// The data folder and the record store are claimed so that no other copy writes there: a data folder removed while the
// game runs is claimed again before anything makes it anew, and the store that a rename puts in the place of the
// claimed one is claimed before anything is written in it.
void HoldTheDataFolder() {
    if (engine::Engine::Exists()) engine::Engine::Get().HoldDataFolder();
}

// The one rename is atomic, so the player's saves are whole at every moment.
void InstallSnapshot(const std::map<std::string, Bytes>& snapshot) {
    // Saves set aside earlier come back first; otherwise the store renamed below could be a
    // previous snapshot, and not the player's own.
    Restore();
    HoldTheDataFolder();
    // Makes sure there is a folder to rename, even for a player who has saved nothing yet.
    files::MakeFolders(StoreFolder());
    files::Rename(StoreFolder(), BackupFolder());
    HoldTheDataFolder();
    files::MakeFolders(StoreFolder());
    for (const auto& [name, data] : snapshot) files::Write(StoreFolder() + "/" + name, data.Span());
}

void SaveRecording() {
    files::Write(ReplayFile("default"), Save().Span());
    ui::Dialog question(ui::Dialog::DIALOG_YESNO, "ﾒｯｾｰｼﾞ");
    question.SetText("リプレイが記録されました。\nフォルダを開きますか？");
    if (question.ShowSelection() == ui::Dialog::BUTTON_YES) engine::OpenFolder(FOLDER);
}

}  // namespace

void Create() {
    State().devcmdReplayRecord_ = IsOn(PREF_RECORD);
    State().checkReplayFile_ = CheckReplayFile();
    Config::inputReplayActive_ = Mode() != Modes::None;
}

// Clears only what is in memory; saves that were set aside stay there until Restore.
void Forget() {
    State() = {};
    Config::inputReplayActive_ = false;
}

// Recording wins when both are asked for, which is how an old file is converted.
Modes Mode() {
    if (State().devcmdReplayRecord_) return Modes::Record;
    return State().checkReplayFile_ ? Modes::Play : Modes::None;
}

bool CheckReplayFile() {
    return files::IsPlainName(engine::Preferences::Get().GetString(PREF_PLAY)) && files::IsFile(ReplayFile());
}

void Init() {
    Session& session = State();
    session.reserveMode_ = Mode();
    session.captureEnable_ = IsOn(PREF_CAPTURE);
    if (Mode() == Modes::None) return;
    Config::SHOW_DEBUG = Config::SHOW_FPS = Config::SHOW_MEM = Config::DEBUG = false;
    // A file named for playing is loaded even when recording. Its snapshot then supplies the
    // saves, but its frames are dropped below, unless the file is old: those wait in oldReplay_ to
    // be recorded anew.
    if (CheckReplayFile()) Load(Bytes::From(files::Read(ReplayFile())));
    if (session.oldVersion_) session.oldReplay_ = session.replay_;
    if (session.oldVersion_ || Mode() == Modes::Record) session.replay_.clear();
}

void Start(const FormBase& form) {
    Session& session = State();
    const String name = form.GetTypeName();
    if (session.oldReplay_ && !name.Contains("Boot") && !name.Contains("Title")) {
        // The exchange empties oldReplay_, so the frames are handed over once, and Step can tell
        // from its emptiness that they have begun.
        session.replay_ = *std::exchange(session.oldReplay_, std::nullopt);
    }
    // Only the first form sets the mode; later calls leave it alone.
    if (!std::exchange(session.start_, true)) session.mode_ = session.reserveMode_;
}

bool Step(bool capture) {
    Session& session = State();
    // Cleared before the early return, so that a frame skipped there does not repeat the last
    // record.
    session.frame_.reset();
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    if (!Config::ENGINE_EDITOR || session.mode_ == Modes::None || !forms || forms->IsCapturing()) return capture;

    // Push comes before Pop because, in converting an old file, it copies the front record that
    // Pop then removes.
    if (session.mode_ == Modes::Record && !forms->IsPause()) Push(capture);
    session.frame_ = Pop();
    if (session.frame_) return session.captureEnable_ ? session.frame_->capture_ : capture;
    // The frames have run out. A new file ends the program in Play mode, and an old one does so in
    // either mode, but only once its frames have left oldReplay_. A plain recording goes on until
    // the player quits.
    if (session.oldVersion_ ? !session.oldReplay_ : session.mode_ == Modes::Play)
        IApplication::GetInstance().Terminate();
    return capture;
}

void Quit() {
    // Recording is on for one run, and the player's saves come back, even when the recording cannot be saved.
    const auto end = [] {
        // Has to follow SaveRecording, since Save reads the store that Restore may remove.
        engine::Preferences::Get().DeleteKey(PREF_RECORD);
        Restore();
    };
    try {
        if (State().mode_ == Modes::Record) SaveRecording();
    } catch (...) {
        end();
        throw;
    }
    end();
}

const std::optional<Record>& CurrentFrame() {
    return State().frame_;
}

bool IsReplayInput() {
    return CurrentFrame() && (CurrentFrame()->button_[0] || CurrentFrame()->button_[1]);
}

void Load(const Bytes& data) {
    ByteArrayInputStream in(data);
    const int version = StreamUtil::ReadInt(in);
    // A first number of 600 means an old file of 600 frames; a 1 is the version, and the frame
    // count follows it.
    const bool old = version >= OLD_FORMAT;
    // Frames gather in a local, so a file that fails to load leaves the session's replay as it
    // was.
    Frames frames;
    for (int count = old ? version : StreamUtil::ReadInt(in); count > 0; --count)
        frames.push_back(ReadRecord(in, version));
    if (!old) InstallSnapshot(ReadSnapshot(in));
    State().replay_ = std::move(frames);
    State().oldVersion_ = old;
}

// Writes the version, the frames with their count, then the store's files with theirs, each as
// name and data; Load reads them in the same order.
Bytes Save() {
    ByteArrayOutputStream out;
    StreamUtil::WriteInt(out, VERSION);
    StreamUtil::WriteInt(out, static_cast<int>(State().records_.size()));
    for (const Record& record : State().records_) WriteRecord(out, record);
    const std::vector<std::string> names = files::ListFiles(StoreFolder());
    StreamUtil::WriteInt(out, static_cast<int>(names.size()));
    for (const std::string& name : names) {
        StreamUtil::WriteString(out, name);
        StreamUtil::Write(out, Bytes::From(files::Read(StoreFolder() + "/" + name)), true);
    }
    return out.ToByteArray();
}

void Push(bool capture) {
    Session& session = State();
    // An old file is converted by recording while it plays.
    if (session.oldVersion_ && !session.replay_.empty()) return session.records_.push_back(session.replay_.front());

    const engine::Input& input = engine::Input::Get();
    Record& record = session.records_.emplace_back();
    // Only vertical scrolling is recorded; the horizontal part is always 0.
    record.scrollDelta_ = {0, input.GetWheel()};
    record.position_ = {input.GetMousePosition().x, input.GetMousePosition().y, 0};
    record.wheel_ = input.GetWheel();
    record.capture_ = capture;
    for (std::size_t button = 0; button < MOUSE_BUTTONS.size(); ++button) {
        record.button_[button] = input.GetKey(MOUSE_BUTTONS[button]);
        record.buttonDown_[button] = input.GetKeyDown(MOUSE_BUTTONS[button]);
        record.buttonUp_[button] = input.GetKeyUp(MOUSE_BUTTONS[button]);
    }
}

std::optional<Record> Pop() {
    Frames& replay = State().replay_;
    if (replay.empty()) return std::nullopt;
    const Record record = replay.front();
    replay.pop_front();
    return record;
}

void Restore() {
    // Without a backup the store is the player's own and must not be removed, so calling this at
    // every start does no harm.
    if (!files::IsFolder(BackupFolder())) return;
    HoldTheDataFolder();
    // A folder cannot be renamed onto one that holds files, so the replay's store goes first.
    files::Remove(StoreFolder());
    files::Rename(BackupFolder(), StoreFolder());
    HoldTheDataFolder();
}

}  // namespace brix::ActionReplay
