// Plain requests to the ranking and data-file servers. They block, and fail at once while their server is not set.
#pragma once

#include <cstdint>

#include "framework/base/string.h"

namespace brix::game::ServerRequests {

inline constexpr int CGI_RANKING = 1;
inline constexpr int CGI_REGIST_SCORE = 2;
inline constexpr int CGI_GET_SCORE = 3;

String GetCgiUrl(int id);
// The name, as in "&m=", and the percent-coded value; empty for a null value.
String MakeQuery(const String& name, const String& value);
String CgiRankingURL(const String& m, const String& r, const String& p);
String CgiRegistScoreURL(const String& m, const String& s, const String& r);
String CgiGetScoreURL(const String& m);

Bytes CgiRanking(const String& m, const String& r, const String& p);
Bytes CgiRegistScore(const String& m, const String& s, const String& r);
Bytes CgiGetScore(const String& m);
// `dir` may be null.
Bytes PhpDlFile(const String& dir, const String& file);
// Uploads a piece of the save data.
void Post(const String& url, const String& file, const String& index, const String& date, const Bytes& data);

// What to tell the player about the last failed request.
String GetHttpErrorText();

}  // namespace brix::game::ServerRequests
