// Files a migration's data code under the player's account, so that the new device need not be told it. These block,
// and never throw.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::game::VeltoAccountConnect {

enum Field { FIELD_USER_ID, FIELD_CODE, FIELD_TIME_STAMP, FIELD_COUNT };

bool SendVeltoAccountMigData(const String& code);
// The fields, or null when the account holds no migration.
Array<String> GetVeltoAccountMigData();

}  // namespace brix::game::VeltoAccountConnect
