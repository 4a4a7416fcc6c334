// The language picker. A debug build also exports the game's texts for translators from here, and
// imports a language pack from a spreadsheet service.
#pragma once

#include <atomic>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/size.h"
#include "framework/forms/library_form_base.h"

namespace brix {

class LanguageSelectForm final : public LibraryFormBase {
public:
    // `index` is the current language among the titles.
    LanguageSelectForm(const Array<String>& titles, int index, const String& customPackLocation);

    // Two entries; the first is the picked index in decimal, or null when nothing was picked.
    Array<String> GetResults() const { return results; }

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;

    static String GetSpreadsheetURL(const String& deployId, const String& sheetName);

private:
    static constexpr const char* HINDI_TITLE = "हिन्दी";

    enum State { STATE_SELECT, STATE_SHEET_SELECT, STATE_LOADING };
    // What follows when the message dialog above this form closes.
    enum class AfterDialog { Nothing, EndApplication, BackToList };

    void ChangeState(State next);
    void UpdateLanguageList();
    void ChooseSheet();
    void UpdateSheetList();
    void UpdateImport();
    void Cancel();
    void PushMessage(const String& title, const String& text, AfterDialog after);

    bool CheckSpreadsheetSetting() const;
    void LoadLangPack();
    void Run(const String& url);
    void CreateLangPack() const;

    void DrawLanguageList(Graphics& g, Size screen) const;
    static void DrawLanguageTitle(Graphics& g, const String& title, int x, int y, int width, int height,
                                  bool highlighted);
    void DrawSheetList(Graphics& g, Point center) const;
    void DrawConnecting(Graphics& g, Point center) const;
    void DrawPreview(Graphics& g, Point center) const;

    State state = STATE_SELECT;
    int frame = 0;
    Array<String> langs;
    int index_;
    String location;
    bool draw2rows;
    Array<String> results;

    String accessID;
    Array<String> sheets;
    int sheetSelect = 0;
    std::optional<AfterDialog> afterDialog_;

    // The reply belongs to the import thread while it runs; null after a failure.
    std::atomic<bool> importing_ = false;
    Bytes receiveBytes;
};

}  // namespace brix
