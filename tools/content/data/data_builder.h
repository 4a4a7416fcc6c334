// Builds the text archive and the map archive from content/schema, data, text and maps, and the language files.
#pragma once

#include "content/core/build.h"

namespace brix::content {

class DataBuilder final : public Builder {
public:
    std::vector<Job> Plan(const Project& project) override;
    // Tables without rows, events that code starts and no script answers, and maps not yet drawn.
    std::vector<IndexEntry> Missing(const Project& project) const override;
};

}  // namespace brix::content
