/*
 * Times, moves and paints a single touch effect. Init stamps the start; after that Frame moves the
 * effect and tells when it is over, while Draw turns the elapsed time into a step and hands it to
 * Painter. std::visit picks the overload by the type held in arg_, not by id_, so the two must
 * match. Sprites other than Button go through Swell, which enlarges them around a pivot and adds
 * them to the screen with fading strength.
 */
#include "game/screens/touch_effect.h"

#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/surface_base.h"
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/geometry.h"
#include "game/data/mapchip_data.h"
#include "game/screens/game_form.h"
#include "game/sim/human.h"
#include "ids/common.h"
#include "ids/tournament.h"

namespace brix::game {
namespace {

constexpr int kLifeMillis = 400;
constexpr int kStepMillis = 50;
// Up to step 8 all strengths stay above zero: 160 - 18 * 8 is 16 and 128 - 15 * 8 is 8. Step 9
// would make both negative, but the tournament button starts at 150 and still has 15 there.
constexpr int kLastStep = 8;

// An axis whose speed would change its sign stops.
void Advance(float& position, float& speed, float acceleration, float seconds) {
    const float next = speed + acceleration * seconds;
    position += speed * seconds;
    // The position has moved with the old speed. With speed 10, acceleration -40 and 0.5 seconds
    // it moves by 5, next is -10, and the opposite signs set the speed to 0. From a speed of 0 the
    // product is 0, so an effect can start from rest.
    speed = speed * next < 0 ? 0 : next;
}

// Draws each kind of argument `step` steps into its effect, in screen pixels.
class Painter {
public:
    Painter(Graphics& g, const TouchEffect& effect, int step)
        : g_(g),
          effect_(effect),
          step_(step),
          scale_(effect.surface_->GetScaleRatio() / 100),
          corner_(effect.surface_->GetX(), effect.surface_->GetY()) {}

    void operator()(std::monostate) const {}

    // The pressed picture swells and fades over everything for 400 ms, as the game has it: over a chosen row of a
    // list it lights the hand that points at the row for that moment too.
    void operator()(const TouchEffect::Button& button) const {
        // Half of the growth goes to each side, so the centre stays put: at step 8 and scale 1 the
        // picture is 20 pixels wider and starts 10 further left.
        const float grow = scale_ * 2.5f * step_;
        const PointF at = OnScreen({effect_.x_, effect_.y_});
        g_.SetRenderMode(Graphics::OP_ADD, 160 - 18 * step_);
        const ScopeExit reset([&] { g_.SetRenderMode(); });
        button.Draw(g_,
                    {at.X - grow / 2, at.Y - grow / 2, scale_ * button.width + grow, scale_ * button.height + grow});
    }

    void operator()(const Ref<Human>& person) const {
        // The effect's Ref keeps a person alive even after they leave humans_, so membership has
        // to be checked.
        if (!AppData::GetInstance().humans_.Contains(person)) return;
        const Point at = person->effect_pos;
        Swell({.pivot = at - Point(0, 12), .size = 2 + 0.3f * step_, .zoomed = true},
              [&] { person->Draw_human(g_, at.X, at.Y, 0, true); });
    }

    void operator()(const TouchEffect::Chip& chip) const {
        const Point at = MapchipData::effect_pos;
        Swell({.pivot = at + Point(STEP_X, STEP_Y), .size = UsualSize(), .zoomed = true},
              [&] { MapchipData::DrawMapchip(g_, at.X, at.Y, chip.mapchipDataId, chip.frame); });
    }

    void operator()(const TouchEffect::FightButton& button) const {
        Swell({.pivot = {button.x, button.y}, .size = 1 + 0.175f * step_, .strength = 150}, [&] {
            DrawSeb(g_, button.x, button.y, AppData::GetInstance().resTM_, RESTM_SEB_BUTTON_ATTACK + button.button,
                    RESTM_IMG_BUTTON_ATTACK + button.button, 0);
        });
    }

    void operator()(const TouchEffect::Arrow& arrow) const {
        constexpr int kLeftStyle = 2;
        Swell({.pivot = {arrow.x, arrow.y}, .size = UsualSize(), .zoomed = true}, [&] {
            DrawCommonSeb(g_, arrow.x, arrow.y, RESCOM_SEB_ARROW00, RESCOM_IMG_ARROW00,
                          arrow.style == kLeftStyle ? 0 : 1);
        });
    }

    void operator()(const TouchEffect::CommonSprite& sprite) const {
        Swell({.pivot = {sprite.x, sprite.y}, .size = UsualSize()},
              [&] { DrawCommonSeb(g_, sprite.x, sprite.y, sprite.seb, sprite.image, sprite.frame); });
    }

private:
    struct Swelling {
        Point pivot;
        float size;
        bool zoomed = false;  // With the floor.
        int strength = 128;   // At the first step.
    };

    float UsualSize() const { return 1 + 0.05f * step_; }
    PointF OnScreen(PointF point) const { return corner_ + point * scale_; }

    template <class Draw>
    void Swell(const Swelling& swelling, Draw draw) const {
        const PointF pivot = OnScreen(swelling.pivot);
        const float zoom = swelling.zoomed ? GameForm::GetInstance().scale_ / 100.f : 1;
        // Points go from surface units to the screen, then swell around the pivot, then follow the
        // floor's zoom. The pivot is computed without the zoom, so the zoom has to come last. With
        // scale 2, corner (10, 20) and pivot (5, 5), the pivot stays at (20, 30) at any size, and
        // a zoom of 1.5 takes it to (25, 35).
        Matrix matrix = Matrix::Scale(scale_, scale_);
        matrix.PostTranslate(corner_.X, corner_.Y)
            .PostScale(swelling.size, swelling.size, pivot.X, pivot.Y)
            .PostScale(zoom, zoom, corner_.X, corner_.Y);

        const MatrixScope transform(g_, matrix);
        g_.BeginLocalCoordination();
        // Declared after transform, so it runs before the matrix is undone, also when draw throws.
        // The filter state is read here, before it is switched on below.
        const ScopeExit restore([&, filtered = g_.IsLinearFilter()] {
            g_.LinearFilter(filtered);
            g_.SetRenderMode();
            g_.EndLocalCoordination();
        });
        g_.SetRenderMode(Graphics::OP_ADD, swelling.strength - 15 * step_);
        g_.LinearFilter(true);
        draw();
    }

    Graphics& g_;
    const TouchEffect& effect_;
    int step_;
    float scale_;
    PointF corner_;
};

}  // namespace

void TouchEffect::Button::Draw(Graphics& g, const RectF& area) const {
    if (!image) return;
    const auto rounded = [](float texels) { return ToInt(texels + 0.5f); };
    g.DrawScaledImage(image, area.X, area.Y, area.Width, area.Height, rounded(source.X), rounded(source.Y),
                      rounded(source.Width), rounded(source.Height));
}

void TouchEffect::Init(SurfaceBase& surface, int kind, float x, float y, const Ref<TouchComponent>& component,
                       Argument arg) {
    *this = {};
    // The reset above also clears speeds and accelerations, since the object may have served
    // another effect before.
    surface_ = &surface;
    id_ = kind;
    key_ = component ? component->GetKey() : 0;
    arg_ = std::move(arg);
    x_ = x;
    y_ = y;
    time_ = lastFrameTime_ = JSystem::CurrentTimeMillis();
}

void TouchEffect::Draw(Graphics& g) const {
    // Whole steps only: 120 ms gives step 2. Frame ends an effect at 400 ms, so step 8 shows only
    // if Draw comes before the next Frame.
    const std::int64_t step = (JSystem::CurrentTimeMillis() - time_) / kStepMillis;
    const int lastStep = id_ == ID_TM_BUTTON ? kLastStep + 1 : kLastStep;
    if (id_ == ID_BUILDTAB || id_ == ID_BTMBAR || step < 0 || step > lastStep) return;
    std::visit(Painter(g, *this, static_cast<int>(step)), arg_);
}

bool TouchEffect::Frame() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // A clock set back since the effect began ends it, rather than leave it standing for as long as it went back.
    if (now < time_ || now - time_ >= kLifeMillis) return false;
    // The exchange stores now and returns the time of the previous call, so seconds covers just
    // the span between the two.
    const float seconds = static_cast<float>(now - std::exchange(lastFrameTime_, now)) / 1000;
    Advance(x_, vx_, ax_, seconds);
    Advance(y_, vy_, ay_, seconds);
    return true;
}

}  // namespace brix::game
