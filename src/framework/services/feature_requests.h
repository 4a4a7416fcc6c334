// One blocking request for each small feature of the maker's servers. They are for worker threads and throw on failure.
// While the service is offline they answer null or -1 without a request, except where noted.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::FeatureRequests {

// --- Moving a game to another device ---

inline constexpr int MIGRATION_NONE = -1;
inline constexpr int MIGRATION_START = 0;
inline constexpr int MIGRATION_COMPLETE = 1;

// Answers the pass code of the data.
String ConnectMigrationStart(const Bytes& data);
Bytes ConnectMigrationRead(const String& pw);
// These three answer the migration's state.
int ConnectMigrationComplete(const String& pw);
int ConnectMigrationCancel(const String& pw);
int ConnectMigrationState(const String& pw);
// When that user stored the data, in seconds, or -1.
std::int64_t ConnectMigrationCheck(const String& pw, int backUserid);

// --- Push messages ---

void ConnectNotificationRegist(const String& gcmId);
void ConnectNotificationSend(const String& friendId, const String& text, const String& key);

// An operation on the player's account. True when offline, false without a user id.
bool ConnectUser(const String& mode, const String& other);

// --- House adverts ---

// The list and its stamp, or null when there is none newer than `time`.
Array<Bytes> ConnectLineupList(const String& time);
// Asks even when offline.
Array<Bytes> ConnectLineupImage(const String& files);

// --- Scores ---

Bytes ConnectRegistScore(const String& m, const String& s, const String& r, const String& all);
Bytes ConnectGetScore(const String& m);
Bytes ConnectRanking(const String& m, const String& r, const String& p);

}  // namespace brix::FeatureRequests
