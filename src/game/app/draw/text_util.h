// Helpers for fitting tagged text into a box, and the two languages that layouts tell apart.
#pragma once

#include "framework/base/string.h"

namespace brix {
class Graphics;
}

namespace brix::game {

bool En();
bool Jp();

String Get_removeTagStr(const String& text);
String Get_removeColorTagStr(const String& text);
int Get_picTagNum(const String& text);
// Half-width katakana and their marks as full-width letters, a voiced or semi-voiced mark joined to the kana before it
// where the two make one letter. Everything else stays as it is.
String WideKana(const String& text);

// The largest size from `initFontSize` down at which the text is narrower than `limitW`, else `minFontSize`.
int GetLimitFontSize(Graphics& g, const String& text, int limitW, int initFontSize, int minFontSize);

void PushFontSize(Graphics& g, int size);
void BackFontSize(Graphics& g);

}  // namespace brix::game
