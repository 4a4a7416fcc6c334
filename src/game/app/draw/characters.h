// The figures that stand in windows: the event characters and the special characters, and how figures hop and chat.
// People and fighters are drawn above the store (pictures/portraits.h).
// Facings 0 and 1 look right, 2 and 3 left; a figure's position is that of its feet.
#pragma once

#include "framework/base/color.h"

namespace brix {
class Graphics;
}

namespace brix::game {

inline constexpr int FACING_RIGHT = 1;
inline constexpr int FACING_LEFT = 2;

enum EventCharaId : int {
    EVENTCHARA_ID_PRESIDENT,
    EVENTCHARA_ID_HISHO,
    EVENTCHARA_ID_AWARD,
    EVENTCHARA_ID_MERCHANT,
    EVENTCHARA_ID_CHARA4,
};

enum EventCharaMotion : int {
    EVENTCHARA_SEB_MOVE,
    EVENTCHARA_SEB_APPLAUSE,
    EVENTCHARA_SEB_PASS,
    EVENTCHARA_SEB_CHEER,
    EVENTCHARA_SEB_GLAD,
    EVENTCHARA_SEB_SAD,
    EVENTCHARA_SEB_ASSIST,
    EVENTCHARA_SEB_GOOD,
};

// The picture of a motion that a running counter has reached.
int GetEventCharaFrame(int eventCharaSeb, int frame);
void Draw_eventChara(Graphics& g, int ox, int oy, int eventCharaId, int eventCharaSeb, int direct, int frame);
void Draw_eventCharaFrame(Graphics& g, int ox, int oy, int eventCharaId, int eventCharaSeb, int direct, int animeIndex);
// The face alone, from its top left corner.
void Draw_eventCharaClip(Graphics& g, int ox, int oy, int eventCharaId, int direct, int clipW, int clipH,
                         int eventCharaSeb);

enum SpCharaId : int {
    SPCHARA_ID_HISHO,
    SPCHARA_ID_HISHO2,
    SPCHARA_ID_PRESIDENT,
    SPCHARA_ID_MERCHANT,
    SPCHARA_ID_AWARD,
    SPCHARA_ID_MINI_AWARD,
    SPCHARA_ID_MINI_HISHO,
    SPCHARA_ID_MINI_PRESIDENT,
    SPCHARA_ID_TM_PRESENTER,
};

enum SpCharaMotion : int {
    SPCHARA_SEB_TATI,
    SPCHARA_SEB_GLAD,
    SPCHARA_SEB_SAD,
    SPCHARA_SEB_PASS,
    SPCHARA_SEB_LEFTMOVE,
};

void Draw_spChara(Graphics& g, int dx, int dy, int spCharaId, int sp_seb, int direct, int cnt);
// The special characters have no portraits.
inline void Draw_spCharaClip(Graphics& /*g*/, int /*dx*/, int /*dy*/, int /*imgId*/, int /*direct*/) {}

// How far a guest's or a clerk's feet lie below the top of a portrait.
inline constexpr int kPortraitFeetY = 21;
inline constexpr int kPortraitBack = Color(196, 236, 169);

// The back of a portrait, from its top left corner.
void Draw_charaBackRect(Graphics& g, int dx, int dy, int colorIn = kPortraitBack, int colorOut = Color(204, 204, 204));

// The president and the secretary.
void Draw_twoFaceCharaIcon_president(Graphics& g, int dx1, int dx2, int dy, int eventCharaSeb,
                                     int direct1 = FACING_RIGHT, int direct2 = FACING_LEFT);

// Of two people who chat by turns, the one whose balloon shows: 0, 1, or -1 in a pause.
int GetChattingSpeaker(int frame);

enum class JUMPANIME { BATTLESTART, TALK_ACTCHARA, YEARAWARDS };
// How far a hopping figure is off the ground: zero or negative.
int Get_jumpAnimeAy(JUMPANIME fromId, int frame);

}  // namespace brix::game
