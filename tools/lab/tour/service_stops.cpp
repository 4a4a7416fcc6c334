// The screens of the online services.
#include <atomic>

#include "engine/ad_network.h"
#include "framework/base/j_thread.h"
#include "framework/forms/form_manager_base.h"
#include "framework/services/interstitial_ad.h"
#include "framework/services/lineup_data.h"
#include "game/services/connect_form.h"
#include "game/services/http_form.h"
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
    visit.Open(MakeRef<LineupForm>(LineupForm::TYPE_MAIN, LineupManager::Lineups{advert}));
    visit.Wait(45);
    // The reveal ends in a painted frame.
    visit.driver.Step();
}

// Until `done` holds, or for long enough that something must have gone wrong.
void WaitUntil(Visit& visit, const std::function<bool()>& done) {
    // Returns either way after 600 waits and does not say which, so a caller cannot take `done` as
    // met.
    for (int frame = 0; frame < 600 && !done(); ++frame) visit.Wait(1);
}

void VisitTransmission(Visit& visit) {
    static std::atomic<bool> answered;
    // A replay runs the stop again in the same process, and the static would still be true from
    // the last run: the request would then end before its picture.
    answered = false;
    const Ref<HttpForm> form = MakeRef<HttpForm>(
        [](HttpForm&, HttpForm::ResultData&) {
            while (!answered) JThread::Sleep(10);
        },
        nullptr);
    visit.Open(form);
    visit.Shoot();
    answered = true;
    WaitUntil(visit, [&] { return FormManagerBase::FindTopForm() != form; });
}

// An advert that loads while the first picture is taken, and counts down in the second.
void VisitAdvertWait(Visit& visit) {
    struct Advert final : engine::FullScreenAd {
        State GetState() override { return state; }
        void Show() override { state = State::Close; }
        std::atomic<State> state = State::Load;
    };
    struct Network final : engine::AdNetwork {
        std::shared_ptr<engine::BannerAd> CreateAdMobView(int, const std::string&, bool, int) override { return {}; }
        void RemoveAdMobView() override {}
        std::shared_ptr<engine::FullScreenAd> StartInterstitialAd(const std::string&) override { return advert; }
        std::shared_ptr<Advert> advert = std::make_shared<Advert>();
    };
    auto network = std::make_unique<Network>();
    // Kept before the move empties `network`, because the visit changes the advert's state later.
    const std::shared_ptr<Advert> advert = network->advert;
    engine::AdNetwork::Install(std::move(network));
    const JThread worker = JThread::Run([] {
        InterstitialAd ad;
        ad.SetAdUnitId("tour");
        if (ad.Load()) ad.Show();
    });
    visit.Wait(12);
    visit.Shoot("loading");
    advert->state = engine::FullScreenAd::State::Loaded;
    // Real time, not frames: the worker needs it to notice the new state before the picture.
    JThread::Sleep(200);
    visit.Shoot("countdown");
    WaitUntil(visit, [&] { return !worker.IsAlive(); });
    // After the wait, since the worker uses the installed network while it runs.
    engine::AdNetwork::Install(nullptr);
}

const Family kServices([] {
    return Stops{
        {"services/support", [](Visit& visit) { visit.Open(MakeRef<SpForm>()); }},
        {"services/migration", [](Visit& visit) { visit.Open(MigrationForm::CreateMigration()); }},
        {"services/connecting", [](Visit& visit) { visit.Open(MakeRef<ConnectForm>()); }},
        {"services/advert", VisitAdvert, Stop::From::Title},
        {"services/transmission", VisitTransmission},
        {"services/interstitial", VisitAdvertWait},
    };
});

}  // namespace
}  // namespace brix::lab
