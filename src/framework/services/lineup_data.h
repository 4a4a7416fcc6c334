// One house advert: another of the maker's games, with its text, its link and its banner.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {

class Image;
class JarInflater;

class LineupData {
public:
    // A cell of the list is "text@link@file suffix@priority@weights". Throws for a malformed one.
    void Load(int gameId, const String& cell);

    int GetGameId() const { return gameId_; }
    const String& GetExplain() const { return explain_; }
    const String& GetURL() const { return url_; }
    int GetPriority() const { return priority_; }
    const Ref<Image>& GetImage() const { return image_; }
    String GetFileName() const { return Concat("pz", gameId_, file_, ".png"); }
    // Its weight in the running game; 0 when it must not be shown there.
    int GetRatio() const;

    // From the built-in archive or the cache; it never downloads.
    bool LoadImage();
    void UnloadImage();

private:
    friend class LineupManager;

    struct Weight {
        int hostId;
        int value;
    };

    // Null when neither the archive nor the cache has it.
    Bytes ReadLocalImage(const JarInflater& archive) const;

    int gameId_ = 0;
    String explain_ = "";
    String url_ = "";
    String file_ = "";
    int priority_ = 0;
    // The default first, then those for particular host games.
    Vector<Weight> ratio_;
    Ref<Image> image_;
};

}  // namespace brix
