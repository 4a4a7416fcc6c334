/*
 * Registers the small pictures that texts can show inline, by walking a constant table of name
 * families and giving TextLayout one pictograph for each name. A row holds the rule for its whole
 * family, from which Set_pic works out the sprite and frame of every index. The sprites come out
 * of the packages in AppData, so those must be loaded first.
 */
#include <limits>

#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/fighter_sheets.h"
#include "game/screens/boot_loader.h"
#include "ids/common.h"
#include "ids/plazmora.h"
#include "ids/tournament.h"

namespace brix::game::BootLoader {
namespace {

// Name i of a family is its prefix followed by i. It shows frame `firstFrame + i * frameStep`; a family spread over
// several sprites goes on to the sprite `sebStep` further after every `perSeb` names, and starts its frames again.
struct Family {
    const char* prefix;
    int count;
    // The sprite of name 0; later names move on from it only where `perSeb` and `sebStep` say so.
    int seb;
    // The offsets and the margin hold for the whole family; a picture that needs its own must get
    // a row of its own.
    int y = -2;
    int x = 1;
    int margin = 2;
    int firstFrame = 0;
    // With 0 every name of the family shows `firstFrame`.
    int frameStep = 1;
    // The default is larger than any count, so `i / perSeb` stays 0 and the family keeps to one
    // sprite.
    int perSeb = std::numeric_limits<int>::max();
    int sebStep = 0;
    Ref<ResourceManager> AppData::*package = &AppData::resCom_;
};

// Rows may share a sprite: the ten businessAction names all show frame 4 of the sprite whose
// frames 0 to 4 are the nico names.
constexpr Family kFamilies[] = {
    {.prefix = "pic_icon_genre", .count = 36, .seb = RESCOM_SEB_ICON_GENRE},
    {.prefix = "pic_icon_status", .count = 9, .seb = RESCOM_SEB_ICON_STATUS, .margin = 1},
    {.prefix = "pic_icon_activity", .count = 6, .seb = RESCOM_SEB_ICON_ACTIVITY},
    {.prefix = "pic_icon_gameRoot", .count = 8, .seb = RESCOM_SEB_ICON_GAMEROOT},
    {.prefix = "pic_tresureIcon", .count = 80, .seb = RESCOM_SEB_TREASUREICON00, .y = 1, .perSeb = 20, .sebStep = 1},
    {.prefix = "pic_icon_season", .count = 4, .seb = RESCOM_SEB_ICON_SEASON, .y = -1},
    {.prefix = "pic_icon_clerkParam", .count = 3, .seb = RESCOM_SEB_ICON_CLERKPARAM, .y = 0},
    {.prefix = "pic_icon_cooperate", .count = 3, .seb = RESCOM_SEB_ICON_COOPERATE, .y = 0},
    {.prefix = "pic_icon_businessAction", .count = 10, .seb = RESCOM_SEB_ICON_NICO0, .firstFrame = 4, .frameStep = 0},
    {.prefix = "pic_icon_battleChara",
     .count = 9,
     .seb = ACT_BASE_SEB[0],
     .firstFrame = 2,
     .frameStep = 0,
     .perSeb = 1,
     .sebStep = BASEACT_SEB_NUM,
     .package = &AppData::resVelto_},
    {.prefix = "pic_icon_research", .count = 3, .seb = RESCOM_SEB_ICON_RESEARCH, .y = 0},
    {.prefix = "pic_icon_battleButton", .count = 3, .seb = RESCOM_SEB_ICON_BATTLEBUTTON},
    {.prefix = "pic_icon_area", .count = 11, .seb = RESCOM_SEB_ICON_AREA},
    {.prefix = "pic_icon_secret", .count = 1, .seb = RESCOM_SEB_ICON_SECRET},
    {.prefix = "pic_icon_nico", .count = 5, .seb = RESCOM_SEB_ICON_NICO0},
    {.prefix = "pic_icon_guestParam", .count = 4, .seb = RESCOM_SEB_ICON_GUESTPARAM},
    {.prefix = "pic_icon_upDownArrow", .count = 2, .seb = RESCOM_SEB_ICON_UPDOWNARROW, .y = 1, .x = 2, .margin = -1},
    {.prefix = "pic_icon_chara_merchant", .count = 1, .seb = RESCOM_SEB_EVENTCHARA_MERCHANT, .firstFrame = 2},
    {.prefix = "pic_icon_difficult", .count = 5, .seb = RESCOM_SEB_ICON_DIFFICULT00},
    {.prefix = "pic_icon_popular",
     .count = 1,
     .seb = RESPLAZMORA_SEB_ICON_POPULAR,
     .y = -1,
     .package = &AppData::resPlazMora_},
    {.prefix = "pic_icon_star", .count = 1, .seb = RESCOM_SEB_ICON_STAR_TEXT, .y = -1, .margin = 0, .firstFrame = 3},
    {.prefix = "pic_icon_money", .count = 1, .seb = RESCOM_SEB_ICON_MONEY},
    {.prefix = "pic_icon_heart", .count = 2, .seb = RESCOM_SEB_HEART01, .y = -1, .firstFrame = 2},
    {.prefix = "pic_icon_tournamentBar", .count = 1, .seb = RESTM_SEB_ICON_BAR, .y = 3, .package = &AppData::resTM_},
    {.prefix = "pic_icon_gp_eventMark", .count = 1, .seb = RESCOM_SEB_GP_EVENTMARK, .x = 3, .margin = 6},
};

void Add(const char* prefix, int index, const Ref<Seb>& seb, int frame, int x, int y, int margin) {
    TextLayout::AddPictograph(Concat(prefix, index), seb, frame, 0, x, y, margin);
}

}  // namespace

// A boot after a change of language comes here again, as most of the packages used here were
// released and loaded anew, and the names must lead to the new sprites.
void Set_pic() {
    AppData& app = AppData::GetInstance();
    for (const Family& family : kFamilies) {
        for (int i = 0; i < family.count; ++i) {
            // For pic_tresureIcon45, with 20 names to a sprite, 45 / 20 = 2 picks the third sprite
            // and 45 % 20 = 5 its frame 5. For pic_icon_battleChara3, with one name to a sprite,
            // the sprite lies 3 * BASEACT_SEB_NUM further on, and the frame stays 2.
            const int seb = family.seb + i / family.perSeb * family.sebStep;
            const int frame = family.firstFrame + i % family.perSeb * family.frameStep;
            // The package is dereferenced unchecked, so each one named in the table must be in
            // place by now.
            Add(family.prefix, i, (app.*family.package)->GetSeb(seb), frame, family.x, family.y, family.margin);
        }
    }
}

}  // namespace brix::game::BootLoader
