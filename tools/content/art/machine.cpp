/*
 * Draws a model as numbered frames and works out the facts that place them around the player.
 * Whether anything moves and whether the player is covered together fix the number of cover parts;
 * the frame count, the depth lists and the picture chosen for a part must agree on it. Frames are
 * cast when they are asked for, and the class keeps none.
 */
#include "content/art/machine.h"

#include <algorithm>
#include <cmath>

#include "content/art/ray_caster.h"

namespace brix::content {
namespace {

// A person whose feet are this far below a chip's top edge has the depth of the chip itself.
constexpr int LEVEL_WITH_CHIP = 13;

template <typename Keep>
Picture Filtered(const Picture& picture, Keep keep) {
    return Picture::Generate(picture.Bounds(), [&](int x, int y) { return keep(x, y) ? picture.At(x, y) : Colour{}; });
}

class Machine final : public Artwork {
public:
    Machine(Model model, int facings) : model_(std::move(model)), facings_(facings) {
        moves_ =
            std::any_of(model_.elements.begin(), model_.elements.end(), [](auto& element) { return element.moves; });
        columns = facings;
    }

    int FrameCount() const override { return facings_ * (model_.stepCount + CoverCount()); }
    Picture Frame(int frame) const override { return Part(frame % facings_, frame / facings_).Trimmed(); }

    std::map<std::string, std::vector<int>> Facts() const override {
        std::map<std::string, std::vector<int>> facts{{"steps", {model_.stepCount}}};
        if (CoverCount() > 0) {
            facts["coverDrawNum"] = {CoverCount()};
            facts["coverDrawFrameOff"] = {facings_ * model_.stepCount};
        }
        for (int facing = 0; facing < FACING_COUNT; ++facing) {
            const Vector3 player = model_.player.value_or(Vector3{model_.width / 2.0, model_.depth / 2.0});
            const Vector2 feet = ToScreen(model_, model_.Facing(facing).Point({player.x, player.y, model_.playerRise}));
            const int feetY = static_cast<int>(std::lround(feet.y));
            if (model_.player) {
                facts["offPos"].push_back(static_cast<int>(std::lround(feet.x)));
                facts["offPos"].push_back(feetY);
            }
            if (CoverCount() > 0) {
                facts["depthOption" + std::to_string(facing)] = DepthsAround(feetY - LEVEL_WITH_CHIP);
            }
        }
        return facts;
    }

private:
    // Each bool counts as 0 or 1, so there are 0 to 2 cover parts.
    int CoverCount() const { return moves_ + model_.playerIsCovered; }

    // The depth of the still picture, then of each cover part.
    std::vector<int> DepthsAround(int player) const {
        // Called only when there are cover parts, so the one part here is what moves. It lies just
        // in front of the still picture, wherever the player stands.
        if (!model_.playerIsCovered) {
            return {0, 1};
        }
        if (moves_) {
            // While they move, the game draws the parts two levels further forward.
            return {std::min(0, player - 5), player - 4, player + 2};
        }
        // With feet at 40, `player` is 27 and the depths are 0 and 29. With feet at 10 it is -3
        // and they are -5 and 0.
        return {std::min(0, player - 2), std::max(0, player + 2)};
    }

    Picture Part(int facing, int part) const {
        if (part == 0) {
            return CastRays(model_, facing, 0, false).whole;
        }
        const Rendering still = CastRays(model_, facing, 0);
        if (part < model_.stepCount) {
            const Picture step = CastRays(model_, facing, part).whole;
            // A pixel that is the same in both steps is left blank, since the still picture
            // already shows it.
            return Filtered(step, [&](int x, int y) { return step.At(x, y) != still.whole.At(x, y); });
        }
        if (!moves_) {
            return still.beforePlayer;
        }
        // The first cover part holds everything that moves. The second, there only when the player
        // is covered, repeats those of its pixels that stand before him.
        return Filtered(still.moving,
                        [&](int x, int y) { return part == model_.stepCount || still.beforePlayer.Has(x, y); });
    }

    Model model_;
    int facings_;
    bool moves_;
};

}  // namespace

std::unique_ptr<Artwork> OpenMachine(const Scope& scope, Arguments& header, const std::vector<Statement>& lines) {
    // Frame divides by this number, so it must not fall to 0.
    const int facings = std::clamp(header.Integer("facings", FACING_COUNT), 1, FACING_COUNT);
    return std::make_unique<Machine>(ReadModel(scope, header, lines), facings);
}

}  // namespace brix::content
