/*
 * Finds the local zone's id from TZ or the /etc/localtime link, and a zone's offset from the rule
 * that ends its database file. ReadRule serves both: finding a rule accepts the id in TZ, and its
 * text gives the offset.
 */
#include "engine/time_zone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brix::engine {
namespace {

const std::string_view kDatabase = "/usr/share/zoneinfo/";
constexpr std::string_view kDatabaseMark = "zoneinfo/";

std::string IdOfPath(const std::string& path) {
    const std::size_t mark = path.rfind(kDatabaseMark);
    return mark == std::string::npos ? "" : path.substr(mark + kDatabaseMark.size());
}

// A zone file ends with its present rule as a line like "JST-9" or "<-0330>3:30<-0230>,M3.2.0,M11.1.0".
std::optional<std::string> ReadRule(const std::string& zoneId) {
    // Refusing dots keeps ".." from leading out of the database.
    if (zoneId.empty() || zoneId.find('.') != std::string::npos) return std::nullopt;
    std::ifstream file(std::string(kDatabase) + zoneId, std::ios::binary);
    std::string line;
    if (!std::getline(file, line) || !line.starts_with("TZif")) return std::nullopt;
    std::string rule;
    while (std::getline(file, line)) rule = line;
    return rule;
}

}  // namespace

std::string LocalTimeZoneId() {
    if (const char* variable = std::getenv("TZ")) {
        // TZ may read ":Asia/Tokyo" or hold a full path. A bare rule such as "JST-9" names no
        // file, so the system's link decides instead.
        std::string id = variable + (*variable == ':' ? 1 : 0);
        if (id.starts_with('/')) id = IdOfPath(id);
        if (ReadRule(id)) return id;
    }
    std::error_code unreadable;
    const std::string id = IdOfPath(std::filesystem::read_symlink("/etc/localtime", unreadable));
    return id.empty() ? "UTC" : id;
}

std::optional<int> StandardUtcOffsetSeconds(const std::string& zoneId) {
    const std::optional<std::string> rule = ReadRule(zoneId);
    if (!rule) return std::nullopt;
    // A name in angle brackets can itself hold signs and digits, so the search starts at its '>'.
    const std::size_t start = rule->find_first_of("+-0123456789", rule->starts_with('<') ? rule->find('>') : 0);
    if (start == std::string::npos) return std::nullopt;

    // The rule counts westwards.
    std::istringstream text(rule->substr(start));
    int hours = 0;
    int minutes = 0;
    text >> hours;
    if (text.get() == ':') text >> minutes;
    // The sign is taken from the text, since "-0:30" parses as 0 hours. "JST-9" gives 60 * 540 =
    // 32400, and "<-0330>3:30" gives -60 * 210 = -12600.
    return ((*rule)[start] == '-' ? 60 : -60) * (std::abs(hours) * 60 + minutes);
}

}  // namespace brix::engine
