// Speech balloons with a text or a badge. y is the top of the balloon.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/color.h"
#include "framework/base/point.h"
#include "framework/base/string.h"
#include "framework/graphics/rectangle.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// The text of a balloon and its shadow.
inline constexpr Color COLOR_FUKIDASHI1(18, 0, 192);
inline constexpr Color COLOR_FUKIDASHI2(172, 173, 176);
inline constexpr Color COLOR_FUKIDASHI3 = COLOR_FUKIDASHI1;
inline constexpr Color COLOR_FUKIDASHI4 = COLOR_FUKIDASHI2;
inline constexpr Color COLOR_FUKIDASHI_RED(255, 0, 0);

// From a text balloon's top to its pointer's tip.
inline constexpr int kTextBalloonHeight = 19;

// These are centred on x.
void Draw_fukidashi(Graphics& g, const String& text, int x, int y, int color = COLOR_FUKIDASHI1);
// Slid sideways, where it must be, to stand whole between left and right, and down to stand under top when given.
// Answers where its body stands on the screen, in the screen's pixels as covers take them; empty when it is hidden.
RectangleF Draw_fukidashiWithin(Graphics& g, const String& text, int x, int y, int left, int right,
                                std::optional<int> top = {});
// In red, and never hidden by a nearer balloon.
void DrawWarningBalloon(Graphics& g, const String& text, int x, int y);
// While one stands, the text balloons drawn slide off the marks that the scene shows under them, as a guest's balloon
// does (`Balloon::KeepsOffMarks`, `Balloon::SetCovers`), rather than hide their words.
class [[nodiscard]] TextBalloonsOffMarks {
public:
    TextBalloonsOffMarks();
    ~TextBalloonsOffMarks();
    TextBalloonsOffMarks(const TextBalloonsOffMarks&) = delete;
    TextBalloonsOffMarks& operator=(const TextBalloonsOffMarks&) = delete;

private:
    bool saved_;
};
void Draw_fukidashi_itemIcon(Graphics& g, int x, int y, int itemDataId);
// How far those two balloons, set at (x, y), slide inside the borders and out from under the covers set now
// (`Balloon::SetBorder`, `Balloon::SetCovers`), in the screen's pixels; (0, 0) where they stand as set or would be
// hidden.
PointF GetSlide_fukidashi(Graphics& g, const String& text, int x, int y);
PointF GetSlide_fukidashi_itemIcon(Graphics& g, int x, int y, int itemDataId);
void Draw_fukidashiBack(Graphics& g, int x, int y, int len, bool isLongSize);
// The same back with no pointer, for a badge that stands beside what it tells of rather than above it.
void Draw_fukidashiPlainBack(Graphics& g, int x, int y, int len, bool isLongSize);
void Draw_fukidashiAddPopular(Graphics& g, int x, int y, int value);
// Mode 0 marks the generation as rising, 1 as falling.
void Draw_fukidashiGeneration(Graphics& g, int x, int y, int generation, int mode);
// The body lengths of those two balloons, and how far a balloon of a body length reaches to either side of its centre.
int PopularityBalloonLength(int value);
int GenerationBalloonLength(int generation);
int HalfBalloonWidth(int length);

enum BuildBalloonType {
    BUILD_LB_FUKIDASI_TYPE_STR,
    BUILD_LB_FUKIDASI_TYPE_HEART,
    BUILD_LB_FUKIDASI_TYPE_GENERATION,
    BUILD_LB_FUKIDASI_TYPE_MEDAL_EXCHANGE,
    BUILD_LB_FUKIDASI_TYPE_MONEY,
    BUILD_LB_FUKIDASI_TYPE_COOPERATE_NORMAL,
    BUILD_LB_FUKIDASI_TYPE_COOPERATE_FIGHT,
};

// Each type of balloon reads only its own fields.
struct BuildBalloonContent {
    String text = "";
    int color = 0;
    std::vector<int> generations{};  // Ids of generation rows.
    int money = 0;
};

// A balloon of the build window, which opens to the right from its pointer. Its left cap reaches this far to the
// left of `x`.
inline constexpr int BUILD_BALLOON_CAP_WIDTH = 6;
void Draw_fukidashi_fromLeftBtm(Graphics& g, int x, int y, int type, const BuildBalloonContent& content = {});

}  // namespace brix::game
