/*
 * Puts a kind into words and pictures for the windows: its explanation line, its event and battle
 * names, its parameter icons and its score with the unit. Draw_explain chooses between a floor and
 * an object, lets a helper compose the line and then draws it, while a prize's line is built as
 * one string. Get_scoreWidth and Draw_scoreValue share one layout, the second placing the score by
 * the first, so a change to either has to be made in both. The row's own values are read here and
 * not changed.
 */
#include "game/data/game_data.h"

#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/data/explain_line.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/row_queries.h"
#include "game/data/shop_list.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using Language::LT;

// A shade off the blue of names.
constexpr const char* kEffectColor = "0065FF";

// A floor that no generation favours is described by its name alone. Otherwise each generation
// that likes it adds an icon, and the generation's name follows when there is just one: two fans
// give two icons and the closing words.
ExplainLine ExplainFloor(const GameData& kind) {
    const Vector<Ref<GenerationData>> fans = kind.GetGenerationPlusList();
    ExplainLine line;
    if (fans.IsEmpty()) return line.Text(LT("<0>です", kind.name_));
    for (const auto& generation : fans) line.Icon(ICON_GENERATION, generation->id_);
    if (fans.Size() == 1) line.Text(Highlight(fans[0]->name_));
    return line.Text(LT("に人気"));
}

// The first match wins, so the order of the tests decides what a kind with several effects is said
// to do: with both recoverFire_ and getHeartNum_ above 0, the recovery is shown and the hearts are
// not.
ExplainLine ExplainObject(const GameData& kind) {
    ExplainLine line;
    if (kind.playHow_ == GameData::PLAYHOW_TALK) return line.Text(LT("お客同士で会話します"));
    if (kind.playHow_ == GameData::PLAYHOW_MEDAL_EXCHANGE) return line.Text(LT("メダルの両替を行います"));
    if (kind.playHow_ == GameData::PLAYHOW_BENCH || kind.recoverFire_ > 0) {
        const String fire = Highlight(LT(GuestData::PARAM_NAME[GuestData::PARAM_FIRE]), kEffectColor);
        return line.Text(LT("お客の")).Icon(ICON_GUESTPARAM, GuestData::PARAM_FIRE).Text(fire + LT("が回復"));
    }
    if (kind.playHow_ == GameData::PLAYHOW_VIEW || kind.getHeartNum_ > 0) {
        return line.Icon(kHeartIcon).Text(Highlight(LT("満足ﾎﾟｲﾝﾄ"), kEffectColor) + LT("をGET!"));
    }
    // A kind that matches none of the tests gets an empty line, which Draw_explain still draws.
    return line;
}

String GuestParamIcon(int param) {
    return Concat("<pic=pic_icon_guestParam", param, ">");
}

// An effect outside the five cases yields a bare icon with no words.
String DescribePrizeEffect(int effect) {
    const auto raises = [](int param) {
        return GuestParamIcon(param) + Highlight(LT(GuestData::PARAM_NAME[param])) + LT("UP!");
    };
    switch (effect) {
        case ItemData::UFOITEMGETTYPE_GUEST_FIRE: return raises(GuestData::PARAM_FIRE);
        case ItemData::UFOITEMGETTYPE_GUESTPARAM_GAME: return raises(GuestData::PARAM_GAME);
        case ItemData::UFOITEMGETTYPE_GUESTPARAM_BRAIN: return raises(GuestData::PARAM_BRAIN);
        case ItemData::UFOITEMGETTYPE_GUESTPARAM_LUCK: return raises(GuestData::PARAM_LUCK);
        case ItemData::UFOITEMGETTYPE_HEART: return "<pic=pic_icon_status0>" + Highlight(LT("満足ﾎﾟｲﾝﾄ")) + LT("獲得!");
        default: return GuestParamIcon(GuestData::PARAM_GAME);
    }
}

}  // namespace

// MEDAL (2) and UFO (4) lie inside the facility range, so HasRunningScore takes them out again.
// VIEW (6) gives INFOTYPE_MAPCHIP_EXPLAIN, UFO gives INFOTYPE_UFO.
int GameData::GetInfoType() const {
    const bool isFacility = playHow_ >= PLAYHOW_BENCH && playHow_ <= PLAYHOW_TALK && !HasRunningScore();
    return isFacility ? INFOTYPE_MAPCHIP_EXPLAIN : GetInfoTypeIndex();
}

// Stays within 0 to 2 for every kind, a bench counting as INFOTYPE_GAME, so the result can index
// the tables that have three rows by info type.
int GameData::GetInfoTypeIndex() const {
    return playHow_ == PLAYHOW_MEDAL ? INFOTYPE_MEDAL : playHow_ == PLAYHOW_UFO ? INFOTYPE_UFO : INFOTYPE_GAME;
}

// The generation's id is the position in xls_generationPopular_, so that column needs an entry for
// each id. Zero and negative values are left out.
Vector<Ref<GenerationData>> GameData::GetGenerationPlusList() const {
    Vector<Ref<GenerationData>> generations;
    for (const auto& generation : AppData::GetInstance().generationData_) {
        if (xls_generationPopular_[generation->id_] > 0) generations.Add(generation);
    }
    return generations;
}

// Names the coming event, hence the + 1: with a count of 2 it is the third. The values are joined
// by tabs in the order of <0>, <1> and <2>, and <1> completes the name of a picture, so a
// translation must keep that tag whole.
String GameData::Get_gameEventName() const {
    return LT("第<0>回<pic=pic_icon_genre<1>><2>大会",
              Concat(paramI_[PARAMI_GAMEEVENTNUM] + 1, '\t', icon_, '\t', name_));
}

String GameData::Get_iconAndName() const {
    return Concat("<pic=pic_icon_genre", icon_, ">", name_);
}

String GameData::Get_battleStr() {
    return LT("<0>格闘ﾊﾞﾄﾙ", PIC_BATTLE_STR);
}

// Looks for a kind on sale whose GAMEFLAG_SHOPSEE bit is still clear. It does not set the bit, so
// asking again gives the same answer.
bool GameData::IsExistShopGameNew() {
    Vector<Ref<GameData>> onSale;
    Set_shop_gameSellList(onSale);
    const auto isUnseen = [](const GameData& kind) { return (kind.paramI_[PARAMI_GAMEFLAG] & GAMEFLAG_SHOPSEE) == 0; };
    return FindRow(onSale, isUnseen) != nullptr;
}

void GameData::Draw_paramIcon(Graphics& g, int x, int y, int index) {
    constexpr Table<IconRef, PARAM_MAX> kIcons = {
        {kPopularIcon, kDifficultyIcon, kDevelIcon, kMoneyIcon, {ICON_STATUS, 8}}};
    // An index outside the parameters draws the first menu icon instead of reading past the table.
    const IconRef icon = index >= 0 && index < PARAM_MAX ? kIcons[index] : IconRef{ICON_MENU, 0};
    Draw_icon(g, x, y, icon.sheet, icon.index);
}

namespace {

constexpr int kUfoShift = 2;

// Shared by measuring and drawing, so that the overhang is taken from the same frame of the
// medals' word that is drawn.
int UnitFrame(int numberSeb) {
    return numberSeb == RESCOM_SEB_NUMBER05 ? 0 : 1;
}

}  // namespace

// The score is laid out as if its unit were one figure wide. The medals' counting word is wider, and from where the
// layout sets it, it ran past the score's right end, cut by the edge of the bar or row that ends there ("枚" in the
// Score Challenge's red bar): it moves in by what it overhangs, so that the score still ends where it is set.
int GameData::Get_scoreWidth(int value, int numberSeb) const {
    const int digitWidth = GetDigitWidth(numberSeb);
    int overhang = 0;
    if (playHow_ == PLAYHOW_MEDAL) {
        const Rect unit =
            AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_MEDAL_STR)->GetPixelRect(UnitFrame(numberSeb));
        // With figures 6 wide and a word that ends 9 to the right of its origin, the overhang is
        // 3. A word narrower than a figure gives 0, not a negative width.
        overhang = Max(0, unit.X + unit.Width - digitWidth);
    }
    // One cell per figure, one for the unit, and 1 more: for GetFig 4 and figures 6 wide that is
    // 31, or 33 for a crane game.
    return digitWidth * (GetFig(value) + 1) + 1 + overhang + (playHow_ == PLAYHOW_UFO ? kUfoShift : 0);
}

void GameData::Draw_scoreValue(Graphics& g, int x, int y, int value, int numberSeb, int anchor, bool withPlus) const {
    constexpr int kPointsFrame = 22;

    const int digitWidth = GetDigitWidth(numberSeb);
    const int width = digitWidth * (GetFig(value) + 1) + 1;
    const int frame = UnitFrame(numberSeb);
    const int ufoShift = playHow_ == PLAYHOW_UFO ? kUfoShift : 0;
    // The crane's shift is kept out of the anchoring and then taken off whole, so its score moves
    // 2 to the left under any anchor.
    x -= AnchorShift(Get_scoreWidth(value, numberSeb) - ufoShift, anchor) + ufoShift;
    // Drawn from the left because x already includes the anchor, which would otherwise count
    // twice.
    DrawNumImageComma(g, numberSeb, value, x, y, 0, 0, Graphics::ANCHOR_LEFT);

    // The last cell of the layout: with a width of 31 and figures 6 wide, the unit starts at x +
    // 25.
    const int unitX = x + width - digitWidth;
    if (playHow_ == PLAYHOW_MEDAL) {
        DrawCommonSeb(g, unitX, y, RESCOM_SEB_MEDAL_STR, RESCOM_IMG_MEDAL_STR, frame);
    } else {
        DrawCommonFrame(g, unitX, y, numberSeb, playHow_ == PLAYHOW_UFO ? DIGIT_PIECES : kPointsFrame);
    }
    // The plus sign hangs to the left of the score and is not part of Get_scoreWidth, so a caller
    // has to leave room for it.
    if (withPlus && value > 0) DrawCommonFrame(g, x - 10, y, numberSeb, DIGIT_PLUS);
}

void GameData::Draw_explain(Graphics& g, int y, const Ref<GameMachine>& /*machine*/, const Ref<GameData>& kind) {
    const ExplainLine line = kind->buildType_ == BUILDTYPE_ROAD ? ExplainFloor(*kind) : ExplainObject(*kind);
    line.Draw(g, ExplainLine::kWindowCenterX, y);
}

void GameData::Draw_ufoItemExplain(Graphics& g, int y, const Ref<ItemData>& item) {
    const int effect = item->ufoItemGetParam_[ItemData::UFOITEMGETPARAMIDX_TYPE];
    // "GET" and "UP!" are the line's own words in Japanese too, as the game's rules give them; kept.
    ExplainLine::DrawFitted(g, LT("景品GETで") + DescribePrizeEffect(effect), ExplainLine::kWindowCenterX, y);
}

}  // namespace brix::game
