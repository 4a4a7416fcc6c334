// Reads a resource archive: a table of named entries and one block with their bytes. Names match without regard to
// case, and an entry may have density and language variants, as packaged files do.
#pragma once

#include <cstdint>
#include <map>
#include <new>
#include <span>
#include <unordered_set>

#include "framework/base/array.h"
#include "framework/base/exceptions.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class InputStream;

BRIX_DECLARE_EXCEPTION(JarFormatException, Exception);

// A file that came with the game cannot be read: the installation is damaged.
class DamagedFileException : public IllegalFileException {
public:
    DamagedFileException(String file, std::exception_ptr inner)
        : IllegalFileException("the installed file " + file + " is damaged", std::move(inner)),
          file_(std::move(file)) {}

    const String& File() const { return file_; }
    // The error itself or the first of its inner errors that is one.
    static const DamagedFileException* Find(const std::exception& error);

    // Runs the reading of an installed file, where any failure but a lack of memory means that the file is damaged.
    template <class Read>
    static auto Guard(const String& file, Read read) -> decltype(read()) {
        try {
            return read();
        } catch (const DamagedFileException&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            throw DamagedFileException(file, std::current_exception());
        }
    }

private:
    String file_;
};

// A file that a hosted game carries inside itself, under a dotted name such as "Game.Data.veltolib.bytes".
struct EmbeddedResource {
    String name;
    Bytes data;
};

class JarInflater {
public:
    static constexpr std::uint8_t FLAG_DEFLATE = 1;

    struct FileInfo {
        String Name;
        int Offset = 0;
        int Size = 0;
        std::uint8_t Flag = 0;
    };

    // Whether entries pass through the active language pack.
    bool UseLanguagePack = true;

    // With the name of the file, a damaged archive is refused with a DamagedFileException that names it.
    explicit JarInflater(const Bytes& data, const String& file = nullptr);
    explicit JarInflater(InputStream& stream, const String& file = nullptr);
    // Directory mode: the packaged files of a folder override the entries of its index archive, if it has one.
    explicit JarInflater(const String& directory);
    // The archive among a game's embedded resources, or else the packaged file of that name.
    JarInflater(std::span<const EmbeddedResource> assembly, const String& name);

    bool Exist(const String& name) const;
    // -1 for a missing entry.
    int GetSize(const String& name) const;
    // Null for a missing entry.
    Bytes GetData(const String& name) const;
    Ref<InputStream> GetInputStream(const String& name) const;
    // The entry names in lower case; null in directory mode.
    Array<String> GetFiles() const;
    const String& GetDirectory() const { return directory_; }
    // The name of the file that came with the game, as given; null for any other archive.
    const String& GetFile() const { return file_; }
    String ConvertExtension(const String& name) const;

    // The packaged file of that name, with or without ".bytes", or null.
    static Ref<InputStream> GetResourceAsStream(const String& file);
    static bool CheckResourceAsStream(const String& file);

    void Close();
    void Dispose() { Close(); }

private:
    void Load(const Bytes& data);
    void Load(InputStream& stream);
    void LoadTable(InputStream& stream);
    const FileInfo* Search(const String& name) const;
    Bytes Read(const String& name) const;
    Bytes ReadFromDirectory(const String& name) const;
    Bytes ReadFromCustomFolder(const String& name) const;
    Bytes ReadEntry(const FileInfo& entry) const;

    std::map<String, FileInfo> files_;
    // The last piece of each entry's path, in lower case, to know at once that a file is missing.
    std::unordered_set<String> fileNames_;
    Bytes data_;
    String directory_;
    String customFolder_;
    String file_;
};

}  // namespace brix
