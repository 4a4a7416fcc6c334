#include "framework/services/connect_batching.h"

#include <algorithm>
#include <atomic>
#include <regex>

#include "framework/app/config.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_system.h"
#include "framework/base/string_util.h"
#include "framework/io/base64.h"
#include "framework/io/http.h"
#include "framework/io/player_prefs.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"

namespace brix::ConnectBatching {
namespace {

// A pattern's flag: its requests stay in the batch even through a period that does not make them.
constexpr int CARRY_OVER = 1;

constexpr std::array BUILT_IN_PATTERNS = {
    R"(login\.php\?userid=[0-9]+)", R"(counter\.php\?values=boot\+1&)",
    R"(appli\.php\?mode=update)",   R"(regist_friend\.php)",
    R"(friend_get\.php)",           R"(arena_log\.php\?mode=list)",
    R"(gamedata\.php\?mode=get)",   "1\tlineup\\.php\\?mode=list",
    R"(friend_random\.php)",
};

struct ConnectCommand {
    String url_;
    String decodeUrl_;
    Bytes send_;
    Bytes result_ = nullptr;

    bool Equals(const String& url, const Bytes& send) const { return url_ == url && send_.SameElements(send); }
};

struct Pattern {
    explicit Pattern(const String& entry) {
        const Array<String> pieces = entry.Split(u'\t');
        const bool hasKey = pieces.Length() > 1;
        key = hasKey ? JInteger::ParseInt(pieces[0]) : 0;
        expression = "\\b" + pieces[hasKey ? 1 : 0].ToUtf8() + "\\b";
    }

    bool operator()(const ConnectCommand& command) const {
        return std::regex_search(command.decodeUrl_.ToUtf8(), expression);
    }

    int key;
    std::regex expression;
};

std::vector<Pattern> connectBatchingCgiList_;
std::vector<ConnectCommand> connectBatching_;
std::vector<ConnectCommand> connectBatchingNew_;
std::vector<String> connectBatchingCgi_;
std::atomic<bool> isStartConnectBatching_ = false;

// The stored batch has the decoded addresses; the server's has not.
Bytes Pack(const std::vector<ConnectCommand>& commands, bool withDecodedUrl) {
    ByteArrayOutputStream out;
    StreamUtil::WriteInt(out, static_cast<int>(commands.size()));
    for (const ConnectCommand& command : commands) {
        StreamUtil::WriteString(out, command.url_);
        if (withDecodedUrl) StreamUtil::WriteString(out, command.decodeUrl_);
        StreamUtil::Write(out, command.send_, true);
    }
    return out.ToByteArray();
}

std::vector<ConnectCommand> LoadStoredBatch() {
    if (!PlayerPrefs::HasKey(PREF_BATCH)) return {};
    try {
        std::vector<ConnectCommand> commands;
        ByteArrayInputStream in(Base64::Decode(PlayerPrefs::GetString(PREF_BATCH)));
        for (int left = StreamUtil::ReadInt(in); left > 0; --left) {
            const String url = StreamUtil::ReadString(in);
            const String decodedUrl = StreamUtil::ReadString(in);
            commands.push_back({url, decodedUrl, StreamUtil::Read(in, true)});
        }
        return commands;
    } catch (const std::exception& e) {
        ReportIgnored(e);
        return {};
    }
}

// Without the reply itself: that of a login holds the player's ids.
String DescribeResult(int index, const ConnectCommand& command) {
    return Concat("\n#", index + 1, " ", Http::WithoutQuery(command.decodeUrl_), "\n\t[",
                  StringUtil::Format(command.result_ ? command.result_.Length() : 0, 3), " bytes]");
}

void SendStoredBatch() {
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    const Array<Bytes> replies = CgiBatch(Pack(connectBatching_, false));
    String report = Concat("通信バッチの実行結果(", JSystem::CurrentTimeMillis() - begin, "ms)");
    for (int i = 0; i < std::min<int>(replies.Length(), std::ssize(connectBatching_)); ++i) {
        connectBatching_[i].result_ = replies[i];
        report += DescribeResult(i, connectBatching_[i]);
    }
    Log::Print(report);
}

void Remember(const String& url, const Bytes& send) {
    if (std::ranges::any_of(connectBatchingNew_, [&](const auto& known) { return known.Equals(url, send); })) return;
    const ConnectCommand command{url, VeltoBase::DecodeUrl(url), send.Clone()};
    const bool batchable =
        std::ranges::any_of(connectBatchingCgiList_, [&](const Pattern& matches) { return matches(command); });
    if (batchable) connectBatchingNew_.push_back(command);
    connectBatchingCgi_.push_back(Concat(batchable ? "○" : "×", '\t', Http::WithoutQuery(command.decodeUrl_)));
}

// Null for a reply that fails its check.
Array<Bytes> Unframe(const Bytes& reply, bool check, bool split) {
    constexpr int STATUS_LENGTH = 3;
    if (check && !AsChars(reply.Span()).starts_with("OK")) return nullptr;
    ByteArrayInputStream in(reply);
    if (check) in.Skip(STATUS_LENGTH);
    return split ? ReadBlocks(in) : Array<Bytes>{StreamUtil::Read(in)};
}

}  // namespace

void StartConnectBatching(const Array<String>& extCgiList) {
    if (VeltoBase::OfflineMode()) return;
    connectBatchingCgiList_ = std::vector<Pattern>(BUILT_IN_PATTERNS.begin(), BUILT_IN_PATTERNS.end());
    for (int i = 0; extCgiList && i < extCgiList.Length(); ++i) connectBatchingCgiList_.emplace_back(extCgiList[i]);
    connectBatchingNew_.clear();
    connectBatching_ = LoadStoredBatch();
    if (!connectBatching_.empty()) SendStoredBatch();
    isStartConnectBatching_ = true;
}

void EndConnectBatching() {
    if (!isStartConnectBatching_.exchange(false)) return;
    for (const Pattern& matches : connectBatchingCgiList_) {
        if ((matches.key & CARRY_OVER) == 0 || std::ranges::any_of(connectBatchingNew_, matches)) continue;
        std::ranges::copy_if(connectBatching_, std::back_inserter(connectBatchingNew_), matches);
    }
    PlayerPrefs::SetString(PREF_BATCH, Base64::Encode(Pack(connectBatchingNew_, true)));
    PlayerPrefs::Save();
    if (!connectBatchingCgi_.empty()) Log::Print(StringUtil::Join("\n", "バッチ記録\t接続先", connectBatchingCgi_));
}

Array<Bytes> RegistConnectBatching(const String& url, const Bytes& send, bool check, bool split) {
    if (!isStartConnectBatching_ || VeltoBase::OfflineMode() || url.IsNull() || !url.Contains(".php")) return nullptr;
    Remember(url, send);
    for (ConnectCommand& command : connectBatching_) {
        if (command.result_ && command.Equals(url, send)) {
            return Unframe(std::exchange(command.result_, nullptr), check, split);
        }
    }
    return nullptr;
}

Array<Bytes> CgiBatch(const Bytes& post) {
    if (VeltoBase::OfflineMode()) return nullptr;
    return VeltoBase::HttpConnect(VeltoBase::GetInstance().MakeUrl("batch.php", post), post, true, true);
}

}  // namespace brix::ConnectBatching
