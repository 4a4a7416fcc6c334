// Builds the bytes of an archive as the content compiler writes them: the table of names, offsets, sizes and flags,
// then each entry's bytes.
#pragma once

#include <string>
#include <vector>

#include "framework/base/streams.h"
#include "framework/io/stream_util.h"
#include "support/bytes.h"

namespace brix::test {

struct ArchiveEntry {
    String name;
    std::string content;
    int flag = 0;
};

inline Bytes Archive(const std::vector<ArchiveEntry>& entries) {
    ByteArrayOutputStream data;
    ByteArrayOutputStream table;
    for (const ArchiveEntry& entry : entries) StreamUtil::WriteString(table, entry.name);
    for (const ArchiveEntry& entry : entries) {
        StreamUtil::WriteInt(table, data.Size());
        StreamUtil::Write(data, BytesOf(entry.content), true);
    }
    for (const ArchiveEntry& entry : entries) StreamUtil::WriteInt(table, static_cast<int>(entry.content.size()));
    for (const ArchiveEntry& entry : entries) table.Write(entry.flag);

    ByteArrayOutputStream archive;
    for (const int number : {0, data.Size(), static_cast<int>(entries.size())}) StreamUtil::WriteInt(archive, number);
    archive.Write(table.ToByteArray());
    archive.Write(data.ToByteArray());
    return archive.ToByteArray();
}

}  // namespace brix::test
