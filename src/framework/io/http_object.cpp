/*
 * Makes one blocking request at a time for the calling thread and records why it failed. Connect
 * loops over Request while the player chooses to retry; Request stamps the address, has Transfer
 * poll the engine's request until it ends, and passes the reply through CheckReply and
 * SplitBlocks. The failure record and the list of silent hosts are shared under failureLock_,
 * while atomic flags let another thread end the wait. Failures travel as exceptions, and Request
 * completes the record before it lets one pass on.
 */
#include "framework/io/http_object.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/http_request.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_ex.h"
#include "framework/i18n/language.h"
#include "framework/io/http.h"
#include "framework/io/stream_util.h"
#include "framework/platform/clock_time.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr int POST_END_MARK = 1234567890;
constexpr int POLL_MILLIS = 10;
constexpr int RETRY_PAUSE_MILLIS = 500;
constexpr int FIRST_ERROR_STATUS = 400;
constexpr std::string_view STATUS_OK = "OK";
// Stands in an address for a user id that is not known yet.
constexpr const char* UNKNOWN_USER_ID = "NULLGWDOCOMO";

enum class Progress { Started = 1, Prepared, Sent, Over, Received, Checked };

// Only the number is logged, so the last one shows how far a request came: 4 without a 5 means
// that the wait ended but gave no reply.
void Mark(Progress progress) {
    VeltoPlugin::LogAndroidOnly(Concat("[HttpObject._connect] ", static_cast<int>(progress)));
}

bool AskRetry() {
    const bool japanese = Language::Japanese();
    ui::Dialog dialog(Config::GUI_DIALOG ? ui::Dialog::DIALOG_ERROR : ui::Dialog::DIALOG_YESNO,
                      japanese ? "接続確認" : "Connection");
    dialog.SetText(japanese ? "ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない可能性があります。"
                            : "Failure to network connection. \nOr radio waves do not, there is a possibility that the "
                              "communication is not permitted.");
    // A dialog that is a form answers too late for a choice.
    if (Config::GUI_DIALOG) {
        dialog.Show();
        return false;
    }
    const Array<String> buttons = String(japanese ? "再接続,中止" : "Retry,Cancel").Split(u',');
    dialog.SetButtons({buttons.begin(), buttons.end()});
    return dialog.ShowSelection() == ui::Dialog::BUTTON_YES;
}

Bytes WithEndMark(const Bytes& send) {
    // Null has to stay null here, since Transfer makes a GET of it; a mark would turn it into a
    // POST.
    if (send.IsNull() || !Config::POST_MARK) return send;
    ByteArrayOutputStream body;
    StreamUtil::Write(body, send);
    StreamUtil::WriteInt(body, POST_END_MARK);
    return body.ToByteArray();
}

// The scheme and the authority, which name the server.
std::string HostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    // The search for the end starts behind "://", whose own slashes would otherwise cut the
    // address off after the scheme.
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    return url.substr(0, url.find_first_of("/?#", start));
}

// An empty payload gives an array without blocks, so a caller that splits cannot count on an
// element 0.
Array<Bytes> SplitBlocks(const Bytes& payload) {
    std::vector<Bytes> blocks;
    ByteArrayInputStream stream(payload);
    while (stream.Available() > 0) blocks.push_back(StreamUtil::Read(stream, true));
    return Array<Bytes>::From(blocks);
}

}  // namespace

Array<Bytes> HttpObject::Connect(const String& url, const Bytes& send, bool check, bool split) {
    for (bool askedBefore = false;; askedBefore = true) {
        try {
            return Request(url, send, check, split);
        } catch (const std::exception&) {
            // Request clears askRetry_ and Transfer sets it only for a network error, so a refused
            // reply, an interruption or a disabled connection goes straight to the caller.
            if (!askRetry_) throw;
            // The first question comes at once; from the second failure on, a pause keeps a
            // request that fails immediately from bringing the dialog straight back.
            if (askedBefore) JThread::Sleep(RETRY_PAUSE_MILLIS);
            if (!AskRetry()) throw;
        }
    }
}

Array<Bytes> HttpObject::Request(const String& url, const Bytes& send, bool check, bool split) {
    askRetry_ = false;
    // Answered without a connection, as a single block that keeps its "OK" line whatever `check`
    // and `split` say.
    if (url.Contains("get_score.php")) return {StringEx::GetBytes("OK\n0,0")};

    Mark(Progress::Started);
    // An interruption ends only the request under way, so its flag is lowered for the new one.
    // abandoned_ is left alone, which is what makes Abandon last.
    interrupted_ = false;
    EditFailure([](Failure& failure) { failure = {}; });
    // Each retry passes here again and so gets a new time stamp.
    const String stamped = url + (url.Contains(u'?') ? "&" : "?") + GetTimeStampParam();
    if (Config::TRACE_URL) Log::Info("[URL] " + Http::WithoutQuery(stamped));

    try {
        const Bytes reply = Transfer(stamped, UsesPostMark ? WithEndMark(send) : send);
        Mark(Progress::Received);
        const Bytes payload = check ? CheckReply(reply) : reply;
        Mark(Progress::Checked);
        return split ? SplitBlocks(payload) : Array<Bytes>{payload};
    } catch (const std::exception&) {
        EditFailure([&](Failure& failure) {
            failure.url = stamped;
            // A code from CheckReply or Interrupt is kept. Failures that set none, such as a
            // timeout, still have 0 here and become -98, so that a failed request never reads as
            // HTTP_OK.
            if (failure.code == HTTP_OK) failure.code = HTTP_NG;
        });
        throw;
    }
}

Bytes HttpObject::Transfer(const String& url, const Bytes& body) {
    // The checks up to the allowance throw before anything is sent and leave askRetry_ false, so
    // none of them leads to the retry question.
    if (!Config::INTERNET) throw IOException("インターネット通信は無効です！。Config.INTERNETを確認してください。");
    if (url.Contains(UNKNOWN_USER_ID)) throw IOException("the user id is not known yet");
    if (abandoned_) throw ThreadInterruptedException("interrupted");
    const std::string address = Http::GetHttpsUrl(url).ToUtf8();
    const std::string host = HostOf(address);
    if (IsSilent(host)) throw IOException(host + " gave no answer before");
    if (silenceLeftMillis_ <= 0) throw IOException("the servers that gave no answer have been waited for long enough");
    std::optional<std::vector<std::uint8_t>> post;
    if (body) post.emplace(body.begin(), body.end());
    Mark(Progress::Prepared);

    const engine::HttpRequest request(address, std::move(post));
    connecting_ = true;
    // Lowers the flag on every way out, the exceptions below included.
    const ScopeExit release([this] { connecting_ = false; });
    Mark(Progress::Sent);

    // The wait in real time keeps a manual clock from running out before the network has had its chance.
    std::int64_t started = JSystem::CurrentTimeMillis();
    // With an allowance of 20000 ms, a host that stays silent for 15000 leaves 5000, and the next
    // request waits at most about that long instead of 60000.
    const std::int64_t patience = std::min(TIMEOUT_MILLIS, silenceLeftMillis_);
    // Waiting in short steps lets an Interrupt or Abandon from another thread take effect within
    // about one poll.
    while (!interrupted_ && !abandoned_ && !request.Wait(1) && JSystem::MillisSince(started) < patience) {
        JThread::Sleep(POLL_MILLIS);
    }
    Mark(Progress::Over);

    // Tested before the result, so a reply that arrives together with an interruption is dropped.
    if (interrupted_ || abandoned_) throw ThreadInterruptedException("interrupted");
    // Read once, so that the error text and the silence test below judge the same state even if
    // the request finishes in between.
    const bool done = request.IsDone();
    const std::string error = done ? request.GetError() : "timeout";
    if (!error.empty()) {
        // A server that replied with an error status did answer; one that stalled, broke off or never began did not.
        if (!done || request.GetStatus() < FIRST_ERROR_STATUS) MarkSilent(host, JSystem::MillisSince(started));
        // The only place that allows the retry question. A host just marked silent is refused on
        // the retry before this line, so the player is not asked again.
        askRetry_ = IsRetryEnable;
        throw IOException(error);
    }
    return Bytes::From(request.GetBytes());
}

Bytes HttpObject::CheckReply(const Bytes& reply) {
    constexpr int STATUS_SIZE = STATUS_OK.size();
    // Too short for a status. No code is recorded here, so Request files it under HTTP_NG.
    if (reply.Length() < STATUS_SIZE) throw IOException(Concat("response ", reply.Length(), " bytes"));
    // The status and the one byte after it are dropped: "OK\n0,0" leaves "0,0". A bare "OK" has no
    // third byte, and the minimum keeps the slice inside the reply, giving an empty payload.
    const int headerSize = std::min(reply.Length(), STATUS_SIZE + 1);
    Bytes payload = reply.Slice(headerSize, reply.Length() - headerSize);
    if (AsChars(reply.Span()).starts_with(STATUS_OK)) return payload;

    const String rest = JString::New(payload);
    const Array<String> pieces = rest.Split(u'\n');
    Failure error;
    error.reply = JString::New(reply);
    // An error reply has the code on the line after the status and the message on the next:
    // "NG\n105\nFull|Try later" gives code 105 and the text "Full", line break, "Try later".
    if (const std::optional<int> code = JInteger::TryParse(pieces[0])) {
        error.code = *code;
        error.text = pieces.Length() > 1 ? pieces[1].Replace(u'|', u'\n') : "";
    } else {
        // Most likely a web page, whose markup must not pass for the text layout's tags.
        error.code = HTTP_NG;
        // "\r\n" is reduced first so that it ends as one space, not as a carriage return and a
        // space.
        error.text = rest.Replace(u'<', u'(').Replace(u'>', u')').Replace("\r\n", "\n").Replace(u'\n', u' ');
    }
    // Replaces the whole record, address included; Request adds the address as the exception
    // passes through it.
    EditFailure([&](Failure& failure) { failure = error; });
    Log::Info(Concat("Http\t\t[error]", error.code, ":", error.text));
    throw VeltoException("http error", error.text);
}

void HttpObject::Interrupt() {
    EditFailure([](Failure& failure) {
        failure.url = nullptr;
        failure.code = HTTP_NG;
    });
    // Raised after the record is edited: the other way round, the ending request could store its
    // address first and have it cleared here.
    interrupted_ = true;
}

void HttpObject::Abandon() {
    // Set before Interrupt, so a request that starts in between and lowers interrupted_ still
    // finds this flag.
    abandoned_ = true;
    Interrupt();
}

bool HttpObject::IsSilent(const std::string& host) {
    const std::lock_guard lock(failureLock_);
    return std::ranges::find(silentHosts_, host) != silentHosts_.end();
}

// Call it on the requesting thread, as the allowance has no lock. A second call renews the
// allowance but keeps the hosts already found silent.
void HttpObject::AskSilentHostsOnce(std::int64_t allowanceMillis) {
    asksSilentHostsOnce_ = true;
    silenceLeftMillis_ = allowanceMillis;
}

void HttpObject::MarkSilent(const std::string& host, std::int64_t waitedMillis) {
    // Without AskSilentHostsOnce nothing is remembered, and the allowance stays at the full
    // timeout.
    if (!asksSilentHostsOnce_) return;
    silenceLeftMillis_ -= waitedMillis;
    const std::lock_guard lock(failureLock_);
    silentHosts_.push_back(host);
}

// Returns a copy, so that the caller reads it without the lock while another thread may edit the
// record.
HttpObject::Failure HttpObject::GetFailure() const {
    const std::lock_guard lock(failureLock_);
    return failure_;
}

String HttpObject::GetErrorText() const {
    // Null means that the server sent no message; an empty message from the server is returned as
    // it is.
    if (String text = GetFailure().text; !text.IsNull()) return text;
    return Language::Japanese() ? Language::LT("通信を許可し電波状況<br>を確認して下さい")
                                : "Make sure to allow connection to network and<br>check your signal quality.";
}

int HttpObject::PopErrorCode() {
    // Reads and resets under one lock, so a code set by another thread is either returned or kept
    // for the next call.
    return EditFailure([](Failure& failure) { return std::exchange(failure.code, HTTP_OK); });
}

String HttpObject::PopErrorText() {
    String text = GetErrorText();
    // Null, not empty, so that GetErrorText falls back to the general message afterwards.
    EditFailure([](Failure& failure) { failure.text = nullptr; });
    return text;
}

String HttpObject::PopErrorUrl() {
    return EditFailure([](Failure& failure) { return std::exchange(failure.url, nullptr); });
}

String HttpObject::GetTimeStampParam() {
    JCalendar calendar = JCalendar::GetInstance();
    calendar.SetTimeInMillis(ClockTime::GetTime());
    return calendar.GetString("_ts=[YYYY][MM][DD][HH][mm][ss]");
}

}  // namespace brix
