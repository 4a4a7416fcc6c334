// A person's experience and medals, which are counted up on a plate before they take effect.
#include <climits>
#include <cstdlib>

#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/data/guest_data.h"
#include "game/sim/human.h"
#include "ids/events.h"

namespace brix::game {
namespace {

constexpr int kLevelUpMarkTime = 30;
constexpr int kStepsPerPoint = 3;
constexpr int kLongestCount = 30;
// Added to the pause when a second change interrupts the first.
constexpr int kMedalRestartDelay = 10;

int GetPointsDue(const ExpDisplay& exp) {
    const int time = Min(kStepsPerPoint * exp.stockTotal, kLongestCount);
    if (exp.count >= time) return exp.stock;
    const auto countedBy = [&](int step) { return GameUtil::RateConvert(step, 0, time, 0, exp.stockTotal); };
    return countedBy(exp.count) - countedBy(exp.count - 1);
}

// At the top level the need is still taken and the level stays, as the level rule has it; but nothing rose, so no
// mark, notice or first-level-up talk tells of a level and a budget that did not change.
void LevelUp(Human& human) {
    AppData& app = AppData::GetInstance();
    const Ref<GuestData> row = human.Get_guestData();
    const bool atTheTop = row->gameLv_ >= GuestData::GAMELV_MAX;
    row->LvUp();
    if (atTheTop) return;
    human.exp_.levelUpShown = 1;
    human.exp_.levelUpCount = 0;
    AddPopuupMessageLvUp(PUPID_GUEST_LVUP, "", {row->id_, 0});
    if (!app.CheckAlreadyEvent(EVENT_INIT_LVUP)) app.QueueEvent(EVENT_INIT_LVUP, row->name_);
}

bool IsStateOver(const ExpDisplay& exp) {
    if (exp.state == ExpDisplay::kCounting) return exp.stock <= 0;
    return exp.count >= GuestData::EXP_ANIME[exp.state] && !(exp.state == ExpDisplay::kClosing && exp.levelUpShown);
}

}  // namespace

void Human::SetExpData() {
    exp_.points = Get_guestData()->exp_[GuestData::EXP_VALUE_NOW];
}

void Human::StockExp(int addExp) {
    exp_.pointsBefore = exp_.points;
    exp_.stock += addExp;
    exp_.stockTotal = exp_.stock;
}

// A play that earns no experience starts no plate. A plate that reads "+0" is one whose count has run in: it shows so
// while it closes, and for as long as a level reached on its last points shows its mark, as the game's rule has it.
void Human::StartExp() {
    if (exp_.stock != 0) ChangeExpState(ExpDisplay::kWaiting);
}

void Human::ChangeExpState(int state) {
    exp_.state = state;
    exp_.count = 0;
    if (state < ExpDisplay::kOpening) exp_.lift = {};
}

void Human::ReflectExpData(int addValue) const {
    Get_guestData()->AddExp(addValue);
}

bool Human::Update_exp() {
    if (exp_.state == ExpDisplay::kIdle || Check_effStop(EFFSTOP_EXP)) return false;
    ++exp_.count;
    if (++exp_.levelUpCount >= kLevelUpMarkTime && exp_.levelUpShown) exp_.levelUpShown = exp_.levelUpCount = 0;

    const int points = exp_.state == ExpDisplay::kCounting && exp_.stock > 0 ? GetPointsDue(exp_) : 0;
    if (points > 0) {
        exp_.points += points;
        exp_.stock -= points;
        ReflectExpData(points);
        if (Get_guestData()->IsLvUp(RefOf(this))) {
            LevelUp(*this);
            return true;
        }
    }
    if (IsStateOver(exp_)) ChangeExpState(exp_.state == ExpDisplay::kClosing ? ExpDisplay::kIdle : exp_.state + 1);
    return false;
}

void Human::SetMedalData() {
    medal_.held = Get_guestData()->medal_[GuestData::MEDAL_NUM];
}

void Human::ReflectMedalData() const {
    int& remembered = Get_guestData()->medal_[GuestData::MEDAL_NUM];
    remembered = Max((remembered + medal_.held) / 2, 0);
}

void Human::AddMedal(int add) {
    medal_.held = Max(medal_.held + add, 0);
    medal_.wonThisPlay = Max(medal_.wonThisPlay + add, 0);
}

void Human::AddMedalEffect() {
    const int from = medal_.phase == MedalDisplay::kIdle ? medal_.held : medal_.target;
    medal_.target = static_cast<int>(Clamp(std::int64_t{from} + medal_.stock, 0, INT_MAX));
    medal_.change = medal_.target - from;
    medal_.stock = 0;
    if (medal_.phase <= MedalDisplay::kOpening) return ChangeMedalPhase(MedalDisplay::kWaiting);
    ChangeMedalPhase(MedalDisplay::kPausing);
    medal_.count = -kMedalRestartDelay;
}

void Human::ChangeMedalPhase(int phase) {
    medal_.phase = phase;
    medal_.count = 0;
    if (phase < MedalDisplay::kOpening) medal_.lift = {};
}

void Human::UpdateMedal() {
    if (medal_.phase == MedalDisplay::kIdle) return;
    bool isOver = ++medal_.count >= GuestData::ADDMEDAL_ANIME[medal_.phase];
    if (medal_.phase == MedalDisplay::kCounting) {
        const int left = medal_.target - medal_.held;
        medal_.held += left / 10 + (left > 0) - (left < 0);
        isOver = isOver || medal_.held == medal_.target;
        if (isOver) medal_.held = medal_.target;
    }
    if (isOver) ChangeMedalPhase(medal_.phase == MedalDisplay::kClosing ? MedalDisplay::kIdle : medal_.phase + 1);
}

}  // namespace brix::game
