/*
 * Renders a model with one parallel ray per pixel. The RayCaster constructor turns the elements
 * present at this step to the facing, finds their screen areas and casts every ray, keeping the
 * nearest opaque and the nearest glass fragment of each pixel. Render then works from these
 * samples alone for edges and outlines, and casts further rays only for shadows. Lighting a pixel
 * reads its neighbours, so all samples must exist before the first is lit.
 */
#include "content/art/ray_caster.h"

#include <algorithm>
#include <cmath>

#include "content/art/filters.h"

namespace brix::content {
namespace {

constexpr double EYE_HEIGHT = 1000;
constexpr Vector3 VIEW{-1, -1, -1};
constexpr Vector3 TO_THE_LIGHT{-0.3, 0.45, 1};
// Rounded, this gives a top one step of light, the left face none and the right face one of shade.
constexpr Vector3 TONE_OF_NORMAL{-1.08, 0.42, 1.08};
constexpr double DEPTH_JUMP = 5;
constexpr double FLAT = 0.9;
constexpr double OUTLINE_TINT = 0.16;
constexpr double GLASS_TINT = 0.2, GLASS_STREAK = 0.35, GLASS_EDGE = 0.55;
constexpr int STREAK_PITCH = 17;
// A seat within this reach of the player, and no higher than he sits, is under him.
constexpr double SEAT_REACH = 8;
// The player's own thickness.
constexpr double PLAYER_GIRTH = 2;

// The radius is the distance of the solid's first corner from its own origin; LiesInShadow uses it
// to pass over solids far from a ray.
struct Placed {
    const Element* element;
    Pose pose;
    Area area;
    double radius;
    Picture sprite;
};

// What a ray meets on one element, in the coordinates of the turned model. A null placed means
// that it met nothing.
struct Fragment {
    const Placed* placed = nullptr;
    double distance = 0;
    Vector3 point, normal;
    Surface surface;

    // Grows towards the viewer, as VIEW lowers all three coordinates alike.
    double Nearness() const { return point.x + point.y + point.z; }
};

struct Sample {
    Fragment opaque, glass;

    const Fragment& Nearest() const { return glass.placed ? glass : opaque; }
};

// The ray is moved into the element's own coordinates instead of turning the solid. Meet uses the
// distance found there on the original ray, unchanged.
std::optional<Hit> Intersect(const Placed& placed, const Ray& ray) {
    return placed.element->solid.Intersect(
        {placed.pose.InverseDirection(ray.origin - placed.pose.shift), placed.pose.InverseDirection(ray.direction)});
}

// From -0.5 to 0.5, in flecks of 2 x 2 pixels laid like bricks.
double Fleck(int x, int y) {
    // Each further pair of rows shifts the flecks by one pixel: on rows 0 and 1 the pixels 0 and 1
    // share a fleck, on rows 2 and 3 the pixels 1 and 2. The hash depends on the position alone,
    // so flecks do not flicker from step to step.
    unsigned hash = static_cast<unsigned>((x + (y >> 1)) >> 1) * 73856093u ^ static_cast<unsigned>(y >> 1) * 19349663u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return (hash >> 24) / 255.0 - 0.5;
}

class RayCaster {
public:
    RayCaster(const Model& model, int facing, int step, bool withMovingElements)
        : model_(model), facing_(model.Facing(facing)), step_(step) {
        for (const Element& element : model.elements) {
            const bool present = element.steps.empty() || std::count(element.steps.begin(), element.steps.end(), step);
            if (present && (withMovingElements || !element.moves)) {
                placed_.push_back(Place(element));
                // The extra pixel on each side leaves room for the outline.
                area_ = area_.Union(placed_.back().area.Grown(1));
            }
        }
        // Fragments point into placed_, so it must not grow once casting starts. The samples are
        // stored row by row, as At expects.
        area_.ForEach([&](int x, int y) { samples_.push_back(Cast(x, y)); });
    }

    Rendering Render() const {
        const Picture body = Picture::Generate(area_, [&](int x, int y) { return Glaze(Light(x, y), x, y); });
        Rendering rendering{body, Picture(area_), Picture(area_)};
        area_.ForEach([&](int x, int y) {
            const Fragment* owner = &At(x, y).Nearest();
            for (const auto [dx, dy] : NEIGHBOURS) {
                // Only the first visible neighbour counts, as owner is set from then on. The
                // outline pixel thus belongs to the element it surrounds and follows it into the
                // other two layers. The test reads body, not the picture being changed, so an
                // outline cannot grow another outline.
                if (!owner->placed && body.Has(x + dx, y + dy) && model_.outline.IsVisible()) {
                    owner = &At(x + dx, y + dy).Nearest();
                    rendering.whole.Set(x, y, Mix(model_.outline, body.At(x + dx, y + dy), OUTLINE_TINT));
                }
            }
            if (owner->placed && HidesPlayer(*owner)) rendering.beforePlayer.Set(x, y, rendering.whole.At(x, y));
            if (owner->placed && owner->placed->element->moves) rendering.moving.Set(x, y, rendering.whole.At(x, y));
        });
        return rendering;
    }

private:
    Placed Place(const Element& element) const {
        Placed placed{&element, element.pose.Then(facing_), {}, element.solid.Corners().front().Length(), {}};
        for (const Vector3& corner : element.solid.Corners()) {
            const Vector2 point = ToScreen(model_, placed.pose.Point(corner));
            placed.area = placed.area.Union({Floor(point.x), Floor(point.y), 1, 1});
        }
        if (!element.sprite.empty()) {
            const Picture& frame = element.sprite[static_cast<std::size_t>(step_) % element.sprite.size()];
            const Picture sprite = Scaled(frame, model_.zoom, model_.zoom);
            // The sprite is centred on the area's left column and ends just above its top row. A
            // frame that starts at (0, 0), scaled to 8 x 10 and placed at (20, 30), covers columns
            // 16 to 23 and rows 20 to 29.
            placed.sprite =
                sprite.Moved(placed.area.x - sprite.Bounds().width / 2, placed.area.y - sprite.Bounds().height);
            placed.area = placed.sprite.Bounds();
        }
        return placed;
    }

    // Inverts ToScreen at EYE_HEIGHT for the centre of the pixel, so the two must change together.
    // With a zoom of 1 and a tile of 32, pixel (31, 0) gives a difference of -0.5 and a sum of
    // 2001, hence the origin (1000.25, 1000.75, 1000). At distance 1000 the ray reaches (0.25,
    // 0.75, 0), which ToScreen maps back to (31.5, 0.5).
    Sample Cast(int x, int y) const {
        const double difference = (x + 0.5) / model_.zoom - model_.tile;
        const double sum = 2 * ((y + 0.5) / model_.zoom + EYE_HEIGHT);
        const Ray ray{{(sum + difference) / 2, (sum - difference) / 2, EYE_HEIGHT}, VIEW};
        Sample sample;
        for (const Placed& placed : placed_) {
            const Fragment fragment = placed.area.Contains(x, y) ? Meet(placed, ray, x, y) : Fragment{};
            Fragment& nearest = placed.element->isGlass ? sample.glass : sample.opaque;
            // Where two faces coincide, the later solid shows.
            if (fragment.surface.colour.IsVisible() &&
                (!nearest.placed || fragment.distance < nearest.distance + 1e-6)) {
                nearest = fragment;
            }
        }
        // Glass behind an opaque surface, or level with it, is dropped. Nearest relies on this
        // when it prefers glass.
        if (sample.opaque.placed && sample.opaque.distance < sample.glass.distance + 1e-6) {
            sample.glass = {};
        }
        return sample;
    }

    Fragment Meet(const Placed& placed, const Ray& ray, int x, int y) const {
        if (!placed.element->sprite.empty()) {
            // A sprite stands upright through the element's position and faces the viewer. Each
            // unit of distance lowers x + y by 2, so half their sum is where the ray crosses that
            // plane. Cast discards the sprite's transparent pixels.
            const Vector3 way = ray.origin - placed.pose.shift;
            const double distance = (way.x + way.y) / 2;
            return {&placed, distance, ray.At(distance), {}, {placed.sprite.At(x, y), true}};
        }
        const std::optional<Hit> hit = Intersect(placed, ray);
        if (!hit) {
            return {};
        }
        return {&placed, hit->distance, ray.At(hit->distance), placed.pose.Direction(hit->normal),
                placed.element->SurfaceAt(*hit, step_)};
    }

    // Beyond the area there is an empty sample, so callers may ask for neighbours without checking
    // the border.
    const Sample& At(int x, int y) const {
        static const Sample NOTHING;
        return area_.Contains(x, y) ? samples_[static_cast<std::size_t>((y - area_.y) * area_.width + x - area_.x)]
                                    : NOTHING;
    }

    Colour Light(int x, int y) const {
        const Fragment& fragment = At(x, y).opaque;
        if (!fragment.placed || fragment.surface.glows) {
            return fragment.surface.colour;
        }
        const double roughness = fragment.placed->element->isRough ? Fleck(x, y) * 1.4 : 0;
        // A top gives 1.08, which rounds to 1. Roughness adds up to 0.7 either way, so a rough top
        // varies from 0 to 2.
        int tone = static_cast<int>(std::lround(fragment.normal.Dot(TONE_OF_NORMAL) + roughness));
        if (LiesBehindAnEdge(fragment, x, y)) {
            // The light a face receives is removed before darkening: a top falls from 1 to -2, a
            // right face from -1 to -3.
            tone = std::min(tone, 0) - 2;
        } else if (LiesInShadow(fragment)) {
            --tone;
        } else if (IsTopEdge(fragment, At(x, y + 1).opaque)) {
            ++tone;
        }
        return Shade(fragment.surface.colour, tone);
    }

    bool LiesBehindAnEdge(const Fragment& fragment, int x, int y) const {
        return std::any_of(NEIGHBOURS.begin(), NEIGHBOURS.end(), [&](Offset offset) {
            const Fragment& other = At(x + offset.x, y + offset.y).opaque;
            // A prism continues only where the neighbour lies near the same plane, so its own
            // steps and corners can count as edges. Other shapes never form an edge against
            // themselves.
            const bool continues =
                other.placed == fragment.placed && (fragment.placed->element->solid.shape != Solid::Shape::Prism ||
                                                    std::abs(fragment.normal.Dot(other.point - fragment.point)) < 1);
            // On a flat top, one pixel down the screen adds 2 / zoom to the nearness, well under
            // this threshold, so a plain slope is not taken for an edge.
            return other.placed && !continues &&
                   other.Nearness() > fragment.Nearness() + DEPTH_JUMP / model_.zoom + 0.01;
        });
    }

    bool LiesInShadow(const Fragment& fragment) const {
        // The start is lifted off the surface, or the ray could meet the very face it leaves. The
        // direction has unit length, which makes the cross product below the distance between the
        // ray's line and the other solid's position.
        const Ray ray{fragment.point + fragment.normal * 0.1, TO_THE_LIGHT.Unit()};
        return fragment.normal.Dot(ray.direction) > 0.2 &&
               std::any_of(placed_.begin(), placed_.end(), [&](const Placed& other) {
                   const Element& element = *other.element;
                   // What comes and goes casts no shadow, as a step is drawn over the still picture and cannot erase.
                   const bool casts = !element.isGlass && element.sprite.empty() && element.steps.empty() &&
                                      element.surface.colour.IsVisible();
                   return casts && (other.pose.shift - ray.origin).Cross(ray.direction).Length() <= other.radius &&
                          Intersect(other, ray);
               });
    }

    static bool IsTopEdge(const Fragment& fragment, const Fragment& below) {
        return fragment.normal.z > FLAT && below.placed == fragment.placed && below.normal.z < 1 - FLAT;
    }

    Colour Glaze(Colour behind, int x, int y) const {
        const Fragment& glass = At(x, y).glass;
        if (!glass.placed) {
            return behind;
        }
        // A glass pixel whose colour differs from the element's own is a marking on the pane, and
        // covers what is behind.
        if (glass.surface.colour != glass.placed->element->surface.colour) {
            return glass.surface.colour;
        }
        const Colour colour =
            Mix(behind.IsVisible() ? behind : Shade(glass.surface.colour, 1), glass.surface.colour, GLASS_TINT);
        const Fragment& right = At(x + 1, y).glass;
        const Fragment& below = At(x, y + 1).glass;
        const auto turnsCorner = [&](const Fragment& other) {
            return other.placed && other.normal.Dot(glass.normal) < 0.5;
        };
        if (turnsCorner(right) || turnsCorner(below)) {
            return Mix(colour, WHITE, GLASS_EDGE);
        }
        // Pixels with equal x + y share a value, which gives diagonals: 0 and 1 are bright, 2 is
        // not, and 3 is bright again.
        const int streak = Wrap(x + y, STREAK_PITCH);
        return streak < 2 || streak == 3 ? Mix(colour, WHITE, GLASS_STREAK) : colour;
    }

    bool HidesPlayer(const Fragment& fragment) const {
        if (!model_.playerIsCovered) {
            return false;
        }
        // The player is read only after the check above, so a covered player must have a position.
        // It is turned like the fragments. An offset of (3, 1, 5) hides him, as 4 exceeds his
        // girth; (3, 1, 0) does not, being a seat within reach.
        const Vector3 offset = fragment.point - facing_.Point(*model_.player);
        const bool isSeat = offset.z <= 0.5 && std::hypot(offset.x, offset.y) < SEAT_REACH;
        return offset.x + offset.y > PLAYER_GIRTH && !isSeat;
    }

    // Held by reference, and placed_ points to its elements, so the model must outlive the caster.
    const Model& model_;
    Pose facing_;
    int step_;
    std::vector<Placed> placed_;
    Area area_;
    std::vector<Sample> samples_;
};

}  // namespace

Vector2 ToScreen(const Model& model, const Vector3& point) {
    return {(model.tile + point.x - point.y) * model.zoom, ((point.x + point.y) / 2 - point.z) * model.zoom};
}

Rendering CastRays(const Model& model, int facing, int step, bool withMovingElements) {
    return RayCaster(model, facing, step, withMovingElements).Render();
}

}  // namespace brix::content
