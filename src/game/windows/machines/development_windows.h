// The development of a game: the choice of its developer, the show, the gains and the announcements.
// No menu of this game leads here.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/people/person_list_windows.h"
#include "game/windows/widgets/count_up.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GuestData;

// The more development items the store holds, the greater.
int GetDevelParamUpValue();

// The clerks with their skill at games. The one chosen goes on to choose the game.
class DeveloperPickWindow final : public PersonListWindow {
public:
    DeveloperPickWindow() : PersonListWindow("開発者") {}

private:
    People ListPeople(SubForm& window) override;
    void Choose(SubForm& window, const Ref<GuestData>& person) override;
    void DrawCaptions(const SubForm& window, Graphics& g) const override;
    void DrawRow(const SubForm& window, Graphics& g, int index, int y) const override;
    int NameRoom(const SubForm& window, const GuestData& developer) const override;
};

class DevelopmentStartWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// The developer at work, while the gains, UserData::ary_develAdd_, are rolled one by one.
class DevelopmentShowWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    // The open stages of SubForm::anime_: the items are thrown into the machine one by one, then their gains rise.
    bool UpdateOpenStage(SubForm& window) override;

    struct ItemGain {
        bool isHeart;
        int icon;
        int value;
    };
    Vector<int> thrownItems_;
    Vector<ItemGain> itemGains_;

private:
    void Update_devel();
    bool IsOver() const;

    StagedAnimation devel_;
};

// Shows the gains on two pages and applies them, then leads on to placing the machine.
class DevelopmentGainsWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    // What a row shows at this moment: price, quality, difficulty, condition, the developer's skill, then popularity.
    int GetShownValue(const SubForm& window, int row) const;

private:
    void DrawParams(const SubForm& window, Graphics& g) const;

    Vector<CountUp::Row> rows_;
    bool finished_ = false;
};

class DevelopmentCompleteWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

}  // namespace brix::game
