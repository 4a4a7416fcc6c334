// The enumerations of a person, reached as Human::NAME. Their numbers are saved with the game.
#pragma once

namespace brix::game {

// Gathers the plain enums that steer a person: what they are doing, which script command runs, and
// which slot of a record holds what. Being unscoped, the values turn into int by themselves and
// can index arrays directly, as clerkParam_[CLERKPARAM_STATECNT] does. For the same reason all the
// names share one scope, so a new one must differ from those of every other enum here. Unless a
// value is written out, it follows from position, and an entry put in the middle shifts the ones
// after it.
struct HumanConstants {
    enum CharaType { CHARATYPE_GUEST, CHARATYPE_CLERK, CHARATYPE_PASSER };
    enum State { STATE_GOTENANT, STATE_GOHOME, STATE_USE_GAMEMACHINE, STATE_TALK };

    // One person walks to a spot and waits there; the other (MOVE2) walks over and starts the talk.
    enum TalkStep {
        STATESTEP_TALK_MOVE_SETROUTE,
        STATESTEP_TALK_MOVE,
        STATESTEP_TALK_MOVE_TALKPOS,
        STATESTEP_TALK_WAIT,
        STATESTEP_TALK_RESERVE1,
        STATESTEP_TALK_MAIN,
        // The second person's steps are numbered 6 to 8, behind STATESTEP_TALK_MAIN at 5, so a
        // greater number does not mean a later moment in the talk. Compare steps by name.
        STATESTEP_TALK_MOVE2_SETROUTE,
        STATESTEP_TALK_MOVE2,
        STATESTEP_TALK_MOVE2_TALKPOS,
    };

    // The facings go round in quarter turns, so opposites lie two apart: FACING_PLUS_X is 1 and
    // FACING_MINUS_X is 3. FACING_COUNT is their number and not a direction; direct_ indexes
    // tables such as EFFKIRAKIRA_OFF.
    enum Facing { FACING_PLUS_Z, FACING_PLUS_X, FACING_MINUS_Z, FACING_MINUS_X, FACING_COUNT };

    // Unlike the other enums these are single bits that can be held together: FLAG_GOHOME with
    // FLAG_RETURN makes 8 + 64 = 72. A new flag needs the next power of two, 1024.
    enum Flag {
        FLAG_NOTDISP = 1,
        FLAG_ANIME = 2,
        FLAG_MOVESTOP = 4,
        FLAG_GOHOME = 8,
        FLAG_GOHOME_NOTRETURN = 16,  // wanted to leave and found no way out
        FLAG_AURA = 32,
        FLAG_RETURN = 64,  // the group is on its way out
        FLAG_NOTCHANGE_DIRECT = 128,
        // Set at a guest's first sign-up, and tested before it, so that the same figure is not
        // counted twice for an event.
        FLAG_GAMEEVENT_JOIN = 256,
        FLAG_STORE_IN = 512,  // has been counted as a customer
    };

    enum Sequence {
        SEB_H_WALK,
        SEB_H_HAVEWALK,
        SEB_H_SIT,
        SEB_H_SIT_CHEER,
        SEB_H_SIT_TEST,
        SEB_H_SIT_HANDM,
        SEB_H_TATI,  // standing
        SEB_H_TATI_HANDM,
        SEB_H_CHEER,
        SEB_H_GLAD,
        SEB_H_SAD,
        SEB_H_HAND,  // handing over
        // The clerk's sequences fill 12 to 18, but in no fixed step from the plain ones: walking
        // is 12 apart and cheering 6. Choose a clerk's sequence by name, not by adding an offset.
        SEB_H_CLERK_WALK,
        SEB_H_CLERK_WORK,
        SEB_H_CLERK_CHEER,
        SEB_H_CLERK_SAD,
        SEB_H_CLERK_SIT,
        SEB_H_CLERK_SIT_CHEER,
        SEB_H_CLERK_SIT_HANDM,
        SEB_H_MAX,
    };

    // Where a walk leads.
    enum GoMode {
        GOMODE_FREE,  // any machine or facility
        GOMODE_GOHOME,
        GOMODE_GOMEDAL_AFTER_MEDALEXCANGE,
        // Decide_clerkWork starts from this mode for every work but maintenance, which gets
        // GOMODE_FREE.
        GOMODE_MOVEONLY,  // any free tile
        GOMODE_PASSER,
        GOMODE_SHUTTER_WORK,
        GOMODE_SHUTTER_POS,
        GOMODE_AUTODOOR_ORDER,
        GOMODE_TALKMAPCHIP,          // a spot to wait for a partner
        GOMODE_TALKMAPCHIP_ADDRESS,  // the waiting partner's spot
    };

    enum CommandId {
        SCR_MOVE_GOALPOS,
        SCR_WAIT,
        SCR_CHANGE_STATE,
        SCR_CHANGE_SEB,
        SCR_CHANGE_DIRECT,
        SCR_FLAG,
        SCR_FLAG_ON,
        SCR_FLAG_OFF,
        SCR_GOTENANT,
        SCR_GOOUTTOWN,
        SCR_CAHRAFUKIDASHI,
        SCR_CAHRA_EFTUSE,
        SCR_GETRANKUPPOINT,
        SCR_TENANTUSE,
        SCR_SETPOSY,
        SCR_SETPARABOLADATA,
        SCR_FINISHTENANTUSE,
        SCR_RETURN_TOWN,
        SCR_GETNICOVALUE,
        SCR_JAMPGLADVY,
        SCR_ITEMOPEN,
        SCR_USEOBJ,
        SCR_BENCH2,
        SCR_TALK,
        SCR_BENCH_SUB,
        SCR_BENCH_FRIEND,
        SCR_NEW_GAMEPLAY,
        SCR_NEW_GAMEPLAY_SUB,
        SCR_ORDER,
        SCR_ORDER_SUB,
        SCR_ORDER_ENTRANCE,
        SCR_MOVE_SUB,
        SCR_CLERKWORK_WALK,
        SCR_CLERKWORK_MAINTENANCE,
        SCR_CLERKWORK_GREETING,
        // Handled by the same method as SCR_CLERKWORK_GREETING, which compares the script id to
        // tell them apart. From here on the commands no longer run parallel to ClerkWork: greeting
        // is third in both lists, but CLERKWORK_TALK comes before advertising there.
        SCR_CLERKWORK_ADVERTISE,
        SCR_CLERKWORK_SHUTTER,
        SCR_CLERKWORK_MOVE_SHUTTERPOS,
        SCR_TALK_WAIT_CLERK,
        SCR_EFFECT_GETVALUEICON,
        SCR_ADD_FRIENDPOINT,
    };

    // What a speech balloon is about.
    enum BalloonKind {
        CF_ID_NOTRETURN,
        CF_ID_LINEUP,
        CF_ID_LINEUP_ENTRANCE,
        CF_ID_GAMEPLAYING,
        CF_ID_GAMEPLAY_FIGHTWIN,
        CF_ID_BENCH,
        CF_ID_GAMEPLAY_FINISH_WIN,
        CF_ID_GAMEPLAY_FINISH_LOSE,
        CF_ID_OUTWALK_GO,
        CF_ID_OUTWALK_RETURN,
        CF_ID_CLERKWALK,
        CF_ID_CONTINUE_PLAY,
        CF_ID_NEXTPLAY_MOVE,
        CF_ID_MEDAL_HIT,
        CF_ID_MEDAL_OUT,
        CF_ID_RETURN_GLAD,
        CF_ID_RETURN_SAD,
        CF_ID_RETURN_CLERK,
        CF_ID_AFTER_MEDALEXC,
        CF_ID_HIGHSCORE_GAME,
        CF_ID_HIGHSCORE_MEDAL,
        CF_ID_TENANT_VIEW00,
        CF_ID_TENANT_VIEW01,
        CF_ID_TENANT_VIEW02,
        CF_ID_TENANT_VIEW03,
        CF_ID_TENANT_VIEW04,
        CF_ID_TENANT_VIEW05,
        CF_ID_TENANT_VIEW06,
        CF_ID_CLERKWORK_GREETING,
        CF_ID_CLERKWORK_ADVERTISE,
        // The guest's answer to CF_ID_CLERKWORK_ADVERTISE, registered as the guest signs up.
        CF_ID_ROGER_ADVERTISE,
        CF_ID_CREAN_GET,
        CF_ID_TALK_GUEST1,
        CF_ID_TALK_GUEST2,
        CF_ID_TALK_CLERK1,
        CF_ID_TALK_CLERK2,
        CF_ID_TALK_WAIT_GUEST,
        CF_ID_TALK_WAIT_CLERK,
        CF_ID_MAX,
    };

    // The digits in each name equal its value, 0 to 7, so a state put in between would make the
    // later names wrong.
    enum PlayState {
        GAMEPLAYSTATE_00_MOVE,
        GAMEPLAYSTATE_01_GAMEPLAY,
        GAMEPLAYSTATE_02_GET_EXP,
        GAMEPLAYSTATE_03_GET_HEART,
        GAMEPLAYSTATE_04_GET_GENREP,
        GAMEPLAYSTATE_05_CONTINUE_COIN,
        GAMEPLAYSTATE_06_BENCH,
        GAMEPLAYSTATE_07_HIGHSCORE_FUKIDASHI,
    };
    enum HandMotion {
        GAMEPLAY_HANDMOTION_NONE,
        GAMEPLAY_HANDMOTION_SLOW,
        GAMEPLAY_HANDMOTION_FAST,
        GAMEPLAY_HANDMOTION_VERYFAST,
    };
    enum BenchState {
        BENCHSTATE_NONE,
        BENCHSTATE_RECEIPT,
        BENCHSTATE_AWAIT,
        BENCHSTATE_TALK,
        BENCHSTATE_GOBENCH,
        BENCHSTATE_USEBENCH,
    };
    // Normal has to stay zero, since Decide_clerkWork returns a clerk to it by filling the whole
    // record with zeros.
    enum ClerkState { CLERKSTATE_NORMAL, CLERKSTATE_GREETING };
    // The values double as indexes into the weights that ChooseWork draws from, and the index
    // drawn is the work itself. The order must therefore match the columns of
    // CLERKWORKARY_BASERATE.
    enum ClerkWork {
        CLERKWORK_WALK,
        CLERKWORK_MAINTENANCE,
        CLERKWORK_GREETING,
        CLERKWORK_TALK,
        CLERKWORK_ADVERTISE,
        CLERKWORK_MAX,
    };
    enum HeldObject { HAVEOBJ_NONE, HAVEOBJ_MEDAL, HAVEOBJ_PRIZE };
    // While EFFSTOP_EXP is in force, Update_exp returns before counting, so stocked experience
    // neither moves on the plate nor reaches the guest's record.
    enum EffectStop { EFFSTOP_HEART, EFFSTOP_FUKIDASHI, EFFSTOP_EXP };

    // The slots of the person's records.

    enum UseKind { USE_TENANT, USE_OUTTOWN, USE_INN, USE_FORT, USE_GIMIC, USE_RETURN, USE_BENCH, USE_USEOBJ, USE_MAX };
    enum DestinationSlot { USET_AX, USET_AY, USET_TDATAID, USET_TUID, USET_MAX };
    enum PlaySlot {
        GAMEPLAY_FRAME,
        GAMEPLAY_STATE,
        GAMEPLAY_STATECNT,
        GAMEPLAY_HANDMOTION,
        GAMEPLAY_HANDMOTION_CNT,
        GAMEPLAY_HANDMOTION_TIME,
        GAMEPLAY_CONTINUECOIN_NUM,
        GAMEPLAY_MAX,
    };
    enum BenchSlot { BP_STATE, BP_STATECNT, BP_ADDRESS_X, BP_ADDRESS_Y, BP_TALKFUKIDASHIID, BP_MAX };
    enum ClerkSlot {
        CLERKPARAM_STATE,
        // One counter shared by the stroll, the watch, the greeting pose and the repair, so a work
        // must not rely on a value left by another.
        CLERKPARAM_STATECNT,
        CLERKPARAM_GREETING_UID,
        CLERKPARAM_WORKID,
        CLERKPARAM_MAX
    };
    enum VideoSlot { VIDEOP_PROCESS_UNITEVA, VIDEOP_MAX };
    // These index a person's own values. The store has a separate set with the same prefix, such
    // as PARAMI_STORE_CLOSE_CLERKUID, read through store::ParamI; the two must not be mixed.
    enum ValueSlot {
        PARAMI_GOMODE,
        PARAMI_ORDER_ADDRESS_X,  // the door whose line the person joins
        PARAMI_ORDER_ADDRESS_Y,
        PARAMI_TALK_HUMAN_UID,
        PARAMI_TALK_ADDRESS_X,
        PARAMI_TALK_ADDRESS_Y,
        PARAMI_TALK_DIRECT,
        PARAMI_TALK_CHANGEDIRECT_TIME,
        PARAMI_EFF_TALKCNT,  // counts down while the chatter mark shows
        PARAMI_HAVEMONEY,
        PARAMI_ADD_GAMEREPUTE,
        PARAMI_LASTUSE_GAMEDATAID,
        PARAMI_MAX,
    };
    // The face repeats the body's five slots in the same order, so a face slot is its body slot
    // plus 5: DRAW_BODY_IMG is 3 and DRAW_FACE_IMG is 8. Keep both halves alike when adding one.
    enum DrawSlot {
        DRAW_BODY_OX,
        DRAW_BODY_OY,
        DRAW_BODY_SEB,
        DRAW_BODY_IMG,
        DRAW_BODY_F,
        DRAW_FACE_OX,
        DRAW_FACE_OY,
        DRAW_FACE_SEB,
        DRAW_FACE_IMG,
        DRAW_FACE_F,
        DRAW_MAX,
    };
    enum PlayingSlot {
        PLAYINFO_PLAYERNUM,
        PLAYINFO_GROUPNUM,
        PLAYINFO_INDEX_PLAYER,
        PLAYINFO_INDEX_ORDER,
        PLAYINFO_MAX
    };

    // The box of a figure, whose origin is at its feet.
    static constexpr int IMG_W = 14;
    static constexpr int IMG_H = 20;
};

}  // namespace brix::game
