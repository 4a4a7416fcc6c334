// The exchange of language packs with the common server. These requests are sent in offline mode too.

#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/canvas.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

String FileQuery(const char* mode, const String& file, int ver, int hash) {
    return WithQuery("", {{"mode", mode}, {"file", file}, {"ver", Concat(ver)}, {"hash", Concat(hash)}});
}

// The names are the game's own, made of letters, digits, "_", "(", ")" and ".", so nothing in them can change what
// the address asks for, and the page reads them as they stand: only the blanks are removed.
String PageName(const String& name) {
    return name.Replace(" ", "").Replace("\u3000", "");
}

}  // namespace

String VeltoBase::LangPackCgi() {
    return OnCommonServer("com/cgi/langpack.php?");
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
    const String copy = copyFile.IsNull() ? "" : "&file2=" + PageName(copyFile);
    Canvas::OpenBrowser(Concat(LangPackCgi(), "file=", PageName(file), copy));
}

}  // namespace brix
