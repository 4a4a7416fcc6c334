/*
 * Writes the text of a reward window, two or three centred lines that name the reward and say how
 * it came. DrawMessage chooses by getObjType_, and for money, machines, items and clerks a
 * function of their own chooses again by the window's type_, since a prize is worded differently
 * from a find. The lines are built from translated phrases with the name or amount put in, and
 * UnrollingText, which lives as long as DrawMessage runs, ties them to window.frame_. A
 * combination without a wording draws no text at all.
 */
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/reward_kind.h"
#include "game/app/translate.h"
#include "game/data/act_chara_data.h"
#include "game/data/activity_data.h"
#include "game/data/explain_line.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/icon_ref.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/data/sp_corner_data.h"
#include "game/windows/rewards/reward_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"

namespace brix::game {
namespace {

// The name goes in at <0> and it alone is coloured. The particle is part of the same looked-up
// phrase, so a translation can word or place it as its language needs.
String NameAsObject(const String& name) {
    return LT("<co=0065FF><0></co>を", name);
}

// For sentences in which the reward itself does something, such as becoming available, where
// Japanese needs the subject's particle and not the object's.
String NameAsSubject(const String& name) {
    return LT("<co=0065FF><0></co>が", name);
}

// The closing line under an icon or a three-line text, which English writes in pure black.
String Closing(const char* text) {
    return En() ? Highlight(LT(text), "000000") : LT(text);
}

void DrawTwoLines(Graphics& g, const String& first, const String& second) {
    DrawCentredLine(g, first, 166);
    DrawCentredLine(g, second, 184);
}

// From a top of 158 the lines stand at 158, 175 and 192; from 160 at 160, 177 and 194.
void DrawThreeLines(Graphics& g, int top, const String& first, const String& second, const String& third) {
    constexpr int kPitch = 17;
    DrawCentredLine(g, first, top);
    DrawCentredLine(g, second, top + kPitch);
    DrawCentredLine(g, third, top + 2 * kPitch);
}

// The occasion comes untranslated and is looked up here, but the prize must come ready made, with
// its colour and particle.
void DrawPrize(Graphics& g, const char* occasion, const String& prize) {
    DrawThreeLines(g, 158, LT(occasion), prize, LT("獲得しました!!"));
}

// The shift moves only the line with the icon; the closing line stays centred.
void DrawPoints(Graphics& g, IconRef icon, const char* name, int shift = 0) {
    ExplainLine().Icon(icon).Text(NameAsObject(LT(name))).Draw(g, ExplainLine::kWindowCenterX + shift, 169);
    DrawCentredLine(g, Closing("入手しました。"), 187);
}

// An amount of 2000 is written as "2,000" with its unit, both in the colour. The type decides only
// the words around it.
void DrawMoneyMessage(const SubForm& window, Graphics& g) {
    const String amount = LT("<co=0065FF><0>円</co>を", CommaSeparate(window.getObjValue_));
    switch (window.type_) {
        case TYPE_GET_OBJ_FROM_HSC: return DrawPrize(g, "賞金として", amount);
        case TYPE_GET_OBJ_FROM_TMAWARD:
            // A window with a rival set speaks of prize money, and one without it of the winner's
            // prize money. The same rivalData_ makes the rival's top guest the giver in the
            // picture.
            return DrawPrize(g, window.rivalData_ ? "賞金として" : "優勝賞金として", amount);
        default: return DrawTwoLines(g, amount, LT("手に入れました。"));
    }
}

void DrawMachineMessage(const SubForm& window, Graphics& g) {
    const GameData& game =
        *(window.gameData_ ? window.gameData_ : AppData::GetInstance().gameData_[window.getObjValue_]);
    const String icon = Concat("<pic=pic_icon_genre", game.icon_, '>');
    const String machine = icon + NameAsObject(game.name_);
    // The kinds not listed here write nothing for a machine, though the picture is still drawn.
    switch (window.type_) {
        case TYPE_GET_OBJ:
            return DrawThreeLines(g, 158, LT("新しく"), icon + NameAsSubject(game.name_),
                                  Closing("設置可能になりました。"));
        case TYPE_GET_OBJ_FROM_CHARA:
        case TYPE_GET_OBJ_FROM_AWARD: return DrawTwoLines(g, machine, Closing("入手しました!"));
        case TYPE_GET_OBJ_FROM_TMAWARD: return DrawPrize(g, "副賞として", machine);
        case TYPE_GET_OBJ_FROM_HSC: return DrawPrize(g, "賞品として", machine);
        default: return;
    }
}

void DrawItemMessage(const SubForm& window, Graphics& g) {
    const ItemData& item = *AppData::GetInstance().itemData_[window.getObjValue_];
    // A uniform and an ITEM_MULTI share this function but never take the prize wordings below: the
    // multiple is caught by the count, and the uniform falls through to the plain two lines.
    const bool plainItem = window.getObjType_ == ITEMGETTYPE_ITEM;
    if (RewardWindow::IsSeveralItems(window)) {
        DrawCentredLine(g, Concat("<pic=pic_tresureIcon", item.icon_, '>', NameAsObject(item.name_)), 166);
        DrawCentredLine(g, LT("<0>個いただきました!", window.getObjValue2_), 186);
    } else if (plainItem && window.type_ == TYPE_GET_OBJ_FROM_TMAWARD) {
        DrawPrize(g, "参加賞として", NameAsObject(item.name_));
    } else if (plainItem && window.type_ == TYPE_GET_OBJ_FROM_HSC) {
        DrawPrize(g, "賞品として", NameAsObject(item.name_));
    } else {
        DrawTwoLines(g, NameAsObject(item.name_), LT("入手しました。"));
    }
}

void DrawClerkMessage(const SubForm& window, Graphics& g) {
    // A clerk gained in another way has no text here. For TYPE_GET_OBJ_TOGATHER the companion's
    // balloon in the picture speaks instead.
    if (window.type_ != TYPE_GET_OBJ) return;
    const GuestData& clerk = *AppData::GetInstance().guestData_[window.getObjValue_];
    DrawCentredLine(g, LT("<co=0065FF><0></co>さんが", clerk.name_), 165);
    DrawCentredLine(g, LT("仲間になりました!"), 185);
}

}  // namespace

void RewardWindow::DrawMessage(const SubForm& window, Graphics& g) {
    // Must stay a named local: its scope covers the drawing calls in the return statements below,
    // which finish before it is destroyed.
    const UnrollingText unrolling(g, window.frame_);
    const AppData& app = AppData::GetInstance();
    // An index only for the service, the corner and the fighter. For points it is an amount, so
    // the tables are read inside their own cases and not up here.
    const int id = window.getObjValue_;
    // Moves the icon line of hearts and tickets 8 pixels left in either Chinese; the development
    // points are drawn without it.
    const int chineseShift = MyFormBase::Zh() || MyFormBase::Zh_CN() ? -8 : 0;
    switch (window.getObjType_) {
        case ITEMGETTYPE_MONEY: return DrawMoneyMessage(window, g);
        case ITEMGETTYPE_CLERK: return DrawClerkMessage(window, g);
        case ITEMGETTYPE_GAMEMACHINE: return DrawMachineMessage(window, g);
        case ITEMGETTYPE_ITEM:
        case ITEMGETTYPE_ITEM_MULTI:
        case ITEMGETTYPE_UNIFORM: return DrawItemMessage(window, g);
        case ITEMGETTYPE_GAMEDEVELKIT:
            return DrawTwoLines(g, LT("<co=0065FF>ゲーム開発キット</co>を"), LT("入手しました。"));
        case ITEMGETTYPE_GAMEMACHINEMOVE: return DrawTwoLines(g, NameAsObject(LT("配置移動")), LT("入手しました。"));
        case ITEMGETTYPE_HEART: return DrawPoints(g, kHeartIcon, "満足ﾎﾟｲﾝﾄ", chineseShift);
        case ITEMGETTYPE_DEVEL: return DrawPoints(g, kDevelIcon, "開発ﾎﾟｲﾝﾄ");
        case ITEMGETTYPE_TICKET: return DrawPoints(g, kTicketIcon, "ﾁｹｯﾄ", chineseShift);
        case ITEMGETTYPE_ACTIVITY:
            return DrawThreeLines(g, 160, LT("サービスの"), NameAsObject(app.activityData_[id]->name_),
                                  Closing("入手しました!"));
        case ITEMGETTYPE_SPCORNER:
            return DrawThreeLines(g, 160, LT("専門ｺｰﾅｰの"), NameAsObject(app.spCornerData_[id]->name_),
                                  Closing("教えてもらいました!"));
        case ITEMGETTYPE_ACTCHARA:
            return DrawThreeLines(g, 160, GameData::PIC_BATTLE_STR + LT("格闘ｷｬﾗの"),
                                  NameAsSubject(app.actCharaData_[id]->name_), Closing("使用可能になりました!"));
        default: return;
    }
}

}  // namespace brix::game
