// The screens of the online services.
#include "framework/services/lineup_data.h"
#include "game/services/connect_form.h"
#include "game/services/lineup_form.h"
#include "game/services/migration_form.h"
#include "game/services/sp_form.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;

void VisitAdvert(Visit& visit) {
    const Ref<LineupData> advert = MakeRef<LineupData>();
    advert->Load(1, "Brixolade II@@@0@0,1");
    visit.Open(MakeRef<LineupForm>(LineupManager::Lineups{advert}));
    visit.Wait(45);
    // The reveal ends in a painted frame.
    visit.driver.Step();
}

const Family kServices([] {
    return Stops{
        {"services/support", [](Visit& visit) { visit.Open(MakeRef<SpForm>()); }},
        {"services/migration", [](Visit& visit) { visit.Open(MigrationForm::CreateMigration()); }},
        {"services/connecting", [](Visit& visit) { visit.Open(MakeRef<ConnectForm>()); }},
        {"services/advert", VisitAdvert, Stop::From::Title},
    };
});

}  // namespace
}  // namespace brix::lab
