/*
 * Packs Config::PID, the given number and, for the ranking page, the game's scores into a byte
 * block and hands it to the companion app's launcher. Open drives the sequence: it checks
 * availability, saves, builds the block with WriteSendData, then launches. Standard exceptions
 * from the save or the launch end here, while one raised in packing the data reaches the caller.
 */
#include "framework/services/zevi_manager.h"

#include "framework/app/config.h"
#include "framework/base/j_locale.h"
#include "framework/io/intent_util.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin_apps.h"
#include "framework/services/velto_base.h"

namespace brix {

ZeviManager::ZeviManager() : country_(JLocale::GetDefault().GetCountry()) {
    instance_ = this;
}

Bytes ZeviManager::WriteSendData(int type, int number) const {
    ByteArrayOutputStream out;
    StreamUtil::WriteInt(out, Config::PID);
    StreamUtil::WriteLong(out, number);
    if (type == TYPE_RANKING) {
        // Each list goes out behind its own length: {{5, 7}, {9}} becomes 2, then 2, 5, 7, then 1,
        // 9, with counts as ints and scores as longs.
        const Array<Array<std::int64_t>> lists = GetScoreList();
        StreamUtil::WriteInt(out, lists.Length());
        for (const Array<std::int64_t>& scores : lists) {
            StreamUtil::WriteInt(out, scores.Length());
            for (const std::int64_t score : scores) StreamUtil::WriteLong(out, score);
        }
    }
    return out.ToByteArray();
}

void ZeviManager::Open(int type, int number) const {
    if (!IsEnabled()) return;
    try {
        VeltoBase::GetInstance().SaveAll();
    } catch (const std::exception& e) {
        // A refused disk keeps the game as it is in memory for the next save; the pages open all the same.
        ReportIgnored(e);
    }
    const String data = IntentUtil::PackSendData(WriteSendData(type, number));
    try {
        VeltoPlugin::LaunchZevi(data, type, number);
    } catch (const std::exception& e) {
        Log::Info("ZeviManager: Open Zevi failed.");
        ReportIgnored(e);
    }
}

}  // namespace brix
