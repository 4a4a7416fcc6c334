// The service layer's base: its start-up, its login and counters, the requests to the maker's servers, and the record
// that it keeps in the system save. The game derives the one real service from it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "framework/io/http_object.h"
#include "framework/io/secure/secure_number.h"
#include "framework/io/secure/secure_string.h"
#include "framework/services/app_list.h"
#include "framework/services/connect_task.h"

namespace brix {

class Bundle;

class VeltoBase {
public:
    // How hard the start-up insists on the network.
    static constexpr int NETLEVEL_LOW = 0;
    static constexpr int NETLEVEL_MIDDLE = 1;
    static constexpr int NETLEVEL_HIGH = 2;

    static constexpr int ACCESSCOUNT_COMMON = 0;
    static constexpr int ACCESSCOUNT_USER = 1;

    static constexpr const char* PREF_RESET = "_qb_reset";

    // The start-up's own steps.
    static constexpr const char* STEP_LOGIN = "login";
    static constexpr const char* STEP_APPLIST = "applist";
    static constexpr const char* STEP_START = "start";
    static constexpr const char* STEP_END = "end";

    // While it lives, its thread's requests go through it and never ask the player to retry.
    class [[nodiscard]] ConnectObject final : public HttpObject {
    public:
        ConnectObject();
        ~ConnectObject() override;
    };

    VeltoBase(const VeltoBase&) = delete;
    VeltoBase& operator=(const VeltoBase&) = delete;
    virtual ~VeltoBase();

    // The game's service, or until that exists a placeholder that saves nothing.
    static VeltoBase& GetInstance();
    // Whether the game's service has been made.
    static bool Exists() { return instance_ != nullptr; }

    // --- Life cycle ---

    // Runs once; `data` is the record that Write made.
    void Init(int ver, const String& devHost, const String& pubHost, const Bytes& data, int networkLevel);
    // For a worker thread. Runs the start-up steps; after a failure it resumes at the step that failed.
    void Start();
    // Forgets the account and starts again as this user.
    void Restart(const String& userId = "");
    // The next Init ignores the saved record.
    static void Reset();
    // Lets Init run again.
    void Reboot() { init_ = false; }
    virtual void Finish() { start_ = false; }
    virtual void Update();

    bool IsInit() const { return init_; }
    bool IsStart() const { return start_; }
    bool IsLogin() const { return login_; }
    int GetStartCount() const { return startCount_; }
    // In percent. The setters never lower it.
    int GetStartProgress() const;
    // The start-up step that runs or runs next, such as "login"; empty once the last has run.
    String GetStartProcessName() const;
    void SetSystemStartProgress(int percent);
    void SetOnStartProgress(int percent);

    void SetGameState(bool playing);
    bool IsGamePlaying() const { return isPlaying_; }

    static bool OfflineMode() { return offlineMode_; }
    // Also switches the app-list and lineup requests.
    static void SetOfflineMode(bool offline);
    // For a run that follows another in the same process: its start signs in anew rather than keep the last one's.
    static void ForgetSession();
    static bool CheckNetwork();
    static bool IsDevelopmentMode();
    static inline bool offlineMode_ = false;
    static inline bool IsUpdateAppList = true;
    static inline bool IsUpdateLineup = true;

    // --- Saving ---

    // The system save alone, or the game as well.
    virtual void Save() = 0;
    virtual void SaveAll() = 0;
    virtual void OnSaveGameBegin() {}
    virtual void OnSaveGameEnd() {}
    virtual bool HandleActivityResult(int /*requestCode*/, int /*resultCode*/, const Bundle* /*data*/) { return false; }

    // A request that the service only notes.
    enum class ReserveSave { None, System, All };
    void SetReserveSave(bool all);
    void SetReserveSaveEnable(bool enable) { reserveSaveEnable = enable; }
    ReserveSave reserveSave = ReserveSave::None;
    bool reserveSaveEnable = true;

    // The service's record for the system save; empty until Init has completed.
    Bytes Write();
    void Load(const Bytes& data);
    // A second record, on offer for the game save.
    void NewGame(bool take);
    Bytes WriteGame();
    void LoadGame(const Bytes& data);

    // The low sixteen flags are saved by Write, the high ones by WriteGame.
    bool Check(int bit) const { return (flag_.Get() & bit) != 0; }
    void On(int bit) { flag_ = flag_.Get() | bit; }
    void Off(int bit) { flag_ = flag_.Get() & ~bit; }

    static inline std::int64_t lastCoinTime_ = 0;

    // --- The login and what it tells. An id that is not known is empty, and -1 as a number. ---

    // False when a failure was tolerated; `enforce` tolerates none.
    virtual bool ConnectLogin(bool enforce, bool retry);
    void ConnectTime();
    void ConnectVersion();

    int GetAppliVersion() const { return appliVersion_; }
    int GetLatestVersion() const { return latestVersion_ != 0 ? latestVersion_ : appliVersion_; }
    int GetPackageId() const { return pkgId_; }
    String GetUserId() const { return userId_; }
    int GetUserIdInt() const { return IdNumber(userId_); }
    bool CheckUserId() const { return !GetUserId().IsNullOrEmpty(); }
    String GetFriendId() const { return friendId_; }
    int GetFriendIdInt() const { return IdNumber(friendId_); }
    bool CheckFriendId() const { return !GetFriendId().IsNullOrEmpty(); }
    // A further id, which is never saved.
    void SetNetUserId(const String& id) { netUserId_ = id; }
    String GetNetUserId() const { return netUserId_; }
    int GetNetUserIdInt() const { return IdNumber(netUserId_); }
    bool CheckNetUserId() const { return !GetNetUserId().IsNullOrEmpty(); }

    // Empty and 0 beyond the ends.
    int GetArgumentsNum() const { return arguments_.Length(); }
    String GetArgument(int index) const;
    int GetArgumentInt(int index) const;

    // Named counts, kept until they have been uploaded.
    void AccessCounter(int type, const String& name, std::int64_t up = 1, bool save = true);
    virtual void ConnectAccessCounter();

    // --- Addresses ---

    // "&name=value" with the value percent-coded; empty without a value.
    static String MakeQuery(const String& query, const String& param);
    static String MakeQuery(const String& query, std::int64_t param) { return MakeQuery(query, Concat(param)); }
    // The address of a script on the service host, or of an absolute one, with its query scrambled. Empty without a
    // host.
    String MakeUrl(const String& cgi, const Bytes& send = nullptr);
    static String MakeUrl(VeltoBase* service, int appliVersion, const String& userId, const String& host,
                          const String& cgi, const Bytes& send);
    // The readable form of such an address, without the parameters that only guard or describe it.
    static String DecodeUrl(const String& url);
    // How much the server logs of a script's requests; -1 takes the usual digit.
    void SetLogLevel(const String& cgi, int send, int recv, int query);
    // Ends in "/"; empty when none is set.
    String GetCommonServer();
    // A script on that server; throws when none is set.
    String OnCommonServer(const String& path);
    // Hides a text for a debug build's sources.
    static String Encode(const String& src);
    static String Decode(const Array<int>& src);

    // --- Requests. They block, and throw on failure. ---

    static ConnectObject ReadyConnection() { return {}; }
    static Array<Bytes> HttpConnect(const String& url, const Bytes& send, bool check, bool split);
    static Bytes HttpConnect(const String& url, const Bytes& send, bool check);
    // With `autoLogin` it logs in first, and afterwards sends whatever has been waiting. A null `cgi` does only that.
    static Array<Bytes> Connect(const String& cgi, const Bytes& send, bool split, bool autoLogin = true);
    static Bytes Connect(const String& cgi, const Bytes& send = nullptr);
    static Array<Bytes> Connect(const String& cgi, bool split) { return Connect(cgi, nullptr, split); }

    // Queues a request for at most `count` attempts within `day` days.
    static void ConnectAsync(const String& cgi, const Bytes& send, int count = 2, int day = 1);
    static void ExecuteAsyncConnects();
    // Sends the queue up to its first failure.
    void ExecuteConnectTask();
    int GetAsyncConnectNum() const;

    // --- The maker's other games ---

    void LoadAppList() { appList_.LoadLocal(); }
    // Null when the server has no newer list.
    Bytes ConnectAppList(int localFileDate);
    Vector<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);

    // --- Language packs ---

    // Whether the server wants this file uploaded.
    bool ConnectLangPackCheck(const String& file, int ver, int hash);
    void ConnectLangPackSet(const String& file, int ver, int hash, const String& data);
    Array<Bytes> ConnectLangPackLib();
    Array<Bytes> ConnectLangPackLib(const String& fromLang, const String& toLang);
    // Opens the page of the uploaded files in the browser.
    void ConnectLangPackWeb(const String& file, const String& copyFile);

protected:
    VeltoBase() = default;

    // Makes this the service that GetInstance gives.
    void Register() { instance_ = this; }
    // For OnInit. Without a weight, a step weighs as much as it has tasks.
    void AddStartProcess(const String& name, int taskCount = 1) { AddStartProcess(name, taskCount, taskCount); }
    void AddStartProcess(const String& name, int taskCount, int weight);

    virtual void OnInit() {}
    virtual void OnStart() {}
    // A step that the subclass added.
    virtual void OnStart(const String& /*processName*/) {}
    virtual void OnLoad(InputStream& /*stream*/) {}
    virtual void OnWrite(OutputStream& /*stream*/) {}
    virtual void OnNewGame(bool /*take*/) {}
    virtual void OnLoadGame(InputStream& /*stream*/) {}
    virtual void OnWriteGame(OutputStream& /*stream*/) {}

    virtual void Connected(const String& cgi, const Bytes& send, bool split);
    virtual String Proc_changeUrl(const String& url, const String& /*cgi*/) { return url; }
    // Around the login request.
    virtual void OnPreConnection(String& /*url*/, Bytes& /*send*/) {}
    virtual void OnPostConnection(const String& /*url*/, const Bytes& /*send*/, const Bytes& /*recv*/) {}

private:
    // Which server the stored user id belongs to.
    enum class AccountType : std::int8_t { None = -1, Development = 0, Production = 1 };

    struct StartProcess {
        String Name;
        int Weight = 1;
        int TaskIndex = 0;
        int TaskCount = 1;
    };

    struct AccessCount {
        String name_;
        std::int64_t value_ = 0;

        String ToString() const { return Concat(name_, value_ >= 0 ? "+" : "", value_); }
    };

    static int IdNumber(const String& id);
    static void WriteCounters(OutputStream& out, const Vector<AccessCount>& counters);
    static Vector<AccessCount> ReadCounters(InputStream& in);

    void BuildProcessList();
    bool UsesDevelopmentServer() const;
    bool ConfirmServer();
    void CountBoot();
    void RunStartProcess(const String& name);
    void RefreshAppList();
    void SetLoginProgress(int tasksDone);

    void RequestLogin(bool retry);
    Array<String> CgiLogin(const String& userid, const String& c, const String& pkg, const String& r, Bytes send);
    String CgiTime();
    String CgiVersion();
    void UploadCounters(Vector<AccessCount>& counters, const String& script, const String& moreQuery);
    bool RunFirstTask();
    void RegisterPushToken();
    String LangPackCgi();

    static inline VeltoBase* instance_ = nullptr;

    std::atomic<bool> init_ = false;
    std::atomic<bool> start_ = false;
    std::atomic<bool> login_ = false;
    bool isPlaying_ = false;

    int appliVersion_ = 0;
    int latestVersion_ = 0;
    int networkLevel_ = NETLEVEL_LOW;
    String publicHost_ = "";
    String developHost_ = "";
    SecureString host_;  // ends in "/"
    String COMMON_SERVER;
    std::map<String, int> cgiLogLevel_;

    Vector<StartProcess> processList_;
    std::atomic<int> processNow_ = 0;
    bool processProgressOn_ = false;
    // Of the system's steps, and of the subclass's.
    std::array<std::atomic<int>, 2> prgStart_{};

    AccountType accountType_ = AccountType::None;
    SecureString userId_;
    SecureString friendId_;
    SecureString gcmId_;  // the push token that was last registered
    SecureString netUserId_;
    int pkgId_ = -1;
    Array<String> arguments_ = Array<String>(0);
    int startCount_ = 0;
    SecureInt flag_ = 0;

    // Guards the three lists. It is never held during a request, so that a save does not wait for the network.
    mutable std::mutex listLock_;
    Vector<AccessCount> accessCounter_;
    Vector<AccessCount> userCounter_;
    Vector<ConnectTask> connectTaskList_;
    // Counts the times that the counter lists were replaced: an upload on its way then leaves the new ones alone.
    int countersReplaced_ = 0;
    std::atomic<bool> sendingCounters_ = false;
    std::atomic<bool> sendingTasks_ = false;

    AppList appList_;
};

}  // namespace brix
