#include "game/windows/narration/talk_speaker.h"

#include <span>

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/translate.h"
#include "game/data/act_chara_data.h"
#include "game/data/guest_data.h"
#include "game/data/rival_data.h"
#include "game/data/tournament_data.h"
#include "game/pictures/portraits.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

constexpr int kFigureX = 194;
constexpr int kFigureY = 191;
constexpr int kNameX = 84;
constexpr int kNameY = 177;
constexpr int kNameWidth = 100;

struct Gesture {
    int bit;
    EventCharaMotion motion;
};

// The first whose bit is set wins.
constexpr Gesture kSecretaryGestures[] = {
    {SPPROCTYPE_WALK, EVENTCHARA_SEB_MOVE},   {SPPROCTYPE_APPLAUSE, EVENTCHARA_SEB_APPLAUSE},
    {SPPROCTYPE_CHEER, EVENTCHARA_SEB_CHEER}, {SPPROCTYPE_GLAD, EVENTCHARA_SEB_GLAD},
    {SPPROCTYPE_SAD, EVENTCHARA_SEB_SAD},     {SPPROCTYPE_ASSIST, EVENTCHARA_SEB_ASSIST},
};
constexpr Gesture kAssociationGestures[] = {
    {SPPROCTYPE_WALK, EVENTCHARA_SEB_MOVE},   {SPPROCTYPE_APPLAUSE, EVENTCHARA_SEB_APPLAUSE},
    {SPPROCTYPE_CHEER, EVENTCHARA_SEB_CHEER}, {SPPROCTYPE_GLAD, EVENTCHARA_SEB_GLAD},
    {SPPROCTYPE_GOOD, EVENTCHARA_SEB_GOOD},
};

// The built-in names are written in full-width kana; a name that the player typed in half-width kana would stand half
// as wide beside them in the same place, so the name plate shows every name in full-width letters.
void DrawName(Graphics& g, const String& name, int x = kNameX, int anchor = Graphics::ANCHOR_LEFT) {
    g.DrawString2(WideKana(LT(name)), x, kNameY, anchor, Graphics::BLACK);
}

// The association's name is drawn a size smaller than the other speakers' in the English game, by design: the long
// English name then ends clear of the figure on the name plate. The Japanese name keeps the window's size and its
// half-width katakana as written: in full-width letters it would run under the figure.
void DrawAssociationName(Graphics& g, int x) {
    const FontScope font(g, EnglishFontSize(g, 9));
    DrawLabel(g, AWARD_NAME, x, kNameY, Graphics::BLACK);
}

void DrawEventChara(const SubForm& window, Graphics& g, EventCharaId id, std::span<const Gesture> gestures = {}) {
    for (const Gesture& gesture : gestures) {
        if (window.IsSpProc(gesture.bit)) {
            return Draw_eventChara(g, kFigureX, kFigureY, id, gesture.motion, FACING_LEFT, window.frame_);
        }
    }
    Draw_eventCharaFrame(g, kFigureX, kFigureY, id, EVENTCHARA_SEB_MOVE, FACING_LEFT, 0);
}

void DrawFixedSpeaker(const SubForm& window, Graphics& g) {
    switch (window.humanCharaDataId_) {
        case FIXED_SPEAKER_SECRETARY:
            DrawEventChara(window, g, EVENTCHARA_ID_HISHO, kSecretaryGestures);
            return DrawName(g, SECRETARY_NAME);
        case FIXED_SPEAKER_MERCHANT:
            DrawEventChara(window, g, EVENTCHARA_ID_MERCHANT);
            return DrawName(g, MERCHANT_NAME);
        case FIXED_SPEAKER_ASSOCIATION:
            DrawEventChara(window, g, EVENTCHARA_ID_AWARD, kAssociationGestures);
            return DrawAssociationName(g, 75);
        case FIXED_SPEAKER_MASCOT: DrawEventChara(window, g, EVENTCHARA_ID_CHARA4); return DrawName(g, CHARA4_NAME);
        default: break;
    }
}

// Of the motion bits, only those in `motions` count.
void DrawSpeakingPerson(const SubForm& window, Graphics& g, int guestId, int motions) {
    const auto does = [&](int bits) { return window.IsSpProc(bits & motions); };
    Pose pose = Pose::Walk;
    if (!does(SPPROCTYPE_WALK)) {
        if (does(SPPROCTYPE_SAD)) pose = Pose::Sad;
        if (does(SPPROCTYPE_CHEER | SPPROCTYPE_GLAD)) pose = Pose::Cheer;
    }
    const bool moving = pose != Pose::Walk || does(SPPROCTYPE_WALK);
    DrawPerson(g, kFigureX, kFigureY, AppData::GetInstance().guestData_[guestId], FACING_LEFT, pose,
               moving ? window.frame_ : 0);
}

void DrawGuest(const SubForm& window, Graphics& g, int guestId) {
    DrawSpeakingPerson(window, g, guestId, SPPROCTYPE_WALK | SPPROCTYPE_CHEER | SPPROCTYPE_GLAD | SPPROCTYPE_SAD);
    g.SetColor(Graphics::BLACK);
    g.DrawText(WideKana(AppData::GetInstance().guestData_[guestId]->name_), kNameX, kNameY, kNameWidth);
}

void DrawEntrant(const SubForm& window, Graphics& g, const TournamentData& tournament) {
    const int type = window.humanCharaType_;
    if (type != SPEAKER_ENTRANT && tournament.type_ == TournamentData::TYPE_ASSCOCIATION) {
        DrawEventChara(window, g, EVENTCHARA_ID_AWARD);
        DrawAssociationName(g, kNameX);
    } else if (type == SPEAKER_ENTRANT || type == SPEAKER_TOURNAMENT) {
        DrawSpeakingPerson(window, g, tournament.ntmGuestData_[0], 0);
        DrawName(g, tournament.ntmPlayerName_[0]);
    } else {
        DrawSpeakingPerson(window, g, tournament.ntmGuestData_[0], SPPROCTYPE_CHEER | SPPROCTYPE_SAD);
        DrawName(g, tournament.ntmPlayerName_[0], 102, Graphics::ANCHOR_CENTER);
    }
}

void DrawFighter(const SubForm& window, Graphics& g, const Ref<ActCharaData>& fighter) {
    const int jump = Get_jumpAnimeAy(JUMPANIME::TALK_ACTCHARA, window.frame_);
    Draw_actChara(g, kFigureX, kFigureY + jump, fighter, FACING_LEFT, false, jump != 0 ? 0 : window.frame_);
    DrawName(g, fighter->name_);
}

}  // namespace

void DrawTalkSpeaker(const SubForm& window, Graphics& g) {
    if (window.humanCharaType_ == SPEAKER_EVENTCHARA) return DrawFixedSpeaker(window, g);
    const int index = window.humanCharaDataId_;
    if (index < 0) return;

    const AppData& app = AppData::GetInstance();
    switch (window.humanCharaType_) {
        case SPEAKER_GUEST: return DrawGuest(window, g, index);
        case SPEAKER_ENTRANT:
        case SPEAKER_TOURNAMENT: return DrawEntrant(window, g, *app.tournamentData_[index]);
        case SPEAKER_RIVAL:
        case SPEAKER_RIVAL_ON_MAP: return DrawEntrant(window, g, *app.rivalData_[index]->Get_tournamentData());
        case SPEAKER_FIGHTER: return DrawFighter(window, g, app.actCharaData_[index]);
        default: break;
    }
}

}  // namespace brix::game
