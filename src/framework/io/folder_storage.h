// The storage medium that is a folder on disk.
#pragma once

#include <string>

#include "framework/io/storage.h"

namespace brix {

class FolderStorage final : public Storage {
public:
    // `folder` ends in "/".
    explicit FolderStorage(String folder) : folder_(std::move(folder)) {}

    // Whether the path, joined to a folder, stays inside it.
    static bool StaysInside(const String& path);

    void Close() override { folder_ = nullptr; }

private:
    Bytes OnRead(const String& name) const override;
    Bytes OnReadAtMost(const String& name, int limit) const override;
    void OnWrite(const String& name, const Bytes& data) override;
    bool OnExists(const String& name) const override;
    void OnDelete(const String& name) override;
    void OnRename(const String& from, const String& to) override;
    int OnGetSize(const String& name) const override;
    Array<String> OnGetFiles() const override;
    Array<String> OnGetNames() const override;

    std::string PathOf(const String& name) const;

    String folder_;
};

}  // namespace brix
