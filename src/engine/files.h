// Whole-file access by UTF-8 path, on any thread. Failures throw FileError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/error.h"

namespace brix::engine {

class FileError : public Error {
public:
    enum class Reason { NotFound, AccessDenied, NotAFile, TooLarge, Other };

    // `action` completes "cannot ... <path>"; `code` is an errno value.
    FileError(const std::string& action, const std::string& path, int code);
    FileError(const std::string& action, const std::string& path, const std::string& why, Reason reason);
    // The system's failure `code`, told in `why` where the system's own words would mislead.
    FileError(const std::string& action, const std::string& path, int code, const std::string& why);

    Reason GetReason() const { return reason_; }
    const std::string& GetPath() const { return path_; }
    // The errno value; 0 when the failure was none of the system's.
    int GetCode() const { return code_; }

private:
    std::string path_;
    int code_ = 0;
    Reason reason_;
};

namespace files {

// Claims a folder for this process while it lives, so that a second copy of the program cannot write there too.
// Throws Error, with a text for the player, when another process holds it.
class FolderLock {
public:
    // By the file "lock" in it.
    explicit FolderLock(const std::string& folder);
    // By the folder itself, where it really is, whatever link leads there, and without a file in it. Throws FileError
    // for a folder that cannot be opened, or whose file system locks no folder.
    static std::unique_ptr<FolderLock> OnTheFolder(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Whether what it locked still stands at its path: a folder removed and made anew, or put back from elsewhere, is
    // another that nothing locks.
    bool StillStands() const;

private:
    // Locks the file `locked`, opened with `flags`, for `folder`.
    FolderLock(const std::string& folder, const std::string& locked, int flags);

    std::string locked_;
    int fd_ = -1;
};

// Which file a path leads to, by its device and its number there: two paths to one file give the same, and a file
// removed or replaced at its path gives another.
struct FileNumber {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    bool operator==(const FileNumber&) const = default;
};
// None where nothing stands at the path.
std::optional<FileNumber> FileNumberAt(const std::string& path);

// Whether the text names something directly inside a folder, and cannot lead out of it.
bool IsPlainName(const std::string& name);
// The path of `name` inside `folder`.
std::string Join(const std::string& folder, const std::string& name);

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
std::int64_t Size(const std::string& path);

// Only a regular file (or a link to one) is read: a pipe or a device is refused with Reason::NotAFile before it can
// block or run on for good. One longer than `limit` bytes is refused with Reason::TooLarge, and no more than that is
// read even if it grows meanwhile.
std::vector<std::uint8_t> Read(const std::string& path, std::int64_t limit = INT64_MAX);
std::string ReadText(const std::string& path);
// Hands a regular file to `take` a block at a time, in order, until it answers false or `limit` bytes have been read;
// answers whether it reached the end of the file.
bool ReadInBlocks(const std::string& path, std::int64_t limit, const std::function<bool(std::string_view)>& take);

// Atomic and durable: after a failure or a crash the old file is still whole. Makes missing folders.
void Write(const std::string& path, std::span<const std::uint8_t> bytes);
void WriteText(const std::string& path, const std::string& text);
// For measurements: the seconds that writes have spent waiting for the disk to sync, on all threads, since the start.
double SyncSeconds();

void MakeFolders(const std::string& path);
// A file, or a folder with all in it; false when there was nothing.
bool Remove(const std::string& path);
void Rename(const std::string& from, const std::string& to);

// Plain names, sorted; none for a missing folder. Leftovers of interrupted writes are not listed.
// A link to a file counts as a file; a link to a folder is no folder of this one.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);
// Whatever stands directly in the folder, of any kind, as it stands: no link is followed.
std::vector<std::string> ListNames(const std::string& folder);

void RequireWritable(const std::string& folder);
// Throws FileError, as the system would with ENAMETOOLONG, where a file whose name below the folder is `room` bytes
// long could not be written there for the length of its path, with the unfinished copy that a write makes.
void RequireRoomForNames(const std::string& folder, std::size_t room);

// `path` itself when it is a folder, else the nearest folder that holds it; `path` when none does.
std::string NearestFolder(const std::string& path);
// What stands, not a folder, where `path` or a folder on the way to it should be a folder; empty when nothing does.
std::string FindFileInTheWay(const std::string& path);

// Why a file or folder could not be used, in the terms that its owner can mend, and the path to mend, as text to
// show (ShowableText). Where the whole disk is at fault (full, or only to be read), the path is the nearest folder on
// the way that is there.
struct Obstacle {
    enum class Kind {
        NotAFile,
        AccessDenied,
        Loop,
        LinkToNothing,
        FileForFolder,
        DiskFull,
        ReadOnlyDisk,
        NameTooLong,
        FileTooLarge,
        // Larger than the game reads of such a file.
        TooLargeToRead,
        Other
    };
    Kind kind;
    std::string path;
};
Obstacle FindObstacle(const FileError& error);

// The absolute path without links, ".." or a trailing slash. It need not exist.
std::string Resolve(const std::string& path);
// Whether `path` is `folder` or lies below it, once both are resolved.
bool IsWithin(const std::string& path, const std::string& folder);

}  // namespace files
}  // namespace brix::engine
