// A machine's windows, the lists of games and special corners, and the shop.
#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/data/sp_corner_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;

// The value is passed on to the window together with its kind; the shop's list is told by it
// whether to buy or to sell.
auto Pages(WindowKind kind, int pages, int value1 = 0) {
    return [=](Visit& visit) {
        visit.Open(kind, value1);
        visit.ShootPages(pages);
    };
}

void OpenOn(Visit& visit, WindowKind kind, int playHow) {
    const auto window = MakeRef<SubForm>(kind);
    // The window gets a machine and the data of that same machine, so the two agree. The store
    // must hold a machine of this play type, as its data is read at once.
    window->gameMachine_ = MachinePlayed(playHow);
    window->gameData_ = window->gameMachine_->Get_gameData();
    window->machineList_ = Store().gameMachineList_;
    visit.Open(window);
}

// The key is the one pressed to turn the pages: Down unless a stop names another, as the prize
// list does with Right.
auto MachinePages(WindowKind kind, int playHow, int pages, int key = kDown) {
    return [=](Visit& visit) {
        OpenOn(visit, kind, playHow);
        visit.ShootPages(pages, key);
    };
}

auto GuestList(WindowKind kind) {
    return [=](Visit& visit) {
        const auto window = MakeRef<SubForm>(kind);
        window->guestData_ = SomeGuest()->Get_guestData();
        visit.Open(window);
    };
}

auto CornerPage(WindowKind kind) {
    return [=](Visit& visit) {
        const auto window = MakeRef<SubForm>(kind);
        // The last row of the table, which must have at least one: of 30 corners, index 29.
        window->spCornerData_ = App().spCornerData_[App().spCornerData_.Length() - 1];
        visit.Open(window);
    };
}

void VisitCatalogue(Visit& visit) {
    visit.Open(TYPE_INFO_GAMEMALIST_NEW);
    visit.Shoot("list");
    visit.Press({kSelect});
    visit.Shoot("page");
    // The last page counts the row's special corners: a row that is not built is in none.
    visit.Press({kUp});
    visit.Shoot("corners");
}

void VisitItemUse(Visit& visit) {
    const Ref<ItemData> chip = ItemOf(ItemData::CATEGORY_CHIP);
    for (const Ref<ItemData>& item : App().itemData_) {
        // Items that come before the chip lose their stock, while the chip and those after it keep
        // theirs: were the chip's id 5, ids 0 to 4 would drop to 0. It is done before the window
        // opens, so that the first Select does not land on an earlier item.
        if (item->id_ < chip->id_) item->haveNum_ = 0;
    }
    OpenOn(visit, TYPE_TENANT_INFO_ITEMSELECT, GameData::PLAYHOW_GAMEPLAY);
    visit.Shoot("list");
    visit.Press({kSelect});
    // The second shot waits 160 frames on top of these 12, so a change here moves both.
    visit.Wait(12);
    visit.Shoot("falling");
    visit.Wait(160);
    visit.Shoot("raised");
}

void VisitPurchase(Visit& visit) {
    visit.Open(TYPE_SHOPPING_ITEMSELECT);
    visit.Press({kSelect, kRight});
    visit.Shoot("quantity");
    visit.Press({kSelect});
    visit.Shoot("thanks");
}

void VisitSpeedUpPurchase(Visit& visit) {
    const auto window = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT2);
    window->itemData_ = ItemData::data_gameSpeedUp;
    window->dialogId_ = GameForm::DLGID_TEST_SPEEDUP;
    visit.Open(window);
}

void VisitGamesOnSale(Visit& visit) {
    for (const Ref<GameData>& game : App().gameData_) {
        // Only the games on sale at the store's present rank are reset, and before the window
        // opens; the others keep their state.
        if (game->IsSoldAtRank(Store().nowRank_)) game->state_ = GameData::STATE_UNFINDED;
    }
    visit.Open(TYPE_SHOPPING_GAME);
}

void VisitTicketBanner(Visit& visit) {
    visit.Open(TYPE_GET_INSTALL_BONUS, 50);
    visit.Wait(12);
    visit.Shoot();
}

void VisitDevelopment(Visit& visit) {
    visit.Open(TYPE_DEVEL_NV_SELE_GAME);
    visit.Shoot("game");
    // The windows for the game and for the developer are opened apart, so the first is cleared
    // away before the second.
    DiscardWindows(visit.driver);
    visit.Open(TYPE_DEVEL_NV_SELE_DEVELOPER);
    visit.Shoot("developer");
    visit.Press({kSelect, kSelect});
    visit.Wait(30);
    visit.Shoot("show");
    visit.AdvanceTo(TYPE_DEVEL_NV_PARAMUP2);
    visit.Wait(120);
    visit.Shoot("gains");
    // These presses are counted, not awaited: four lead from the gains to the popularity, and one
    // more to the finished game. A step added to that flow needs its own press here, or the later
    // shots show the wrong window under their names.
    visit.Press({kSelect, kSelect, kSelect, kSelect});
    visit.Shoot("popularity");
    visit.Press({kSelect});
    visit.Shoot("finished");
    visit.Open(TYPE_DEVEL_NV_DEVELSTART);
    visit.Shoot("start");
    visit.Open(TYPE_DEVEL_NV_COMPLETE);
    visit.Wait(45);
    visit.Shoot("complete");
}

// One constant lists two groups. AllStops sorts by the text before the slash, so "shop/front" goes
// under "shop", apart from "machines", and within each group the order below is kept. The helpers
// called here only return visitors; windows and machines are looked up when a visit runs, once the
// store is there.
const Family kMachines([] {
    return Stops{
        {"machines/info-video", MachinePages(TYPE_TENANT_INFO_NEWVER, GameData::PLAYHOW_GAMEPLAY, 3)},
        {"machines/info-medal", MachinePages(TYPE_TENANT_INFO_NEWVER, GameData::PLAYHOW_MEDAL, 1)},
        {"machines/info-crane", MachinePages(TYPE_TENANT_INFO_NEWVER, GameData::PLAYHOW_UFO, 1)},
        {"machines/info-facility", MachinePages(TYPE_TENANT_INFO_NEWVER, GameData::PLAYHOW_OBJ, 1)},
        {"machines/item", VisitItemUse},
        {"machines/prize", MachinePages(TYPE_TENANT_INFO_ITEMSELECT_UFO, GameData::PLAYHOW_UFO, 2, kRight)},
        {"machines/prizes-won", GuestList(TYPE_CHARA_INFO_ITEMSELECT_UFO)},
        {"machines/setting", MachinePages(TYPE_TENANT_SETUP_CHANGE, GameData::PLAYHOW_MEDAL, 1)},
        {"machines/setting-list", MachinePages(TYPE_INFO_GAMEMACHINE_SETUP, GameData::PLAYHOW_UFO, 1)},
        {"machines/setting-all", Pages(TYPE_INFO_GAMEMACHINE_SETUP_BUNCH, 1)},
        {"machines/corners", Pages(TYPE_INFO_SPCORNER_TOP, 1)},
        {"machines/corner-page", CornerPage(TYPE_INFO_SPCORNER_DICTIONARY)},
        {"machines/corner-received", CornerPage(TYPE_INFO_SPCORNER_CONFIRM)},
        {"machines/corner-discovered", CornerPage(TYPE_INFO_SPCORNER_DISCOVER)},
        {"machines/catalogue", VisitCatalogue},
        {"machines/event-game", Pages(TYPE_GAMEROOM2_SELE_GAME, 2)},
        {"machines/favourites", GuestList(TYPE_CHARA_INFO_FAVORGAME_LIST)},
        {"machines/development", VisitDevelopment},
        {"shop/front", Pages(TYPE_SHOPPING_TOP, 1)},
        {"shop/buy", Pages(TYPE_SHOPPING_ITEMSELECT, 2, ItemData::PRICEMODE_BUY)},
        {"shop/sell", Pages(TYPE_SHOPPING_ITEMSELECT, 1, ItemData::PRICEMODE_SELL)},
        {"shop/purchase", VisitPurchase},
        {"shop/speed-up", VisitSpeedUpPurchase},
        {"shop/games", VisitGamesOnSale},
        {"shop/tickets", Pages(TYPE_TICKET_SHOP, 1)},
        {"shop/ticket-banner", VisitTicketBanner},
    };
});

}  // namespace
}  // namespace brix::lab
