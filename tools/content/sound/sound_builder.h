// Builds the sound package, a folder of Ogg clips with their list, from content/sound.
#pragma once

#include "content/core/build.h"
#include "content/sound/score_reader.h"

namespace brix::content {

class SoundBuilder final : public Builder {
public:
    void Declare(Project& project) override;
    std::vector<Job> Plan(const Project& project) override;
    std::vector<IndexEntry> Missing(const Project& project) const override;

private:
    std::vector<Path> files_;
    std::map<std::string, NamedScore> scores_;
};

}  // namespace brix::content
