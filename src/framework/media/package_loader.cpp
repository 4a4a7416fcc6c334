/*
 * Fills a package's arrays of pictures, animations and sounds from its resource lists. The first
 * run numbers the lists, sizes the arrays and loads the package's own entries; a run on a loaded
 * package goes through the numbered lists for the foreign ones. Files that can be decoded ahead
 * are read before the jobs start, and each job then takes its result from there or reads the file
 * itself. A failure while making a resource is logged and leaves the other jobs to go on. Option
 * files and atlases come last, since they work on the filled arrays.
 */
#include "framework/media/package_loader.h"

#include <algorithm>

#include "engine/texture.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/stream_util.h"
#include "framework/media/image.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

using RM = ResourceManager;

// A damaged file of the installation is also told to the player, who can mend it.
template <typename Make>
void LogFailure(const char* message, const String& file, Make make) {
    // Catching here keeps one bad file from stopping the rest of the package. What `make` had not
    // yet stored stays unset.
    try {
        make();
    } catch (const std::exception& error) {
        Log::Error(message + file, error);
        MediaDiagnostics::ReportMissing(file);
        ReportIgnored(error);
        IApplication::TellDamagedInstallation(error);
    }
}

}  // namespace

void PackageLoader::Run() {
    const std::vector<Job> jobs = package_.loaded_ ? ListedJobs() : NumberLists();
    pictures_.emplace(PlainFiles(jobs, RM::RES_IMAGE), PlainFiles(jobs, RM::RES_SEB));
    // Drops what was decoded ahead however Run ends, by an exception too.
    const ScopeExit forget([this] { pictures_.reset(); });
    // One job per call, until the index passes the end. Jobs that Load skips as unwanted are
    // counted as well.
    RM::StartAsyncTask(RM::YieldTime, [&](int index) {
        if (index >= std::ssize(jobs)) return false;
        Load(jobs[index]);
        ++package_.loadCnt_;
        return true;
    });
    // Not before the jobs are through, as IsWanted looks into numberedLists_, but before
    // ApplyOptionFiles, which looks up entries of list_ by their position in the arrays.
    if (!package_.loaded_) package_.list_ = std::move(numberedLists_);
    ApplyOptionFiles();
    PackAtlasGroups();
    // A start loads many packages within one frame, and what they hold undrawn would add up till its end.
    engine::Texture::LetUnusedPixelsGo();
    // Set at the end, because IsWanted takes it to tell the first run from a later one.
    package_.loaded_ = true;
}

std::vector<PackageLoader::Job> PackageLoader::NumberLists() {
    std::vector<Job> jobs;
    for (int kind = 0; kind < std::ssize(numberedLists_); ++kind) {
        const ResourceList::Numbering numbering = ResourceList::Number(package_.list_[kind]);
        // Positions that no line names stay empty. Where two lines share a position, the second
        // overwrites the first here, though both become jobs; IsWanted then drops the one that
        // lost.
        numberedLists_[kind].assign(numbering.size, String::Empty());
        for (const ResourceList::Line& line : numbering.lines) {
            numberedLists_[kind][line.position] = line.entry;
            // Kinds past RES_SOUND are put in order too, but have nothing to load.
            if (kind <= RM::RES_SOUND) jobs.push_back({kind, line});
        }
    }
    package_.loadCnt_ = 0;
    // The arrays are as long as the numbered lists, so a line's position is a valid index into its
    // array.
    package_.img = ImageArray(static_cast<int>(numberedLists_[RM::RES_IMAGE].size()));
    package_.seb = Array<Ref<Seb>>(static_cast<int>(numberedLists_[RM::RES_SEB].size()));
    package_.sound = Array<Ref<SoundBase>>(static_cast<int>(numberedLists_[RM::RES_SOUND].size()));
    return jobs;
}

std::vector<PackageLoader::Job> PackageLoader::ListedJobs() const {
    std::vector<Job> jobs;
    for (int kind = 0; kind <= RM::RES_SOUND; ++kind) {
        // The lists are already in numbered order on a later run, so the index is the position.
        for (int position = 0; const String& entry : package_.list_[kind]) jobs.push_back({kind, {position++, entry}});
    }
    return jobs;
}

bool PackageLoader::IsWanted(const Job& job) const {
    const ResourceList::Line& line = job.line;
    // The first run takes the package's own entries and a later run the foreign ones. Empty
    // entries are the gaps left by the numbering.
    if (line.entry.IsEmpty() || ResourceList::IsForeign(line.entry) != package_.loaded_) return false;
    // Of two lines with one number, the later wins.
    return package_.loaded_ || numberedLists_[job.kind][line.position] == line.entry;
}

// The pictures that MakeImage decodes from the bytes of the archive, or the animations that LoadSeb reads, read here
// so that they decode ahead. What cannot be read is left out, for the main thread to meet and report in its turn.
std::vector<PicturesAhead::Picture> PackageLoader::PlainFiles(const std::vector<Job>& jobs, int kind) const {
    std::vector<PicturesAhead::Picture> files;
    // An archive in a folder reads each file on the main thread, where the animation is read in its turn anyway.
    if (package_.IsFromRecord() || (kind == RM::RES_SEB && !jar_.GetDirectory().IsNull())) return files;
    for (const Job& job : jobs) {
        if (job.kind != kind || !IsWanted(job)) continue;
        try {
            String file;
            if (kind == RM::RES_SEB) {
                file = ResourceList::ParseSebEntry(job.line.entry).file;
            } else {
                const ResourceList::ImageEntry entry = ResourceList::ParseImageEntry(job.line.entry, false);
                // Must agree with MakeImage, which does not ask for decoded pictures in these
                // cases; reading them here would be wasted work.
                if (entry.readLater || entry.keepBytes || !entry.paletteFile.IsNull()) continue;
                file = entry.file;
            }
            if (!jar_.Exist(file)) continue;
            // Through a stream, which, unlike GetData, logs nothing for a file that gives no bytes.
            if (const Ref<InputStream> stream = jar_.GetInputStream(file))
                files.push_back({file, StreamUtil::Read(*stream)});
        } catch (const std::exception&) {
            continue;
        }
    }
    return files;
}

// `jobs` holds unwanted lines as well, so they are filtered here, as they are in PlainFiles.
void PackageLoader::Load(const Job& job) {
    if (!IsWanted(job)) return;
    const ResourceList::Line& line = job.line;

    switch (job.kind) {
        case RM::RES_IMAGE: return LoadImage(line);
        case RM::RES_SEB: return LoadSeb(line);
        default: return LoadSound(line);
    }
}

bool PackageLoader::RecordsNames(int kind) const {
    // One bit per kind: a value of 5, binary 101, records names for kinds 0 and 2.
    return package_.recordNameBits_ >> kind & 1;
}

// A folder of the package is one of the installation's, and so is an archive named after the file that it came in.
String PackageLoader::InstalledName(const String& file) const {
    // The archive's own file is asked for first. The folder is joined without a separator, so it
    // has to bring its own. Null means that the file cannot be named as part of the installation.
    if (!jar_.GetFile().IsNull()) return jar_.GetFile() + "/" + file;
    if (!jar_.GetDirectory().IsNull()) return jar_.GetDirectory() + file;
    return nullptr;
}

template <typename Read>
auto PackageLoader::ReadInstalled(const String& file, Read read) const -> decltype(read()) {
    // With an installed name, `read` runs inside Guard, which is given that name; without one it
    // runs bare and its exceptions pass unchanged.
    const String installed = InstalledName(file);
    return installed.IsNull() ? read() : DamagedFileException::Guard(installed, read);
}

Bytes PackageLoader::ReadFile(const String& file) const {
    Bytes data = jar_.GetData(file);
    // Missing data becomes an exception, so that callers need no null check and LogFailure gets to
    // report it.
    if (!data) throw FileNotFoundException(file);
    return data;
}

void PackageLoader::LoadImage(const ResourceList::Line& line) {
    const ResourceList::ImageEntry entry = ResourceList::ParseImageEntry(line.entry);
    Ref<Image>& slot = package_.img[line.position];
    // A package may take its foreign pictures from several archives, one pass each.
    if (slot && !jar_.Exist(entry.file)) return;

    LogFailure("loadImageに失敗:", entry.file, [&] {
        // The picture is set up completely before it goes into the slot, so a failure on the way
        // leaves the slot as it was.
        const Ref<Image> image = MakeImage(entry);
        image->Resource = RefOf(&package_);
        image->SetStandardResolution(entry.standardWidth, entry.standardHeight);
        image->useBin_ = entry.keepBytes;
        if (entry.keepBytes) image->installedFile_ = InstalledName(entry.file);
        image->renderQueue_ = entry.renderQueue;
        // A picture found in an existing atlas keeps its place there; the others remember their
        // group for PackAtlasGroups.
        if (!image->atlasRegion_) image->imageAtlasId_ = entry.atlasGroup;
        if (RecordsNames(RM::RES_IMAGE)) image->SetName(entry.file);
        slot = image;
    });
}

// Three ways, tried in order: from the record store, from a path without reading bytes here, or
// from bytes. An entry that is to be read later but also keeps its bytes takes the last way.
Ref<Image> PackageLoader::MakeImage(const ResourceList::ImageEntry& entry) {
    if (package_.IsFromRecord()) {
        return MakeRef<Image>(package_.rsId_, package_.rcId_, entry.file, entry.paletteFile, entry.format,
                              entry.filter);
    }
    if (entry.readLater && !entry.keepBytes) {
        const String& folder = jar_.GetDirectory();
        const String palette = entry.paletteFile.IsNull() ? nullptr : folder + entry.paletteFile;
        return MakeRef<Image>(folder + entry.file, palette, entry.format, entry.filter);
    }

    // A picture with a colour table of its own changes its bytes, which are not those decoded ahead.
    const bool decodedAhead = !entry.keepBytes && entry.paletteFile.IsNull();
    // Nothing is found here if PlainFiles left the file out, for instance because it could not be
    // read; then it is read now, and a failure surfaces in this job.
    const Bytes readAhead = decodedAhead ? pictures_->BytesOf(entry.file) : nullptr;
    const Bytes data = readAhead ? readAhead : ReadFile(entry.file);
    return ReadInstalled(entry.file, [&] { return MakeImage(entry, data, decodedAhead); });
}

Ref<Image> PackageLoader::MakeImage(const ResourceList::ImageEntry& entry, const Bytes& data, bool decodedAhead) {
    // The atlas is asked first, with the bytes as they came from the file: the next step writes
    // the other colour table into those same bytes. Entries that keep their bytes do not use an
    // atlas.
    if (Ref<Image> packed = entry.keepBytes ? nullptr : FindInAtlas(entry.file, data)) return packed;
    if (!entry.paletteFile.IsNull()) Image::OverwritePaletteData(data, jar_.GetData(entry.paletteFile));
    if (!entry.keepBytes) {
        return Image::Load(data, decodedAhead ? pictures_->Take(entry.file) : std::nullopt, entry.format, entry.filter);
    }
    // Checked at once, so that bytes of no known picture format are reported while the package
    // loads.
    if (Image::GetFileFormat(data).IsNull()) throw IllegalFileException("the bytes are not a picture");
    return MakeRef<Image>(data, entry.format, entry.filter);
}

Ref<Image> PackageLoader::FindInAtlas(const String& file, const Bytes& data) const {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    const String& folder = package_.folderName_;
    // The name with the package's folder goes first, so that a picture of the same name from
    // elsewhere is just the fallback.
    const Ref<Image> image = folder.IsNullOrEmpty() ? nullptr : atlases.LoadImageFromAtlas(folder + "/" + file, data);
    return image ? image : atlases.LoadImageFromAtlas(file, data);
}

void PackageLoader::LoadSeb(const ResourceList::Line& line) {
    const ResourceList::SebEntry entry = ResourceList::ParseSebEntry(line.entry);
    LogFailure("loadSebに失敗:", entry.file, [&] {
        // Creates an empty entry for a new file. If reading fails it stays empty, and the next
        // line with that file tries again.
        Ref<Seb>& first = sebByFile_[entry.file];
        const auto read = [&] {
            std::shared_ptr<const SebTables> tables = pictures_->TakeAnimation(entry.file);
            if (tables) return MakeRef<Seb>(std::move(tables));
            const Bytes data = ReadFile(entry.file);
            return ReadInstalled(entry.file, [&] { return RM::LoadSeb(data); });
        };
        // The first line that names a file reads it; later ones copy that animation, so that each
        // position has an object of its own with its own flips and cache size.
        const Ref<Seb> seb = first ? MakeRef<Seb>(*first) : first = read();
        seb->Resource = RefOf(&package_);
        if (RecordsNames(RM::RES_SEB)) seb->SetName(entry.file);
        seb->Reverse(entry.flipHorizontal, entry.flipVertical);
        seb->SetCacheSize(entry.cacheSize);
        package_.seb[line.position] = seb;
    });
}

void PackageLoader::LoadSound(const ResourceList::Line& line) {
    const String name = Config::ConvertExtension(line.entry.ToLower());
    const auto extension = std::ranges::find_if(RM::SOUND_EXT, [&](const char* ext) { return name.EndsWith(ext); });
    // A line whose extension is not in the list is passed over without a report.
    if (extension == RM::SOUND_EXT.end()) return;

    LogFailure("loadSoundに失敗:", name, [&] {
        // The format is the extension's index in SOUND_EXT: a match on the third entry gives 2.
        const int format = static_cast<int>(extension - RM::SOUND_EXT.begin());
        const Ref<SoundBase> sound = RM::LoadSound(package_.directory_ + name, format);
        if (RecordsNames(RM::RES_SOUND)) {
            // A null sound is an error just when names are recorded; otherwise the position is
            // left null without a report.
            if (!sound) throw NotSupportedException(*extension);
            sound->SetName(name);
        }
        package_.sound[line.position] = sound;
    });
}

void PackageLoader::ApplyOptionFiles() const {
    for (int position = 0; position < package_.img.Length(); ++position) {
        const Ref<Image>& image = package_.img[position];
        if (!image) continue;
        const String file = Image::GetOptionFile(ResourceList::FileOf(package_.list_[RM::RES_IMAGE][position]));
        // LoadOptimize is handed the whole array, which is why this waits until the pictures are
        // loaded.
        if (jar_.Exist(file)) image->LoadOptimize(jar_.GetData(file), package_.img);
    }
}

void PackageLoader::PackAtlasGroups() const {
    std::map<int, std::vector<Ref<Image>>> groups;
    for (const Ref<Image>& image : package_.img) {
        // Pictures that already lie in an atlas are left out, so a later run does not pack them
        // again.
        if (image && image->imageAtlasId_ != Image::NO_ATLAS && !image->atlasRegion_) {
            groups[image->imageAtlasId_].push_back(image);
        }
    }
    // The groups are gathered first and then packed in a single visit to the UI thread, in
    // ascending order of their ids.
    MainThread::RunOnUiThread([&] {
        for (const auto& [id, images] : groups) {
            ImageAtlasManager::GetInstance().ImageToAtlas(id, ImageAtlasManager::ANY_SIZE, images);
        }
    });
}

}  // namespace brix
