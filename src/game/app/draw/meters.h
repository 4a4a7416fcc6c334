// The meters of windows and bottom bars: popularity, strength, level, difficulty and a clerk's work. They read the
// guests' ranks and the machines, so the drawing lives above the store, in pictures/meters.cpp; the bottom bar reaches
// it through this header.
#pragma once

#include "framework/base/ref.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GameMachine;

enum MeterMode : int {
    METER_W_MODE_GAMEGENERATION,
    METER_W_MODE_GAMEGENDER,
    METER_W_MODE_GAMEGENERATION_ONE,
    METER_W_MODE_GAMEGENDER_ONE,
};

// The filled width of a popularity meter, which rises steeply at first.
int GetMeterW(int mode, int point, int wMax);

// A fighter's strength: its number, and how far it is through its rank.
void Draw_tmParamMeter(Graphics& g, int ox, int oy, int point, bool isOldVer = false, int BAR_W = 35);
// Rates are percentages.
void Draw_tmParamMeter2(Graphics& g, int ox, int oy, int meterRate, int BAR_W);

enum class DRAWPLACEID_LVANDMETER { TENANT_INFO, GAMEROOM_SELECT, LV_ONLY };
void Draw_lvAndMeter(Graphics& g, int ox, int oy, int lv, int meterRate, DRAWPLACEID_LVANDMETER drawPlaceId);

enum class DRAWPLACEID_SETTINGANDMETER { TENANT_INFO, BTMBAR };
// The machine, which may be null, adds its difficulty icon.
void Draw_settingAndMeter(Graphics& g, int ox, int oy, int settingNum, DRAWPLACEID_SETTINGANDMETER drawPlaceId,
                          const Ref<GameMachine>& gameMachine);

enum class DRAW_CLERKWORKINFO { CLERKINFO, BTMBAR, GAMEEVENT_TOP, GAMEEVENT_GUEST_TOP, GAMEEVENT_GUEST_BODY };
void Draw_clerkWorkInfo(Graphics& g, int ox, int oy, int workParamId, bool dispStar, int rank, int meterRate,
                        DRAW_CLERKWORKINFO fromDrawId);

}  // namespace brix::game
