// Turns the statements of the .sound files into scores.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/core/source.h"
#include "content/sound/score.h"

namespace brix::content {

struct NamedScore {
    Location where;
    Score score;
};

std::map<std::string, NamedScore> ReadScores(const std::vector<Statement>& statements);

}  // namespace brix::content
