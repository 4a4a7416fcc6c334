// The way to the store's next star: its conditions, the ceremony, and the thanks at five stars.
#pragma once

#include <array>

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GuestData;

Ref<SubForm> CreateAsRankupTownAnim(int rank);
// A star, the rank in a digit set and an untranslated text, centred as a whole.
void DrawRankLine(Graphics& g, int centreX, int y, int rank, int digits, const char* text);

// Lists the four conditions. Opened from the menu its button applies for the rank; opened by a script it only closes.
class RankTermsWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// The storefront, with a few clerks and guests drawn by lot to look on.
class RankSceneWindow : public WindowBehaviour {
public:
    // One for each of up to 18 known people, indexed by CrowdField, the farthest first.
    using CrowdRow = std::array<int, 5>;

    void Init(SubForm& window) override;
    const Vector<CrowdRow>& GetCrowd() const { return crowd_; }

protected:
    void DrawScene(const SubForm& window, Graphics& g, bool cheering) const;

private:
    Vector<CrowdRow> crowd_;
    Vector<Ref<GuestData>> guests_;
    Vector<Ref<GuestData>> clerks_;
};

// `value1_` counts the frames since the fanfare.
class RankCeremonyWindow final : public RankSceneWindow {
public:
    enum Page { HANDING_OVER, NEW_STAR, REJOICING };

    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// Congratulates, and asks for a review until the player has agreed once.
class TopRankWindow final : public RankSceneWindow {
public:
    enum Page { ASKING, AGREED };

    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

}  // namespace brix::game
