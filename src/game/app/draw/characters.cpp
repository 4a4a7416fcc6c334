/*
 * Chooses and draws the pictures of the event and special characters, and works out the timing of
 * hops and chatter. A running counter is first turned into a picture index, by GetEventCharaFrame
 * or GetSpCharaFrame, and the drawing functions then pick the animation and image for the
 * character, motion and facing. Two of the special characters are passed on to the event character
 * drawing. Nothing is kept between calls: the same counter gives the same picture, so the caller
 * has to advance it.
 */
#include "game/app/draw/characters.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/game_util.h"
#include "ids/common.h"

namespace brix::game {
namespace {

// Spreads one right and one left animation over the four facings, so that a row of the table can
// be indexed by the facing itself.
constexpr Table<int, 4> ByFacing(int right, int left) {
    return {right, right, left, left};
}

// By motion and facing.
constexpr Table EVENTCHARA_SEB_DATA = {
    Table{RESCOM_SEB_EVENTCHARA_MOVE_0, RESCOM_SEB_EVENTCHARA_MOVE_1, RESCOM_SEB_EVENTCHARA_MOVE_2,
          RESCOM_SEB_EVENTCHARA_MOVE_3},
    ByFacing(RESCOM_SEB_EVENTCHARA_APPLAUSE_R, RESCOM_SEB_EVENTCHARA_APPLAUSE_L),
    ByFacing(RESCOM_SEB_EVENTCHARA_PASS_R, RESCOM_SEB_EVENTCHARA_PASS_L),
    ByFacing(RESCOM_SEB_EVENTCHARA_CHEER_R, RESCOM_SEB_EVENTCHARA_CHEER_L),
    ByFacing(RESCOM_SEB_EVENTCHARA_GLAD_R, RESCOM_SEB_EVENTCHARA_GLAD_L),
    ByFacing(RESCOM_SEB_EVENTCHARA_SAD_R, RESCOM_SEB_EVENTCHARA_SAD_L),
    ByFacing(RESCOM_SEB_EVENTCHARA_ASSIST_R, RESCOM_SEB_EVENTCHARA_ASSIST_L),
    ByFacing(RESCOM_SEB_EVENTCHARA_GOOD_R, RESCOM_SEB_EVENTCHARA_GOOD_L),
};

// Stands still, then sobs.
constexpr Table EVENTCHARA_ANIME_SAD = {20, 26, 32, 38, 44, 50, 56, 62, 68};

// The frames at which standing and jumping take turns.
constexpr Table JUMPANIME_BATTLESTART = {6, 8, 14, 16, 22, 24};
constexpr Table JUMPANIME_TALK_ACTCHARA = {5, 11, 13, 19, 59};
constexpr Table JUMPANIME_YEARAWARDS = {5, 17, 27, 39, 44};

// The ends cut time into segments that alternate between standing and hopping; firstJump, 0 or 1,
// tells which parity hops. The length of the first hop is used for all of them, so every hop in a
// table must last equally long. With JUMPANIME_TALK_ACTCHARA, frame 15 falls in segment 3, from 13
// to 19, and is 2 frames into a hop of 6.
template <int N>
int GetJumpOffset(const Table<int, N>& ends, int frame, int height, int firstJump) {
    const int segment = TimingStep(ends, frame, N);
    // The test for N is needed on its own: with six ends and firstJump 0, the segment past the end
    // has the parity of a hop.
    if (segment == N || segment % 2 != firstJump) return 0;
    const auto begin = [&](int index) { return index == 0 ? 0 : ends[index - 1]; };
    const int length = ends[firstJump] - begin(firstJump);
    return static_cast<int>(-GameUtil::GetParabolaValue(height, length, frame - begin(segment)));
}

// Starts over after the last end, so that end sets the length of the cycle. The odd segments hop,
// which means that each cycle opens with a stand.
template <int N>
int GetRepeatingJumpOffset(const Table<int, N>& ends, int frame, int height) {
    return GetJumpOffset(ends, frame % ends[N - 1], height, 1);
}

int GetEventCharaImage(int eventCharaId) {
    switch (eventCharaId) {
        case EVENTCHARA_ID_PRESIDENT: return RESCOM_IMG_EVENTCHARA_PRESIDENT;
        case EVENTCHARA_ID_HISHO: return RESCOM_IMG_EVENTCHARA_HISHO;
        case EVENTCHARA_ID_AWARD: return RESCOM_IMG_EVENTCHARA_AWARD;
        default: return RESCOM_IMG_BLANK;
    }
}

// The motions add even offsets to the facing, so facings 0 and 1 stay neighbours in each pose. The
// characters that end up in the default case are drawn by Draw_spChara without this frame.
int GetSpCharaFrame(int spCharaId, int motion, int direct, int cnt) {
    // The walk returns to the standing picture, offset 0, between its two strides at 8 and 10.
    constexpr Table kWalkCycle = {0, 8, 0, 10};
    const int glad = motion == SPCHARA_SEB_GLAD ? LoopPicture(cnt, 2, 4) * 2 + 4 : 0;
    const int sway = LoopPicture(cnt, 2, 6) * 2;
    switch (spCharaId) {
        case SPCHARA_ID_HISHO:
        case SPCHARA_ID_AWARD: return direct;
        case SPCHARA_ID_HISHO2:
        case SPCHARA_ID_PRESIDENT:
            return direct + glad + (motion == SPCHARA_SEB_PASS ? 8 : 0) + (motion == SPCHARA_SEB_SAD ? sway : 0);
        case SPCHARA_ID_MINI_AWARD:
            if (motion == SPCHARA_SEB_LEFTMOVE) return direct + kWalkCycle[LoopPicture(cnt, 4, 4)];
            return direct + glad + (motion == SPCHARA_SEB_PASS ? 2 : 0);
        case SPCHARA_ID_TM_PRESENTER: return direct + glad + (motion == SPCHARA_SEB_TATI ? sway : 0);
        default: return 0;
    }
}

}  // namespace

int GetEventCharaFrame(int eventCharaSeb, int frame) {
    switch (eventCharaSeb) {
        case EVENTCHARA_SEB_MOVE: return LoopPicture(frame, 4, 4);
        case EVENTCHARA_SEB_APPLAUSE: return LoopPicture(frame, 2, 3);
        case EVENTCHARA_SEB_CHEER:
        case EVENTCHARA_SEB_GLAD:
        case EVENTCHARA_SEB_ASSIST: return LoopPicture(frame, 2, 6);
        case EVENTCHARA_SEB_SAD: {
            const int cycle = EVENTCHARA_ANIME_SAD[EVENTCHARA_ANIME_SAD.Length() - 1];
            const int step = TimingStep(EVENTCHARA_ANIME_SAD, frame % cycle);
            // Picture 0 holds for the first 20 frames of the 68; after that odd steps give picture
            // 1 and even steps picture 2, changing every 6 frames. Frame 22 is step 1 and shows
            // picture 1, frame 27 is step 2 and shows picture 2.
            return step == 0 ? 0 : 2 - step % 2;
        }
        default: return 0;
    }
}

void Draw_eventChara(Graphics& g, int ox, int oy, int eventCharaId, int eventCharaSeb, int direct, int frame) {
    Draw_eventCharaFrame(g, ox, oy, eventCharaId, eventCharaSeb, direct, GetEventCharaFrame(eventCharaSeb, frame));
}

// The merchant and the mascot have just one picture to a side, so their motion and animeIndex are
// ignored. For the others the motion and the facing index the table directly and must lie within 0
// to 7 and 0 to 3.
void Draw_eventCharaFrame(Graphics& g, int ox, int oy, int eventCharaId, int eventCharaSeb, int direct,
                          int animeIndex) {
    const int side = direct >= FACING_LEFT ? 1 : 0;
    if (eventCharaId == EVENTCHARA_ID_MERCHANT) {
        DrawCommonSeb(g, ox, oy, RESCOM_SEB_EVENTCHARA_MERCHANT, RESCOM_IMG_EVENTCHARA_MERCHANT, side);
    } else if (eventCharaId == EVENTCHARA_ID_CHARA4) {
        DrawCommonSeb(g, ox, oy, RESCOM_SEB_EVENTCHARA_MASCOT, RESCOM_IMG_EVENTCHARA_MASCOT, side);
    } else {
        DrawCommonSeb(g, ox, oy, EVENTCHARA_SEB_DATA[eventCharaSeb][direct], GetEventCharaImage(eventCharaId),
                      animeIndex);
    }
}

void Draw_eventCharaClip(Graphics& g, int ox, int oy, int eventCharaId, int direct, int clipW, int clipH,
                         int eventCharaSeb) {
    const int cheering = eventCharaSeb == EVENTCHARA_SEB_CHEER ? 1 : 0;
    // The clip is 2 pixels wider on either side than asked. The feet go 28 pixels below its top,
    // or 29 when cheering, so a lower clip cuts off the legs.
    const ClipScope clip(g, ox - 2, oy, clipW + 4, clipH);
    Draw_eventCharaFrame(g, ox + clipW / 2, oy + 28 + cheering, eventCharaId, eventCharaSeb, direct, cheering);
}

void Draw_spChara(Graphics& g, int dx, int dy, int spCharaId, int sp_seb, int direct, int cnt) {
    const int frame = GetSpCharaFrame(spCharaId, sp_seb, direct, cnt);
    if (spCharaId == SPCHARA_ID_MERCHANT) {
        DrawCommonSeb(g, dx, dy, RESCOM_SEB_EVENTCHARA_MERCHANT, RESCOM_IMG_EVENTCHARA_MERCHANT, direct);
    } else if (spCharaId == SPCHARA_ID_MINI_HISHO || spCharaId == SPCHARA_ID_MINI_PRESIDENT) {
        // These two have one picture to a pose, borrowed from the event characters.
        const int id = spCharaId == SPCHARA_ID_MINI_HISHO ? EVENTCHARA_ID_HISHO : EVENTCHARA_ID_PRESIDENT;
        // Motions other than glad and sad fall back on the walking animation, held at its first
        // picture, so these two never move with cnt.
        const int pose = sp_seb == SPCHARA_SEB_GLAD  ? EVENTCHARA_SEB_GLAD
                         : sp_seb == SPCHARA_SEB_SAD ? EVENTCHARA_SEB_SAD
                                                     : EVENTCHARA_SEB_MOVE;
        Draw_eventCharaFrame(g, dx, dy, id, pose, direct, 0);
    } else if (spCharaId == SPCHARA_ID_TM_PRESENTER) {
        DrawCommonFrame(g, dx, dy, RESCOM_SEB_MENU, frame);
    } else {
        DrawCommonSeb(g, dx, dy, RESCOM_SEB_MENU, RESCOM_IMG_BLANK, frame);
    }
}

void Draw_charaBackRect(Graphics& g, int dx, int dy, int colorIn, int colorOut) {
    g.FillRect(dx, dy, 16, 16, colorIn);
    // DrawRect covers one pixel more than the width and height it is given, so 15 puts the outline
    // on the outermost pixels of the 16-pixel square.
    g.DrawRect(dx, dy, 15, 15, colorOut);
}

// dx1 and dx2 are the middles of the two faces, hence the 8 taken off for a clip 16 wide.
void Draw_twoFaceCharaIcon_president(Graphics& g, int dx1, int dx2, int dy, int eventCharaSeb, int direct1,
                                     int direct2) {
    Draw_eventCharaClip(g, dx1 - 8, dy - 1, EVENTCHARA_ID_PRESIDENT, direct1, 16, 17, eventCharaSeb);
    Draw_eventCharaClip(g, dx2 - 8, dy - 1, EVENTCHARA_ID_HISHO, direct2, 16, 17, eventCharaSeb);
}

int GetChattingSpeaker(int frame) {
    constexpr Table ANIMESTATE_ACTBEFRIEND_FUKIDASHITIME = {10, 40, 50, 80, 100};
    const int step = TimingStep(ANIMESTATE_ACTBEFRIEND_FUKIDASHITIME, frame % ANIMESTATE_ACTBEFRIEND_FUKIDASHITIME[4]);
    // Odd steps are speech and even ones pauses. In each 100 frames, 10 to 39 is step 1 and gives
    // speaker 0, and 50 to 79 is step 3 and gives speaker 1.
    return step % 2 == 1 ? step / 2 : -1;
}

int Get_jumpAnimeAy(JUMPANIME fromId, int frame) {
    switch (fromId) {
        // This one hops at once and plays a single time: from frame 24 on the figure stays down,
        // while the other two repeat for as long as the counter runs.
        case JUMPANIME::BATTLESTART: return GetJumpOffset(JUMPANIME_BATTLESTART, frame, 6, 0);
        case JUMPANIME::TALK_ACTCHARA: return GetRepeatingJumpOffset(JUMPANIME_TALK_ACTCHARA, frame, 6);
        case JUMPANIME::YEARAWARDS: return GetRepeatingJumpOffset(JUMPANIME_YEARAWARDS, frame, 10);
    }
    return 0;
}

}  // namespace brix::game
