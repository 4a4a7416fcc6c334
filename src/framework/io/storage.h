// Whole-file access to one medium: a folder of the application, the in-memory heap, or the packaged assets.
#pragma once

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

// Names are relative to the handle's folder and cannot leave it; a name that ends in "/" means a folder. A refused
// access throws NotPermitException.
class Storage {
public:
    static constexpr int MEDIA_MEMORY = 0;
    static constexpr int MEDIA_DATAFOLDER = 1;
    static constexpr int MEDIA_HEAP = 2;
    static constexpr int MEDIA_RESOURCE = 3;
    static constexpr int MEDIA_RECORDSTORE = 4;
    // The folders of MEDIA_RECORDSTORE and MEDIA_DATAFOLDER in the application's data path.
    static constexpr const char* RECORDSTORE_FOLDER = "rs";
    static constexpr const char* DATAFOLDER_FOLDER = "files";

    static constexpr int ACCESS_UIM = 1;
    static constexpr int ACCESS_PLATFORM = 2;
    static constexpr int ACCESS_SERIES = 4;
    static constexpr int SHARE_APPLICATION = 8;
    static constexpr int SHARE_CONTENTS_PROVIDER = 16;

    // As given to Setup. No medium of the desktop is protected, so nothing depends on them.
    static inline int access_ = 0;
    static inline int share_ = 0;
    static String root_;

    virtual ~Storage() = default;

    static void Setup(int access, int share, const String& root);
    // Null for a medium that is not supported.
    static Ref<Storage> Open(int media, bool security, const String& assemblyName = nullptr);
    // The folder of MEDIA_DATAFOLDER or MEDIA_RECORDSTORE, without a trailing "/"; null for the other media.
    static String GetFolder(int media);

    // Null when the file is absent.
    Bytes Read(const String& filename) const;
    // The same, but a file longer than `limit` bytes is refused with IllegalFileException, and no more is read.
    Bytes Read(const String& filename, int limit) const;
    // Replaces the file in one step: a failure leaves the old one whole.
    void Write(const String& filename, const Bytes& data);
    bool Exists(const String& filename) const;
    void Delete(const String& filename);
    // Gives a file another name, whatever it holds; one of that name is replaced.
    void Rename(const String& from, const String& to);
    // -1 when the file is absent.
    int GetSize(const String& filename) const;
    // Every file, subfolders included; null for the packaged assets. A link to a folder is not walked.
    Array<String> GetFiles() const;
    // The names directly in the medium, of whatever they stand for, none followed; null for the packaged assets.
    Array<String> GetNames() const;
    virtual void Close() {}

    static Bytes Read(int media, bool security, const String& filename);
    static void Write(int media, bool security, const String& filename, const Bytes& data);
    static bool Exists(int media, const String& filename);
    static void Delete(int media, const String& filename);

    // Whether the name fits the 8.3 form.
    static bool _filenameCheck(const String& filename);

private:
    virtual Bytes OnRead(const String& name) const = 0;
    virtual Bytes OnReadAtMost(const String& name, int limit) const;
    virtual void OnWrite(const String& name, const Bytes& data) = 0;
    virtual bool OnExists(const String& name) const = 0;
    virtual void OnDelete(const String& name) = 0;
    virtual void OnRename(const String& from, const String& to);
    virtual int OnGetSize(const String& name) const;
    virtual Array<String> OnGetFiles() const = 0;
    // For a medium without folders, its files.
    virtual Array<String> OnGetNames() const { return OnGetFiles(); }
};

}  // namespace brix
