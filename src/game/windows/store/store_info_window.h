// The store at a glance: profile, popularity, accounts, and its place among the rivals. It changes nothing.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class RivalData;

class StoreInfoWindow final : public WindowBehaviour {
public:
    enum Page {
        INFOTOWN_PAGE_00_TOP,
        INFOTOWN_PAGE_01_POPULAR,
        INFOTOWN_PAGE_02_INCOME_M,
        INFOTOWN_PAGE_03_INCOME_Y,
        INFOTOWN_PAGE_04_YEARRANKING,
        INFOTOWN_PAGE_05_HIGHSCORECHALLENGE,
        INFOTOWN_PAGE_06_MAX,
    };
    struct Standing {
        Ref<RivalData> store;
        int repute = 0;
        int result = 0;
    };

    // The store's game machines, the figure its profile shows.
    static int CountGameMachines();

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    void DrawSalesRanking(SubForm& window, Graphics& g) const;
    void DrawScoreRanking(SubForm& window, Graphics& g) const;

    // Best first.
    Vector<Standing> bySales_;
    Vector<Standing> byScore_;
};

}  // namespace brix::game
