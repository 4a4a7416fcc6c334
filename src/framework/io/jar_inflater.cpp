/*
 * Loads an archive's table into a map by lower-case name and keeps the entries' bytes as one
 * block. A read tries the packaged folder first in directory mode, then looks for the entry
 * through Search, lets a custom resource replace it, and otherwise cuts it from the block and may
 * pass it through the language pack. Failures while loading or cutting are wrapped with the file's
 * name when one is known. Close empties the table and the block, after which lookups find nothing.
 */
#include "framework/io/jar_inflater.h"

#include <algorithm>
#include <vector>

#include "framework/app/config.h"
#include "framework/base/j_string.h"
#include "framework/i18n/language.h"
#include "framework/io/asset_reader.h"
#include "framework/io/file_name.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// The name under which the file is packaged, or null.
String PackagedName(const String& file) {
    for (const String& name : {file, file + ".bytes"}) {
        if (AssetReader::Exist(name)) return name;
    }
    return nullptr;
}

Bytes ReadPackaged(const String& file) {
    const String name = PackagedName(file);
    return name.IsNull() ? nullptr : AssetReader::GetData(name);
}

// What follows the last folder of a path.
String FileNameOf(const String& path) {
    // Without a slash LastIndexOf gives -1, so the text from 0, the whole name, is returned.
    return path.Substring(path.LastIndexOf(u'/') + 1);
}

// Lengths in an archive have no null form.
Bytes ReadBlock(InputStream& stream) {
    return StreamUtil::Read(stream, CheckSize(StreamUtil::ReadInt(stream)));
}

}  // namespace

const DamagedFileException* DamagedFileException::Find(const std::exception& error) {
    return FindCause<DamagedFileException>(error);
}

JarInflater::JarInflater(const Bytes& data, const String& file) : file_(file) {
    Load(data);
}

JarInflater::JarInflater(InputStream& stream, const String& file) : file_(file) {
    Load(stream);
}

JarInflater::JarInflater(const String& directory) : directory_(directory.EndsWith("/") ? directory : directory + "/") {
    // For "data/pics" the index is looked for as "data/pics.dat" and then as "data/pics/pics.dat";
    // the first one found is loaded. With neither, the table stays empty and only the folder's own
    // files are served.
    const String outside = directory_.Substring(0, directory_.Length() - 1) + ".dat";
    const String inside = directory_ + outside.Substring(outside.LastIndexOf(u'/') + 1);
    for (const String& index : {outside, inside}) {
        if (const Bytes data = ReadPackaged(index)) {
            file_ = index;
            Load(data);
            return;
        }
    }
}

JarInflater::JarInflater(std::span<const EmbeddedResource> assembly, const String& name) {
    const auto embedded = std::find_if(assembly.begin(), assembly.end(), [&](const EmbeddedResource& resource) {
        // The dot in front makes the name match a whole piece: "veltolib" finds
        // "Game.Data.veltolib.bytes" but not "Game.Data.myveltolib.bytes".
        return resource.name.EndsWith("." + name) || resource.name.Contains("." + name + ".bytes");
    });
    if (embedded != assembly.end()) {
        file_ = embedded->name;
        Load(embedded->data);
        // Set only for an embedded archive, so one that comes from the packaged file below has no
        // custom replacements.
        customFolder_ = "lib\\" + WithoutExtension(name);
        return;
    }
    const Bytes data = AssetReader::GetData(name);
    if (data.IsNull()) throw Exception("No resource assmbly. \"" + name + "\"");
    file_ = name;
    Load(data);
}

void JarInflater::Load(const Bytes& data) {
    ByteArrayInputStream stream(data);
    Load(stream);
}

void JarInflater::Load(InputStream& stream) {
    try {
        LoadTable(stream);
    } catch (const std::exception&) {
        // Without a file name there is nothing to report as damaged, so the error passes on as it
        // is.
        if (file_.IsNull()) throw;
        throw DamagedFileException(file_, std::current_exception());
    }
}

// The table is stored by column: for two entries come both names, both offsets, both sizes, both
// flags, and then the data block. The loops must therefore stay separate and in this order.
void JarInflater::LoadTable(InputStream& stream) {
    StreamUtil::ReadInt(stream);  // The writer may put anything here.
    const int dataLength = StreamUtil::ReadInt(stream);
    const int count = StreamUtil::ReadInt(stream);
    if (count < 0 || dataLength < 0) throw Exception("Jarファイルが破損しています");

    // No room is reserved for `count`, which a damaged file can make huge: the list grows as its names are read.
    std::vector<FileInfo> entries;
    // NOLINTNEXTLINE(performance-inefficient-vector-operation)
    for (int i = 0; i < count; ++i) entries.push_back({JString::New(ReadBlock(stream))});
    for (FileInfo& entry : entries) entry.Offset = StreamUtil::ReadInt(stream);
    for (FileInfo& entry : entries) entry.Size = StreamUtil::ReadInt(stream);
    for (FileInfo& entry : entries) entry.Flag = StreamUtil::ReadUnsignedByte(stream);
    data_ = StreamUtil::Read(stream, dataLength);
    // The maps are filled only once everything has been read, so a damaged table leaves no entries
    // behind. Of two names that differ only in case, the later entry wins.
    for (const FileInfo& entry : entries) {
        const String name = entry.Name.ToLower();
        files_[name] = entry;
        fileNames_.insert(FileNameOf(name));
    }
}

String JarInflater::ConvertExtension(const String& name) const {
    if (name.IsNull()) return nullptr;
    const String mapped = Config::ConvertExtension(name);
    const String extension = ExtensionOf(mapped).ToLower();
    // In directory mode "setup.ini" is asked for as "setup.txt", provided that the configured
    // mapping leaves the name alone.
    return !directory_.IsNull() && (extension == ".inf" || extension == ".ini") ? WithoutExtension(mapped) + ".txt"
                                                                                : mapped;
}

// The pointer leads into files_ and is valid until Close.
const JarInflater::FileInfo* JarInflater::Search(const String& name) const {
    if (name.IsNull() || files_.empty()) return nullptr;
    const String wanted = ConvertExtension(name.Trim()).ToLower();
    // Every place where the file may lie ends in its own name, so a name that no entry has is nowhere: most of the
    // names that a package asks after, such as its pictures' option files, are not there.
    if (!fileNames_.contains(FileNameOf(Config::ConvertExtension(wanted)).ToLower())) return nullptr;
    // The order of the candidates decides: the first variant that the archive holds is taken.
    for (const String& candidate : AssetReader::GetAccessFilesList(wanted)) {
        if (const auto found = files_.find(candidate.ToLower()); found != files_.end()) return &found->second;
    }
    return nullptr;
}

bool JarInflater::Exist(const String& name) const {
    if (name.IsNull()) return false;
    // The folder is asked first, as in Read, so a file without an entry in the index still exists.
    return (!directory_.IsNull() && CheckResourceAsStream(directory_ + ConvertExtension(name))) ||
           Search(name) != nullptr;
}

int JarInflater::GetSize(const String& name) const {
    if (const Bytes file = ReadFromDirectory(name)) return file.Length();
    // A custom resource can replace an entry but not add one: without an entry it is never asked
    // for. Read keeps the same rule.
    const FileInfo* entry = Search(name);
    if (entry == nullptr) return -1;
    const Bytes custom = ReadFromCustomFolder(name);
    // The size comes from the table without reading the entry, so it does not reflect a language
    // pack's conversion.
    return custom ? custom.Length() : entry->Size;
}

Bytes JarInflater::GetData(const String& name) const {
    Bytes data = Read(name);
    if (data.IsNull()) Log::Info("JarInflater.getData: [" + ConvertExtension(name) + "]が見つかりません");
    return data;
}

Ref<InputStream> JarInflater::GetInputStream(const String& name) const {
    const Bytes data = Read(name);
    return data ? MakeRef<ByteArrayInputStream>(data) : nullptr;
}

Bytes JarInflater::Read(const String& name) const {
    // Files from the folder and custom resources are returned as they are; only an entry of the
    // archive goes through the language pack.
    if (Bytes file = ReadFromDirectory(name)) return file;
    const FileInfo* entry = Search(name);
    if (entry == nullptr) return nullptr;
    if (Bytes custom = ReadFromCustomFolder(name)) return custom;
    const Bytes content = ReadEntry(*entry);
    return UseLanguagePack ? Language::ConvertLanguagePack(ConvertExtension(name), content) : content;
}

Bytes JarInflater::ReadFromDirectory(const String& name) const {
    return directory_.IsNull() || name.IsNull() ? nullptr : ReadPackaged(directory_ + ConvertExtension(name));
}

Bytes JarInflater::ReadFromCustomFolder(const String& name) const {
    return customFolder_.IsNull() ? nullptr : AssetReader::GetCustomResource(customFolder_, ConvertExtension(name));
}

// The writer stores every entry as it is, so a compressed one is a damaged flag.
Bytes JarInflater::ReadEntry(const FileInfo& entry) const {
    try {
        if ((entry.Flag & FLAG_DEFLATE) != 0 && entry.Size > 0) {
            throw Exception("JarInflater.getInputStream() 圧縮には対応していません");
        }
        // Offsets count from the start of the data block. A length stands there, followed by that
        // many bytes, and this length, not the table's Size, decides how much is read.
        ByteArrayInputStream stream(data_, entry.Offset, data_.Length() - entry.Offset);
        return ReadBlock(stream);
    } catch (const std::exception&) {
        if (file_.IsNull()) throw;
        throw DamagedFileException(file_ + "/" + entry.Name, std::current_exception());
    }
}

Array<String> JarInflater::GetFiles() const {
    // The table would not show the folder's loose files, so no list is given. Otherwise the map's
    // order makes the names sorted.
    if (!directory_.IsNull()) return nullptr;
    Array<String> names(static_cast<int>(files_.size()));
    std::transform(files_.begin(), files_.end(), names.begin(), [](const auto& file) { return file.first; });
    return names;
}

Ref<InputStream> JarInflater::GetResourceAsStream(const String& file) {
    const String name = PackagedName(file);
    return name.IsNull() ? nullptr : AssetReader::GetInputStream(name);
}

bool JarInflater::CheckResourceAsStream(const String& file) {
    return !PackagedName(file).IsNull();
}

void JarInflater::Close() {
    files_.clear();
    fileNames_.clear();
    data_ = nullptr;
    // Cleared too, or reads would go on finding the folder's files after the table is gone.
    directory_ = nullptr;
}

}  // namespace brix
