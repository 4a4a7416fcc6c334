// Builds one archive of pictures and animations for each package in content/art.
#pragma once

#include "content/art/library.h"
#include "content/core/build.h"

namespace brix::content {

// Declares, plans and checks art in steps that share library_: Declare fills it and has to come
// first, Plan and Missing look things up in it, and the jobs that Plan returns call back into this
// object, which must outlive them.
class ArtBuilder final : public Builder {
public:
    void Declare(Project& project) override;
    std::vector<Job> Plan(const Project& project) override;
    std::vector<IndexEntry> Missing(const Project& project) const override;

private:
    void DeclareDefinition(Project& project, const Definition& definition) const;
    bool HasPicture(const std::string& package, const std::string& name) const;
    bool HasAnimation(const std::string& package, const std::string& name) const;
    Outputs BuildPackage(const Project& project, const std::string& package) const;

    Library library_;
};

}  // namespace brix::content
