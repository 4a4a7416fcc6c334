/*
 * Turns the drawings under the art folder into packed files, with one job for each package.
 * Declare loads the library and enters what it finds into the project's index; Missing, Plan and
 * its jobs then work from both, so Declare has to run before them. A job walks the package's two
 * lists, renders the entries through one Sheets object and ends with the text lists that tie
 * numbers to files. The desktop package skips the archive and comes out as plain PNG files.
 */
#include "content/art/art_builder.h"

#include <algorithm>

#include "content/art/animation.h"
#include "content/art/png.h"
#include "content/core/archive.h"

namespace brix::content {
namespace {

const std::string IMAGES = "img";
const std::string ANIMATIONS = "seb";
// The framework opens its own package by this bare name, and lets its images expire, which only those kept as bytes
// survive.
const std::string FRAMEWORK_PACKAGE = "veltolib";
// These pictures are for the desktop, which wants plain files.
const std::string DESKTOP_PACKAGE = "desktop";

Path ArtFolder(const Project& project) {
    return project.sources / "art";
}

// A blank line would take a position in the list, so there is none at the end.
void AddLine(std::string& list, const IndexEntry& entry, const std::string& file) {
    // A tab parts the number from the file: entry 7 with hero.png gives "7", a tab and "hero.png".
    // The break goes before a line, and only when the list already has one.
    list += (list.empty() ? "" : "\n") + std::to_string(entry.number) + "\t" + file;
}

Outputs LooseFiles(Sheets& sheets, const IndexList& images, const std::string& folder) {
    Outputs files;
    for (const IndexEntry& entry : images.Entries()) {
        files[folder + "/" + entry.name + ".png"] = EncodePng(sheets.Get(entry.name, entry.where).image);
    }
    return files;
}

}  // namespace

void ArtBuilder::Declare(Project& project) {
    library_ = Library::Load(ArtFolder(project));
    for (const std::string& package : library_.Packages()) {
        if (package == SHARED_PACKAGE) {
            continue;
        }
        for (const Definition& definition : library_.Definitions(package)) {
            DeclareDefinition(project, definition);
        }
        // Comes after the definitions, because an exported picture has just entered the animation
        // list there and gets its facts here. An animation entry that has only a picture of its
        // name is served by that picture, which is therefore declared as an image too.
        for (const IndexEntry& entry : project.index.List(package, ANIMATIONS).Entries()) {
            if (!library_.Find(Kind::Animation, package, entry.name) && HasPicture(package, entry.name)) {
                project.index.Edit(package, IMAGES).Declare(entry.name, entry.where);
                Sheets sheets(library_, project.fontFile, package);
                Arguments none = NoArguments(entry.where);
                project.index.Edit(package, ANIMATIONS).Declare(entry.name, entry.where).facts =
                    sheets.GetScope().Open(entry.name, none)->Facts();
            }
        }
    }
}

// A picture that is neither exported nor shown by an animation is not declared here, so it can be
// a mere part of other drawings.
void ArtBuilder::DeclareDefinition(Project& project, const Definition& definition) const {
    const auto& [kind, package, name, statement] = definition;
    if (kind == Kind::Animation) {
        project.index.Edit(package, ANIMATIONS).Declare(name, statement.where);
        for (const std::string& picture : PicturesShownBy(statement)) {
            project.index.Edit(package, IMAGES).Declare(picture, statement.where);
        }
    } else if (kind == Kind::Picture && std::count(statement.words.begin() + 2, statement.words.end(), "export") > 0) {
        // The search starts past the first two words, so "export" counts only as a later one. Such
        // a picture goes into both lists under one name.
        project.index.Edit(package, IMAGES).Declare(name, statement.where);
        project.index.Edit(package, ANIMATIONS).Declare(name, statement.where);
    }
}

std::vector<Job> ArtBuilder::Plan(const Project& project) {
    std::vector<Job> jobs;
    for (const std::string& package : project.index.Packages()) {
        if (!project.index.Has(package, IMAGES) && !project.index.Has(package, ANIMATIONS)) {
            continue;
        }
        // The job refers to this builder and to the project, so both must outlive it; the package
        // name is copied.
        Job job{"art_" + package, {}, [this, &project, package] { return BuildPackage(project, package); }};
        // The inputs are all the files in the folders of the packages in use, not just the
        // drawings that end up in the archive.
        for (const std::string& used : library_.PackagesUsedBy(package)) {
            for (Path& file : FindFiles(ArtFolder(project) / used)) job.inputs.push_back(std::move(file));
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// A name in both lists that has neither a picture nor an animation is reported twice, once for
// each list.
std::vector<IndexEntry> ArtBuilder::Missing(const Project& project) const {
    std::vector<IndexEntry> missing;
    for (const std::string& package : project.index.Packages()) {
        for (const IndexEntry& entry : project.index.List(package, IMAGES).Entries()) {
            if (!HasPicture(package, entry.name)) missing.push_back(entry);
        }
        for (const IndexEntry& entry : project.index.List(package, ANIMATIONS).Entries()) {
            if (!HasAnimation(package, entry.name)) missing.push_back(entry);
        }
    }
    return missing;
}

bool ArtBuilder::HasPicture(const std::string& package, const std::string& name) const {
    return library_.Find(Kind::Picture, package, name) != nullptr;
}

bool ArtBuilder::HasAnimation(const std::string& package, const std::string& name) const {
    // A picture can stand in for an animation of its name, as Declare assumes when it gives such
    // entries their facts.
    return library_.Find(Kind::Animation, package, name) || HasPicture(package, name);
}

// An entry that nobody has drawn yet is written blank, so that the game still runs.
Outputs ArtBuilder::BuildPackage(const Project& project, const std::string& package) const {
    const bool isFramework = package == FRAMEWORK_PACKAGE;
    const IndexList& images = project.index.List(package, IMAGES);
    Sheets sheets(library_, project.fontFile, package);
    if (package == DESKTOP_PACKAGE) return LooseFiles(sheets, images, package);
    Archive archive;

    std::string imageList;
    const Sheet blank{Picture({0, 0, 1, 1})};
    for (const IndexEntry& entry : images.Entries()) {
        const Sheet& sheet = HasPicture(package, entry.name) ? sheets.Get(entry.name, entry.where) : blank;
        const std::string file = entry.name + ".png";
        archive.Add(file, EncodePng(sheet.image));
        if (sheet.englishImage) {
            // The English image is stored under the same file name in a folder of its own and gets
            // no line in the list, which names the plain file alone.
            archive.Add(ENGLISH_FOLDER + file, EncodePng(*sheet.englishImage));
        }
        AddLine(imageList, entry, isFramework ? file + ",bin" : file);
    }

    std::string animationList;
    for (const IndexEntry& entry : project.index.List(package, ANIMATIONS).Entries()) {
        const Animation animation =
            HasAnimation(package, entry.name) ? ReadAnimation(sheets, entry.name, entry.where) : Animation(1);
        archive.Add(entry.name + ".seb", EncodeSeb(animation, images, entry.where));
        AddLine(animationList, entry, entry.name + ".seb");
    }

    archive.Add("img.inf", imageList);
    archive.Add("seb.inf", animationList);
    // The framework's output keeps the bare name; a package called menu would become menu.dat.
    return {{isFramework ? package : package + ".dat", archive.Serialize()}};
}

}  // namespace brix::content
