/*
 * Collects entries under lowercased keys and writes them as one block of bytes. The keys serve
 * only for order and for finding duplicates; the names are stored as given.
 */
#include "content/core/archive.h"

#include <cctype>

#include "content/core/byte_writer.h"
#include "content/core/diagnostics.h"

namespace brix::content {
namespace {

constexpr std::string_view SIGNATURE = "BRIX";
constexpr char FLAG_STORED = 0;

}  // namespace

void Archive::Add(const std::string& name, std::string bytes) {
    std::string key = name;
    for (char& c : key) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!entries_.emplace(key, Entry{name, std::move(bytes)}).second) {
        Fail({name}, "the archive already has an entry of this name");
    }
}

std::string Archive::Serialize() const {
    ByteWriter names, offsets, sizes, data;
    for (const auto& [key, entry] : entries_) {
        names.Block(entry.name);
        // Taken before the block is appended, and counted from the start of the data. After an
        // entry of 3 bytes the next offset is 7, as each block begins with a 4-byte length.
        offsets.Int32(data.Size());
        sizes.Int32(static_cast<int>(entry.bytes.size()));
        data.Block(entry.bytes);
    }
    ByteWriter header;
    header.Append(SIGNATURE);
    header.Int32(data.Size());
    header.Int32(static_cast<int>(entries_.size()));
    const std::string flags(entries_.size(), FLAG_STORED);
    return header.Bytes() + names.Bytes() + offsets.Bytes() + sizes.Bytes() + flags + data.Bytes();
}

}  // namespace brix::content
