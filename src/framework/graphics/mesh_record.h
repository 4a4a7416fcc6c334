// The index ranges that some drawing added, so that it can be taken out of a static layer again.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/ref.h"
#include "framework/graphics/mesh_builder.h"

namespace brix {

class MeshRecord {
public:
    void Add(const Ref<MeshBuilder::Group>& group, int index, int length);
    // Marks everything recorded for removal at the next alter render. False once the record is disposed.
    bool Delete();
    void Combine(const MeshRecord& record);
    // Either may be null.
    static Ref<MeshRecord> Combine(const Ref<MeshRecord>& record1, const Ref<MeshRecord>& record2);
    void Dispose();

private:
    friend struct MeshBuilder::Group;

    struct Addition {
        Ref<MeshBuilder::Group> group;
        int first;
        int count;
    };

    std::vector<std::shared_ptr<Addition>> additions_;  // Shared with combined records, which must see them move.
    bool disposed_ = false;
};

}  // namespace brix
