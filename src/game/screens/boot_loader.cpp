/*
 * Fills the shared AppData with what the game needs before its title: tables and texts from one
 * archive, then the resource packages, and at last the state that other classes derive from both.
 * Load runs these stages in that order on the boot's worker and raises an atomic step count that
 * the loading screen can read meanwhile. The package table ties each record id to its AppData
 * field, and loading, lookup and release all go through it. A failure leaves Load as an exception,
 * except in the news, which is reported and passed over.
 */
#include "game/screens/boot_loader.h"

#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/streams.h"
#include "framework/base/string_util.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_loader.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/media/sound_ogg.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/record_id.h"
#include "game/app/sound_lists.h"
#include "game/app/thread_load_resource.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/mapchip_data_rival.h"
#include "game/data/rival_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/table_loader.h"
#include "game/screens/game_form.h"
#include "game/sim/game_anime.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"

namespace brix::game::BootLoader {
namespace {

// The pointer to member lets a constant table name a field of AppData, whose instance exists only
// at run time; `app.*package.field` joins the two.
struct Package {
    int record;
    Ref<ResourceManager> AppData::*field;
};

// In the order of loading.
constexpr Table<Package, 15> kPackages = {{
    {RSRES_COM, &AppData::resCom_},
    {RSRES_MAPCHIP, &AppData::resMapChip_},
    {RSRES_MAPCHIPMAIN, &AppData::resMapChipRival_},
    {RSRES_EVENT, &AppData::resEvent_},
    {RSRES_EFFECT, &AppData::resEffect_},
    {RSRES_HUMAN, &AppData::resHuman_},
    {RSRES_HUMANWOMAN, &AppData::resHumanWoman_},
    {RSRES_CLERK, &AppData::resClerk_},
    {RSRES_VELTO, &AppData::resVelto_},
    {RSRES_TOURNAMENT, &AppData::resTM_},
    {RSRES_GAMEANIME, &AppData::resGameAnime_},
    {RSRES_PLAZMORA, &AppData::resPlazMora_},
    {RSRES_WORLDMAP, &AppData::resWorldMap_},
    {RSRES_SP, &AppData::resSp_},
    {RSRES_SOUND, &AppData::resSound_},
}};

// LoadTexts reads four of these by name (manual, talk, news and event messages) and the rest
// through LoadTables. A file added to either must be added here too, or the count runs past
// loadMax.
constexpr int kTextFiles = 25;
// The reset, the text files, the picture packages as one, and then each package once more.
constexpr int kSteps = 1 + kTextFiles + 1 + kPackages.Length();
constexpr int kImageValidateFrames = 10;

// Gives the address of the field, so that callers can replace or empty it, and null for a record
// that the table lacks.
Ref<ResourceManager>* FindPackageField(int record) {
    for (const Package& package : kPackages) {
        if (package.record == record) return &(AppData::GetInstance().*package.field);
    }
    return nullptr;
}

// The field is emptied before the package is disposed, so that AppData never holds a disposed one.
// An empty field is left as it is, which makes a second call harmless.
void Release(Ref<ResourceManager>& field) {
    if (const Ref<ResourceManager> package = std::exchange(field, nullptr)) package->Dispose();
}

// These have pictures with words in them, which a change of language must replace.
void Reset_useResource() {
    for (const int record :
         {RSRES_COM, RSRES_PLAZMORA, RSRES_EVENT, RSRES_GAMEANIME, RSRES_MAPCHIP, RSRES_TOURNAMENT}) {
        // The result is used unchecked: a record listed above must also have its row in kPackages.
        Release(*FindPackageField(record));
    }
}

Array<String> ReadCollection(JarInflater& archive, const String& name) {
    const Bytes data = archive.GetData(name);
    if (!data) throw FormatException(name + " is missing");
    return StringUtil::Split(StringUtil::GetString(data), "|");
}

// Records are parted by "|" and their fields by tabs: a type number, a title and a text. The three
// arrays run in parallel, so index i means the same item in each. A record that fails to parse
// throws out of the loop, and LoadTexts catches it.
void LoadNews(AppData& app, JarInflater& archive) {
    const Array<String> records = ReadCollection(archive, "news.txt");
    app.newsTypes_ = Array<int>(records.Length());
    app.newsTitles_ = Array<String>(records.Length());
    app.newsTexts_ = Array<String>(records.Length());
    for (int i = 0; i < records.Length(); ++i) {
        const Array<String> fields = StringUtil::Split(records[i], "\t");
        app.newsTypes_[i] = JInteger::ParseInt(fields[0]);
        app.newsTitles_[i] = fields[1];
        app.newsTexts_[i] = fields[2];
    }
}

void LoadSounds(ResourceManager& package) {
    package.Load(String(RSFILENAMESS[RSRES_SOUND]));
    // The types and loops can be set only once the package has its sounds, so this is part of the
    // load itself.
    MarkSounds(package);
}

// Pictures and everything else load by two routes: the ResourceLoader gets each package but the
// sounds, while ThreadLoadResource gets all of them, sounds included, and goes on counting the
// steps.
void Load_useResourceLoader(std::atomic<int>& loadCnt, std::atomic<int>& loadMax) {
    AppData& app = AppData::GetInstance();
    ResourceLoader pictures;
    Vector<ThreadLoadResource::Entry> entries;
    for (const Package& package : kPackages) {
        if (package.record != RSRES_SOUND) pictures.Add(app.*package.field, package.record);
        entries.Add({package.record});
    }
    pictures.StartLoading();
    ++loadCnt;

    const auto get = [](int record) { return FindPackageField(record) ? *FindPackageField(record) : nullptr; };
    // Unlike `get`, which answers null for an unknown record, this throws: a loaded package
    // without a field to hold it would otherwise be lost unnoticed.
    const auto set = [](int record, const Ref<ResourceManager>& package) {
        if (!FindPackageField(record)) throw Exception(MyFormBase::LT("未対応のリソースID : <0>", record));
        *FindPackageField(record) = package;
    };
    ThreadLoadResource::Init(entries, get, set);
    ThreadLoadResource::RegistLoadSound(RSRES_SOUND, LoadSounds);
    // The hints kept in the system save go in, and those that come back are saved in their place
    // for the next boot to start from.
    const Bytes atlas = ThreadLoadResource::Load_notImage(app.sysSave_->bins[SYSSAVEB_IMG_ATLAS], loadCnt, loadMax);

    Log::Info(Concat("BootLoader: the atlas hints take ", atlas ? atlas.Length() : 0, " bytes"));
    app.sysSave_->bins[SYSSAVEB_IMG_ATLAS] = atlas;
    app.SaveSystem();
    // The title starts with its tune.
    app.DecodeBgmAhead(RESSOUND_SND_BGM_TITLE);
}

}  // namespace

// A boot that follows a change of language keeps the packages without words; a new run must not, for the end of the
// application before it may have released their pictures.
void ForgetPackages() {
    for (const Package& package : kPackages) Release(AppData::GetInstance().*package.field);
}

// A line of the list that could not be read leaves its place empty, or the list short: that sound stays silent, as a
// missing file does, and the game plays on.
void MarkSounds(ResourceManager& package) {
    // One more than the highest index in either list. If that index were 40 and the package held
    // 38 sounds, the array would grow to 41, with places 38 to 40 empty until `sound` fills them.
    // Neither list may be empty, as max_element is dereferenced.
    const int needed = std::max(*std::ranges::max_element(BGM), *std::ranges::max_element(SE)) + 1;
    if (package.sound.Length() < needed) {
        const Array<Ref<SoundBase>> grown(needed);
        std::ranges::copy(package.sound, grown.begin());
        package.sound = grown;
    }
    // Puts a silent sound into an empty place at its first use, so a gap is reported once although
    // the music loop asks for each track twice. Places that neither list names are not looked at
    // and may stay null.
    const auto sound = [&](int index) -> SoundBase& {
        Ref<SoundBase>& slot = package.sound[index];
        if (!slot) {
            MediaDiagnostics::ReportMissing(Concat("sound ", index, " of the sound list"));
            slot = MakeRef<SoundOGG>(SoundBase::Clip(), SoundBase::TYPE_SE, SoundBase::LOOP_NONE);
        }
        return *slot;
    };
    for (const int track : BGM) {
        sound(track).SetSoundType(SoundBase::TYPE_BGM);
        sound(track).SetLoop(SoundBase::LOOP_INFINITY);
    }
    for (const int effect : SE) sound(effect).SetSoundType(SoundBase::TYPE_SE);
}

void Load(std::atomic<int>& loadCnt, std::atomic<int>& loadMax) {
    // 1 + 25 + 1 + 15 = 42 steps.
    loadMax = kSteps;
    loadCnt = 0;
    Reset_useResource();
    ++loadCnt;

    JarInflater archive(RecordStore::ReadRecord(RS_RESOURCE, RSRES_XLS));
    // The tables come before Setting, whose classes prepare themselves from them, and the packages
    // too, since Set_pic takes sprites out of them.
    LoadTexts(archive, loadCnt);
    Load_useResourceLoader(loadCnt, loadMax);
    if (Config::DEBUG_CMD) Log::Info(Concat("BootLoader: counted ", loadCnt.load(), " steps"));

    Setting();
    Image::SetSourceImageValidateFrames(kImageValidateFrames);
}

void LoadTexts(JarInflater& archive, std::atomic<int>& loadCnt) {
    // Each file counts once it has been read; a missing one fails the load.
    LoadTables([&](const String& name) {
        Array<String> lines = StringUtil::LoadStringArray(archive, name);
        if (!lines.IsNull()) ++loadCnt;
        return lines;
    });

    AppData& app = AppData::GetInstance();
    const auto read = [&](const char* name) {
        Array<String> pieces = ReadCollection(archive, name);
        ++loadCnt;
        return pieces;
    };
    app.manualTexts_ = read("manual.txt");
    AppData::talks_ = read("talk.txt");
    // News is the one part the game can do without: a missing file or a bad record is reported,
    // and the boot goes on.
    try {
        LoadNews(app, archive);
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
    // Counted outside the try, so that the progress still reaches its end when the news has
    // failed.
    ++loadCnt;
    app.eventMsgs_ = read("evtmsgs.txt");
}

void Setting() {
    GuestData::Setting();
    SpCornerData::Setting();
    MapchipDataRival::Setting();
    MapchipData::Setting();
    RivalData::Setting();
    ItemData::Setting();
    HighScoreRankingData::Setting();
    GameForm::Setting();
    GameMachine::Setting();
    UserData::GetInstance().Setting();
    GameAnime::Setting();
    // Needs the packages loaded, as it looks up their sprites.
    Set_pic();
}

// Each block is an integer length followed by that many bytes: 3, three bytes, 2, two bytes gives
// two blocks.
Array<Bytes> DivServerData(const String& url) {
    Vector<Bytes> blocks;
    try {
        ByteArrayInputStream in(Storage::Read(Storage::MEDIA_RESOURCE, false, url));
        while (in.Available() > 0) {
            const int length = StreamUtil::ReadInt(in);
            blocks.Add(StreamUtil::Read(in, length));
        }
    } catch (const std::exception& error) {
        ReportIgnored(error);
        // A failure partway drops the blocks already read as well, so a caller gets the whole file
        // or the single empty block, and can always read the first element.
        blocks.Clear();
    }
    if (blocks.IsEmpty()) blocks.Add(Bytes(0));
    return blocks.ToArray();
}

}  // namespace brix::game::BootLoader
