// The books, the three currencies, the shop's deals and the meters.
#include <algorithm>

#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/form_manager.h"
#include "game/app/form_text.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/reward_kind.h"
#include "game/app/sound_lists.h"
#include "game/app/window_request.h"
#include "game/data/activity_data.h"
#include "game/data/game_data_constants.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/shop_help_line.h"
#include "game/state/user_data.h"
#include "ids/events.h"

namespace brix::game {
namespace {

int CurrentMonth() {
    return AppData::GetInstance().GetMonth();
}

void ThankForDeal(const ItemData& item, int unitPrice, int num) {
    AppData& app = AppData::GetInstance();
    app.PlaySe(SHOP_SE[app.shopSeIndex]);
    shopHelpLine.SetHelpMsg("まいどあり!", item.id_, unitPrice, num);
    FormManager::GetInstance().DrawAllForms();
}

void ShowAcquisition(int objectType, int value) {
    OpenWindow({.type = TYPE_GET_OBJ, .getObjType = objectType, .getObjValue = value});
}

void HandOverUniqueItem(ItemData& item) {
    item.ChangeState(ItemData::STATE_BUY_SPITEM);
    switch (item.category_) {
        case ItemData::CATEGORY_ACTCHARA: ShowAcquisition(ITEMGETTYPE_ACTCHARA, item.actCharaDataId_); break;
        case ItemData::CATEGORY_SPCORNER: ShowAcquisition(ITEMGETTYPE_SPCORNER, item.spCorner_); break;
        case ItemData::CATEGORY_UNIFORM:
            ShowAcquisition(ITEMGETTYPE_UNIFORM, item.id_);
            AppData::GetInstance().ExecEventOnce(EVENT_INIT_BUY_UNIFORM);
            break;
        default: break;
    }
}

void BookUpkeep(UserData& user) {
    user.upKeep_ = user.Get_monthUpKeep();
    for (const Ref<GameMachine>& machine : user.gameMachineList_) {
        machine->RecordSubValue(machine->GetParam(GameDataConstants::PARAM_UPKEEP), CurrentMonth());
    }
}

void NoteNewBests(UserData& user) {
    for (int i = 0; i < MDISP_MAX; ++i) {
        int& best = user.monthDispDataHigh_[i];
        user.monthDispDataHighFlg_[i] = best > 0 && user.monthDispData_[i] > best;
        best = Max(best, user.monthDispData_[i]);
    }
}

// The comments on a month without a rise are numbered from 100.
int DrawPopularityComment(bool rose) {
    const auto& comments = MDISP_POPU_MSG[rose ? 0 : 1];
    return (rose ? 0 : 100) +
           GameUtil::Random(comments.Length() - static_cast<int>(std::ranges::count(comments, nullptr)));
}

}  // namespace

void UserData::RecordAddMoney(int recordId, int value) {
    records_[CurrentMonth()][recordId][RECORD_INCOME] += value;
}

void UserData::RecordSubMoney(int recordId, int value) {
    records_[CurrentMonth()][recordId][RECORD_EXPENSE] += value;
}

std::int64_t UserData::Get_monthSales() const {
    return records_[CurrentMonth()][RECORD_ID_GAMEMACHINE][RECORD_INCOME];
}

std::int64_t UserData::Get_yearSales() const {
    std::int64_t sales = 0;
    for (const auto& month : records_) sales += month[RECORD_ID_GAMEMACHINE][RECORD_INCOME];
    return sales;
}

void UserData::Add_userStoreSaleInfo(int popular, int monthSale) {
    constexpr int kMonthsKept = 10;
    userStoreSaleInfoList_.AddElement({popular, monthSale});
    if (userStoreSaleInfoList_.Size() > kMonthsKept) userStoreSaleInfoList_.RemoveElementAt(0);
}

int UserData::Get_saleValue_fromUserStoreSaleInfo(int popular) const {
    StoreSaleInfo total;
    for (const StoreSaleInfo& month : userStoreSaleInfoList_) {
        total.popular += month.popular;
        total.sale += month.sale;
    }
    return total.popular == 0 ? 0 : total.sale / total.popular * popular;
}

void UserData::SetMWData() {
    auto& values = monthDispData_;
    for (int i = 0; i < MDISP_MAX; ++i) {
        if (i != MDISP_POPU_OLD && i != MDISP_POPU_NOW) values[i] = 0;
    }
    // The month pays its own bill here, at its end, so that its books and its report show it. Paid as the next month
    // begins, it stood in that month's books, and each report showed the bill of the month before. Its notice comes
    // with the payment, as the report opens: it rises under the report where the view has room for both.
    BookUpkeep(*this);
    Pay_upKeep();
    Pay_restockedPrizes();
    for (const int recordId : RECORD_MONTH_ID) {
        values[MDISP_ADD] += records_[CurrentMonth()][recordId][RECORD_INCOME];
        values[MDISP_SUB] += records_[CurrentMonth()][recordId][RECORD_EXPENSE];
    }
    values[MDISP_SUM] = values[MDISP_ADD] - values[MDISP_SUB];
    monthSellTop = Max(monthSellTop, values[MDISP_ADD]);
    if (const Ref<Human> first = AppData::GetInstance().humans_.FirstElement()) {
        values[MDISP_CHARADATAID] = first->charaDataId_;
    }
    NoteNewBests(*this);

    values[MDISP_POPU_OLD] = values[MDISP_POPU_NOW];
    values[MDISP_POPU_NOW] = Get_storePopular();
    values[MDISP_POPU_ADD] = values[MDISP_POPU_NOW] - values[MDISP_POPU_OLD];
    values[MDISP_POPU_MSGID] = DrawPopularityComment(values[MDISP_POPU_ADD] > 0);
}

// The payroll rather than the clerks on the floor, who have all gone home by the month's end, and the salary that the
// clerks' windows show rather than its base alone. A salary is a month's and is paid whole to each clerk on the staff
// as the month ends, however late in it they were hired: the rules charge wages then, and never by the day.
Table<int, 3> UserData::Get_monthUpKeep() const {
    Table<int, 3> bill{};
    for (const Ref<GuestData>& clerk : employClerkDataList_) bill[UPKEEPIDX_CHARA] += clerk->GetSalary();
    for (const Ref<GameMachine>& machine : gameMachineList_) {
        bill[UPKEEPIDX_GAMEMACHINE] += machine->GetParam(GameDataConstants::PARAM_UPKEEP);
    }
    return bill;
}

// The notice sums the whole bill, the clerks' wages with the machines' upkeep (the services' share is never booked,
// so it stays 0); the month's report charts only the machines' own record, which also takes the restocked prizes.
// Both figures are the game's own, so the two windows may show different amounts. The Japanese notice's words are the
// game's own and call the whole bill 維持費, the report's word for the machines' share; the English one names both
// parts of its sum, wages and upkeep, so that it does not read as the report's Upkeep. The payroll holds the manager
// and the clerk who start on the staff, so a store that has hired no one still pays their two salaries.
void UserData::Pay_upKeep() {
    const auto bill = std::exchange(upKeep_, {});
    if (bill == Table<int, 3>{}) return;
    AppData& app = AppData::GetInstance();
    app.SubMoney(bill[UPKEEPIDX_CHARA], RECORD_ID_CLERK);
    app.SubMoney(bill[UPKEEPIDX_GAMEMACHINE], RECORD_ID_GAMEMACHINE);
    app.SubMoney(bill[UPKEEPIDX_ACTIVITY], RECORD_ID_ELSE);
    int total = 0;
    for (const int cost : bill) total += cost;
    AddPopupMessage(PUPID_KEEPCOST, FormText::LT("<0>円", CommaSeparate(total)));
}

// The prizes won from a crane with none in stock are bought at the month's end and told in a notice of their own,
// shown just after the upkeep's: the two notices' amounts together are what the money loses at that moment.
void UserData::Pay_restockedPrizes() {
    const auto prizes = std::exchange(creanItemAutoStockList_, {});
    if (prizes.IsEmpty()) return;
    int total = 0;
    for (const Ref<ItemData>& prize : prizes) total += prize->GetPrice(ItemData::PRICEMODE_BUY);
    AppData::GetInstance().SubMoney(total, RECORD_ID_GAMEMACHINE);
    AddPopupMessage(PUPID_AUTOSTOCKCOST,
                    FormText::LT("<0>\t<1>個\t<2>円",
                                 Concat("<pic=pic_icon_gameRoot0>\t", prizes.Size(), "\t", CommaSeparate(total))));
}

bool UserData::CheckPay_costType_value(int costType, int value, bool actEvent, bool pay, int recordId) {
    AppData& app = AppData::GetInstance();
    const auto refuse = [&](int event) {
        if (actEvent) app.ExecEvent(event);
        return false;
    };
    const auto payPoints = [&](int id, int shortageEvent) {
        if (!Ch_payResearchPoint(id, value)) return refuse(shortageEvent);
        if (pay) Sub_researchPoint(id, value);
        return true;
    };
    switch (costType) {
        case COSTTYPE_MONEY:
            if (value == 0) return true;
            if (!app.ChPayMoney(value)) return refuse(EVENT_NONE_MONEY);
            if (pay) app.SubMoney(value, recordId);
            return true;
        case COSTTYPE_RP_HEART: return payPoints(RESEARCHPOINT_HEART, EVENT_NONE_HEART);
        case COSTTYPE_RP_TICKET: return payPoints(RESEARCHPOINT_TICKET, EVENT_NONE_TICKET);
        default: return false;
    }
}

void UserData::BuyItem2(const Ref<ItemData>& item, int num) {
    const int price = item->GetPrice(ItemData::PRICEMODE_BUY);
    item->AddItem(num);
    CheckPay_costType_value(item->costType_, num * price, false, true, RECORD_ID_SHOP);
    ThankForDeal(*item, price, num);
    if (item->Check(ItemData::FLAG_BUY_ONCE)) HandOverUniqueItem(*item);
    if (item->Check(ItemData::FLAG_GAMESPEEDUP)) speedUp_.Add_speedUpMode(num);
    Count_testLogParam(TESTLOG_35_SHOPBUY_ITEM_NUM, 1);
}

void UserData::SellItem2(const Ref<ItemData>& item, int num) {
    const int price = item->GetPrice(ItemData::PRICEMODE_SELL);
    item->SubItem(num);
    AppData::GetInstance().AddMoney(num * price, RECORD_ID_SHOP);
    ThankForDeal(*item, price, num);
}

void UserData::Add_researchPoint(int id, int add) {
    researchPoint_[id] = Clamp(researchPoint_[id] + add, 0, RESEARCHPOINT_NUM_MAX[id]);
}

void UserData::Sub_researchPoint(int id, int sub) {
    researchPoint_[id] = ClampMin(researchPoint_[id] - sub, 0);
}

void UserData::AddDevelPoint(int add) {
    constexpr int kMaxDevelPoints = 999;
    develPointNum_ = Clamp(develPointNum_ + add, 0, kMaxDevelPoints);
}

int UserData::Get_enConvertTicket(int value) {
    constexpr int kMoneyPerTicket = 1100;
    return ClampMin(value / kMoneyPerTicket, 1);
}

void UserData::Proc_payTicket_check(CHECKPAYTICKET fromId, int ticketValue) {
    if (fromId != CHECKPAYTICKET::BUILD) return;
    const String question = FormText::LT("<pic=pic_icon_research2><0>枚を<br>代わりに使用しますか？ ", ticketValue);
    // Yes spends the tickets, so Enter alone spends nothing: the question starts on No.
    checkPay_subForm_ = MakeDialogWindow(question, FormText::LT(BUTTONSTR_HAI_IIE), DIALOG_NO);
    AppData::GetInstance().Push(checkPay_subForm_);
}

bool UserData::Proc_payTicket_update(CHECKPAYTICKET fromId) {
    if (fromId != CHECKPAYTICKET::BUILD || !checkPay_subForm_) return false;
    if (GetDialogResult(*std::exchange(checkPay_subForm_, nullptr)) != DIALOG_YES) return false;
    const GameScreen& screen = GameScreen::Get();
    if (!screen.GetSelectGame()) return true;
    const int tickets = screen.Get_buildCost(true);
    if (CheckPay_costType_value(COSTTYPE_RP_TICKET, tickets, true, true, RECORD_ID_ELSE)) return true;
    Log::Info(String("Too few tickets for a build that costs ") + tickets);
    return false;
}

void UserData::AddActivityMeter(int /*activityId*/, int amount) {
    const auto meter = ActivityData::UpdateMeterValue(actMeter_[ACTM_LV], actMeter_[ACTM_VALUE] + amount);
    actMeter_[ACTM_VALUESUM] += amount;
    actMeter_[ACTM_LV] = meter[ActivityData::OUTMETER_LV];
    actMeter_[ACTM_VALUE] = meter[ActivityData::OUTMETER_VALUE];
}

void UserData::AddShopMeter(int amount) {
    const MeterValue meter = UpdateShopMeterValue(shopMeter_[SHOPM_LV], shopMeter_[SHOPM_VALUE] + amount);
    shopMeter_[SHOPM_VALUESUM] += amount;
    shopMeter_[SHOPM_LV] = meter.level;
    shopMeter_[SHOPM_VALUE] = meter.value;
}

MeterValue UserData::UpdateShopMeterValue(int level, int value) {
    while (level < SHOPLV_MAX && value >= GetShopNextLvUpValue(level)) value -= GetShopNextLvUpValue(level++);
    return {level, value};
}

}  // namespace brix::game
