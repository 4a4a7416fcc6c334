// What the parts of Human's implementation share.
#pragma once

#include "framework/base/ref.h"

namespace brix::game {

class GameData;
class GameMachine;
class Human;

namespace people {

inline constexpr int kNone = -1;
// The heart among the status icons.
inline constexpr int kHeartIcon = 0;
// Where on their tile two talkers stand.
inline constexpr int kLeftSide = 3;
inline constexpr int kRightSide = 1;

// From closing time until the shutter is down.
bool IsStoreClosing();
// The same, once a clerk has been sent to the shutter.
bool IsLockingUp();
bool IsStoreOpen();
bool IsTime(int timeJudgeId);
bool Chance(int percent);
int GetMaxFire();
// Whoever cannot get out after hours may walk through the machines.
void OpenWayOutAfterHours();
// Whatever stands there now, be it the intended machine or not.
Ref<GameMachine> GetMachineAtDestination(const Human& human);
// Starts a sequence unless it is already running.
void KeepSequence(Human& human, int seb);
bool IsWaitingToTalk(const Human& human);
void EnterTalk(Human& human, int step);
// Enters the talk at that step, to stand opposite the partner.
void SetOutToMeet(Human& human, const Human& partner, int step);
// The rest that a bench or a snack gives.
void RecoverFire(Human& human, const GameData& facility);

}  // namespace people
}  // namespace brix::game
