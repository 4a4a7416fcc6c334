// Pastes the tour's pictures onto pages, smaller, so that many can be seen at a glance.
#pragma once

#include <string>

#include "engine/bitmap.h"

namespace brix::lab {

class ContactSheets {
public:
    explicit ContactSheets(std::string folder) : folder_(std::move(folder)) {}

    void Add(const std::string& name, const engine::Bitmap& picture);
    // Writes the page that is being filled, and prints what is on it.
    void Flush();

private:
    std::string folder_;
    engine::Bitmap page_;
    std::string names_;
    int onPage_ = 0;
    int pages_ = 0;
};

}  // namespace brix::lab
