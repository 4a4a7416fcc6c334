/*
 * Reports how many coins were gained and spent, in rows that each cover entries of one Japanese
 * day. Entries later than lastCoinTime_ are split into chunks, merged by day, written as integers
 * and posted. Then lastCoinTime_ moves to the newest entry, so that the next call leaves out what
 * was reported.
 */
#include "framework/services/coin_log.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_locale.h"
#include "framework/io/stream_util.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"

namespace brix::CoinLog {
namespace {

// The server reads 32-bit totals.
constexpr std::int64_t CHUNK_MAX = 1'000'000'000;

// Both amounts are positive or zero, and the time is that of the first chunk in the row.
struct Row {
    std::int64_t time;
    std::int64_t gained;
    std::int64_t spent;
};

// The maker's days are Japan's.
String DayOf(std::int64_t time) {
    // Tokyo is nine hours ahead of UTC, so a day starts at 15:00 UTC.
    JCalendar calendar(JTimeZone("Asia/Tokyo"));
    calendar.SetTimeInMillis(time);
    return calendar.GetString("[YYYY][MM][DD]");
}

void AddChunk(std::vector<Row>& rows, const Row& chunk) {
    if (!rows.empty()) {
        Row& last = rows.back();
        const Row merged{last.time, last.gained + chunk.gained, last.spent + chunk.spent};
        // Only the last row is compared, so a day's entries must follow one another to share it.
        // 600 million plus 500 million would pass the limit and open a new row.
        if (DayOf(last.time) == DayOf(chunk.time) && std::max(merged.gained, merged.spent) < CHUNK_MAX) {
            last = merged;
            return;
        }
    }
    rows.push_back(chunk);
}

std::vector<Row> Summarize(std::span<const Entry> log) {
    std::vector<Row> rows;
    for (const Entry& entry : log) {
        if (entry.time <= VeltoBase::lastCoinTime_) continue;
        for (std::int64_t left = entry.amount; left != 0;) {
            // 2,500,000,000 becomes chunks of 1, 1 and 0.5 billion, which end up in three rows;
            // -30 becomes 30 spent.
            const std::int64_t chunk = std::clamp(left, -CHUNK_MAX, CHUNK_MAX);
            AddChunk(rows, chunk > 0 ? Row{entry.time, chunk, 0} : Row{entry.time, 0, -chunk});
            left -= chunk;
        }
    }
    return rows;
}

}  // namespace

void SendCoinLog(std::span<const Entry> log, bool async) {
    const std::vector<Row> rows = Summarize(log);
    if (rows.empty()) return;
    ByteArrayOutputStream body;
    for (const Row& row : rows) {
        // Milliseconds become seconds to fit 32 bits; the amounts fit because of CHUNK_MAX.
        for (const std::int64_t value : {row.time / 1000, row.gained, row.spent}) {
            StreamUtil::WriteInt(body, static_cast<int>(value));
        }
    }
    if (ConnectCoinLog(body.ToByteArray(), async))
        VeltoBase::lastCoinTime_ = std::ranges::max(log, {}, &Entry::time).time;
}

bool ConnectCoinLog(const Bytes& send, bool async) {
    // Offline counts as accepted, so the caller moves lastCoinTime_ past these entries and does
    // not report them later.
    if (VeltoBase::OfflineMode()) return true;
    VeltoBase& service = VeltoBase::GetInstance();
    if (!service.CheckUserId()) return false;
    const String server = VeltoBase::IsDevelopmentMode() ? service.GetCommonServer()
                                                         : Endpoints::Address(Config::endpoints.coinLogServer, "/");
    const String cgi = WithQuery(OnServer(server, "com/cgi/coin.php"), {{"userid", service.GetUserId()},
                                                                        {"pkg", IApplication::GetPackageName()},
                                                                        {"c", JLocale::GetDefault().GetCountry()}});
    if (async) {
        VeltoBase::ConnectAsync(cgi, send, ConnectTask::NO_LIMIT, ConnectTask::NO_LIMIT);
    } else {
        VeltoBase::Connect(cgi, send);
    }
    return true;
}

}  // namespace brix::CoinLog
