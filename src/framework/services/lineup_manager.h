// The house adverts for the maker's other games. The list comes from the server, else from the cache, else from the
// built-in archive; entries are picked by weighted chance, and their showings are counted. For one thread at a time.
#pragma once

#include "framework/base/array.h"
#include "framework/services/lineup_data.h"

namespace brix {

class LineupManager {
public:
    using Lineups = Array<Ref<LineupData>>;

    LineupManager(const LineupManager&) = delete;
    LineupManager& operator=(const LineupManager&) = delete;
    virtual ~LineupManager() { instance_ = nullptr; }

    // Null until the game has made its own.
    static LineupManager* GetInstance() { return instance_; }

    void Init() {}
    // The lineup's block of the service record.
    void Load(const Bytes& block);
    Bytes Write() const;

    // Refreshes the list and picks that many entries with their pictures, or none. It blocks on the server, and does
    // nothing in a game without the built-in archive.
    void Start(int num);
    bool CheckShowableLineup() const { return !showLineups_.IsNullOrEmpty(); }
    const Lineups& GetShowableLineups() const { return showLineups_; }
    // The list without any request; null when the archive exists but no list does.
    Lineups GetLineups();
    // A malformed list leaves the old one in place.
    void LoadLineupList(const Bytes& data);
    void UnloadImage();

    // Null when the game has none.
    static Ref<JarInflater> OpenArchive();
    // The files of the cache; a missing one reads as null.
    static bool ExistPreferences(const String& key);
    static Bytes GetPreferences(const String& key);
    static void PutPreferences(const String& key, const Bytes& data);

protected:
    LineupManager() { instance_ = this; }

private:
    static Vector<Ref<LineupData>> CollectColumn(const Array<String>& lines, int language);
    static void FetchImage(LineupData& entry, const JarInflater& archive);
    Vector<Ref<LineupData>> Pick(int num, const JarInflater& archive) const;
    std::int64_t WeightOf(const LineupData& entry) const;
    void GrowShowCounts();

    static inline LineupManager* instance_ = nullptr;

    Lineups lineupList_ = Lineups(0);
    Lineups showLineups_ = Lineups(0);
    // By product id.
    Array<int> showCount_ = Array<int>(0);
};

// The store's page of a package, with the place that sent the player there.
String MakeStoreLink(const String& packageName, const String& referrerContent);

}  // namespace brix
