#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "engine/charset.h"

namespace brix::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view UNFINISHED_SUFFIX = ".unfinished";
constexpr mode_t PRIVATE_FILE = 0600;

std::atomic<std::int64_t> syncNanoseconds;

FileError::Reason ReasonOf(int code) {
    switch (code) {
        case ENOENT:
        case ENOTDIR: return FileError::Reason::NotFound;
        case EACCES:
        case EPERM:
        case EROFS: return FileError::Reason::AccessDenied;
        default: return FileError::Reason::Other;
    }
}

void Check(const std::error_code& error, const char* action, const std::string& path) {
    if (error) throw FileError(action, path, error.value());
}

// An open file whose failures are reported as `action` on `reportedPath`.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags, const char* action, std::string reportedPath)
        : action_(action), reportedPath_(std::move(reportedPath)) {
        fd_ = Retry([&] { return open(path.c_str(), flags | O_CLOEXEC, PRIVATE_FILE); });
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }

    // Some file systems report a failed write only here.
    void Close() {
        const int fd = std::exchange(fd_, -1);
        if (close(fd) != 0) throw FileError(action_, reportedPath_, errno);
    }

    struct stat Facts() const {
        struct stat facts {};
        Retry([&] { return fstat(fd_, &facts); });
        return facts;
    }

    // Reads one byte past `limit` at most, so that a longer file is told from one of just that length.
    std::vector<std::uint8_t> ReadAll(std::int64_t limit) const {
        std::vector<std::uint8_t> bytes;
        std::uint8_t block[1 << 16];
        const auto room = [&] { return static_cast<std::uint64_t>(limit) + 1 - bytes.size(); };
        while (const ssize_t count =
                   Retry([&] { return read(fd_, block, std::min<std::uint64_t>(sizeof block, room())); })) {
            bytes.insert(bytes.end(), block, block + count);
            if (room() == 0) break;
        }
        return bytes;
    }

    // No more than `size` bytes; none at the end of the file.
    std::size_t ReadSome(char* into, std::size_t size) const {
        return static_cast<std::size_t>(Retry([&] { return read(fd_, into, size); }));
    }

    void WriteAll(std::span<const std::uint8_t> bytes) const {
        while (!bytes.empty()) bytes = bytes.subspan(Retry([&] { return write(fd_, bytes.data(), bytes.size()); }));
    }

    // Some file systems cannot sync a folder and say so with EINVAL.
    void Sync() const {
        const auto start = std::chrono::steady_clock::now();
        Retry([&] { return fsync(fd_) == 0 || errno == EINVAL ? 0 : -1; });
        syncNanoseconds += std::chrono::nanoseconds(std::chrono::steady_clock::now() - start).count();
    }

private:
    template <typename Call>
    auto Retry(Call call) const -> decltype(call()) {
        for (;;) {
            const auto result = call();
            if (result >= 0) return result;
            if (errno != EINTR) throw FileError(action_, reportedPath_, errno);
        }
    }

    const char* action_;
    std::string reportedPath_;
    int fd_ = -1;
};

std::string FolderOf(const std::string& path) {
    return fs::path(path).has_parent_path() ? fs::path(path).parent_path().string() : std::string(".");
}

std::string UnfinishedPath(const std::string& path) {
    static std::atomic<unsigned> serial;
    return path + "." + std::to_string(getpid()) + "-" + std::to_string(serial++) + std::string(UNFINISHED_SUFFIX);
}

// The most that UnfinishedPath adds: a dot, a process id, a dash, a serial number and the suffix.
constexpr std::size_t MOST_ADDED_FOR_UNFINISHED = 1 + (std::numeric_limits<pid_t>::digits10 + 1) + 1 +
                                                  (std::numeric_limits<unsigned>::digits10 + 1) +
                                                  UNFINISHED_SUFFIX.size();

bool IsProcessGone(const std::string& id) {
    char* end = nullptr;
    const long pid = std::strtol(id.c_str(), &end, 10);
    return end != id.c_str() && *end == '\0' && pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A process killed while writing leaves its unfinished copy behind; without this, every such kill would leave one
// more file in the folder for good. Copies of live processes are theirs to finish.
void RemoveLeftovers(const std::string& folder, const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + ".";
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(prefix) || !name.ends_with(UNFINISHED_SUFFIX)) continue;
        const std::string stamp = name.substr(prefix.size(), name.size() - prefix.size() - UNFINISHED_SUFFIX.size());
        if (IsProcessGone(stamp.substr(0, stamp.find('-')))) unlink(entry->path().c_str());
    }
}

// A link is listed as a file when it leads to one. A link to a folder is not listed as a folder: a walk that went
// through it could go round a loop of links for good, or out of the folder across a whole disk.
bool IsOfType(const fs::directory_entry& entry, std::optional<fs::file_type> type) {
    if (!type) return true;
    std::error_code vanished;
    if (*type == fs::file_type::directory) return entry.symlink_status(vanished).type() == *type;
    return entry.status(vanished).type() == *type;
}

// Without a type, every name: nothing is looked up, so a link or a device costs no more than a file.
std::vector<std::string> List(const std::string& folder, std::optional<fs::file_type> type) {
    std::vector<std::string> names;
    if (!files::IsFolder(folder)) return names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (IsOfType(*entry, type) && !name.ends_with(UNFINISHED_SUFFIX)) names.push_back(name);
    }
    Check(error, "list", folder);
    std::ranges::sort(names);
    return names;
}

// Whether `path` is a link whose end is not there.
bool LeadsNowhere(const std::string& path) {
    std::error_code gone;
    return fs::is_symlink(path, gone) && !fs::exists(path, gone);
}

files::FileNumber NumberOf(const struct stat& facts) {
    return {.device = facts.st_dev, .number = facts.st_ino};
}

}  // namespace

FileError::FileError(const std::string& action, const std::string& path, int code)
    : FileError(action, path, code, std::generic_category().message(code)) {}

FileError::FileError(const std::string& action, const std::string& path, int code, const std::string& why)
    : FileError(action, path, why, ReasonOf(code)) {
    code_ = code;
}

FileError::FileError(const std::string& action, const std::string& path, const std::string& why, Reason reason)
    : Error("cannot " + action + " " + ShowableText(path) + ": " + why), path_(path), reason_(reason) {}

namespace files {

FolderLock::FolderLock(const std::string& folder) : FolderLock(folder, folder + "/lock", O_RDWR | O_CREAT) {}

std::unique_ptr<FolderLock> FolderLock::OnTheFolder(const std::string& folder) {
    return std::unique_ptr<FolderLock>(new FolderLock(folder, folder, O_RDONLY | O_DIRECTORY));
}

// The lock is the kernel's, on an open file, so that it ends with the process however that ends.
FolderLock::FolderLock(const std::string& folder, const std::string& locked, int flags)
    : locked_(locked), fd_(open(locked.c_str(), flags | O_CLOEXEC, PRIVATE_FILE)) {
    if (fd_ < 0) throw FileError("lock", locked, errno);
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    const int code = errno;
    close(fd_);
    if (code != EWOULDBLOCK) throw FileError("lock", locked, code);
    throw Error("another copy is already running on " + ShowableText(folder) +
                ": close it, or give this one another data folder");
}

FolderLock::~FolderLock() {
    close(fd_);
}

bool FolderLock::StillStands() const {
    struct stat held {};
    return fstat(fd_, &held) == 0 && FileNumberAt(locked_) == NumberOf(held);
}

std::optional<FileNumber> FileNumberAt(const std::string& path) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return std::nullopt;
    return NumberOf(facts);
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of({'/', '\0'}) == std::string::npos;
}

std::string Join(const std::string& folder, const std::string& name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    return path.append(folder).append(1, '/').append(name);
}

bool IsFile(const std::string& path) {
    std::error_code missing;
    return fs::is_regular_file(path, missing);
}

bool IsFolder(const std::string& path) {
    std::error_code missing;
    return fs::is_directory(path, missing);
}

std::int64_t Size(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    Check(error, "measure", path);
    return static_cast<std::int64_t>(size);
}

// Opening a pipe without O_NONBLOCK would wait for a writer; a regular file reads the same either way.
// The size is taken from the open file, not from the path, which may name another file by then.
std::vector<std::uint8_t> Read(const std::string& path, std::int64_t limit) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK, "read", path);
    const struct stat facts = file.Facts();
    if (!S_ISREG(facts.st_mode)) throw FileError("read", path, "it is not a regular file", FileError::Reason::NotAFile);
    const auto tooLarge = [&] {
        return FileError("read", path, "it is larger than it can be", FileError::Reason::TooLarge);
    };
    if (facts.st_size > limit) throw tooLarge();
    std::vector<std::uint8_t> bytes = file.ReadAll(limit);
    if (static_cast<std::int64_t>(bytes.size()) > limit) throw tooLarge();
    return bytes;
}

std::string ReadText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = Read(path);
    return {bytes.begin(), bytes.end()};
}

bool ReadInBlocks(const std::string& path, std::int64_t limit, const std::function<bool(std::string_view)>& take) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK, "read", path);
    if (!S_ISREG(file.Facts().st_mode))
        throw FileError("read", path, "it is not a regular file", FileError::Reason::NotAFile);
    char block[1 << 16];
    for (std::int64_t left = limit; left > 0;) {
        const std::size_t count =
            file.ReadSome(block, static_cast<std::size_t>(std::min<std::int64_t>(sizeof block, left)));
        if (count == 0) return true;
        left -= static_cast<std::int64_t>(count);
        if (!take({block, count})) return false;
    }
    return false;
}

void Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string folder = FolderOf(path);
    MakeFolders(folder);
    RemoveLeftovers(folder, path);
    const std::string unfinished = UnfinishedPath(path);
    try {
        Descriptor file(unfinished, O_WRONLY | O_CREAT | O_TRUNC, "write", path);
        file.WriteAll(bytes);
        file.Sync();
        file.Close();
        if (rename(unfinished.c_str(), path.c_str()) != 0) throw FileError("write", path, errno);
    } catch (const FileError&) {
        unlink(unfinished.c_str());
        throw;
    }
    Descriptor(folder, O_RDONLY | O_DIRECTORY, "write", path).Sync();
}

void WriteText(const std::string& path, const std::string& text) {
    Write(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

double SyncSeconds() {
    return std::chrono::duration<double>(std::chrono::nanoseconds(syncNanoseconds.load())).count();
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The system says "File exists" of a link that leads nowhere, where nothing is there to be found.
    if (error.value() == EEXIST || error.value() == ENOTDIR) {
        if (const std::string inTheWay = FindFileInTheWay(path); LeadsNowhere(inTheWay)) {
            throw FileError("create the folder", path, error.value(),
                            "the link " + ShowableText(inTheWay) + " leads nowhere");
        }
    }
    Check(error, "create the folder", path);
}

bool Remove(const std::string& path) {
    std::error_code error;
    const auto count = fs::remove_all(path, error);
    Check(error, "remove", path);
    return count > 0;
}

// Synced like a write, so that a crash cannot bring back the old name.
void Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "rename", from);
    const std::string source = FolderOf(from);
    const std::string target = FolderOf(to);
    Descriptor(target, O_RDONLY | O_DIRECTORY, "rename", from).Sync();
    if (source != target) Descriptor(source, O_RDONLY | O_DIRECTORY, "rename", from).Sync();
}

std::vector<std::string> ListFiles(const std::string& folder) {
    return List(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return List(folder, fs::file_type::directory);
}

std::vector<std::string> ListNames(const std::string& folder) {
    return List(folder, std::nullopt);
}

void RequireWritable(const std::string& folder) {
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw FileError("write to", folder, errno);
}

std::string NearestFolder(const std::string& path) {
    for (fs::path place = path; !place.empty(); place = place.parent_path()) {
        std::error_code missing;
        if (fs::is_directory(place, missing)) return place;
        if (place == place.root_path()) break;
    }
    return path;
}

void RequireRoomForNames(const std::string& folder, std::size_t room) {
    if (folder.size() + 1 + room + MOST_ADDED_FOR_UNFINISHED < PATH_MAX) return;
    throw FileError("write in", folder, ENAMETOOLONG);
}

std::string FindFileInTheWay(const std::string& path) {
    for (fs::path place = path; !place.empty() && place != place.root_path(); place = place.parent_path()) {
        std::error_code missing;
        if (fs::exists(fs::symlink_status(place, missing)) && !fs::is_directory(place, missing)) return place;
    }
    return "";
}

namespace {

// The first place on the way to `path`, or `path` itself, whose links go round: a folder on the way that loops is the
// one to mend, not the file below it.
std::string FindLoopOnTheWay(const std::string& path) {
    fs::path place;
    for (const fs::path& part : fs::path(path)) {
        place /= part;
        struct stat facts {};
        if (stat(place.c_str(), &facts) != 0 && errno == ELOOP) return place;
    }
    return path;
}

Obstacle ObstacleAtItsPath(const FileError& error) {
    using Kind = Obstacle::Kind;
    const std::string& path = error.GetPath();
    if (error.GetReason() == FileError::Reason::NotAFile) return {Kind::NotAFile, path};
    if (error.GetReason() == FileError::Reason::TooLarge) return {Kind::TooLargeToRead, path};
    if (error.GetCode() == EROFS) return {Kind::ReadOnlyDisk, NearestFolder(path)};
    if (error.GetReason() == FileError::Reason::AccessDenied) return {Kind::AccessDenied, path};
    switch (error.GetCode()) {
        case ELOOP: return {Kind::Loop, FindLoopOnTheWay(path)};
        case EISDIR: return {Kind::NotAFile, path};
        case ENOTDIR:
        case EEXIST:
            if (std::string inTheWay = FindFileInTheWay(path); !inTheWay.empty()) {
                return {LeadsNowhere(inTheWay) ? Kind::LinkToNothing : Kind::FileForFolder, std::move(inTheWay)};
            }
            break;
        case ENOSPC:
        case EDQUOT: return {Kind::DiskFull, NearestFolder(path)};
        case ENAMETOOLONG: return {Kind::NameTooLong, path};
        case EFBIG: return {Kind::FileTooLarge, path};
        default: break;
    }
    return {Kind::Other, path};
}

}  // namespace

Obstacle FindObstacle(const FileError& error) {
    Obstacle found = ObstacleAtItsPath(error);
    found.path = ShowableText(found.path);
    return found;
}

std::string Resolve(const std::string& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    Check(error, "resolve", path);
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool IsWithin(const std::string& path, const std::string& folder) {
    const auto withSlash = [](const std::string& name) { return (fs::path(Resolve(name)) / "").string(); };
    return withSlash(path).starts_with(withSlash(folder));
}

}  // namespace files
}  // namespace brix::engine
