// The addresses of the service's requests. The query travels scrambled in one parameter, with digests of itself and of
// the body.
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/string_util.h"
#include "framework/base/url_encoder.h"
#include "framework/i18n/language.h"
#include "framework/io/base64.h"
#include "framework/io/encrypter.h"
#include "framework/io/md5.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

constexpr int DEFAULT_LOG_LEVEL = 222;

Bytes Scrambled(const Bytes& bytes, const String& key) {
    Encrypter::Encode(bytes, StringEx::GetBytes(key));
    return bytes;
}

// "login" for "path/login.php?a=1".
String ScriptName(const String& cgi) {
    const int end = cgi.Contains(".php") ? cgi.IndexOf(".php") : cgi.IndexOf(".cgi");
    if (end < 0) return cgi;
    const String path = cgi.Substring(0, end);
    return path.Substring(path.LastIndexOf(u'/') + 1);
}

// The script, "?" and its query, completed by the parameters that every request carries.
String WithCommonQuery(const String& cgi, int appliVersion, const String& userId) {
    const int start = cgi.Contains(u'?') ? cgi.IndexOf(u'?') : cgi.IndexOf(u'&');
    String query = start < 0 || start + 1 == cgi.Length() ? "" : "&" + cgi.Substring(start + 1);
    const auto supply = [&query](const String& name, const auto& value) {
        if (!query.Contains(name)) query += VeltoBase::MakeQuery(name, value);
    };
    supply("&pid=", Config::PID);
    supply("&ver=", appliVersion);
    supply("&userid=", userId);
    supply("&pkg=", IApplication::GetPackageName());
    return (start < 0 ? cgi : cgi.Substring(0, start)) + "?" + query.Replace("&&", "&").Substring(1);
}

// Whether the path has "/pz", a number and "/cgi/" in it.
bool NamesProductFolder(const String& cgi) {
    for (int at = cgi.IndexOf("/pz"); at >= 0; at = cgi.IndexOf("/pz", at + 1)) {
        const std::u16string_view rest = cgi.View().substr(at + 3);
        const std::size_t digits = rest.find_first_not_of(u"0123456789");
        if (digits != 0 && digits != rest.npos && rest.substr(digits).starts_with(u"/cgi/")) return true;
    }
    return false;
}

String OnServiceHost(const String& host, const String& cgi) {
    if (NamesProductFolder(cgi)) return host + cgi;
    const bool phone =
        Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE;
    return Concat(host, phone ? "android" : "", "/pz", Config::PID, "/cgi/", cgi);
}

String ScrambleQuery(const String& query) {
    const String text = Base64::Encode(Scrambled(StringEx::GetBytes(query), Config::endpoints.queryKey));
    return "&_1=" + URLEncoder::Encode(text) + "&_2=" + MD5::GetValue(StringEx::GetBytes(text));
}

String WithUnscrambledQuery(const String& url) {
    const String name = "_1=";
    const int start = url.IndexOf(name);
    if (start < 0) return url;
    const int next = url.IndexOf(u'&', start);
    const int end = next < 0 ? url.Length() : next;
    const Bytes query = Base64::Decode(URLDecoder::Decode(StringEx::SubstringJ(url, start + name.Length(), end)));
    return url.Substring(0, start) + JString::New(Scrambled(query, Config::endpoints.queryKey)) + url.Substring(end);
}

}  // namespace

String VeltoBase::MakeQuery(const String& query, const String& param) {
    if (param.IsNullOrEmpty()) return "";
    // A backspace only marks a name that the player entered.
    return Concat(query.StartsWith("&") ? "" : "&", query, query.EndsWith("=") ? "" : "=",
                  URLEncoder::Encode(param.Replace("\b", "")));
}

String VeltoBase::MakeUrl(const String& cgi, const Bytes& send) {
    return MakeUrl(this, appliVersion_, userId_, host_, cgi, send);
}

String VeltoBase::MakeUrl(VeltoBase* service, int appliVersion, const String& userId, const String& host,
                          const String& cgi, const Bytes& send) {
    const bool absolute = cgi.StartsWith("http://") || cgi.StartsWith("https://");
    if (!absolute && host.IsNullOrEmpty()) return "";
    const int nameStart = absolute ? cgi.LastIndexOf(u'/') + 1 : 0;
    const String script = cgi.Substring(nameStart);
    const String request = WithCommonQuery(script, appliVersion, userId);

    String url = absolute ? cgi.Substring(0, nameStart) + request : OnServiceHost(host, request);
    if (!absolute && service != nullptr) url = service->Proc_changeUrl(url, request);

    String parameters = "";
    if (const int mark = url.IndexOf(u'?'); mark >= 0) {
        parameters = ScrambleQuery(url.Substring(mark + 1));
        url = url.Substring(0, mark);
    }
    if (send) parameters += "&_3=" + MD5::GetValue(send);
    const String name = ScriptName(script);
    const bool hasLevel = service != nullptr && service->cgiLogLevel_.contains(name);
    parameters += Concat("&hl=", Language::Japanese() ? "ja" : "en",
                         "&log=", hasLevel ? service->cgiLogLevel_.at(name) : DEFAULT_LOG_LEVEL,
                         "&pkg=", IApplication::GetPackageName(), request.Contains("startUpSync") ? "&sus=1" : "");
    return url + "?" + parameters.Substring(1);
}

String VeltoBase::DecodeUrl(const String& url) {
    String plain = URLDecoder::Decode(WithUnscrambledQuery(url));
    const int mark = plain.IndexOf(u'?');
    if (mark < 0) return plain;
    Vector<String> kept;
    for (const String& parameter : plain.Substring(mark + 1).Split(u'&')) {
        const bool incidental =
            parameter.StartsWith("_2=") || parameter.StartsWith("hl=") || parameter.StartsWith("log=");
        if (!incidental && !kept.Contains(parameter)) kept.Add(parameter);
    }
    return plain.Substring(0, kept.IsEmpty() ? mark : mark + 1) + StringUtil::Join("&", kept);
}

void VeltoBase::SetLogLevel(const String& cgi, int send, int recv, int query) {
    const auto digit = [](int level, int usual) { return level == -1 ? usual : level; };
    cgiLogLevel_[cgi] = digit(send, 2) * 100 + digit(recv, 2) * 10 + digit(query, 3);
}

String VeltoBase::Encode(const String& src) {
    if (!Config::DEBUG) return "";
    const Bytes bytes = Scrambled(StringEx::GetBytes(Base64::Encode(src)), Config::endpoints.debugTextKey);
    return StringUtil::Join(",", Array<int>::From(bytes));
}

String VeltoBase::Decode(const Array<int>& src) {
    const Bytes text = Base64::Decode(Scrambled(Bytes::From(src), Config::endpoints.debugTextKey));
    if (!text) throw FormatException("The numbers hold no encoded text.");
    return JString::New(text);
}

}  // namespace brix
