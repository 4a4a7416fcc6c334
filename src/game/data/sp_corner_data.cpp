/*
 * Reads a corner's row and compares the kinds that rows need. The duplicate check and IsCoveredBy
 * treat a tenant list as a multiset, in which order is ignored but repeats count.
 */
#include "game/data/sp_corner_data.h"

#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/data/row_reader.h"

namespace brix::game {

void SpCornerData::Load(const String& line) {
    RowReader(line).Read(id_, name_, tenantList_, efValue1_, efValue2_, explain_, flag_);
}

String SpCornerData::ChOverLapData() {
    String pairs = "";
    for (const auto& a : AppData::GetInstance().spCornerData_) {
        for (const auto& b : AppData::GetInstance().spCornerData_) {
            if (a == b || a->tenantList_.Length() != b->tenantList_.Length()) continue;
            // With equal lengths, cover in one direction means equal lists. Both orders of a pair
            // are visited, so it is reported twice.
            if (!a->IsCoveredBy(Vector<int>::From(b->tenantList_))) continue;
            const String pair = Concat("id1 = ", a->id_, ", id2 = ", b->id_);
            Log::Info("■SpConnerData ChOverLapData() 重複あります! " + pair);
            pairs += pair + "\n";
        }
    }
    String report = "--- 重複チェック ---\n" + (pairs.IsEmpty() ? "なし" : pairs);
    Log::Info(report);
    return report;
}

// Takes a copy, because each needed kind uses up one entry: 1, 1, 2 is not covered by 1, 2, 2.
bool SpCornerData::IsCoveredBy(Vector<int> kindIds) const {
    for (int needed : tenantList_) {
        if (!kindIds.RemoveElement(needed)) return false;
    }
    return true;
}

}  // namespace brix::game
