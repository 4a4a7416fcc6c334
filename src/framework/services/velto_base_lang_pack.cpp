// The exchange of language packs with the common server. These requests are sent in offline mode too.

#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/canvas.h"
#include "framework/io/http_object.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

String FileQuery(const char* mode, const String& file, int ver, int hash) {
    return Concat(VeltoBase::MakeQuery("mode", mode), VeltoBase::MakeQuery("file", file),
                  VeltoBase::MakeQuery("ver", ver), VeltoBase::MakeQuery("hash", hash));
}

String WithoutSpaces(const String& name) {
    return name.Replace(" ", "").Replace("\u3000", "");
}

}  // namespace

String VeltoBase::LangPackCgi() {
    if (GetCommonServer().IsEmpty()) throw ConnectionException("No server is set.");
    return GetCommonServer() + "com/cgi/langpack.php?";
}

bool VeltoBase::ConnectLangPackCheck(const String& file, int ver, int hash) {
    return JInteger::ParseInt(JString::New(Connect(LangPackCgi() + FileQuery("check", file, ver, hash)))) == 1;
}

void VeltoBase::ConnectLangPackSet(const String& file, int ver, int hash, const String& data) {
    Connect(LangPackCgi() + FileQuery("set", file, ver, hash), StringEx::GetBytes(data));
}

Array<Bytes> VeltoBase::ConnectLangPackLib() {
    return ConnectLangPackLib(nullptr, JLocale::GetDefault().ToString());
}

Array<Bytes> VeltoBase::ConnectLangPackLib(const String& fromLang, const String& toLang) {
    const String query = Concat(MakeQuery("mode", "lib"), MakeQuery("from", fromLang), MakeQuery("lang", toLang));
    return Connect(LangPackCgi() + query, nullptr, true);
}

void VeltoBase::ConnectLangPackWeb(const String& file, const String& copyFile) {
    const String copy = copyFile.IsNull() ? "" : "&file2=" + WithoutSpaces(copyFile);
    Canvas::OpenBrowser(Concat(LangPackCgi(), "file=", WithoutSpaces(file), copy));
}

}  // namespace brix
