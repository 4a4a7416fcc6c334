/*
 * Reads the games catalogue from bytes, holds one list under a mutex and hands out filtered lists.
 * LoadLocal compares the dates of the packaged and the stored copy with the held one, while
 * Replace takes the server's list whatever its date and stores it encoded. Bytes are parsed
 * outside the lock, and malformed data throws before the held list is touched.
 */
#include "framework/services/app_list.h"

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/table.h"
#include "framework/i18n/language.h"
#include "framework/io/encrypter.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"

namespace brix {
namespace {

// The first line of the list gives the field of each column.
enum Field {
    FIELD_PID = 0,
    FIELD_LANGUAGE = 1,
    FIELD_NAME = 2,
    FIELD_ANDROID_PACKAGE = 10,
    FIELD_ANDROID_PRICE = 11,
    FIELD_ANDROID_DATE = 12,
    FIELD_IOS_ID = 20,
    FIELD_IOS_PRICE = 21,
    FIELD_IOS_DATE = 22,
    FIELD_IOS_PACKAGE = 23,
    // The header's numbers index a table of this size, so they must lie between 0 and 49.
    FIELD_COUNT = 50,
};

using Columns = Table<int, FIELD_COUNT>;

GameAppli ParseGame(const Array<String>& cells, const Columns& columns) {
    // -1 marks a field without a column. It yields a default text, 0 or NOT_RELEASED rather than
    // an error, so a list may omit columns.
    const auto text = [&](Field field) { return columns[field] < 0 ? String() : cells[columns[field]]; };
    const auto number = [&](Field field) { return columns[field] < 0 ? 0 : JInteger::ParseInt(text(field)); };
    const auto date = [&](Field field) {
        const std::int64_t stamp = columns[field] < 0 ? GameAppli::NOT_RELEASED : JLong::ParseLong(text(field));
        // -1 stays NOT_RELEASED, while a lower stamp such as -5 becomes 0 and therefore counts as
        // released.
        return stamp < GameAppli::NOT_RELEASED ? 0 : static_cast<int>(stamp);
    };
    const String language = text(FIELD_LANGUAGE);
    return {.Pid = number(FIELD_PID),
            .Language = language.IsNull() ? language : language.ToLower().Trim(),
            .Name = text(FIELD_NAME),
            .AndPkg = text(FIELD_ANDROID_PACKAGE),
            .AndPrice = number(FIELD_ANDROID_PRICE),
            .AndDate = date(FIELD_ANDROID_DATE),
            .IOSPkg = text(FIELD_IOS_PACKAGE),
            .IOSId = text(FIELD_IOS_ID),
            .IOSPrice = number(FIELD_IOS_PRICE),
            .IOSDate = date(FIELD_IOS_DATE)};
}

bool IsInCurrentLanguage(const GameAppli& game) {
    if (game.Language.IsNullOrEmpty()) return true;
    if (Language::Japanese()) return game.Language == "ja";
    // A language other than Japanese and English accepts every game, including those marked ja or
    // en.
    return !Language::English() || game.Language == "en";
}

bool IsReleasedHere(const GameAppli& game) {
    switch (Config::APPLI_TYPE) {
        case Config::APPLITYPE_ANDROID: return game.IsReleaseAndroid();
        case Config::APPLITYPE_IPHONE: return game.IsReleaseIOS();
        // Games carry no release date for other platforms: Steam gets none of them, the rest get
        // all.
        default: return Config::APPLI_TYPE != Config::APPLITYPE_STEAM;
    }
}

}  // namespace

AppList::Payload AppList::Parse(const Bytes& data) {
    Payload payload;
    if (data.IsNullOrEmpty()) return payload;
    ByteArrayInputStream in(data);
    payload.date = StreamUtil::ReadInt(in);
    const Array<String> lines = StreamUtil::ReadString(in).Split(u'\n');

    Columns columns;
    columns.Fill(-1);
    const Array<String> header = lines[0].Split(u',');
    // A header of 0,2,10 puts the name in column 1 and the Android package in column 2.
    for (int i = 0; i < header.Length(); ++i) columns[JInteger::ParseInt(header[i])] = i;
    for (int i = 1; i < lines.Length(); ++i) payload.games.Add(ParseGame(lines[i].Split(u','), columns));
    return payload;
}

void AppList::LoadLocal() {
    for (const bool packaged : {true, false}) {
        try {
            const Bytes data = packaged ? Storage::Read(Storage::MEDIA_RESOURCE, true, APPLIST_RESOURCE)
                                        : Storage::Read(Storage::MEDIA_DATAFOLDER, true, APPLIST_FILE);
            if (!data) continue;
            if (!packaged) Encrypter::Decode(data);
            Payload copy = Parse(data);
            const std::scoped_lock lock(lock_);
            // An empty copy has date -1 and the initial list 0, so empty data never displaces
            // anything. On equal dates the held list stays.
            if (copy.date > held_.date) held_ = std::move(copy);
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
    }
}

void AppList::Replace(const Bytes& data) {
    Payload newer = Parse(data);
    {
        const std::scoped_lock lock(lock_);
        held_ = std::move(newer);
    }
    // Encode changes its argument, so it gets a copy and the caller's bytes stay as they were.
    const Bytes stored = data.Clone();
    Encrypter::Encode(stored);
    Storage::Write(Storage::MEDIA_DATAFOLDER, true, APPLIST_FILE, stored);
}

bool AppList::IsEmpty() const {
    const std::scoped_lock lock(lock_);
    return held_.games.IsEmpty();
}

int AppList::GetDate() const {
    const std::scoped_lock lock(lock_);
    return held_.date;
}

Vector<GameAppli> AppList::Filter(bool languageOnly, bool releaseOnly) const {
    std::unique_lock lock(lock_);
    Vector<GameAppli> games = held_.games;
    lock.unlock();
    games.RemoveIf([=](const GameAppli& game) {
        return (languageOnly && !IsInCurrentLanguage(game)) || (releaseOnly && !IsReleasedHere(game));
    });
    return games;
}

}  // namespace brix
