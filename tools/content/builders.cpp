#include "content/builders.h"

namespace brix::content {

std::vector<std::unique_ptr<Builder>> MakeBuilders() {
    std::vector<std::unique_ptr<Builder>> builders;
    return builders;
}

}  // namespace brix::content
