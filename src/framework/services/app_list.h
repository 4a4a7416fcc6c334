// The catalogue of the maker's games, for house adverts and store links. A copy may be packaged; a newer one from the
// server is kept in the data folder.
#pragma once

#include <mutex>

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {

// One game in one language.
struct GameAppli {
    static constexpr int NOT_RELEASED = -1;

    bool IsReleaseAndroid() const { return AndDate != NOT_RELEASED; }
    bool IsReleaseIOS() const { return IOSDate != NOT_RELEASED; }

    int Pid = 0;
    String Language;  // null or empty for every language
    String Name;
    String AndPkg;
    int AndPrice = 0;
    int AndDate = NOT_RELEASED;
    String IOSPkg;
    String IOSId;
    int IOSPrice = 0;
    int IOSDate = NOT_RELEASED;
};

// May be used on any thread.
class AppList {
public:
    static constexpr const char* APPLIST_RESOURCE = "applist.txt";
    static constexpr const char* APPLIST_FILE = "app/list.bin";

    struct Payload {
        int date = -1;
        Vector<GameAppli> games;
    };

    // Throws for malformed data.
    static Payload Parse(const Bytes& data);

    // Takes whichever local copy is newer than the held list.
    void LoadLocal();
    // Takes and stores the server's list.
    void Replace(const Bytes& data);

    bool IsEmpty() const;
    int GetDate() const;
    // The games of the current language, and those that are out on this platform.
    Vector<GameAppli> Filter(bool languageOnly, bool releaseOnly) const;

private:
    mutable std::mutex lock_;
    Payload held_{.date = 0, .games = {}};
};

}  // namespace brix
