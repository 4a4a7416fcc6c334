/*
 * Keeps lists of index ranges in mesh groups, so that what a drawing added can later be marked for
 * removal; combined records share the range objects themselves.
 */
#include "framework/graphics/mesh_record.h"

namespace brix {

void MeshRecord::Add(const Ref<MeshBuilder::Group>& group, int index, int length) {
    additions_.push_back(std::make_shared<Addition>(Addition{group, index, length}));
}

bool MeshRecord::Delete() {
    if (disposed_) return false;
    for (const auto& addition : additions_) {
        for (int k = 0; k < addition->count; ++k) addition->group->RemoveIndex(addition->first + k);
    }
    return true;
}

void MeshRecord::Combine(const MeshRecord& record) {
    disposed_ = false;
    // A vector must not be given a range of its own elements to insert, so combining a record with
    // itself adds nothing.
    if (&record != this) additions_.insert(additions_.end(), record.additions_.begin(), record.additions_.end());
}

// The result is one of the arguments, not a new record: record1 grows in place.
Ref<MeshRecord> MeshRecord::Combine(const Ref<MeshRecord>& record1, const Ref<MeshRecord>& record2) {
    if (!record1) return record2;
    if (record2) record1->Combine(*record2);
    return record1;
}

void MeshRecord::Dispose() {
    additions_.clear();
    disposed_ = true;
}

}  // namespace brix
