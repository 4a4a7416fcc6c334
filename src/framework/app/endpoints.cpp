/*
 * Fills the deployment's addresses, ids and keys from the engine's settings and refuses values of
 * the wrong form. Load first rejects unknown keys, then walks a table whose rows join a key, the
 * field it fills and the loader that checks it; the settings that are not a single text follow by
 * themselves. A field's present value serves as the fallback. Each check ends in Refuse, which
 * does not return, so the code after a check may rely on the value.
 */
#include "framework/app/endpoints.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/ad_network.h"
#include "engine/charset.h"
#include "engine/settings.h"

namespace brix {
namespace {

using Kind = engine::SettingsError::Kind;

// The checks carry on as if the value were good, so this must not return.
[[noreturn]] void Refuse(const std::string& key, Kind kind, const std::vector<std::string>& details = {}) {
    engine::Settings::Get().Refuse(key, kind, details);
}

// The percent sign lets text through that is already escaped. The question mark and the hash are
// absent, because IsUrlCharacter admits them for pages alone.
constexpr std::string_view PATH_MARKS = "-._~!$&'()*+,;=:@/%";

// What a URL may hold past its host unescaped: a path, and with `query` also a query and a fragment, as a page has.
bool IsUrlCharacter(char c, bool query) {
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // non-ASCII text have where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || PATH_MARKS.find(c) != PATH_MARKS.npos ||
           (query && (c == '?' || c == '#'));
}

bool IsUrlText(std::string_view text, bool query) {
    return std::ranges::all_of(text, [query](char c) { return IsUrlCharacter(c, query); });
}

// This and IsPageCharacter fix the `query` argument, so that each can be passed to RefuseCharacter
// as a plain function pointer.
bool IsPathCharacter(char c) {
    return IsUrlCharacter(c, false);
}

bool IsPageCharacter(char c) {
    return IsUrlCharacter(c, true);
}

// Resolvers take an underscore too, as in the names that containers give one another.
bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

bool IsHostName(std::string_view host) {
    // all_of is true for an empty text, so emptiness needs a test of its own.
    return !host.empty() && std::ranges::all_of(host, IsHostCharacter);
}

// What a folder of a path or an id in a query may hold: nothing that would end it or begin another parameter.
bool IsPathPart(std::string_view part) {
    // An empty part passes, as the empty defaults must. "a/b" passes too, while "a&b", "a?b" and
    // "a%20" do not.
    static constexpr std::string_view MARKS = "-._~/";
    return std::ranges::all_of(
        part, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || MARKS.find(c) != MARKS.npos; });
}

// The character that begins `text`: in quotes when it can be seen, else by its number.
std::string CharacterName(std::string_view text) {
    // The text must not be empty, for its first byte is read unasked.
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte > ' ' && byte < 0x7F) return std::string("\"") + text[0] + "\"";
    // A character takes at most four bytes in UTF-8, so this piece holds the whole of the first
    // one; whatever follows it is ignored. A space comes out as U+0020, and the bytes C3 A9 as
    // U+00E9.
    const std::u16string units = engine::Utf8ToUtf16(text.substr(0, 4));
    std::u16string_view rest = units;
    char name[16];
    std::snprintf(name, sizeof(name), "U+%04X", static_cast<unsigned>(engine::TakeCodePoint(rest)));
    return name;
}

[[noreturn]] void RefuseCharacter(const std::string& key, const std::string& address, std::string_view part,
                                  bool (*allowed)(char)) {
    // `part` must hold a character that `allowed` rejects; otherwise the text handed to
    // CharacterName would be empty.
    const auto wrong = std::ranges::find_if_not(part, allowed);
    Refuse(key, Kind::NoAddressCharacter, {address, CharacterName(part.substr(wrong - part.begin()))});
}

// "https://host[:port][/path]", also with "http://", which the requests turn into "https://". A page may have a query
// and a fragment, to which an id is added; a base address has neither, for paths are added to it.
void CheckAddress(const std::string& key, const std::string& address, bool page) {
    // An empty address means that the feature has no host, which is a valid setting.
    if (address.empty()) return;
    const std::size_t scheme = address.find("://");
    const std::string name = scheme == address.npos ? "" : String(address.substr(0, scheme)).ToLower().ToUtf8();
    // A missing "://" leaves the name empty and is refused here too, so `scheme` is a real
    // position from here on and adding 3 to it cannot wrap around.
    if (name != "http" && name != "https") Refuse(key, Kind::NotHttps, {address});
    const std::string_view rest = std::string_view(address).substr(scheme + 3);
    // Without a path, query or fragment the search gives npos, and the minimum makes all of the
    // rest the host. In "host:8080/a" the host part is the first nine characters.
    const std::size_t pathStart = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view host = rest.substr(0, pathStart);
    // The log and the requests would carry the password in the clear.
    if (const std::size_t at = host.rfind('@'); at != host.npos) {
        // The message must not show the password either: "user:pw@host" is reported as "...@host".
        // Searching for the last @ hides a password that itself contains one.
        Refuse(key, Kind::UserOrPassword, {address.substr(0, scheme + 3) + "..." + std::string(host.substr(at))});
    }
    const std::size_t bracket = host.rfind(']');
    // A colon begins a port only after the closing bracket, since an IPv6 address has colons of
    // its own: "[::1]:80" has port 80, and "[::1]" has none.
    if (const std::size_t colon = host.rfind(':'); colon != host.npos && (bracket == host.npos || colon > bracket)) {
        const std::string_view port = host.substr(colon + 1);
        // At most five digits reach stoi, so its argument is 99999 at the most and it can neither
        // overflow nor throw. An empty port, as in "host:", is refused as well.
        const bool digits =
            !port.empty() && port.size() <= 5 && std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || std::stoi(std::string(port)) < 1 || std::stoi(std::string(port)) > 65535) {
            Refuse(key, Kind::BadPort, {address});
        }
        host = host.substr(0, colon);
    }
    // At least one character must stand between the brackets. "[]" therefore counts as a plain
    // host name and is refused for its bracket.
    const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']' &&
                           std::ranges::all_of(host.substr(1, host.size() - 2), [](char c) {
                               return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
                           });
    // This comes before the next check, which an empty host would fail as well, leaving
    // RefuseCharacter with no character to name.
    if (host.empty()) Refuse(key, Kind::NoHost, {address});
    if (!bracketed && !IsHostName(host)) RefuseCharacter(key, address, host, IsHostCharacter);
    const std::string_view path = rest.substr(pathStart);
    // The character check below would reject these two marks as well; asking first gives each an
    // error that says what is wrong.
    if (!page && path.find('?') != path.npos) Refuse(key, Kind::HasQuery, {address});
    if (!page && path.find('#') != path.npos) Refuse(key, Kind::HasFragment, {address});
    // The predicate must follow the same rule as IsUrlText for this `page`, or RefuseCharacter
    // might find nothing to report.
    if (!IsUrlText(path, page)) RefuseCharacter(key, address, path, page ? IsPageCharacter : IsPathCharacter);
}

// The fallback goes through the same check as a value from the file. `check` has to refuse by
// throwing, because the value is returned whatever it does otherwise.
std::string LoadChecked(const std::string& key, const String& fallback, const auto& check) {
    const std::string value = engine::Settings::Get().GetString(key, fallback.ToUtf8());
    check(key, value);
    return value;
}

// The scheme "HTTPS" becomes "https" while the host keeps its case, and an ending "/a//" is cut to
// "/a", so that a path with its own leading slash can follow. An empty address passes through
// unchanged.
String LoadAddress(const std::string& key, const String& fallback) {
    String address = LoadChecked(
        key, fallback, [](const std::string& name, const std::string& value) { CheckAddress(name, value, false); });
    // The scheme in lower case, as the requests look for it.
    if (const int scheme = address.IndexOf("://"); scheme > 0)
        address = address.Substring(0, scheme).ToLower() + address.Substring(scheme);
    while (address.EndsWith("/")) address = address.Substring(0, address.Length() - 1);
    return address;
}

// The text is kept as given, with its query and any trailing slash, because an id is added
// directly to its end.
String LoadPage(const std::string& key, const String& fallback) {
    return LoadChecked(key, fallback,
                       [](const std::string& name, const std::string& value) { CheckAddress(name, value, true); });
}

// A part of the addresses that the game builds: a folder of a path, or an id in a query.
String LoadPathPart(const std::string& key, const String& fallback) {
    return LoadChecked(key, fallback, [](const std::string& name, const std::string& value) {
        if (!IsPathPart(value)) Refuse(name, Kind::NotPathPart, {value});
    });
}

String LoadDomain(const std::string& key, const String& fallback) {
    return LoadChecked(key, fallback, [](const std::string& name, const std::string& value) {
        // An empty domain is allowed here although IsHostName rejects one. A scheme or a port is
        // refused, since a colon is no host character.
        if (!value.empty() && !IsHostName(value)) Refuse(name, Kind::NotDomain, {value});
    });
}

// The game has adverts only through an ad network's plug-in, and the desktop has none: such a setting would only lay
// the screens out for a banner that never comes.
String LoadAdUnit(const std::string& key, const String& fallback) {
    // The refusal depends on the key being present, so a settings file without adverts loads where
    // there is no network.
    if (engine::Settings::Get().Has(key) && engine::AdNetwork::Get() == nullptr) Refuse(key, Kind::NoAdNetwork);
    return engine::Settings::Get().GetString(key, fallback.ToUtf8());
}

String LoadText(const std::string& key, const String& fallback) {
    return engine::Settings::Get().GetString(key, fallback.ToUtf8());
}

// The servers share the key, so it has exactly as many bytes as theirs.
String LoadBytes(const std::string& key, const String& fallback, std::size_t bytes) {
    return LoadChecked(key, fallback, [&](const std::string& name, const std::string& text) {
        // This counts bytes of UTF-8, not characters: one accented letter may already take two.
        // The error kinds cover only lengths of three and four, so another length would need a
        // kind of its own.
        if (text.size() != bytes) {
            Refuse(name, bytes == 3 ? Kind::NotThreeBytes : Kind::NotFourBytes, {std::to_string(text.size())});
        }
    });
}

// The table holds plain function pointers with two parameters, so each length needs its own
// function.
String LoadThreeBytes(const std::string& key, const String& fallback) {
    return LoadBytes(key, fallback, 3);
}

String LoadFourBytes(const std::string& key, const String& fallback) {
    return LoadBytes(key, fallback, 4);
}

// One row of the table: `field` says where the text goes, and `load` how it is read and checked.
struct TextSetting {
    std::string_view key;
    String Endpoints::*field;
    String (*load)(const std::string& key, const String& fallback);
};

// Every text that the settings file may give, in the order in which they are checked.
const TextSetting TEXT_SETTINGS[] = {
    {"hosts.portal", &Endpoints::portalBase, LoadAddress},
    {"hosts.portal_path_segment", &Endpoints::portalPathSegment, LoadPathPart},
    {"hosts.app", &Endpoints::commonAppServer, LoadAddress},
    {"hosts.account", &Endpoints::accountServer, LoadAddress},
    {"hosts.development_account", &Endpoints::developmentAccountServer, LoadAddress},
    {"hosts.notification", &Endpoints::notificationServer, LoadAddress},
    {"hosts.service", &Endpoints::serviceServer, LoadAddress},
    {"hosts.development_service", &Endpoints::developmentServiceServer, LoadAddress},
    {"hosts.common", &Endpoints::commonServer, LoadAddress},
    {"hosts.development_common", &Endpoints::developmentCommonServer, LoadAddress},
    {"hosts.ranking", &Endpoints::rankingServer, LoadAddress},
    {"hosts.data_files", &Endpoints::dataFileServer, LoadAddress},
    {"hosts.backup", &Endpoints::backupServer, LoadAddress},
    {"hosts.development_backup", &Endpoints::developmentBackupServer, LoadAddress},
    {"hosts.coin_log", &Endpoints::coinLogServer, LoadAddress},
    {"hosts.support", &Endpoints::supportServer, LoadAddress},
    {"hosts.support_folder", &Endpoints::supportFolder, LoadPathPart},
    {"hosts.rental_domain", &Endpoints::rentalServerDomain, LoadDomain},
    {"hosts.spreadsheet", &Endpoints::spreadsheetServer, LoadAddress},
    {"stores.desktop", &Endpoints::desktopStorePage, LoadPage},
    {"stores.android", &Endpoints::androidStorePage, LoadPage},
    {"stores.ios", &Endpoints::iosStorePage, LoadPage},
    {"stores.ios_japanese", &Endpoints::iosStorePageJapanese, LoadPage},
    {"stores.console", &Endpoints::consoleStorePage, LoadPage},
    {"stores.console_maker", &Endpoints::consoleMakerPage, LoadPage},
    {"campaign.domain", &Endpoints::carrierCampaignDomain, LoadDomain},
    {"campaign.id", &Endpoints::carrierCampaignId, LoadPathPart},
    {"campaign.staging_id", &Endpoints::carrierStagingCampaignId, LoadPathPart},
    {"ads.unit_id", &Endpoints::adUnitId, LoadAdUnit},
    {"ads.interstitial_unit_id", &Endpoints::interstitialAdUnitId, LoadAdUnit},
    {"analytics.framework_id", &Endpoints::frameworkTrackingId, LoadText},
    {"analytics.game_id", &Endpoints::gameTrackingId, LoadText},
    {"keys.query", &Endpoints::queryKey, LoadThreeBytes},
    {"keys.debug_text", &Endpoints::debugTextKey, LoadFourBytes},
};

// These keys stand outside the table because their values are lists or numbers, or are only
// checked here.
constexpr std::string_view HTTPS_HOSTS = "hosts.https";
constexpr std::string_view RECORD_KEY = "keys.record";
constexpr std::string_view INTER_APP_KEY = "keys.inter_app";
// Read where an account is deleted, and checked here with the rest.
constexpr std::string_view PASSWORD_OFFSET = "account.password_offset";
constexpr std::string_view REQUEST_ID_PRODUCTS = "account.request_id_products";

void LoadKey(const std::string& key, Endpoints::KeyTable& table) {
    // Without the setting the table keeps the key it had.
    if (!engine::Settings::Get().Has(key)) return;
    const std::vector<std::int64_t> values = engine::Settings::Get().GetInts(key);
    // The copy below writes as many integers as were read, so any other count must stop here or it
    // would not match the table.
    if (values.size() != table.size()) Refuse(key, Kind::NotElevenIntegers, {std::to_string(values.size())});
    // Each value is narrowed to 32 bits, so 4294967295 and -1 give the same four bytes.
    std::copy(values.begin(), values.end(), table.begin());
}

std::vector<std::pair<String, String>> LoadHostPairs(const std::string& key) {
    std::vector<std::pair<String, String>> pairs;
    for (const std::string& entry : engine::Settings::Get().GetStrings(key)) {
        const Array<String> hosts = String(entry).Split(u'=');
        // An entry needs exactly one equals sign with text on both sides: " old = new " becomes
        // the pair "old" and "new", while "a=b=c" and "a=" are refused. Spaces are trimmed before
        // the characters are checked.
        if (hosts.Length() != 2 || hosts[0].Trim().IsEmpty() || hosts[1].Trim().IsEmpty() ||
            !IsUrlText(hosts[0].Trim().ToUtf8(), false) || !IsUrlText(hosts[1].Trim().ToUtf8(), false)) {
            Refuse(key, Kind::NotHostPairs, {entry});
        }
        pairs.emplace_back(hosts[0].Trim(), hosts[1].Trim());
    }
    return pairs;
}

// The password is sixteen of the 64 hex digits of a digest, from this offset on.
void CheckPasswordOffset() {
    // From offset 48 the sixteen digits are numbers 48 to 63, the last of the 64.
    constexpr std::int64_t MOST = 48;
    const std::string key(PASSWORD_OFFSET);
    if (const std::int64_t offset = engine::Settings::Get().GetInt(key); offset < 0 || offset > MOST) {
        Refuse(key, Kind::OffsetOutOfRange, {std::to_string(offset)});
    }
}

}  // namespace

// Built once, from the table that Load walks, so a new row becomes a known key by itself. A key
// outside the table must be added to the list here, or Load would refuse a file that uses it. The
// views point to string literals and stay valid.
const std::vector<std::string_view>& Endpoints::Keys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        for (const TextSetting& setting : TEXT_SETTINGS) all.push_back(setting.key);
        all.insert(all.end(), {HTTPS_HOSTS, RECORD_KEY, INTER_APP_KEY, PASSWORD_OFFSET, REQUEST_ID_PRODUCTS});
        return all;
    }();
    return keys;
}

void Endpoints::Load() {
    // Unknown keys are refused before any field changes. A value refused later leaves the fields
    // of the earlier rows already replaced.
    engine::Settings::Get().RefuseUnknown(Keys());
    for (const TextSetting& setting : TEXT_SETTINGS) {
        // The field is both the fallback and the target, so a key that is not set keeps the
        // default.
        this->*setting.field = setting.load(std::string(setting.key), this->*setting.field);
    }
    httpsHosts = LoadHostPairs(std::string(HTTPS_HOSTS));
    LoadKey(std::string(RECORD_KEY), recordKey);
    LoadKey(std::string(INTER_APP_KEY), interAppKey);
    CheckPasswordOffset();
    // The numbers are dropped; the call is made for the check that comes with reading them.
    engine::Settings::Get().GetInts(std::string(REQUEST_ID_PRODUCTS));
}

// Counts the base addresses, those that the table reads with LoadAddress; pages, domains and ids
// do not make a server. The list is kept by hand, so a new base address has to be added here as
// well.
bool Endpoints::HasHost() const {
    const auto hosts = {portalBase,
                        commonAppServer,
                        accountServer,
                        developmentAccountServer,
                        notificationServer,
                        serviceServer,
                        developmentServiceServer,
                        spreadsheetServer,
                        commonServer,
                        developmentCommonServer,
                        rankingServer,
                        dataFileServer,
                        backupServer,
                        developmentBackupServer,
                        coinLogServer,
                        supportServer};
    return std::any_of(hosts.begin(), hosts.end(), [](const String& host) { return !host.IsNullOrEmpty(); });
}

String Endpoints::Address(const String& base, const String& path) {
    // No slash is put between the two, and loaded base addresses have none at the end, so `path`
    // brings its own.
    return base.IsNullOrEmpty() ? "" : base + path;
}

}  // namespace brix
