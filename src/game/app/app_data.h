// The game's one application-wide object: it holds the resource packages, the tables, the world and the two saves,
// runs the event scripts, and is where money changes hands and sounds are cued.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "framework/io/property.h"
#include "framework/io/save_recorder.h"
#include "game/app/delay_event.h"
#include "game/app/record_id.h"
#include "game/app/save_index.h"

namespace brix {
class FormBase;
class JCalendar;
class JTimeZone;
class ResourceManager;
class SecureByteArray;
}  // namespace brix

namespace brix::game {

class ActCharaData;
class ActData;
class ActivityData;
class AttackData;
class BootForm;
class EventData;
class ExtendData;
class GameData;
class GameForm;
class GameMachine;
class GenerationData;
class Group;
class GuestData;
class HscData;
class Human;
class ItemData;
class Map;
class Mapchip;
class MapchipData;
class MapchipDataRival;
class PopularBonusData;
class RankUpTerm;
class RivalData;
struct SaveSlot;
class SpCornerData;
class SubForm;
class TitleForm;
class TournamentBonusData;
class TournamentData;
class TutorialData;
class WorldMapData;
class YearAwardsBonusData;

class AppData final : public SaveRecorder {
public:
    // Needs no window, so that tables and rules work without one.
    static AppData& GetInstance();
    // Opens the storage and makes the surfaces and the three main forms. The application's start-up calls it.
    void Init();
    static void InitEncryptionKey();
    // Made by the first InitEncryptionKey.
    static inline Ref<SecureByteArray> ENCRYPTION_KEY;

    // --- The system save; SaveSystem() writes it and swallows a failure ---

    void InitSystemSaveData();
    // False when there is none yet.
    bool LoadSystem();
    // Sets a damaged system save aside and starts a fresh one, which systemRenewal_ then describes.
    void RenewSystem();
    // Starts from the defaults and leaves the stored system save, which another key wrote, as it is: none is written.
    void KeepSystemOfAnotherKey();
    // Keeps the log's last `maxLength` characters.
    void AppendErrorLog(const String& entry, int maxLength);
    void ResourceReDownload();

    std::int64_t GetHighScore() const { return sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }
    void SetHighScore(std::int64_t score) { sysSave_->lngs[SYSSAVEL_HIGHSCORE] = score; }
    std::int64_t GetNetHighScore() const { return sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE]; }
    void SetNetHighScore(std::int64_t score) { sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE] = score; }
    std::int64_t GetMoneyHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE]; }
    void SetMoneyHighScore(std::int64_t score) { sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = score; }
    std::int64_t GettMoneyNetHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE]; }
    void SettMoneyNetHighScore(std::int64_t score) { sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE] = score; }

    // --- The game save; SaveGame(isAuto, true) writes it, then loads it again, which replaces the whole world ---

    // Both throw on failure, and then leave no game loaded.
    void NewGame(int slot, const String& name);
    void LoadGame(int slot, bool isAuto = false);
    // Runs a save that an action of the player brings about, such as a purchase. A refused disk costs the save, not
    // the action, nor the game: answers the text that tells the player so, or null once it is written.
    String SaveForAction(const std::function<void()>& save);
    // Saves the running game into the record it came from or was last saved to, so that a save which the player did
    // not ask for never writes over the manual save that they made of another point of the game.
    void SaveGameInPlace();
    // What the player is told of a save that has just failed: whether the slot still holds the last save, and why, in
    // their language.
    String DescribeSaveFailure(const std::exception& error, bool isAuto) const;

    // Year, month and week count from 0.
    int GetYear() const { return save_->ints[SAVEI_YEAR]; }
    int GetMonth() const { return save_->ints[SAVEI_MONTH]; }
    int GetWeek() const { return save_->ints[SAVEI_WEEK]; }
    int Get_monthNum() const;
    int Get_season() const;
    String GetStoreName() const { return save_->strs[SAVES_NAME]; }

    // --- Money. `record` is the line of the month's report; both give the new balance ---

    std::int64_t GetMoney() const { return save_->lngs[SAVEL_MONEY]; }
    std::int64_t AddMoney(int amount, int record);
    std::int64_t SubMoney(int amount, int record);
    bool ChPayMoney(int cost) const { return GetMoney() >= cost; }

    // --- Events. Each run gives the window that its last line opened, or null ---

    // Without `args` the text argument is the store's name. The speaker goes to the windows that name none.
    Ref<SubForm> ExecEvent(int id, const String& args = nullptr, const Array<int>& argi = nullptr,
                           int talkCharaType = 0, int talkCharaIndex = -1, int talkCharaSpFlag = 0);
    Ref<SubForm> ExecuteScript(const Script& script, const String& args = nullptr, const Array<int>& argi = nullptr,
                               int line = 0, int talkCharaType = 0, int talkCharaIndex = -1, int talkCharaSpFlag = 0);
    Ref<SubForm> ExecuteScript(const ScriptLine& line, const String& args = nullptr, const Array<int>& argi = nullptr);
    bool CheckAlreadyEvent(int id) const;
    // False when it has run before.
    bool ExecEventOnce(int id, const String& args = nullptr) {
        if (CheckAlreadyEvent(id)) return false;
        ExecEvent(id, args);
        return true;
    }
    // Runs the event, counted as run at once, in the next step's event phase, as one whose terms hold would start. The
    // shop's people and machines raise events in the middle of a step; started there, the event's window would come
    // up under a press that the player made for the floor in that step and take its place.
    void QueueEvent(int id, const String& args = nullptr);
    bool CheckTermScript(const Script& terms) const;
    // The event phase of a game step: the first event whose terms hold, or else the countdown of the waiting scripts,
    // or else the greeting of the first guest in the store. True when one of them ran something, which ends the step.
    bool UpdateEvents();
    // -1 and null for a script that no table holds.
    int GetDelayId(const Script& script) const;
    Script GetDelayScript(int delayId) const;
    void UpdatePassiveScript() {}

    static constexpr int DATA_EVENT = 1;
    // Each event at the index of its id; null for any other kind of list.
    static Array<Ref<EventData>> AdjustDataList(const Array<Ref<EventData>>& list, int kind = DATA_EVENT);

    // --- Sound ---

    void PlaySe(int sound);
    // Silences the music until the jingle has ended.
    void PlayJingle(int sound);
    // Playing no track starts nothing and leaves nothing for ResumeBgm.
    static constexpr int BGM_NONE = -1;
    void PlayBgm(int track);
    // Gets a tune ready meanwhile, for the PlayBgm that will soon come.
    void DecodeBgmAhead(int track) const;
    void PlayBgmMain();
    void ResumeBgm();
    void StopBgm();
    int GetMainBGM() const { return 0; }

    // --- Forms ---

    // Directly above the current form, so that of several pushed in a row the first is on top.
    bool Push(const Ref<FormBase>& form);
    bool IsTopForm(const FormBase* form) const;
    bool RemoveAllMenuForms();
    // Opens a news sheet, and then the announcement of it; the result is that of the second push.
    bool ShowNews(int id, const String& arg);

    // --- Others ---

    // In the device's time zone.
    JCalendar GetCalendar(std::int64_t milliseconds);
    JTimeZone GetSystemTimeZone();
    static bool IsAmazon();
    static bool ChTenantHitTenant(const GameMachine& a, const GameMachine& b);
    void SetNowStoreIndex(int index) { NOWSTORE_INDEX = index; }
    int GetNowStoreIndex() const { return NOWSTORE_INDEX; }
    static void Print(const String& text);
    static void Gc();

    Ref<BootForm> frmBoot_;
    Ref<TitleForm> frmTitle_;
    Ref<GameForm> frmGame_;

    Ref<Property> sysSave_;
    // Set when this start found the system save damaged, or saves written with another key, until the player has been
    // told.
    enum class SystemRenewal { None, Made, NotWritten, OtherKey };
    SystemRenewal systemRenewal_ = SystemRenewal::None;
    // While set, the stored system save is another key's and stays as it is.
    bool systemOfAnotherKey_ = false;
    // The games whose records this start could not read, by record id: the title lists them as damaged rather than by
    // their summaries, until a save writes them anew.
    std::array<bool, RSSYS_AUTO2 + 1> unreadableGames_{};
    // The boot could not reach the servers, which the title then says.
    bool servicesUnreachable_ = false;
    // Null until a game has been started or loaded.
    Ref<Property> save_;
    static inline int currentSaveSlot_ = 0;
    // Whether the running game came from, or was last saved to, the slot's automatic record rather than its manual
    // one. A new game has no record of its own yet, and its first automatic save is made over the slot's old one.
    bool currentSaveIsAuto_ = true;
    // How far the last save got, for the failure message.
    int saveLine_ = 0;

    Ref<ResourceManager> resCom_;
    Ref<ResourceManager> resMapChip_;
    Ref<ResourceManager> resMapChipRival_;
    Ref<ResourceManager> resEvent_;
    Ref<ResourceManager> resEffect_;
    Ref<ResourceManager> resHuman_;
    Ref<ResourceManager> resHumanWoman_;
    Ref<ResourceManager> resClerk_;
    Ref<ResourceManager> resVelto_;
    Ref<ResourceManager> resTM_;
    Ref<ResourceManager> resGameAnime_;
    Ref<ResourceManager> resPlazMora_;
    Ref<ResourceManager> resWorldMap_;
    Ref<ResourceManager> resSp_;
    Ref<ResourceManager> resSound_;
    int shopSeIndex = 0;

    Array<Ref<GameData>> gameData_;
    Array<Ref<TournamentData>> tournamentData_;
    Array<Ref<TournamentBonusData>> tournamentBonusData_;
    Array<Ref<MapchipData>> mapchipData_;
    Array<Ref<GuestData>> guestData_;
    Array<Ref<ActivityData>> activityData_;
    Array<Ref<GenerationData>> generationData_;
    Array<Ref<RankUpTerm>> rankUpTerm_;
    Array<Ref<HscData>> hscData_;
    Array<Ref<ActData>> actData_;
    Array<Ref<AttackData>> attackData_;
    Array<Ref<ActCharaData>> actCharaData_;
    Array<Ref<ItemData>> itemData_;
    Array<Ref<SpCornerData>> spCornerData_;
    Array<Ref<ExtendData>> extendData_;
    Array<Ref<RivalData>> rivalData_;
    Array<Ref<MapchipDataRival>> mapchipDataRival_;
    Array<Ref<PopularBonusData>> popularBonusData_;
    Array<Ref<TutorialData>> tutorialData_;
    Array<Ref<WorldMapData>> worldMapData_;
    Array<Ref<YearAwardsBonusData>> yearAwardsBonusData_;

    static inline Array<String> talks_;
    Array<int> newsTypes_;
    Array<String> newsTitles_;
    Array<String> newsTexts_;
    Array<String> manualTexts_;
    Array<String> eventMsgs_;
    // Once set, event windows draw their text smaller.
    static inline bool smallFlag = false;

    // By event id; an unused id has no row.
    Array<Ref<EventData>> eventData_ = Array<Ref<EventData>>(0);
    Array<int> eventNum_;
    Vector<DelayEvent> delayEvents_;

    Ref<Map> map_;
    // Both grids are indexed by y, then x.
    Array<Array<Ref<Mapchip>>> mapchip_;
    Array<Array<int>> mapchipRival_;
    Vector<Ref<Human>> humans_;
    Vector<Ref<Group>> groups_;

private:
    AppData() : SaveRecorder(false) {}

    void OnSaveSystem() override;
    void _SaveSystem();
    void OnSaveGame(bool isAuto) override;
    void _saveGame(bool isAuto);
    void SelectSlot(int slot);
    void DiscardGame();
    void StartFrom(const SaveSlot& place, const Ref<Property>& game);

    bool ResumeDelayedScript();
    bool IsSilent() const;
    bool IsSoundlessPlatform() const { return platform_.StartsWith("ap"); }

    String platform_ = "";
    int oldBgmId_ = BGM_NONE;
    int NOWSTORE_INDEX = 0;
};

}  // namespace brix::game
