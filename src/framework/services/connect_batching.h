// Shortens a start-up of many small requests. The requests of one batching period are remembered; the next period
// begins by sending them all in one, and a request that is then made again takes its reply from that batch. For the one
// thread that runs the start-up.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::ConnectBatching {

inline constexpr const char* PREF_BATCH = "BATCH_CONNECTION";

// Each further entry is a regular expression for the requests to remember, optionally after a flag word and a tab.
// Throws when the batch request fails, and batching then stays off.
void StartConnectBatching(const Array<String>& extCgiList = nullptr);
void EndConnectBatching();

// Offers a request to the batch; null when it must go to the network.
Array<Bytes> RegistConnectBatching(const String& url, const Bytes& send, bool check, bool split);
// Null when offline.
Array<Bytes> CgiBatch(const Bytes& post);

}  // namespace brix::ConnectBatching
