/*
 * Draws one small picture for a mode and an index, mostly from the sheets of the common package.
 * Draw_icon is the way in: it asks FindStrip for a sheet of equal cells, then FindFrames for an
 * animation, then its own switch for the composed pictures, whose default hands over to
 * DrawFighterIcon. A mode found in one step never reaches the next, and one that no step knows
 * draws nothing. What the index means depends on the mode: a cell, a frame, a row of the item or
 * guest table, or a fighter.
 */
#include "game/app/draw/icons.h"

#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/fighter_figures.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/pictures/portraits.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

constexpr int kIconSize = 16;

// Equal cells in a picture of the common package.
struct Strip {
    // Zero columns means that the index runs along one row without wrapping; Draw tests for it
    // before it divides.
    static constexpr int kOneRow = 0;

    int image;
    int width = kIconSize;
    int height = kIconSize;
    int columns = kOneRow;
    // False starts the first row again past its last column.
    bool moreRows = true;

    // With 10 columns, index 23 gives column 3 and row 2, so a 10 by 10 cell is cut at (30, 20).
    // With moreRows false the row stays 0, and index 17 of 16 columns shows cell 1 again.
    void Draw(Graphics& g, int x, int y, int index) const {
        const int column = columns == kOneRow ? index : index % columns;
        const int row = columns == kOneRow || !moreRows ? 0 : index / columns;
        g.DrawImage(AppData::GetInstance().resCom_->GetImage(image), x, y, column * width, row * height, width, height);
    }
};

constexpr Strip kItems{RESCOM_IMG_TREASUREICON00, 10, 10, 10};
constexpr Strip kBacks{RESCOM_IMG_ICON_BACK00};
constexpr Strip kPrizes{RESCOM_IMG_UFO_PRIZE, 10, 10, 3};
constexpr Strip kActivityStates{RESCOM_IMG_ICON_ACTIVITYSET, 14, 14, 14, false};

// An empty result only says that the mode is no plain strip; Draw_icon then goes on to the
// animations.
std::optional<Strip> FindStrip(int mode) {
    // These sheets wrap within their top row, while ICON_NICO, also 16 columns wide, goes down a
    // row: index 18 is column 2 of row 0 here and column 2 of row 1 there.
    const auto oneRow = [](int image) { return Strip{image, kIconSize, kIconSize, 16, false}; };
    switch (mode) {
        case ICON_BACK: return kBacks;
        case ICON_GENRE: return Strip{RESCOM_IMG_ICON_GENRE, kIconSize, kIconSize, 12};
        case ICON_GAMEROOT: return Strip{RESCOM_IMG_ICON_GAMEROOT};
        case ICON_GENERATION: return oneRow(RESCOM_IMG_ICON_GENERATION);
        case ICON_NICO: return Strip{RESCOM_IMG_ICON_NICO, kIconSize, kIconSize, 16};
        case ICON_STATUS: return oneRow(RESCOM_IMG_ICON_STATUS);
        case ICON_GUESTPARAM: return oneRow(RESCOM_IMG_ICON_GUESTPARAM);
        case ICON_ACTIVITY: return oneRow(RESCOM_IMG_ICON_ACTIVITY);
        case ICON_TROPHY: return Strip{RESCOM_IMG_ICON_TROPHY, 17, 18};
        case ICON_TROPHY01: return Strip{RESCOM_IMG_ICON_TROPHY01, 17, 18};
        case ICON_SIGN_MINI: return Strip{RESCOM_IMG_ICON_SIGN01, 8, 9};
        case ICON_SIGN_MINI2: return Strip{RESCOM_IMG_ICON_SIGN02, 8, 9};
        case ICON_SIGN_MINI3: return Strip{RESCOM_IMG_ICON_SIGN03, 8, 9};
        case ICON_SIGN_MINI4: return Strip{RESCOM_IMG_ICON_SIGN04, 8, 9};
        case ICON_BUILD_TAB02: return Strip{RESCOM_IMG_BUILDTAB02, 12, 12};
        case ICON_OKNG: return Strip{RESCOM_IMG_ICON_OKNG, 12, 12};
        case ICON_QUESTION: return Strip{RESCOM_IMG_ICON_QUESTION};
        case ICON_COOPERATE2: return Strip{RESCOM_IMG_ICON_COOPERATE2, 30, 30};
        default: return std::nullopt;
    }
}

// An animation of the common package with a frame for each index.
struct Frames {
    int seb;
    int image;
};

// The ranks and the difficulties have names because Draw_icon also draws them at half size, with
// the same frame numbers.
constexpr Frames kRanks{RESCOM_SEB_ICON_RANK, RESCOM_IMG_ICON_RANK};
constexpr Frames kDifficulties{RESCOM_SEB_ICON_DIFFICULT00, RESCOM_IMG_ICON_DIFFICULT00};

std::optional<Frames> FindFrames(int mode) {
    switch (mode) {
        case ICON_RANK: return kRanks;
        case ICON_SEASON: return Frames{RESCOM_SEB_ICON_SEASON, RESCOM_IMG_ICON_SEASON};
        case ICON_RESEARCH: return Frames{RESCOM_SEB_ICON_RESEARCH, RESCOM_IMG_ICON_RESEARCH};
        case ICON_CLERKPARAM: return Frames{RESCOM_SEB_ICON_CLERKPARAM, RESCOM_IMG_ICON_CLERKPARAM};
        case ICON_COOPERATE: return Frames{RESCOM_SEB_ICON_COOPERATE, RESCOM_IMG_ICON_COOPERATE};
        case ICON_AREA: return Frames{RESCOM_SEB_ICON_AREA, RESCOM_IMG_ICON_AREA};
        case ICON_DIFFICULT: return kDifficulties;
        default: return std::nullopt;
    }
}

void DrawHalfSize(Graphics& g, int x, int y, Frames frames, int index) {
    const Ref<ResourceManager>& common = AppData::GetInstance().resCom_;
    DrawSeb_halfSize(g, x, y, common->GetSeb(frames.seb), common->GetImage(frames.image), index);
}

// Painted from back to front. The 10 pixel item lies in the middle of the 16 pixel back, with 3
// pixels free on each side, and the rank goes last, over the lower right part. The rank passes
// through Draw_icon, so a rank of -1 leaves the mark out.
void DrawItemOnBack(Graphics& g, int x, int y, const ItemData& item, bool withRank) {
    kBacks.Draw(g, x, y, item.Get_itemBackIndex());
    kItems.Draw(g, x + 3, y + 3, item.icon_);
    if (withRank) Draw_icon(g, x + 10, y + 9, ICON_RANK_MINI, item.Get_rank());
}

// An orange frame with open corners.
void DrawFaceFrame(Graphics& g, int x, int y) {
    constexpr int kInner = kIconSize - 2;
    constexpr Color kFrame(255, 164, 0);
    // A tall and a wide fill cross and leave the four corner pixels untouched. The third fill then
    // covers the inner 14 by 14 pixels, which leaves an outline one pixel thick.
    g.FillRect(x + 1, y, kInner, kIconSize, kFrame);
    g.FillRect(x, y + 1, kIconSize, kInner, kFrame);
    g.FillRect(x + 1, y + 1, kInner, kInner, kPortraitBack);
}

void DrawFace(Graphics& g, int x, int y, int mode, int index) {
    if (mode == ICON_EVENTCHARA) {
        Draw_charaBackRect(g, x, y);
    } else {
        DrawFaceFrame(g, x, y);
    }
    // Set after the frame is drawn and limited to its inside, so that the figure cannot paint over
    // the outline. The event figure, for one, is placed at y + 28, well below the 16 pixel icon,
    // and only the part within the clip shows.
    const ClipScope clip(g, x + 1, y + 1, kIconSize - 2, kIconSize - 2);
    if (mode == ICON_EVENTCHARA) {
        Draw_eventCharaFrame(g, x + 7, y + 28, index, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
    } else if (mode == ICON_CHARA_QUESTION) {
        DrawCommonImage(g, x - 4, y - 4, RESCOM_IMG_WINOBJ_ELSE02);
    } else {
        const Ref<GuestData>& person = AppData::GetInstance().guestData_[index];
        // Clerks are placed one pixel further right and down: a clerk who faces left is drawn at x
        // + 10, a guest who faces right at x + 7.
        const int shift = person->Is_charaType_clerk() ? 1 : 0;
        const bool left = mode == ICON_CHARA_LEFT;
        DrawPerson(g, x + (left ? 9 : 7) + shift, y + kPortraitFeetY + shift, person,
                   left ? FACING_LEFT : FACING_RIGHT);
    }
}

// Here y is the lowest row of the 16 pixel box, not its top as in DrawFace: for y = 40 the clip
// covers rows 25 to 40.
void DrawFighterFace(Graphics& g, int x, int y, int fighter, bool is2P) {
    {
        const ClipScope clip(g, x, y - 15, kIconSize, kIconSize);
        DrawFighterFromTop(g, x, y, fighter, FighterPose::Stand, is2P);
    }
    // Drawn after the figure, so that the outline lies on top of it.
    g.DrawRect(x, y - 15, kIconSize - 1, kIconSize - 1, Color(208, 208, 208));
}

// Only the two modes that end in _ALL use cnt. Of these, the 1P figure faces right and the 2P
// figure left.
void DrawFighterIcon(Graphics& g, int x, int y, int mode, int fighter, int cnt) {
    switch (mode) {
        case ICON_TM_PLAYER_1P_ALL: return DrawStandingFighter(g, x, y, fighter, false, false, cnt);
        case ICON_TM_PLAYER_2P_ALL: return DrawStandingFighter(g, x, y, fighter, true, true, cnt);
        case ICON_TM_PLAYER_1P: return DrawFighterFromTop(g, x, y, fighter, FighterPose::Stand, false);
        case ICON_TM_PLAYER_2P: return DrawFighterFromTop(g, x, y, fighter, FighterPose::Stand, true);
        case ICON_TM_PLAYER_1P_FRAME: return DrawFighterFace(g, x, y, fighter, false);
        case ICON_TM_PLAYER_2P_FRAME: return DrawFighterFace(g, x, y, fighter, true);
        case ICON_TM_PLAYERYARARE_1P: return DrawFighterFromTop(g, x, y, fighter, FighterPose::Hit, false);
        case ICON_TM_PLAYERYARARE_2P: return DrawFighterFromTop(g, x, y, fighter, FighterPose::Hit, true);
        default: break;
    }
}

}  // namespace

void Draw_icon(Graphics& g, int dx, int dy, int iconMode, int iconIndex, int cnt) {
    if (const auto strip = FindStrip(iconMode)) return strip->Draw(g, dx, dy, iconIndex);
    if (const auto frames = FindFrames(iconMode))
        return DrawCommonSeb(g, dx, dy, frames->seb, frames->image, iconIndex);

    constexpr int kBestReputeFace = 4;
    const AppData& app = AppData::GetInstance();
    switch (iconMode) {
        case ICON_MENU:
            // The cells of this sheet lie one below the other, 20 pixels apart: index 2 is cut at
            // row 40.
            return g.DrawImage(app.resPlazMora_->GetImage(RESPLAZMORA_IMG_MENU_ICON), dx, dy, 0, iconIndex * 20, 17,
                               20);
        case ICON_ITEM: return kItems.Draw(g, dx, dy, app.itemData_[iconIndex]->icon_);
        case ICON_ITEM_BACK:
        case ICON_ITEM_DATA:
        // The index is a row of the item table, not a cell. ICON_ITEM_DATA2 is the one of these
        // three modes that leaves out the rank.
        case ICON_ITEM_DATA2: return DrawItemOnBack(g, dx, dy, *app.itemData_[iconIndex], iconMode != ICON_ITEM_DATA2);
        case ICON_PRIZE: kBacks.Draw(g, dx, dy, 0); return kPrizes.Draw(g, dx + 3, dy + 3, iconIndex);
        case ICON_ACTIVITYSET: return kActivityStates.Draw(g, dx + 1, dy + 1, iconIndex);
        case ICON_RANK_MINI:
            // An index of -1 stands for no rank and draws nothing.
            if (iconIndex != -1) DrawHalfSize(g, dx, dy, kRanks, iconIndex);
            return;
        case ICON_DIFFICULT_SMALL: return DrawHalfSize(g, dx, dy, kDifficulties, iconIndex);
        case ICON_CHARA:
        case ICON_CHARA_LEFT:
        case ICON_CHARA_QUESTION:
        case ICON_EVENTCHARA: return DrawFace(g, dx, dy, iconMode, iconIndex);
        case ICON_GENDER:
        case ICON_HEART: return DrawCommonSeb(g, dx + 8, dy + 6, RESCOM_SEB_HEART01, RESCOM_IMG_HEART01, iconIndex);
        case ICON_BUSINESSACTION:
            // The index is ignored here: the frame is fixed, and its picture is the one that
            // ICON_NICO cuts as a strip.
            return DrawCommonSeb(g, dx, dy, RESCOM_SEB_ICON_NICO0, RESCOM_IMG_ICON_NICO, kBestReputeFace);
        case ICON_ACTIVITY_EVENT: return DrawCommonImage(g, dx + 4, dy, RESCOM_IMG_GP_EVENTMARK);
        case ICON_CHECK: return DrawCommonImage(g, dx, dy, RESCOM_IMG_ICON_CHECK);
        case ICON_SECRET: return DrawCommonImage(g, dx, dy, RESCOM_IMG_ICON_SECRET);
        case ICON_MONEY: return DrawCommonImage(g, dx, dy, RESCOM_IMG_ICON_MONEY);
        case ICON_DEVEL: return DrawCommonImage(g, dx, dy, RESCOM_IMG_ICON_DEVEL);
        case ICON_STOREPOPULAR: return Draw_storePopularStr(g, dx, dy, 0);
        default: return DrawFighterIcon(g, dx, dy, iconMode, iconIndex, cnt);
    }
}

}  // namespace brix::game
