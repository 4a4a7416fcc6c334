/*
 * Both calls go through Ask, which sends the mode and code in the query and the login's user id as
 * the body. A missing login or a thrown std::exception becomes an empty string, which the callers
 * turn into false or null.
 */
#include "game/services/velto_account_connect.h"

#include "framework/app/config.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"
#include "game/services/login_form.h"

namespace brix::game::VeltoAccountConnect {
namespace {

// Empty without an account, and after a failure.
String Ask(const char* mode, const String& code) {
    if (!LoginForm::IsLogined()) return "";
    try {
        const String script = OnServer(Config::VELTO_ACOUNT_SERVER, "external_veltogame/veltogame_migration.php");
        return JString::New(VeltoBase::Connect(WithQuery(script, {{"mode", mode}, {"pw", code}}),
                                               StringEx::GetBytes(LoginForm::GetUsrObjId())));
    } catch (const std::exception& error) {
        ReportIgnored(error);
        return "";
    }
}

}  // namespace

bool SendVeltoAccountMigData(const String& code) {
    return !Ask("start", code).IsEmpty();
}

// For an account without one the server answers "-99".
Array<String> GetVeltoAccountMigData() {
    const Array<String> fields = Ask("read", nullptr).Split(u',');
    // An answer of "-99" has no comma, so it splits into one field instead of three and gives
    // null.
    return fields.Length() == FIELD_COUNT ? fields : nullptr;
}

}  // namespace brix::game::VeltoAccountConnect
