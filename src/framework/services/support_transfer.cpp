#include "framework/services/support_transfer.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/ui_exception.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/url_encoder.h"
#include "framework/io/file_name.h"
#include "framework/io/http.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"

namespace brix::SupportTransfer {
namespace {

constexpr int PIECE_SIZE = 1 << 20;
constexpr int MAX_FILE_SIZE = 256 << 20;
constexpr int ERROR_NO_FILE = -200;
// What a request says that belongs to no service.
constexpr int UNKNOWN_APPLI_VERSION = 100;

void Report(Progress* progress, std::int64_t done, std::int64_t total) {
    if (progress != nullptr) progress->Value = static_cast<int>(done * 100 / total);
}

String VersionedUrl() {
    return Concat(URL_SP(), "&ver=", Config::APPLI_VERSION);
}

String DeviceModel() {
    if (Config::ENGINE_EDITOR) return "Editor";
    return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID ? VeltoPlugin::GetModel() : "iOS";
}

String DescribeFailure(const std::exception& error) {
    String text = "error=";
    if (const String failed = Http::GetErrorUrl(); !failed.IsNullOrEmpty()) {
        const String path = WithoutExtension(Http::WithoutQuery(failed));
        text += Concat(path.Substring(path.LastIndexOf(u'/') + 1), ',', Http::GetErrorCode(), '\n');
    }
    text += Describe(error);
    if (const auto* connection = dynamic_cast<const ConnectionException*>(&error)) {
        text += Concat(',', connection->GetStatus());
    }
    if (const auto* interface = dynamic_cast<const UIException*>(&error)) text += Concat(',', interface->GetStatus());
    return text;
}

String MakeUploadName(String name) {
    if (name.IsNull()) name = "";
    for (const char* control : {"\b", "\r", "\n", "\t"}) name = name.Replace(control, "");
    name = name.Trim();
    return Concat('(', MakeStamp(), ')', name.IsEmpty() ? "" : URLEncoder::Encode(" " + name));
}

bool SaysNoFile(const Bytes& reply) {
    const Array<String> lines = JString::New(reply).Split(u'\n');
    return lines[0].StartsWith("NG") && lines.Length() > 1 && JInteger::TryParse(lines[1]) == ERROR_NO_FILE;
}

}  // namespace

String URL_SP() {
    return OnServer(Config::endpoints.supportServer,
                    Concat('/', Config::endpoints.supportFolder,
                           VeltoBase::IsDevelopmentMode() ? "/save_debug.php" : "/save.php", "?pid=", Config::PID));
}

void SpOut(const Bytes& data, const String& name, const String& infomation, const std::exception* error,
           Progress* progress) {
    Report(progress, 0, 1);
    const String package = IApplication::GetPackageName();
    const String url = Concat(VersionedUrl(), error != nullptr ? "&err=1" : "", "&pkg=", package);
    const String uploadName = MakeUploadName(name);
    const Vector<SpTask> tasks =
        MakeSendDataTask(data, Concat("pkg=", package, infomation.IsNull() ? "" : "\n", infomation), error);
    for (int i = 0; i < tasks.Size(); ++i) {
        const SpTask& task = tasks[i];
        Http::Connect(Concat(url, "&file=", task.File, "&index=", task.Position, "&name=", uploadName), task.Data,
                      true);
        Report(progress, i + 1, tasks.Size());
    }
}

Bytes SpIn(const String& code, Progress* progress) {
    Report(progress, 0, 1);
    const String name = (code.IsNullOrEmpty() ? "save" : URLEncoder::Encode(code)) + ".bin";
    const String url = VersionedUrl() + "&load=" + name;
    const Bytes size = Http::Connect(url + "&size=1", nullptr, false);
    if (SaysNoFile(size)) return Bytes(0);

    Bytes file(ParseFileSize(size));
    for (int position = 0; position < file.Length();) {
        position += DownloadPiece(url, file, position, PIECE_SIZE);
        Report(progress, position, file.Length());
    }
    if (!Config::DEBUG && !code.IsNullOrEmpty()) Http::Connect(VersionedUrl() + "&delete=" + name, nullptr, true);
    return file;
}

Vector<SpTask> MakeSendDataTask(const Bytes& data, const String& infomation, const std::exception* error) {
    const VeltoBase& service = VeltoBase::GetInstance();
    String text = Concat("dev=", Config::GetPlatform(), '[', DeviceModel(), "]\nver=", Config::APPLI_VERSION, '\n');
    if (service.CheckUserId()) text += "userid=" + service.GetUserId() + "\n";
    text += "locale=" + JLocale::GetDefault().ToString() + "\n";
    if (!infomation.IsNullOrEmpty()) text += infomation + (infomation.EndsWith("\n") ? "" : "\n");
    if (error != nullptr) text += DescribeFailure(*error);
    return CutIntoPieces(text, data, PIECE_SIZE);
}

Bytes SConnect(const String& host, const String& cgi, const Bytes& send) {
    if (cgi.IsNull()) return nullptr;
    const String named = OnServer(host, "");
    const String base = Http::GetHttpsUrl(named.StartsWith("http") ? named : "http://" + named);
    return Http::Connect(VeltoBase::MakeUrl(nullptr, UNKNOWN_APPLI_VERSION, nullptr, base, cgi, send), send, true);
}

String MakeStamp() {
    return JCalendar().GetString("[YYYY].[MM].[DD]_[HH].[mm].[ss]");
}

Vector<SpTask> CutIntoPieces(const String& information, const Bytes& data, int pieceSize) {
    Vector<SpTask> tasks = {{"info", StringEx::GetBytes(information), 0}};
    for (int start = 0; start < data.Length(); start += pieceSize) {
        tasks.Add({"save", data.Slice(start, std::min(pieceSize, data.Length() - start)), start / pieceSize});
    }
    return tasks;
}

int ParseFileSize(const Bytes& reply) {
    const int size = JInteger::TryParse(JString::New(reply)).value_or(-1);
    if (size < 0 || size > MAX_FILE_SIZE) throw IOException("The support server did not give the file's size.");
    return size;
}

// A piece is known by its length alone: a save is scrambled, and may well begin like a refusal.
int DownloadPiece(const String& url, const Bytes& file, int position, int pieceSize) {
    const int length = std::min(pieceSize, file.Length() - position);
    const Bytes piece = Http::Connect(Concat(url, "&pos=", position, "&len=", length), nullptr, false);
    if (piece.Length() != length) throw IOException("The support server did not give the piece that was asked for.");
    std::ranges::copy(piece, file.begin() + position);
    return length;
}

}  // namespace brix::SupportTransfer
