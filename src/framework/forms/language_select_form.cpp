/*
 * Runs the picker as a small state machine: the language list, the sheet list, and the import with
 * its preview. ChangeState sets the soft labels, and the update methods recognise a press by the
 * same label text, so the two must change together. A chosen sheet is fetched on a thread of its
 * own, which hands the reply over by clearing importing_. Messages are pushed as a form above this
 * one, and the action stored with them is carried out by the next Update.
 */
#include "framework/forms/language_select_form.h"

#include <filesystem>
#include <utility>

#include "engine/files.h"
#include "engine/url_opener.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_thread.h"
#include "framework/base/string_util.h"
#include "framework/forms/dialog_form.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/http.h"
#include "framework/io/http_object.h"
#include "framework/platform/log.h"

namespace brix {

namespace {

// A multiple of the 32 frames that the connecting dots take to go round (8 frames for each of 4
// steps), so the wrap causes no jump in them.
constexpr int FRAME_MAX = 128;
constexpr int MAX_TITLES_IN_ONE_COLUMN = 6;

constexpr const char* BACK_LABEL = "戻る";
constexpr const char* CANCEL_LABEL = "ｷｬﾝｾﾙ";
constexpr const char* EXPORT_LABEL = "CSV出力";
constexpr const char* IMPORT_LABEL = "CSV入力";

// The languages that are translated from the Japanese template, and how their files are named.
struct JapaneseBased {
    const char* title;
    // Takes the place of "_ja" in the name of the template's file.
    const char* suffix;
};
constexpr JapaneseBased JAPANESE_BASED[] = {
    {"日本語", "_ja"}, {"中文(简体)", "_SC"}, {"中文(繁體)", "_TC"}, {"한국어", "_ko"}};

// Expects bare line feeds in the text, as each one gains a carriage return here.
void WriteCsv(const String& path, const String& text) {
    engine::files::WriteText(path.ToPath(), StringUtil::Replace(text, "\n", "\r\n").ToUtf8());
}

Bytes FetchSheet(const String& url) {
    const Array<Bytes> blocks = Http::Connect(url, nullptr, false, false);
    // Exactly one block makes a sheet. None or several throw, so blocks[0] exists below.
    if (blocks.Length() != 1) {
        throw ConnectionException(
            Log::Info(String("受信データの数が違います( receiveBytes_.Length=") + blocks.Length() + " )"));
    }
    return blocks[0];
}

}  // namespace

LanguageSelectForm::LanguageSelectForm(const Array<String>& titles, int index, const String& customPackLocation)
    : LibraryFormBase(FORMID_LANGUAGESELECT),
      langs(titles.Clone()),
      index_(index),
      location(customPackLocation),
      draw2rows(titles.Length() > MAX_TITLES_IN_ONE_COLUMN),
      results(2) {
    for (String& title : langs) {
        // DrawLanguageTitle compares with HINDI_TITLE to choose a picture in place of text, so the
        // other spelling must be replaced before anything is drawn.
        if (title == "हिंदी") title = HINDI_TITLE;
    }
    // The selection starts on the current language and then moves with keys and touches, while
    // index_ stays and goes on marking the current one.
    select_ = index;
    Log::Print(Concat("langs_.Length = ", langs.Length(), "    draw2rows_[", draw2rows, "]"));
}

bool LanguageSelectForm::Init() {
    LibraryFormBase::Init();
    receiveBytes = nullptr;
    afterDialog_.reset();
    accessID = Config::CSV_ID;
    sheets = StringUtil::Split(Config::CSV_NAMES, "/");
    sheetSelect = 0;
    ChangeState(STATE_SELECT);
    return true;
}

void LanguageSelectForm::ChangeState(State next) {
    state = next;
    frame = 0;
    // Export and import are shut off outside a debug build by this alone: without their labels on
    // the soft keys, IsPushSoftLabel cannot match them.
    if (state == STATE_SELECT && Config::DEBUG) {
        SetSoftLabel(EXPORT_LABEL, BACK_LABEL, IMPORT_LABEL);
    } else {
        SetSoftLabel("", state == STATE_LOADING ? CANCEL_LABEL : BACK_LABEL);
    }
}

int LanguageSelectForm::GetTouchValue(int type, int index) {
    // The sheet list keeps its selection in sheetSelect, so moving through it leaves the language
    // in select_ untouched.
    return TouchValueKind(type) == VALUE_SELMENU ? sheetSelect : LibraryFormBase::GetTouchValue(type, index);
}

void LanguageSelectForm::SetTouchValue(int type, int value) {
    if (TouchValueKind(type) == VALUE_SELMENU) {
        sheetSelect = value;
    } else {
        LibraryFormBase::SetTouchValue(type, value);
    }
}

bool LanguageSelectForm::OnTouchEvent(const TouchEvent& e) {
    if (e.component->id == ID_DLGCMD) OnTouchDlgCmd(e.type, e.component->value, e);
    return false;
}

bool LanguageSelectForm::Update() {
    LibraryFormBase::Update();
    frame = (frame + 1) % FRAME_MAX;

    // The exchange empties afterDialog_ before the action runs, so it happens once. Even Nothing
    // uses up this update, and the lists look at keys again from the next one.
    if (const std::optional<AfterDialog> after = std::exchange(afterDialog_, std::nullopt)) {
        if (after == AfterDialog::EndApplication) IApplication::GetInstance().Gameover();
        if (after == AfterDialog::BackToList) ChangeState(STATE_SELECT);
        return true;
    }
    switch (state) {
        case STATE_SELECT: UpdateLanguageList(); break;
        case STATE_SHEET_SELECT: UpdateSheetList(); break;
        case STATE_LOADING: UpdateImport(); break;
    }
    return true;
}

void LanguageSelectForm::UpdateLanguageList() {
    const auto step = [this](int key, int by) { return StepSelection(select_, langs.Length(), key, by); };
    if (!draw2rows) {
        step(Canvas::KEY_UP, -1);
        // In two columns the titles run left to right and then down, so a row is a step of 2. The
        // chain ends at the first key that fires. With 7 titles, down from index 6 wraps to (6 +
        // 2) % 7 = 1.
        step(Canvas::KEY_DOWN, 1);
    } else if (!step(Canvas::KEY_UP, -2) && !step(Canvas::KEY_DOWN, 2) && !step(Canvas::KEY_LEFT, -1)) {
        step(Canvas::KEY_RIGHT, 1);
    }

    if (Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) {
        results[0] = Concat(select_);
        Pop();
    } else if (IsPushSoftLabel(EXPORT_LABEL)) {
        CreateLangPack();
    } else if (IsPushSoftLabel(IMPORT_LABEL)) {
        ChooseSheet();
    } else if (IsPushSoftLabel(BACK_LABEL)) {
        Cancel();
    }
}

void LanguageSelectForm::ChooseSheet() {
    if (CheckSpreadsheetSetting()) {
        ChangeState(STATE_SHEET_SELECT);
        return;
    }
    PushMessage("CSV ERROR",
                LT("下記の設定を見直してください。") + "\nConfig.CSV_ID = \"" + Config::CSV_ID +
                    "\"\nConfig.CSV_NAMES = \"" + Config::CSV_NAMES + "\"",
                AfterDialog::Nothing);
}

void LanguageSelectForm::UpdateSheetList() {
    StepSelection(sheetSelect, sheets.Length(), Canvas::KEY_UP, -1);
    StepSelection(sheetSelect, sheets.Length(), Canvas::KEY_DOWN, 1);
    if (Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) {
        // Must come before the load: the thread sets the back label when it ends, and a later
        // ChangeState would cover it with the cancel label, which nothing answers once importing_
        // is false.
        ChangeState(STATE_LOADING);
        LoadLangPack();
    } else if (IsPushSoftLabel(BACK_LABEL)) {
        ChangeState(STATE_SELECT);
    }
}

void LanguageSelectForm::UpdateImport() {
    // This test has to come first, since receiveBytes may be read only after importing_ has become
    // false. Then null means a failed import, and anything else is the reply shown in the preview,
    // waiting for the select key.
    if (importing_) {
        if (IsPushSoftLabel(CANCEL_LABEL)) Cancel();
    } else if (receiveBytes.IsNull()) {
        PushMessage("CSV ERROR", LT("CSV読込に失敗しました。"), AfterDialog::BackToList);
    } else if (Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) {
        // A pack that is refused leaves the state as it is, so the preview stays open.
        if (Language::SetLanguagePack("CustomCsv", receiveBytes, true)) {
            PushMessage("CSV OK", LT("CSV読込が完了しました。"), AfterDialog::EndApplication);
        }
    } else if (IsPushSoftLabel(BACK_LABEL)) {
        ChangeState(STATE_SELECT);
    }
}

void LanguageSelectForm::Cancel() {
    // Replaces the pair as a whole, so that no picked index is left in it.
    results = Array<String>(2);
    Pop();
}

void LanguageSelectForm::PushMessage(const String& title, const String& text, AfterDialog after) {
    const auto dialogForm = MakeRef<DialogForm>(ui::Dialog::DIALOG_INFO, title, text);
    dialogForm->SetDrawBG(false);
    afterDialog_ = after;
    Push(dialogForm);
}

bool LanguageSelectForm::CheckSpreadsheetSetting() const {
    // LoadLangPack takes a remainder by the number of sheets, so an empty list must be turned away
    // here.
    return !accessID.IsNullOrEmpty() && sheets.Length() > 0;
}

String LanguageSelectForm::GetSpreadsheetURL(const String& deployId, const String& sheetName) {
    return Config::endpoints.spreadsheetServer + "/macros/s/" + deployId + "/exec?sheetName=" + sheetName;
}

void LanguageSelectForm::LoadLangPack() {
    // The old reply is cleared and the flag raised before the thread starts. Otherwise
    // UpdateImport could show the previous reply, or take the null for a failure while the fetch
    // has yet to begin.
    receiveBytes = nullptr;
    importing_ = true;
    const String url = GetSpreadsheetURL(accessID, sheets[sheetSelect % sheets.Length()]);
    // The thread keeps the form alive, since a cancel leaves it to finish on its own.
    JThread::Run([self = RefOf(this), url] { self->Run(url); });
}

void LanguageSelectForm::Run(const String& url) {
    try {
        // If the fetch throws, nothing is assigned and receiveBytes keeps the null from
        // LoadLangPack, by which UpdateImport knows the failure.
        receiveBytes = FetchSheet(url);
    } catch (const std::exception& e) {
        ui::Dialog dialog(ui::Dialog::DIALOG_ERROR, LT("ｴﾗｰ"));
        const String message = LT("エラーが発生しました。");
        dialog.SetTextWithoutLink(Config::DEBUG ? message + "\n" + e.what() : message);
        dialog.Show();
    }
    SetSoftLabel("", BACK_LABEL);
    // Comes last: the frame step reads receiveBytes as soon as this is false, and the atomic store
    // makes the bytes written before it visible there.
    importing_ = false;
}

void LanguageSelectForm::CreateLangPack() const {
    // Stays null when the current language is not in the table, which selects the other template
    // and keeps its file name unchanged.
    const char* suffix = nullptr;
    for (const JapaneseBased& language : JAPANESE_BASED) {
        if (langs[index_] == language.title) suffix = language.suffix;
    }
    const JCalendar today = JCalendar::GetInstance();
    // Moves the year up two decimal places to make room for the month, so the number grows from
    // one month to the next.
    const int version = today.Get(JCalendar::YEAR) * 100 + today.Get(JCalendar::MONTH);
    const Language::LanguagePackTemplate pack = Language::MakeLangPackTemplate(suffix != nullptr, version, true);

    const String folder = String::FromPath(std::filesystem::current_path().string()) + "/../../Localize/";
    engine::files::MakeFolders(folder.ToPath());
    engine::OpenFolder(folder.ToPath());
    Log::Print("outputCSV[" + folder.ToShownPath() + "]");
    const String file = suffix != nullptr ? StringUtil::Replace(pack.file, "_ja", suffix) : pack.file;
    // Without copyData a single file is enough. Otherwise a file "x.csv" is split into
    // "x(org).csv" and "x(cpy).csv".
    if (pack.copyData.IsNull()) {
        WriteCsv(folder + file, pack.orgData);
        return;
    }
    const String stem(std::filesystem::path(file.ToPath()).stem().string());
    WriteCsv(folder + stem + "(org).csv", pack.orgData);
    WriteCsv(folder + stem + "(cpy).csv", pack.copyData);
}

}  // namespace brix
