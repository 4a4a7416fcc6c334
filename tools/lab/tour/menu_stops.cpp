// Menus, the system's windows, narration, and the store's first lists.
#include "engine/keys.h"
#include "game/data/game_data.h"
#include "game/screens/game_form.h"
#include "game/state/user_data.h"
#include "ids/events.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;

constexpr int kReadingFrames = 60;
// When the story's first rival comes: the month counted from 0, and the hour.
constexpr int kSeptember = 8;
constexpr int kRivalsHour = 10;

void VisitMainMenu(Visit& visit) {
    visit.Open(GameForm::GetInstance().menu_);
    for (const char* category : {"machines", "action", "rivals", "info", "system"}) {
        visit.Press({kSelect});
        visit.Shoot(category);
        visit.Press({kBack, kDown});
    }
}

// The rivals' category before the story opens it, and the words that stand in its empty pane: before their month,
// and on its first day before and after their hour.
void VisitLockedMenu(Visit& visit) {
    Store().OffEventFlg(EVENTFLG_MENU_RIVAL);
    App().eventNum_[EVENT_RIVAL_APPEAR] = 0;
    visit.Open(GameForm::GetInstance().menu_);
    visit.Press({kDown, kDown});
    visit.Shoot("month");
    App().save_->ints[SAVEI_MONTH] = kSeptember;
    for (const int hour : {kRivalsHour - 1, kRivalsHour}) {
        GameForm::GetInstance().Set_initTime(hour);
        GameForm::GetInstance().UpdateTimeDay(0);
        visit.Shoot(hour < kRivalsHour ? "day" : "hour");
    }
}

auto Read(auto makeWindow) {
    return [=](Visit& visit) {
        visit.Open(makeWindow());
        visit.Wait(kReadingFrames);
    };
}

auto Pages(WindowKind kind, int pages) {
    return [=](Visit& visit) {
        visit.Open(kind);
        visit.ShootPages(pages);
    };
}

void VisitManual(Visit& visit) {
    visit.Open(TYPE_MANUAL);
    visit.ShootPages(App().manualTexts_.Length() + 1);
}

void VisitBuildList(Visit& visit) {
    const Ref<SubForm> list = visit.Open(TYPE_BUILD);
    for (int tab = 0; tab < 3; ++tab) {
        list->page_ = tab;
        visit.Shoot(std::to_string(tab + 1));
    }
}

void VisitRecycling(Visit& visit) {
    const auto window = MakeRef<SubForm>(TYPE_DESTRUCT_DEVELGAME);
    window->gameData_ = GameData::data_ufoData;
    visit.Open(window);
    visit.AdvanceTo(TYPE_DESTRUCT_DEVELGAME);
}

// The panel in which the player names the arcade, opened from the new game's first line.
void VisitNameEntry(Visit& visit) {
    visit.Open(TYPE_NEWGAME);
    visit.Press({kSelect});
    visit.Shoot();
    visit.driver.Press(engine::key::ESCAPE);  // The panel belongs to the platform, not to the game's keys.
    visit.Wait(1);
}

// The face row focused, on the last face, whose code is the widest, between the label and the pointing hand.
void VisitNewGameFace(Visit& visit) {
    visit.Open(TYPE_NEWGAME);
    visit.Press({kDown, kDown, kLeft});
}

const Family kMenus([] {
    return Stops{
        {"menus/main", VisitMainMenu},
        {"menus/main-locked", VisitLockedMenu},
        {"menus/new-game", [](Visit& visit) { visit.Open(TYPE_NEWGAME); }, Stop::From::Title},
        {"menus/new-game-face", VisitNewGameFace, Stop::From::Title},
        {"menus/name-entry", VisitNameEntry, Stop::From::Title},
        {"menus/settings", [](Visit& visit) { visit.Open(TYPE_CONFIG); }},
        {"menus/manual", VisitManual},
        {"menus/save", [](Visit& visit) { visit.Open(TYPE_SAVE); }},
        {"menus/match", [](Visit& visit) { visit.Open(MakeRef<SubForm>(TYPE_MATCH_MENU, 160, 160)); }},

        {"narration/talk", Read([] { return SubForm::MakeTalkForm(0, App().GetStoreName()); })},
        {"narration/dialog", Read([] { return SubForm::MakeYesNoDialog("ゲームを終了します"); })},
        {"narration/event", Read([] { return SubForm::MakeEvent(App().eventMsgs_[0], App().GetStoreName()); })},
        {"narration/news", Read([] { return SubForm::MakeNews(0, nullptr); })},

        {"lists/build", VisitBuildList},
        {"lists/recycle", VisitRecycling},
        {"lists/items", [](Visit& visit) { visit.Open(TYPE_INFO_ITEM); }},
        {"lists/machines", Pages(TYPE_INFO_GAMEMACHINE_NEW, 4)},
    };
});

}  // namespace
}  // namespace brix::lab
