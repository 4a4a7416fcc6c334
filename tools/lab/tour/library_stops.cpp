// The framework's stock forms, which the game itself seldom or never opens.
#include <unistd.h>

#include <filesystem>

#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/account_delete_form.h"
#include "framework/forms/controller_form.h"
#include "framework/forms/dialog_form.h"
#include "framework/forms/gameover_form.h"
#include "framework/forms/graphics_font_form.h"
#include "framework/forms/language_select_form.h"
#include "framework/forms/review_form.h"
#include "framework/forms/social_form.h"
#include "framework/forms/splash_form.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/trophy_management_form.h"
#include "framework/platform/trophy.h"
#include "framework/services/achievement.h"
#include "framework/services/leaderboard.h"
#include "game/app/form_manager.h"
#include "game/screens/game_pad.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

void VisitReview(Visit& visit) {
    const Ref<SurfaceBase> view = Canvas::GetInstance().GetFirstSurface();
    visit.Open(MakeRef<ReviewForm>(view->GetGameWidth(), view->GetGameHeight(), ReviewForm::ID_DLGCMD));
    visit.Shoot("asking");
    visit.Press({kSelect});
    visit.Shoot("thanks");
}

void VisitAccountDeletion(Visit& visit) {
    const auto form = MakeRef<AccountDeleteForm>(AccountDeleteForm::TYPE_GAME_ACCOUNT, "delete", "");
    visit.Open(form);
    for (const int page :
         {form->PAGE_0_SELECT, form->PAGE_1_FOURCORNERS, form->PAGE_2_FINALANSWER, form->PAGE_4_EXIT}) {
        form->ChangePage(page);
        visit.Shoot(std::to_string(page));
    }
}

void VisitSplash(Visit& visit) {
    const auto form = MakeRef<SplashForm>();
    visit.Open(form);
    form->SetState(SplashForm::STATE_AUTOSAVE);
}

// The drawn dialogs, with the texts that the splash screen asks its questions in.
void VisitDialogs(Visit& visit) {
    using ui::Dialog;
    const auto LT = [](const char* text) { return LibraryFormBase::LT(text); };
    const String title = LT("メッセージ");
    visit.Open(MakeRef<DialogForm>(Dialog::DIALOG_INFO, title, LT("ゲームを終了してください。")));
    visit.Shoot("one");
    visit.Press({kSelect});

    visit.Open(
        MakeRef<DialogForm>(Dialog::DIALOG_YESNOCANCEL, title, LT("エラーが発生しました<br>リトライしますか？")));
    visit.Press({kRight});
    visit.Shoot("row");
    visit.Press({kSelect});

    const String commands = LT("はい") + "," + LT("いいえ") + "," + LT("中止");
    visit.Open(MakeRef<DialogForm>(Dialog::DIALOG_YESNOCANCEL, title,
                                   LT("破損したセーブデータを削除して<br>ゲームを開始しますか？"), commands, true));
    visit.Shoot("column");
    visit.Press({kSelect});
}

void VisitTrophies(Visit& visit) {
    Trophy::StartAchievementSystem({"FIRST_COIN", "FULL_HOUSE", "CHAMPION"});
    visit.Open(MakeRef<TrophyManagementForm>());
    visit.Press({kSelect});
    visit.Shoot();
}

void VisitControllerHelp(Visit& visit) {
    Canvas::GetInstance().SetControllerType(Canvas::CONTROLLER_TYPE_SCREENCURSOR);
    visit.Open(MakeRef<ControllerForm>());
    visit.Shoot();
    Canvas::GetInstance().SetControllerType(Canvas::CONTROLLER_TYPE_JOYSTICK);
}

// More than six languages take two columns. A debug build also lists the sheets of the translators' spreadsheet; the
// developer row is put away with its own "hide" button, since in portrait it lies where the version is written.
void VisitLanguagePicker(Visit& visit) {
    const Array<String> titles{"日本語", "English", "Deutsch", "Français", "Español", "ไทย", "हिंदी"};
    visit.Open(MakeRef<LanguageSelectForm>(titles, 1, nullptr));
    visit.Press({kDown});
    visit.Shoot("columns");
    visit.Press({kSelect});

    const ScopedValue debug(Config::DEBUG, true);
    const ScopedValue id(Config::CSV_ID, String("translators"));
    const ScopedValue names(Config::CSV_NAMES, String("de/fr/es"));
    const ScopedValue hidden(game::GamePad::GetInstance().hide_, true);
    visit.Open(MakeRef<LanguageSelectForm>(titles, 1, nullptr));
    Canvas::GetInstance().KeyClick(Canvas::KEY_SOFT3);
    visit.Wait(2);
    visit.Shoot("sheets");
}

// The platform has no game service, so every command asks the player to sign in first. The board lists and the wait
// for a ranking are reached only by code.
void VisitSocial(Visit& visit) {
    Leaderboard::SetData({"0\tHIGH_SCORE", "1\tBEST_MONTH"});
    Achievement::SetData({"0\tFIRST_COIN", "1\tFULL_HOUSE"});
    const auto form = MakeRef<SocialForm>();
    visit.Open(form);
    visit.Press({kDown, kRight});
    visit.Shoot("menu");
    visit.Press({kSelect});
    visit.Shoot("signin");
    visit.Press({kSelect});
    for (const auto state : {SocialForm::STATE_LEADERBOARD, SocialForm::STATE_LEADERBOARD_RECV}) {
        form->ChangeState(state);
        visit.Shoot(std::to_string(state));
    }
}

// The developer's lettering form draws its text in key colours, captures it and writes the picture below the working
// folder, so it works in a folder of its own.
void VisitLettering(Visit& visit) {
    namespace fs = std::filesystem;
    const fs::path home = fs::current_path();
    const fs::path work = fs::temp_directory_path() / ("brixolade-lettering-" + std::to_string(getpid()));
    fs::create_directories(work);
    fs::current_path(work);
    const ScopeExit back([&] {
        fs::current_path(home);
        fs::remove_all(work);
    });

    GraphicsFont::taskList_.Add(
        MakeRef<GraphicsFont::Data>("title", "メッセージ", 20, 1, "255,255,0|0,255,0", "0", "90,0,90", "0,0,90"));
    game::FormManager::GetInstance().Push(MakeRef<GraphicsFontForm>());
    visit.Shoot();
    visit.Wait(3);
}

const Family kLibrary([] {
    return Stops{
        {"library/review", VisitReview},
        {"library/account", VisitAccountDeletion},
        {"library/splash", VisitSplash},
        {"library/dialog", VisitDialogs},
        {"library/trophies", VisitTrophies},
        {"library/controller", VisitControllerHelp},
        {"library/languages", VisitLanguagePicker},
        {"library/social", VisitSocial},
        {"library/lettering", VisitLettering},
        {"library/gameover", [](Visit& visit) { visit.Open(MakeRef<GameoverForm>()); }},
    };
});

}  // namespace
}  // namespace brix::lab
