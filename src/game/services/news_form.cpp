/*
 * Fetches the news list, parses it into entries, loads a banner for each and publishes the result
 * for the column getters. GetNewsData works on local copies and replaces entries_ only at the end,
 * so a failed fetch leaves the earlier news in place. The list and pictures also go to storage,
 * which stands in when the server gives nothing.
 */
#include "game/services/news_form.h"

#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language.h"
#include "framework/io/http.h"
#include "framework/io/storage.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"
#include "game/app/form_id.h"

namespace brix::game {
namespace {

constexpr const char* PRE_DIR = "news/";
constexpr const char* FILE_NAME = "news.bin";
constexpr char16_t DELIMITER = u'#';

enum Field { IMG_NAME, INTRO, BNR_INTRO, URL, FIELD_COUNT };

String OnNewsServer(const String& path) {
    return OnServer(Config::DEBUG ? Config::endpoints.developmentCommonServer : Config::endpoints.commonServer, path);
}

String GetLangCodeByNews() {
    // A code such as zh-TW is sent as zhTW.
    return Language::GetLanguageCode().Replace("-", "");
}

Bytes GetPreferences(const String& key) {
    return Storage::Read(Storage::MEDIA_DATAFOLDER, true, PRE_DIR + key);
}

void PutPreferences(const String& key, const Bytes& data) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, true, PRE_DIR + key, data);
}

Bytes GetNewsDataListFrmSrv() {
    try {
        return VeltoBase::Connect(OnNewsServer("/com/cgi/getNews.php?lang=" + GetLangCodeByNews()));
    } catch (const std::exception& error) {
        Log::Info("サーバ取得に失敗したため、端末からお知らせ情報を復帰します。", error);
        return nullptr;
    }
}

Bytes GetImgDataFrmSrv(const String& imgName) {
    try {
        return Http::Connect(OnNewsServer("/com/pz900/news/res/getImgData.php?img=" + EscapeDataString(imgName)),
                             nullptr, false);
    } catch (const std::exception& error) {
        Log::Info("バナー画像の取得に失敗しました。", error);
        return nullptr;
    }
}

// An entry is left out when it lacks a field, or when its picture could not safely be stored under its name.
Vector<NewsForm::Entry> ParseList(const Bytes& list) {
    Vector<NewsForm::Entry> entries;
    for (const String& entry : StringUtil::Split(JString::New(list), "|")) {
        const Array<String> fields = entry.Split(DELIMITER);
        // An entry a#b#c gives three fields and is skipped, while a fifth field would be ignored.
        // A picture named news.bin is refused because storing it would overwrite the list.
        if (fields.Length() < FIELD_COUNT || !IsPlainFileName(fields[IMG_NAME]) || fields[IMG_NAME] == FILE_NAME)
            continue;
        entries.Add({fields[IMG_NAME], fields[INTRO], fields[BNR_INTRO], fields[URL]});
    }
    return entries;
}

}  // namespace

NewsForm::NewsForm() : MyFormBase(FORMID_NEWS) {}

bool NewsForm::Init() {
    MyFormBase::Init();
    return true;
}

bool NewsForm::Finish() {
    MyFormBase::Finish();
    return true;
}

NewsForm& NewsForm::GetInstance() {
    // Setting a form up clears the view's touch effects, which belong to the main thread.
    if (!MainThread::CheckUiThread()) return *MainThread::RunOnUiThread([] { return &GetInstance(); });
    // Reached on the main thread only, so the check and the creation below need no lock.
    static Ref<NewsForm> news_ = nullptr;
    if (!news_) {
        news_ = MakeRef<NewsForm>();
        news_->Init();
    }
    return *news_;
}

void NewsForm::GetNewsData() {
    const Bytes received = GetNewsDataListFrmSrv();
    const bool fromServer = !received.IsNullOrEmpty();
    const Bytes list = fromServer ? received : GetPreferences(FILE_NAME);
    if (!list) {
        Log::Info("表示できるお知らせ情報がありません。");
        return;
    }

    Vector<Entry> entries = ParseList(list);
    Vector<Bytes> pictures;
    for (Entry& entry : entries.List()) {
        // A stored picture wins over the server's, so a changed banner needs a new name to be
        // seen.
        const Bytes stored = GetPreferences(entry.imgName);
        const Bytes picture = stored ? stored : GetImgDataFrmSrv(entry.imgName);
        // One missing picture gives up the whole update before anything is stored or published.
        if (picture.IsNullOrEmpty()) return;
        entry.banner = Image::Load(picture);
        pictures.Add(picture);
    }
    // Pictures go first and the list last, so the list is not stored ahead of the pictures it
    // names. When the list itself came from storage, nothing is written, not even a picture
    // fetched for it.
    if (fromServer) {
        for (int i = 0; i < entries.Size(); ++i) PutPreferences(entries[i].imgName, pictures[i]);
        PutPreferences(FILE_NAME, list);
    }
    entries_ = entries;
    // Set after entries_, so on the first run a thread that sees true also finds the entries in
    // place.
    active_ = true;
}

}  // namespace brix::game
