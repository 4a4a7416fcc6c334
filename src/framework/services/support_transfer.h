// Sends a player's data to customer support, and fetches what support has prepared. These requests are not scrambled
// and need no login; they block, and throw on failure.
#pragma once

#include <atomic>
#include <exception>

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix::SupportTransfer {

// In percent.
struct Progress {
    std::atomic<int> Value = 0;
};

// One piece of an upload.
struct SpTask {
    String File;
    Bytes Data;
    int Position = 0;
};

String URL_SP();

// The error and the progress are optional.
void SpOut(const Bytes& data, const String& name, const String& infomation, const std::exception* error,
           Progress* progress = nullptr);
// Empty when there is no such file. The server's copy of a coded file is deleted once all of it has arrived.
Bytes SpIn(const String& code, Progress* progress = nullptr);
Vector<SpTask> MakeSendDataTask(const Bytes& data, const String& infomation, const std::exception* error);

// A scrambled request to any host; null without a script.
Bytes SConnect(const String& host, const String& cgi, const Bytes& send);

// --- What every support server speaks, whatever its address and the size of its pieces ---

// The local time, as support sees it in the name of an upload.
String MakeStamp();
// The information first, then the data.
Vector<SpTask> CutIntoPieces(const String& information, const Bytes& data, int pieceSize);
// Throws for a refusal, and for a size that no save can have.
int ParseFileSize(const Bytes& reply);
// Fills the piece of `file` at `position` from the server's file at `url`, and answers its length.
int DownloadPiece(const String& url, const Bytes& file, int position, int pieceSize);

}  // namespace brix::SupportTransfer
