// Who stands at the foot of a talk window: the figure and its name.
#pragma once

namespace brix {
class Graphics;
}

namespace brix::game {

class SubForm;

// Untranslated.
inline constexpr const char* SECRETARY_NAME = "水瀬ノノカ";
inline constexpr const char* AWARD_NAME = "全国ｹﾞｰﾑｾﾝﾀｰ協会";
// The merchant is a trading company, which its shop's windows are titled with and which speaks on the talks' name
// plate by the same name; its keeper, the figure behind the counter, has no name of its own.
inline constexpr const char* MERCHANT_NAME = "タヌキ商会";
inline constexpr const char* CHARA4_NAME = "ブリックス";

void DrawTalkSpeaker(const SubForm& window, Graphics& g);

}  // namespace brix::game
