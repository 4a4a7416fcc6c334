// Guests, clerks and hosts: their lists, their profiles and their good news.
#include "game/data/guest_data.h"
#include "game/pictures/portraits.h"
#include "game/sim/human.h"
#include "game/windows/events/game_event.h"
#include "game/windows/people/person_widgets.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;

// The staged store has given the first guest on the floor and each clerk their friends, so that this window counts
// the same friends as the lists and the strip do.
Ref<SubForm> AboutPerson(WindowKind kind, const Ref<Human>& human) {
    auto window = MakeRef<SubForm>(kind);
    window->guestData_ = human->Get_guestData();
    return window;
}

auto Pages(WindowKind kind, int pages) {
    return [=](Visit& visit) {
        visit.Open(kind);
        visit.ShootPages(pages);
    };
}

auto AboutGuest(WindowKind kind) {
    return [=](Visit& visit) {
        visit.Open(AboutPerson(kind, SomeGuest()));
        visit.Wait(90);
    };
}

void VisitGuest(Visit& visit) {
    // As many medals as the richest guest of a grown store holds, and more: the count must keep clear of its medal.
    SomeGuest()->Get_guestData()->medal_[GuestData::MEDAL_NUM] = 88'103;
    visit.Open(AboutPerson(TYPE_CHARA_INFO, SomeGuest()));
    visit.ShootPages(3, kDown);
}

void VisitClerk(Visit& visit) {
    const Ref<SubForm> window = AboutPerson(TYPE_CLERK_INFO2, SomeClerk());
    window->chara_ = SomeClerk();
    window->charaInfoChase_ = CHARAINFO_CHASE_OK;
    visit.Open(window);
    visit.ShootPages(2, kDown);
}

// As a step of a flow, the profile only acknowledges.
void VisitConfirmedClerk(Visit& visit) {
    const Ref<SubForm> window = AboutPerson(TYPE_CLERK_INFO2, SomeClerk());
    window->isConfirm_ = true;
    visit.Open(window);
}

void VisitApplicants(Visit& visit) {
    const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO_RECRUIT);
    window->guestList_ = GuestData::GetClerkList();
    visit.Open(window);
    visit.Shoot();
    // The first hired, and the talks read: the others come back with Hire chosen. The question starts on "no".
    visit.Press({kSelect});
    visit.Wait(40);
    visit.Press({kLeft, kSelect});
    visit.Wait(40);
    visit.AdvanceTo(TYPE_CLERK_INFO_RECRUIT);
    visit.Shoot("hired");
}

void VisitHosts(Visit& visit) {
    Store().activityCapList_.Clear();
    Store().activityCapList_.Add(SomeClerk()->Get_guestData());
    visit.Open(TYPE_GAMEROOM2_SELE_GUEST);
    visit.Shoot();
    visit.Press({kDown, kSelect});
    visit.Shoot("add");
}

auto Participants(WindowKind kind) {
    return [=](Visit& visit) {
        const auto window = MakeRef<SubForm>(kind);
        window->gameEvent_ = MakeRef<GameEventRecord>();
        for (const int gift :
             {GAMEROOM_BONUSTYPE_ITEM, GAMEROOM_BONUSTYPE_EXP, GAMEROOM_BONUSTYPE_HEART, GAMEROOM_BONUSTYPE_TICKET}) {
            window->gameEvent_->participants.Add(GetRegisteredPeople(GuestData::CHARATYPE_GUEST)[gift]);
            window->gameEvent_->bonuses.Add({.type = gift, .num = 3});
        }
        window->gameEvent_->spectators = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
        visit.Open(window);
        visit.ShootPages(2);
    };
}

void VisitNewcomers(Visit& visit) {
    constexpr int kLevel = ACTMLV_MAX;
    for (int order = 0; order < 3; ++order)
        GetRegisteredPeople(GuestData::CHARATYPE_GUEST)[order]->appearActGroup_ = {kLevel, order};
    visit.Open(TYPE_GETGUEST_CAP_FINISH, kLevel);
    visit.Wait(90);
}

const Family kPeople([] {
    return Stops{
        {"people/guests", Pages(TYPE_INFO_GUESTLIST, 3)},
        {"people/clerks", Pages(TYPE_CLERK_MANAGE, 2)},
        {"people/guest", VisitGuest},
        {"people/clerk", VisitClerk},
        {"people/clerk-confirm", VisitConfirmedClerk},
        {"people/applicants", VisitApplicants},
        {"people/hosts", VisitHosts},
        {"people/friends", AboutGuest(TYPE_CHARA_INFO_GOODFRIEND_LIST)},
        {"people/gifts", Participants(TYPE_GAMEROOM2_FINISH_BONUS)},
        {"people/friendship", Participants(TYPE_GAMEROOM2_FINISH_FRIEND)},
        {"people/newcomers", VisitNewcomers},
        {"people/newcomer", AboutGuest(TYPE_GETGUEST_POPULAR_BUILD)},
        {"people/invited", AboutGuest(TYPE_GETGUEST_CAP_FINISH)},
        {"people/five-friends", AboutGuest(TYPE_BEFRIEND5)},
        {"people/ten-friends", AboutGuest(TYPE_BEFRIEND10)},
    };
});

}  // namespace
}  // namespace brix::lab
