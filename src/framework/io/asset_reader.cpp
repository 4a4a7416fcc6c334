/*
 * Turns a requested name into candidate paths, by screen density and language, and reads the first
 * one that can be read below the asset folder's Data directory. GetAccessFilesList builds the
 * candidates, ReadFirstVariant walks them, and Locate maps each to a place on disk. Exist works
 * apart from this: it looks the plain name up in a set of packaged names, loaded on first use and
 * kept until ClearFileList drops it. SetSecurity decides whether GetData decodes what it has read,
 * so it must come before the first read of a scrambled file.
 */
#include "framework/io/asset_reader.h"

#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/streams.h"
#include "framework/i18n/language.h"
#include "framework/io/encrypter.h"
#include "framework/io/file_name.h"
#include "framework/io/folder_storage.h"
#include "framework/platform/display_metrics.h"

namespace brix::AssetReader {
namespace {

constexpr const char* DPI_FOLDERS[] = {"drawable-ldpi", "drawable-mdpi", "drawable-hdpi", "drawable-xhdpi"};

Array<std::int64_t> checkValues;
bool scrambled = false;

// The names, without extension, in the packaged "filelist"; not loaded while it has no value.
std::optional<std::set<String>> filelist;
std::mutex filelistLock;

// Where the file is on disk, with or without its extension; empty when it is not packaged.
std::string Locate(const String& file) {
    const String path = Config::ROOT_FOLDER + Config::ConvertExtension(file).Trim();
    if (!FolderStorage::StaysInside(path)) return {};
    // A converted path "img/a.png" is looked for as "img/a.png" first and then as "img/a".
    for (const String& spelling : {path, WithoutExtension(path)}) {
        std::string location = engine::AssetFolder() + "/Data/" + spelling.ToUtf8();
        if (engine::files::IsFile(location)) return location;
    }
    return {};
}

Bytes ReadPath(const String& file) {
    const std::string location = Locate(file);
    if (location.empty()) return nullptr;
    try {
        return Bytes::From(engine::files::Read(location));
    } catch (const engine::FileError& e) {
        // A file that is found but cannot be read counts as absent, so ReadFirstVariant goes on to
        // the next candidate.
        ReportIgnored(e);
        return nullptr;
    }
}

Bytes ReadFirstVariant(const String& folder, const String& file) {
    for (const String& candidate : GetAccessFilesList(file)) {
        if (Bytes data = ReadPath((folder + candidate).Replace(u'\\', u'/'))) return data;
    }
    return nullptr;
}

bool IsScrambled(const String& file) {
    // A name with a folder in it is taken as plain, and so is "save.bytes" in a debug build.
    if (!scrambled || file.Contains(u'/') || (Config::DEBUG && file == "save.bytes")) return false;
    return file.EndsWith(".dat") || file.EndsWith(".bytes");
}

std::set<String> LoadFileList() {
    std::set<String> names;
    if (const Bytes text = ReadPath("filelist")) {
        for (const String& line : JString::New(text).Split(u'\n')) {
            // Names are stored without extension, which is why Exist also asks for the name
            // without one. Blank lines add nothing.
            if (!line.Trim().IsEmpty()) names.insert(WithoutExtension(line.Trim()));
        }
    }
    return names;
}

// The device's own class, then the sharper ones, then the coarser ones, then none.
std::vector<String> DensityPrefixes() {
    const int dpi = GetDensityClass(DisplayMetrics::Density());
    std::vector<String> prefixes;
    // For hdpi the order is hdpi, xhdpi, mdpi, ldpi and last the empty prefix, which stands for no
    // density folder.
    for (int i = dpi; i <= DPI_XHDPI; ++i) prefixes.push_back(Concat(DPI_FOLDERS[i], "/"));
    for (int i = dpi - 1; i >= DPI_LDPI; --i) prefixes.push_back(Concat(DPI_FOLDERS[i], "/"));
    prefixes.push_back(String::Empty());
    return prefixes;
}

std::vector<String> LanguagePrefixes() {
    std::vector<String> prefixes;
    if (const Array<String> packFolders = Language::GetLanguagePackFolders();
        packFolders && Language::UseResourceLanguage()) {
        // Pack folders come ahead of the language's own folder, so a pack's file replaces the
        // built-in one.
        for (const String& folder : packFolders) prefixes.push_back(folder + "/");
    }
    prefixes.push_back(Language::GetFolder() + "/");
    prefixes.push_back(String::Empty());
    return prefixes;
}

Ref<InputStream> StreamOver(const Bytes& data) {
    return data ? MakeRef<ByteArrayInputStream>(data) : nullptr;
}

}  // namespace

Bytes GetData(const String& file) {
    Bytes data = ReadFirstVariant("", file);
    // The test looks at the requested name, not at the variant that was found, so a variant from a
    // density or language folder is decoded too. Decoding changes the array in place.
    if (data && IsScrambled(file)) Encrypter::Decode(data);
    return data;
}

bool Exist(const String& file) {
    const std::lock_guard lock(filelistLock);
    // The list is loaded with the lock held. LoadFileList must therefore not call Exist, since the
    // mutex cannot be taken twice by one thread.
    if (!filelist) filelist = LoadFileList();
    // An absent or empty list says nothing about the files, so the disk is asked instead.
    if (filelist->empty()) return !Locate(file).empty();
    const String name = Config::ConvertExtension(file).Trim();
    return filelist->contains(name) || filelist->contains(WithoutExtension(name));
}

Ref<InputStream> GetInputStream(const String& file) {
    // The plain name must exist here, even though GetData may then answer with a variant. A file
    // packaged only as a variant gives null.
    return Exist(file) ? StreamOver(GetData(file)) : nullptr;
}

Ref<InputStream> _getInputStream(const String& file) {
    return StreamOver(ReadFirstVariant("", file));
}

Bytes GetCustomResource(const String& customFolder, const String& file) {
    return ReadFirstVariant(customFolder + "/", file);
}

Array<String> GetAccessFilesList(const String& file) {
    const String path = Config::ConvertExtension(file);
    const String directory = path.Substring(0, path.LastIndexOf(u'/') + 1);
    const String name = path.Substring(directory.Length());

    const std::vector<String> languages = LanguagePrefixes();
    std::vector<String> candidates;
    // Density is the outer loop, so a file of the right density without a language folder beats
    // one in the right language at another density.
    for (const String& density : DensityPrefixes()) {
        for (const String& language : languages) candidates.push_back(Concat(directory, density, language, name));
    }
    return Array<String>::From(candidates);
}

int GetDensityClass(float density) {
    constexpr float BASE_DPI = 160;
    constexpr int LOWEST_MDPI = 140;
    constexpr int LOWEST_HDPI = 190;
    constexpr int LOWEST_XHDPI = 250;
    // A density of 1.5 comes to about 240 dpi, which lies between 190 and 250 and so is hdpi.
    const int dpi = ToInt(density * BASE_DPI + 0.5f);
    if (dpi >= LOWEST_XHDPI) return DPI_XHDPI;
    if (dpi >= LOWEST_HDPI) return DPI_HDPI;
    return dpi >= LOWEST_MDPI ? DPI_MDPI : DPI_LDPI;
}

void SetSecurity(const Array<std::int64_t>& crcTable, bool encrypt) {
    checkValues = crcTable;
    scrambled = encrypt;
}

void ClearFileList() {
    const std::lock_guard lock(filelistLock);
    filelist.reset();
}

}  // namespace brix::AssetReader
