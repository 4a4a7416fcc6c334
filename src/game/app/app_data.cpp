// Start-up, money, the form shortcuts and the small general operations.
#include "game/app/app_data.h"

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/i18n/language.h"
#include "framework/io/encrypter.h"
#include "framework/io/record_store.h"
#include "framework/io/secure/secure_byte_array.h"
#include "framework/io/storage.h"
#include "framework/platform/log.h"
#include "game/app/calendar.h"
#include "game/app/form_manager.h"
#include "game/app/lib.h"
#include "game/app/my_config.h"
#include "game/app/random_streams.h"
#include "game/app/record_id.h"
#include "game/data/game_data.h"
#include "game/screens/boot_form.h"
#include "game/screens/boot_loader.h"
#include "game/screens/game_form.h"
#include "game/screens/surface_manager.h"
#include "game/screens/title_form.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

void SetUpStorage() {
    try {
        if (!RecordStore::Setup()) RecordStore::CreateRecordStore();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
    RecordStore::SetResourceFiles(Array<String>::From(RSFILENAMESS));
    Storage::Setup(Storage::ACCESS_PLATFORM, Storage::SHARE_APPLICATION, "quillbrae/" + Config::APPLI_NAME);
}

Vector<Point> Footprint(const GameMachine& machine) {
    const int pattern = machine.Get_gameData()->mapchipPattern_;
    Vector<Point> tiles;
    for (int i = 0; i < GameData::SETMAPCHIP_SIZE[pattern]; ++i) {
        tiles.Add(machine.baseAddress_ + GameData::SETMAPCHIP_ADDRESS[pattern][machine.inversion_][i]);
    }
    return tiles;
}

}  // namespace

AppData& AppData::GetInstance() {
    // Never released: its pictures and sounds must not be destroyed after the engine.
    static AppData* const instance_ = new AppData;
    return *instance_;
}

void AppData::Init() {
    // A run that follows another in the same process starts without the game that one played.
    DiscardGame();
    BootLoader::ForgetPackages();
    ReseedRandomStreams();
    platform_ = Config::GetPlatform();
    Config::Init(IApplication::GetProperty("MIDlet-Jar-URL"));
    if (MyConfig::DEBUG_1DAY_FRAMERATE != -1) Set_daySeconde(MyConfig::DEBUG_1DAY_FRAMERATE * BASE_DAY_SECOND / 100);
    SetUpStorage();
    InitEncryptionKey();
    SurfaceManager::Setup();
    frmBoot_ = MakeRef<BootForm>();
    frmTitle_ = MakeRef<TitleForm>();
    GameForm::GetInstance();  // makes frmGame_
}

void AppData::InitEncryptionKey() {
    const Bytes key = Encrypter::MakeKey(Config::endpoints.recordKey);
    Encrypter::SetEncryptionKey(key);
    if (!ENCRYPTION_KEY) ENCRYPTION_KEY = MakeRef<SecureByteArray>(key);
}

int AppData::Get_monthNum() const {
    return GetYear() * MONTHS_PER_YEAR + GetMonth();
}

int AppData::Get_season() const {
    return game::Get_season(GetMonth());
}

std::int64_t AppData::AddMoney(int amount, int record) {
    UserData& store = UserData::GetInstance();
    const std::int64_t money = save_->lngs[SAVEL_MONEY] += amount;
    store.RecordAddMoney(record, amount);
    // The best funds are taken here, as income raises the money, and nowhere else: a new game's starting money, set
    // with the save and never earned, is no record, so the first takings after a purchase may set one below it.
    if (save_->ints[SAVEI_ENDING] == 0 && money > GetMoneyHighScore()) {
        sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = GetStoreName();
        SetMoneyHighScore(money);
    }
    if (record == RECORD_ID_GAMEMACHINE && store.Is_boom()) store.paramI_[PARAMI_BOOM_INCOME] += amount;
    return money;
}

std::int64_t AppData::SubMoney(int amount, int record) {
    save_->lngs[SAVEL_MONEY] -= amount;
    UserData::GetInstance().RecordSubMoney(record, amount);
    return GetMoney();
}

bool AppData::Push(const Ref<FormBase>& form) {
    FormManager& forms = FormManager::GetInstance();
    return forms.Push(forms.GetCurrentForm(), form);
}

bool AppData::IsTopForm(const FormBase* form) const {
    return FormManager::GetInstance().GetTopForm() == form;
}

bool AppData::RemoveAllMenuForms() {
    FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i >= 0; --i) {
        const Ref<SubForm> window = SubForm::From(forms.GetForm(i));
        if (window && window->IsMenu()) forms.Pop(window);
    }
    return true;
}

bool AppData::ShowNews(int id, const String& arg) {
    Push(SubForm::MakeNews(id, arg));
    // The paper's name stands alone on the first line, the verb on the second, in every language.
    return Push(SubForm::MakeDialog(Language::LT("<0>\nが発行されました", newsName)));
}

JCalendar AppData::GetCalendar(std::int64_t milliseconds) {
    JCalendar calendar = JCalendar::GetInstance(GetSystemTimeZone());
    calendar.SetTimeInMillis(milliseconds);
    return calendar;
}

JTimeZone AppData::GetSystemTimeZone() {
    JTimeZone zone = JTimeZone::GetDefault();
    if (String& recorded = sysSave_->strs[SYSSAVES_TIME_ZONE]; recorded.IsNullOrEmpty()) {
        recorded = zone.GetID();
        Lib::Log("---- time zone=" + recorded + " -----");
    }
    return zone;
}

bool AppData::IsAmazon() {
    return Config::BUILD_TYPE == Config::BUILDTYPE_AMAZON;
}

bool AppData::ChTenantHitTenant(const GameMachine& a, const GameMachine& b) {
    const Vector<Point> taken = Footprint(a);
    for (const Point& tile : Footprint(b)) {
        if (taken.Contains(tile)) return true;
    }
    return false;
}

void AppData::Print(const String& text) {
    Log::Print("■" + text);
}

void AppData::Gc() {
    Lib::Gc();
}

}  // namespace brix::game
