// The labels of the soft keys. A soft key is recognised by the text that it shows.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

// These numbers are places in softLabels_, so each must be unique and below SOFT_LABEL_COUNT. A
// new one also needs its text in MakeLabels, or it stays empty.
inline constexpr int SOFT_NONE = 0;
inline constexpr int SOFT_KETTEI = 1;
inline constexpr int SOFT_END = 2;
inline constexpr int SOFT_MODORU = 3;
inline constexpr int SOFT_HAI = 4;
inline constexpr int SOFT_IIE = 5;
inline constexpr int SOFT_KAKUNIN = 6;
inline constexpr int SOFT_SAVE = 7;
inline constexpr int SOFT_MENU = 8;
inline constexpr int SOFT_MAP = 9;
inline constexpr int SOFT_HELP = 10;
inline constexpr int SOFT_MY = 11;
inline constexpr int SOFT_HIGH_RANK = 12;
inline constexpr int SOFT_SITE = 13;
// Left and right are the arrows shown, not the side of the soft key; either label is found on both
// sides.
inline constexpr int SOFT_LEFT = 14;
inline constexpr int SOFT_RIGHT = 15;
// The text of SOFT_AUTOSTOCK begins with this one's, but whole texts are compared, so the two are
// not confused.
inline constexpr int SOFT_AUTO = 16;
inline constexpr int SOFT_HINT = 17;
inline constexpr int SOFT_CHANGE = 18;
inline constexpr int SOFT_REMOVE = 19;
inline constexpr int SOFT_EXPLAIN = 20;
inline constexpr int SOFT_INFO = 21;
inline constexpr int SOFT_SCOPE = 22;
inline constexpr int SOFT_CUSTOMER = 23;
inline constexpr int SOFT_TENANT = 24;
inline constexpr int SOFT_ON = 25;
inline constexpr int SOFT_OFF = 26;
inline constexpr int SOFT_CHANGEMAP = 27;
inline constexpr int SOFT_DESTRUCT = 28;
inline constexpr int SOFT_GIVEUP = 29;
inline constexpr int SOFT_CHARGE = 30;
inline constexpr int SOFT_STOCK = 31;
inline constexpr int SOFT_CANCEL = 32;
inline constexpr int SOFT_BENCH = 33;
inline constexpr int SOFT_EDIT = 34;
inline constexpr int SOFT_ADVANCE = 35;
inline constexpr int SOFT_PRINT = 36;
inline constexpr int SOFT_DEBUG = 37;
inline constexpr int SOFT_ROTATE = 38;
inline constexpr int SOFT_PLACE = 39;
inline constexpr int SOFT_DISCONTINUE = 40;
inline constexpr int SOFT_SERVICE = 41;
inline constexpr int SOFT_JOBCHANGE = 42;
inline constexpr int SOFT_START = 43;
// Its text is "ﾘｰﾀﾞｰ", which the name does not suggest; look in MakeLabels for what a label shows.
inline constexpr int SOFT_PLAY = 44;
inline constexpr int SOFT_TM = 45;
// Has a number of its own but the text of SOFT_CHANGE, so a screen cannot use the two for
// different actions at once.
inline constexpr int SOFT_INFOCHANGE = 46;
inline constexpr int SOFT_REPLACE = 47;
inline constexpr int SOFT_NAME = 48;
inline constexpr int SOFT_BATTLE = 49;
inline constexpr int SOFT_SETUP = 50;
inline constexpr int SOFT_ALLCHANGE = 51;
inline constexpr int SOFT_BONUS = 52;
inline constexpr int SOFT_DISMISSAL = 53;
inline constexpr int SOFT_SHUFFLE = 54;
inline constexpr int SOFT_AUTOSTOCK = 55;
inline constexpr int SOFT_RECYCLE = 56;
inline constexpr int SOFT_SPCORNER = 57;
inline constexpr int SOFT_MOVE = 58;
inline constexpr int SOFT_DIFFICULT = 59;
// The numbers 60 and 61 are skipped, and their entries in the table are empty texts.
inline constexpr int SOFT_RIREKI = 62;
inline constexpr int SOFT_INSTALLBONUS = 63;
inline constexpr int SOFT_TAPJOY = 64;
inline constexpr int SOFT_SKIP = 65;
// The size of the table, not the number of labels: the highest label is 65, which leaves 66 and 67
// free. A label numbered 68 or more needs a larger count.
inline constexpr int SOFT_LABEL_COUNT = 68;

// The untranslated text of each label.
extern const Table<const char*, SOFT_LABEL_COUNT> softLabels_;

// Whether a soft key that shows the label, or else `key`, was pressed in this frame.
bool IsPushSoftLabel(int label, int key = 0);
// Whether a soft key that shows the label is held.
bool IsPushStateSoftLabel(int label);

}  // namespace brix::game
