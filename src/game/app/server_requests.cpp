/*
 * Puts together the addresses of server requests and sends them. An address begins with a
 * configured server and a script or file path, and percent-coded parameters follow. The functions
 * that exchange data pass it to one shared helper, which refuses an address that does not begin
 * with "http" before any connection is tried.
 */
#include "game/app/server_requests.h"

#include "framework/app/config.h"
#include "framework/base/table.h"
#include "framework/base/url_encoder.h"
#include "framework/i18n/language.h"
#include "framework/io/http.h"
#include "framework/io/http_object.h"
#include "game/app/game_constants.h"

namespace brix::game::ServerRequests {
namespace {

// Indexed by the CGI_ constants, which start at 1, so an empty entry fills place 0. The script
// names bring their own "?", so that query text can follow directly.
constexpr Table CGI = {"", "ranking.php?", "regist_score.php?", "get_score.php?"};

Bytes Request(const String& url, const Bytes& send = nullptr) {
    if (!url.StartsWith("http")) throw ConnectionException("No server is set.");
    return Http::Connect(url, send, true);
}

// In a path "+" is not a blank.
String EncodeSegment(const String& name) {
    // "my map" is coded as "my+map" and leaves as "my%20map". The replacement must come after the
    // coding, which would code the percent sign again.
    return URLEncoder::Encode(name).Replace("+", "%20");
}

}  // namespace

String GetCgiUrl(int id) {
    return Endpoints::Address(Config::endpoints.rankingServer,
                              Concat("/", CGI[id], Config::CGI_COMMON_QUERY, "&pid=", PID, "&ver=", APPLI_VERSION));
}

String MakeQuery(const String& name, const String& value) {
    // Only null drops the parameter; an empty value still sends its name.
    return value.IsNull() ? "" : name + URLEncoder::Encode(value);
}

String CgiRankingURL(const String& m, const String& r, const String& p) {
    return GetCgiUrl(CGI_RANKING) + MakeQuery("&m=", m) + MakeQuery("&r=", r) + MakeQuery("&p=", p);
}

String CgiRegistScoreURL(const String& m, const String& s, const String& r) {
    return GetCgiUrl(CGI_REGIST_SCORE) + MakeQuery("&m=", m) + MakeQuery("&s=", s) + MakeQuery("&r=", r);
}

String CgiGetScoreURL(const String& m) {
    return GetCgiUrl(CGI_GET_SCORE) + MakeQuery("&m=", m);
}

Bytes CgiRanking(const String& m, const String& r, const String& p) {
    return Request(CgiRankingURL(m, r, p));
}

Bytes CgiRegistScore(const String& m, const String& s, const String& r) {
    return Request(CgiRegistScoreURL(m, s, r));
}

Bytes CgiGetScore(const String& m) {
    return Request(CgiGetScoreURL(m));
}

Bytes PhpDlFile(const String& dir, const String& file) {
    // With `dir` "a" and `file` "b c" the path is "/a/b%20c.dat".
    const String folder = dir.IsNull() ? "/" : "/" + EncodeSegment(dir) + "/";
    return Request(Endpoints::Address(Config::endpoints.dataFileServer, folder + EncodeSegment(file) + ".dat"));
}

void Post(const String& url, const String& file, const String& index, const String& date, const Bytes& data) {
    // `url` must already hold its "?", as the parameters begin with "&". The answer is dropped.
    Request(url + MakeQuery("&file=", file) + MakeQuery("&index=", index) + MakeQuery("&date=(", date) + ")", data);
}

String GetHttpErrorText() {
    const String text = Http::GetErrorText();
    return text.IsNullOrEmpty() ? Language::LT("通信を許可し電波状況\nを確認して下さい") : text;
}

}  // namespace brix::game::ServerRequests
