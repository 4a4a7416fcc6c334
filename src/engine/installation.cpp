/*
 * Checks the data folder against its list of files, one line at a time, by size and SHA-256
 * digest. The first failure ends the check with an InstallationError that names the file at fault,
 * which may be the list itself. InstalledFileLine writes the format that CheckFile parses, so the
 * two must change together.
 */
#include "engine/installation.h"

#include <span>
#include <sstream>
#include <vector>

#include "engine/charset.h"
#include "engine/digest.h"
#include "engine/files.h"

namespace brix::engine {
namespace {

// Far beyond the list of a few hundred files.
constexpr std::int64_t MAX_LIST_BYTES = 4 << 20;

std::string Described(InstallationError::Cause cause, const std::string& file, const std::string& why) {
    return "the installed file " + ShowableText(file) +
           (cause == InstallationError::Cause::Missing ? " is missing" : " is damaged") +
           (why.empty() ? "" : " (" + why + ")");
}

// A path below the data folder that cannot lead out of it.
bool IsInstalledPath(const std::string& path) {
    // Tests every name between slashes by itself; a leading, doubled or trailing slash yields an
    // empty name to test.
    std::size_t start = 0;
    for (std::size_t end; (end = path.find('/', start)) != std::string::npos; start = end + 1) {
        if (!files::IsPlainName(path.substr(start, end - start))) return false;
    }
    return files::IsPlainName(path.substr(start));
}

std::vector<std::uint8_t> ReadInstalled(const std::string& file, std::int64_t limit) {
    try {
        return files::Read(file, limit);
    } catch (const FileError& error) {
        // Why it cannot be read (a folder, a loop, no right to) tells more than "missing" or "too large".
        switch (error.GetReason()) {
            case FileError::Reason::NotFound: throw InstallationError(InstallationError::Cause::Missing, file, "");
            case FileError::Reason::TooLarge: throw InstallationError(InstallationError::Cause::Damaged, file, "");
            default: throw InstallationError(InstallationError::Cause::Damaged, file, error.what());
        }
    }
}

void CheckFile(const std::string& dataFolder, const std::string& line, const std::string& list) {
    std::istringstream fields(line);
    std::string digest;
    std::int64_t size = -1;
    std::string path;
    // The path is the rest of the line, so it may contain spaces: "ab12 5 maps/old town.dat"
    // splits into "ab12", 5 and "maps/old town.dat". A line without a path fails in getline. The
    // error blames the list, since no file can be named yet.
    if (!(fields >> digest >> size) || !(fields >> std::ws && std::getline(fields, path)) || size < 0 ||
        !IsInstalledPath(path)) {
        throw InstallationError(InstallationError::Cause::Damaged, list, "a line reads \"" + line + "\"");
    }
    const std::string file = files::Join(dataFolder, path);
    // The listed size is the limit, so a file reported as too large counts as damaged.
    const std::vector<std::uint8_t> bytes = ReadInstalled(file, size);
    // A shorter file is caught by its size, before any digest is computed. Digests are compared as
    // text, so their letter case must match HexDigest's.
    if (static_cast<std::int64_t>(bytes.size()) != size || HexDigest(DigestKind::Sha256, bytes) != digest) {
        throw InstallationError(InstallationError::Cause::Damaged, file, "");
    }
}

}  // namespace

// The base is initialized before the members, so Described reads `file` before it is moved from.
InstallationError::InstallationError(Cause cause, std::string file, const std::string& why)
    : Error(Described(cause, file, why)), cause_(cause), file_(std::move(file)) {}

std::string InstalledFileLine(const std::string& path, const std::string& contents) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    // For "a.txt" holding "hello" the line is the digest, then " 5 a.txt" and a line break.
    return HexDigest(DigestKind::Sha256, std::span(bytes, contents.size())) + " " + std::to_string(contents.size()) +
           " " + path + "\n";
}

void CheckInstallation(const std::string& dataFolder) {
    // Tested first so that the error names the folder rather than the list inside it.
    if (!files::IsFolder(dataFolder)) {
        throw InstallationError(InstallationError::Cause::Missing, dataFolder + "/", "");
    }
    const std::string list = files::Join(dataFolder, INSTALLED_FILES);
    const std::vector<std::uint8_t> bytes = ReadInstalled(list, MAX_LIST_BYTES);
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) CheckFile(dataFolder, line, list);
    }
}

}  // namespace brix::engine
