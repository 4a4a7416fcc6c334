#include "game/windows/widgets/count_up.h"

#include <cstdlib>

#include "framework/graphics/graphics.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/app/window_kind.h"
#include "game/data/game_data.h"
#include "game/windows/tables/event_tables.h"
#include "game/windows/widgets/machine_figures.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kGainInterval = 8;
constexpr int kShortCount = 10;
constexpr int kLongCount = 45;
constexpr int kLastStageFrames = 5;
constexpr int kRight = Graphics::ANCHOR_RIGHT;

// Where each kind's table stands: its corner, its row pitch, the offsets of a value and of its gain, and where a meter
// would go with the row that has one (none of the kinds has a meter).
enum { EFFVP_OX, EFFVP_OY, EFFVP_LINEH, EFFVP_OX_NOW, EFFVP_OX_ADD, EFFVP_METER_OX, EFFVP_METER_INDEX, EFFVP_MAX };
constexpr int EFFV_POS_ITEM = 1;
constexpr int EFFV_POS_GAMEEVENT = 3;
static_assert(EFFV_POS[0].Length() == EFFVP_MAX);

int ValueAt(const CountUp::Row& row, int frame) {
    const int distance = std::abs(row.goal - row.start);
    if (distance < kShortCount) {
        return GameUtil::RateConvert(frame, 0, kShortCount, Min(row.start + 1, row.goal), row.goal);
    }
    if (distance < kLongCount) return Min(row.start + frame, row.goal);
    return GameUtil::RateConvert(frame, 0, kLongCount, row.start, row.goal);
}

void DrawEventLabel(Graphics& g, int x, int y, int index, int value, const GameData& game) {
    if (index == 0) {
        Draw_lvAndMeter(g, x, y + 3, game.Get_lv(), game.Get_expMeterRate_2(value),
                        DRAWPLACEID_LVANDMETER::GAMEROOM_SELECT);
    } else {
        const int width = DrawFittedString(g, LT("評判"), x, y, 66);
        Draw_icon(g, x + width + 2, y - 2, ICON_NICO, GameData::Get_reputeIconIndex(value));
    }
}

}  // namespace

void CountUp::Init_effValue(std::initializer_list<Row> rows) {
    effData_ = {};
    effValue_.Clear();
    for (const Row& row : rows) effValue_.Add(row);
}

bool CountUp::Update_effValue(bool tapped) {
    ++effData_.count;
    if (IsDone()) return effData_.count > kLastStageFrames;
    if (IsStageOver(tapped)) effData_.Change(effData_.stage + 1);
    return false;
}

bool CountUp::IsStageOver(bool tapped) {
    switch (effData_.stage) {
        case SHOW_GAINS: return tapped || effData_.count >= kGainInterval * effValue_.Size() + 2;
        case COUNT: return Count(tapped);
        default: return effData_.count >= EFFVALUE_ANIME[effData_.stage];
    }
}

bool CountUp::Count(bool tapped) {
    bool arrived = true;
    for (Row& row : effValue_) {
        row.shown = tapped || effData_.count >= kLongCount ? row.goal : ValueAt(row, effData_.count);
        arrived &= row.shown == row.goal;
    }
    return arrived;
}

void CountUp::Draw_effValue(Graphics& g, int type, const GameData& game) const {
    const bool isItem = type == TYPE_TENANT_ITEM_ANIME;
    const auto& pos = EFFV_POS[isItem ? EFFV_POS_ITEM : EFFV_POS_GAMEEVENT];
    const int x = pos[EFFVP_OX];
    if (!isItem) DrawCentredGameName(g, 155, game, LT(game.name_), SC_WINDOW_BLACK);
    for (int index = 0; index < effValue_.Size(); ++index) {
        const int y = pos[EFFVP_OY] + index * pos[EFFVP_LINEH];
        const int value = effValue_[index].shown;
        if (isItem) {
            // At the window's full size a name's last letter reaches the end of its width: the rank stands clear.
            constexpr int kRankGap = 3;
            DrawParamLabel(g, x, y, game, kRaisedParams[index], value, 51, kWindowFontSize, kRankGap);
        } else {
            DrawEventLabel(g, x, y, index, value, game);
        }

        const int valueX = x + pos[EFFVP_OX_NOW];
        if (isItem && index == 0) {
            // A medal machine's rate is in medals, as its label and rank say and as its info page shows it; drawn
            // as money it read as a price in yen.
            DrawParamValue(g, valueX, y + 1, game, GameData::PARAM_PRICE, value);
        } else if (value < 0) {
            Draw_minusValue(g, valueX, y + 1, -value, RESCOM_SEB_NUMBER12, kRight);
        } else {
            DrawNumImage(g, RESCOM_SEB_NUMBER08, value, valueX, y + 1, 0, kRight);
        }
        DrawGain(g, x + pos[EFFVP_OX_ADD], y + 1, index);
    }
}

// The gain stays beside its value from its hop until the window closes, also while the value counts: part-way
// through, the value and its gain do not add up to the goal, and a capped goal lies nearer than start and gain.
void CountUp::DrawGain(Graphics& g, int x, int y, int index) const {
    constexpr int kHopHeight = 6;
    constexpr int kHopFrames = 10;
    const int add = effValue_[index].add;
    if (add == 0 || effData_.stage < SHOW_GAINS) return;
    if (effData_.stage == SHOW_GAINS) {
        const int frame = effData_.count - kGainInterval * index;
        if (frame < 0) return;
        if (frame < kHopFrames) y -= static_cast<int>(GameUtil::GetParabolaValue(kHopHeight, kHopFrames, frame));
    }
    if (add > 0) {
        Draw_plusValue(g, x, y, add, RESCOM_SEB_NUMBER05, kRight);
    } else {
        Draw_minusValue(g, x, y, -add, RESCOM_SEB_NUMBER12, kRight);
    }
}

}  // namespace brix::game
