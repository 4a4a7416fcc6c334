/*
 * Reads all .sound files into scores and plans one encoding job for each score, plus one that
 * writes the list of index numbers and clip names. Declare must come first, since Plan and Missing
 * work from the scores it stores. The encoding jobs refer to those scores, so the builder has to
 * outlive them with its scores unchanged.
 */
#include "content/sound/sound_builder.h"

#include "content/core/words.h"
#include "content/sound/ogg_encoder.h"
#include "content/sound/synthesiser.h"

namespace brix::content {
namespace {

const IndexList& SoundList(const Project& project) {
    return project.index.List("sound", "snd");
}

}  // namespace

void SoundBuilder::Declare(Project& project) {
    files_ = FindFiles(project.sources / "sound", ".sound");
    scores_ = ReadScores(ReadOutlines(files_));
}

std::vector<Job> SoundBuilder::Plan(const Project& project) {
    std::vector<Job> jobs;
    std::string list;
    for (const auto& [name, source] : scores_) {
        const std::string file = name + ".ogg";
        list +=
            (list.empty() ? "" : "\n") + std::to_string(SoundList(project).NumberOf(name, source.where)) + "\t" + file;
        const auto encode = [file, &score = source.score] {
            return Outputs{{"sound/" + file, EncodeOgg(Synthesise(score), SAMPLE_RATE)}};
        };
        // Instruments are shared between the files, so each clip depends on all of them. A clip
        // holds no index number, unlike the list, hence readsIndex is false.
        jobs.push_back({.name = "sound_" + name, .inputs = files_, .run = encode, .readsIndex = false});
    }
    jobs.push_back({.name = "sounds", .inputs = files_, .run = [list] { return Outputs{{"sound/snd.txt", list}}; }});
    return jobs;
}

std::vector<IndexEntry> SoundBuilder::Missing(const Project& project) const {
    std::vector<IndexEntry> missing = SoundList(project).Entries();
    std::erase_if(missing, [&](const IndexEntry& entry) { return scores_.contains(entry.name); });
    return missing;
}

}  // namespace brix::content
