// One pass of loading a package: makes the objects that its lists name, on the main thread and in slices short
// enough for a loading screen to keep moving. An entry that fails is logged by name and its position stays empty.
#pragma once

#include <map>
#include <optional>

#include "framework/media/pictures_ahead.h"
#include "framework/media/resource_list.h"
#include "framework/media/resource_manager.h"

namespace brix {

class PackageLoader {
public:
    PackageLoader(ResourceManager& package, JarInflater& jar) : package_(package), jar_(jar) {}

    void Run();

private:
    struct Job {
        int kind;
        ResourceList::Line line;
    };

    std::vector<Job> NumberLists();
    std::vector<Job> ListedJobs() const;
    bool IsWanted(const Job& job) const;
    std::vector<PicturesAhead::Picture> PlainFiles(const std::vector<Job>& jobs, int kind) const;
    void Load(const Job& job);
    void LoadImage(const ResourceList::Line& line);
    void LoadSeb(const ResourceList::Line& line);
    void LoadSound(const ResourceList::Line& line);
    Ref<Image> MakeImage(const ResourceList::ImageEntry& entry);
    Ref<Image> MakeImage(const ResourceList::ImageEntry& entry, const Bytes& data, bool decodedAhead);
    Ref<Image> FindInAtlas(const String& file, const Bytes& data) const;
    Bytes ReadFile(const String& file) const;
    // The name that a damaged file of the package is told by; null for a package that did not come with the game.
    String InstalledName(const String& file) const;
    // Runs the reading of a file's bytes, which, in a package that came with the game, must not fail: a failure is
    // a damaged file of the installation.
    template <typename Read>
    auto ReadInstalled(const String& file, Read read) const -> decltype(read());
    bool RecordsNames(int kind) const;
    void ApplyOptionFiles() const;
    void PackAtlasGroups() const;

    ResourceManager& package_;
    JarInflater& jar_;
    decltype(ResourceManager::list_) numberedLists_;
    std::map<String, Ref<Seb>> sebByFile_;
    std::optional<PicturesAhead> pictures_;
};

}  // namespace brix
