// Versions of blobs whose first four bytes are their version number, and the streams that write and read them.
#pragma once

#include <vector>

#include "framework/base/ref.h"
#include "framework/base/streams.h"

namespace brix {

class JarInflater;
class VersionCode;

class VersionOutputStream final : public ByteArrayOutputStream {
public:
    explicit VersionOutputStream(const VersionCode& version);
};

// While it is open, its blob's version is the current one of the VersionCode, which must outlive it.
class VersionInputStream final : public ByteArrayInputStream {
public:
    // Throws for a blob that is newer than the program.
    VersionInputStream(VersionCode& version, const Bytes& data);
    ~VersionInputStream() override { Close(); }

    void Close() override;

private:
    VersionCode* version_;
};

class VersionCode {
public:
    // The newest version that this program writes and accepts.
    int Latest;

    explicit VersionCode(int version) : Latest(version) {}

    // That of the innermost open blob, or else Latest.
    int Version() const { return queue_.empty() ? Latest : queue_.back(); }
    operator int() const { return Version(); }

    VersionCode& Push(int version);
    void Pop();

    Ref<VersionOutputStream> OpenWrite() const { return MakeRef<VersionOutputStream>(*this); }
    Ref<VersionInputStream> OpenRead(const Bytes& data) { return MakeRef<VersionInputStream>(*this, data); }
    // Null when the archive has no such entry.
    Ref<VersionInputStream> OpenRead(const JarInflater& jar, const String& file);

private:
    std::vector<int> queue_;
};

}  // namespace brix
