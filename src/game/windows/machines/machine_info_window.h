// All about one machine or facility, or about a kind in the catalogue, and the way to its item, prize and setting.
// Up and down turn the pages (`page2_`); left and right go through the opener's list of machines (`page_`), and on a
// crane's top page first move between its two buttons (`select_`).
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class SpCornerData;

class MachineInfoWindow final : public WindowBehaviour {
public:
    // Further pages of special corners follow the first.
    enum Page { PAGE_GAMEMACHINEINFO_P1_TOP, PAGE_GAMEMACHINEINFO_P3_GENE, PAGE_GAMEMACHINEINFO_P6_SPCOR };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    int CountPages() const;
    void DrawCorners(Graphics& g, int cornerPage) const;
    void DrawFooter(const SubForm& window, Graphics& g) const;

    // Those that the machine belongs to.
    Vector<Ref<SpCornerData>> corners_;
};

}  // namespace brix::game
