// The development of a game: the choice of its developer, the show, the gains and the announcements.
// No menu of this game leads here.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/widgets/count_up.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GuestData;

// The more development items the store holds, the greater.
int GetDevelParamUpValue();

class DeveloperPickWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<GuestData>> developers_;
};

class DevelopmentStartWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// Draws the gains, UserData::ary_develAdd_, one by one.
class DevelopmentShowWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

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

private:
    int GetShownValue(const SubForm& window, int row) const;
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
