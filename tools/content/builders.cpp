/*
 * Makes one builder of each kind; their order, data, sound, then art, is the order in which
 * callers declare and plan.
 */
#include "content/builders.h"

#include "content/art/art_builder.h"
#include "content/data/data_builder.h"
#include "content/sound/sound_builder.h"

namespace brix::content {

std::vector<std::unique_ptr<Builder>> MakeBuilders() {
    std::vector<std::unique_ptr<Builder>> builders;
    builders.push_back(std::make_unique<DataBuilder>());
    builders.push_back(std::make_unique<SoundBuilder>());
    builders.push_back(std::make_unique<ArtBuilder>());
    return builders;
}

}  // namespace brix::content
