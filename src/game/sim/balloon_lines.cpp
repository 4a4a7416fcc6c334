/*
 * Holds the balloon table, one row for each CF_ID, and the count of lines in a row. A row gives
 * its rate out of 10000, its display time and up to eleven lines. Rows differ in length, and the
 * slots left over are null, which is how Count finds the end; whoever picks a line at random
 * should draw below Count and not below the table's size.
 */
#include "game/sim/balloon_lines.h"

namespace brix::game {
namespace {

// A rate equal to the whole scale, for balloons that need no luck.
constexpr int kAlways = BalloonLines::kCertain;

}  // namespace

// A row is found by its position alone, and the CF_ID comments are not checked by the compiler. A
// new id needs its row at the same place as in the enum; a row put in or left out in the middle
// shifts all the later ones to the wrong balloon. The rates are small where the occasion lasts: 15
// of 10000 is 0.15 percent for each draw, while 500 is 5 percent and 5000 is one in two. Lines
// with <0> need a value filled in before they are shown. constinit has the table ready before any
// dynamic initialisation runs.
constinit const Table<BalloonLines, HumanConstants::CF_ID_MAX> CF_DATA = {{
    // CF_ID_NOTRETURN
    {kAlways, CF_TIME_NORMAL, {"帰れない…"}},
    // CF_ID_LINEUP
    {15, CF_TIME_NORMAL, {"まだかなぁ", "面白そう!", "ふむふむ", "やるなあ…", "すごいテク!!", "うまい!!", "神だ"}},
    // CF_ID_LINEUP_ENTRANCE
    {30, CF_TIME_NORMAL, {"まだかなぁ", "遊びたいなぁ", "うきうき", "わくわく"}},
    // CF_ID_GAMEPLAYING
    {500,
     15,
     {"うりゃー", "おお!", "えいっ!", "この!", "ヤバい!!", "もうすぐだ!", "うっ…", "ぎゃー", "げげっ…", "しまった",
      "そうきたか"}},
    // CF_ID_GAMEPLAY_FIGHTWIN
    {kAlways, CF_TIME_NORMAL, {"やった!", "やったぜ!", "勝った!", "大勝利!"}},
    // CF_ID_BENCH
    {kAlways, CF_TIME_NORMAL, {"ふぅ～", "いっぷく", "お休み中", "回復!!", "お尻に優しい"}},
    // CF_ID_GAMEPLAY_FINISH_WIN
    {3000, CF_TIME_NORMAL, {"また遊ぼう", "よかった", "おもしろい", "これはハマる", "もう1回!!", "楽しい!"}},
    // CF_ID_GAMEPLAY_FINISH_LOSE
    {3000, CF_TIME_NORMAL, {"また遊ぼう", "やられた", "ｶﾞｯﾃﾑ", "惜しかったな～", "難しいなぁ"}},
    // CF_ID_OUTWALK_GO
    {15,
     CF_TIME_NORMAL,
     {"わくわく", "何しよう", "楽しみ", "るんるん", "寄ってこう", "新台あるかな？", "今日は勝つぞ"}},
    // CF_ID_OUTWALK_RETURN
    {15, CF_TIME_NORMAL, {"面白かった", "楽しかった", "満足", "よかった…", "明日も来よう", "またやりたい"}},
    // CF_ID_CLERKWALK
    {15, CF_TIME_NORMAL, {"いらっしゃい", "ようこそ", "こんにちわ", "いい感じ", "てくてく"}},
    // CF_ID_CONTINUE_PLAY
    {kAlways, CF_TIME_NORMAL, {"もう1回!", "楽しい", "いいぞ!", "よし!", "最後の1回!", "あとちょっと!"}},
    // CF_ID_NEXTPLAY_MOVE
    {5000, CF_TIME_NORMAL, {"<pic=pic_icon_genre<0>>をやろう!"}},
    // CF_ID_MEDAL_HIT
    {kAlways, CF_TIME_NORMAL, {"やった!", "当たり!", "うれしい♪", "うお～!!", "キタッ!!", "ｼﾞｬﾗｼﾞｬﾗ♪", "マジで!?"}},
    // CF_ID_MEDAL_OUT
    {kAlways, CF_TIME_NORMAL, {"むむ", "なんと", "そんな", "あちゃ～", "今度こそ！", "ガーン", "しょんぼりん"}},
    // CF_ID_RETURN_GLAD
    {kAlways, CF_TIME_NORMAL, {"帰ろう", "楽しかった", "満足!", "いい店だ", "いいね!", "また明日!", "ひいきにしよう"}},
    // CF_ID_RETURN_SAD
    {kAlways, CF_TIME_NORMAL, {"帰ろう", "やられた", "ｶﾞｯﾃﾑ", "難しいなぁ", "うーん", "だめだ…"}},
    // CF_ID_RETURN_CLERK
    {kAlways, CF_TIME_NORMAL, {"帰ろう", "また明日!", "閉店だ!"}},
    // CF_ID_AFTER_MEDALEXC
    {5000, CF_TIME_NORMAL, {"ほふほふ", "さあやるぞ!", "ﾒﾀﾞﾙｹﾞｯﾄ!", "ドキドキ", "使いすぎたかな…", "今度こそ"}},
    // CF_ID_HIGHSCORE_GAME
    {kAlways, CF_TIME_NORMAL, {"ｽｺｱ <0>点!"}},
    // CF_ID_HIGHSCORE_MEDAL
    {kAlways, CF_TIME_NORMAL, {"ｽｺｱ <0>枚!"}},
    // CF_ID_TENANT_VIEW00
    {kAlways, CF_TIME_NORMAL, {"ステキ", "きれい", "ほんわか", "りらっくす", "さわやか"}},
    // CF_ID_TENANT_VIEW01
    {kAlways, CF_TIME_NORMAL, {"新作だ!!", "やってみたい!", "すごい映像…", "ナウい", "面白そう!!"}},
    // CF_ID_TENANT_VIEW02
    {kAlways, CF_TIME_NORMAL, {"あったあった", "便利だね", "見つけた", "助かる"}},
    // CF_ID_TENANT_VIEW03
    {kAlways, CF_TIME_NORMAL, {"かわいい!!", "たまらん!!", "すばらしい!"}},
    // CF_ID_TENANT_VIEW04
    {kAlways, CF_TIME_NORMAL, {"ｶﾞﾁｬﾝ!", "どれにしよう", "よいしょ", "これにしよう", "出てきた", "回復!!"}},
    // CF_ID_TENANT_VIEW05
    {kAlways, CF_TIME_NORMAL, {"これこれ", "食べたい", "おいしそう", "じゅる…", "お腹すいた", "回復!!", "やる気でた!"}},
    // CF_ID_TENANT_VIEW06
    {kAlways, CF_TIME_NORMAL, {"なるほど", "これはいい", "欲しい!!", "買おうかな", "見つけた!!", "ふむふむ", "う～ん"}},
    // CF_ID_CLERKWORK_GREETING
    {kAlways, CF_TIME_NORMAL, {"こんにちは!", "ようこそ", "いらっしゃい"}},
    // CF_ID_CLERKWORK_ADVERTISE
    {kAlways, CF_TIME_NORMAL, {"<pic=pic_icon_genre<0>>ｲﾍﾞﾝﾄあるよ!"}},
    // CF_ID_ROGER_ADVERTISE
    {kAlways, 40, {"<pic=pic_icon_genre<0>>"}},
    // CF_ID_CREAN_GET
    {kAlways, CF_TIME_NORMAL, {"やったー!", "ゲット!", "とれました"}},
    // CF_ID_TALK_GUEST1
    {kAlways,
     CF_TIME_NORMAL,
     {"あのぉ…", "えーと…", "この前…", "実は…", "教えてください!", "何しよう",
      "<pic=pic_icon_genre<0>>がおもしろいよ"}},
    // CF_ID_TALK_GUEST2
    {kAlways, CF_TIME_NORMAL, {"なるほど", "ふむふむ", "いいですね!", "びっくり!", "楽しい!", "そうだね"}},
    // CF_ID_TALK_CLERK1
    {kAlways, CF_TIME_NORMAL, {"はーい", "どうしました", "なんでしょう?", "<pic=pic_icon_genre<0>>がおすすめです"}},
    // CF_ID_TALK_CLERK2
    {kAlways, CF_TIME_NORMAL, {"なるほど", "ふむふむ", "がんばります!", "びっくり!", "楽しそう!"}},
    // CF_ID_TALK_WAIT_GUEST
    {55,
     CF_TIME_NORMAL,
     {"のんびり", "るんるん♪", "いっぷく", "楽しいなあ", "わくわく", "何しよう", "ほんわか", "ｷｮﾛｷｮﾛ"}},
    // CF_ID_TALK_WAIT_CLERK
    {55, CF_TIME_NORMAL, {"のんびり", "るんるん♪", "いっぷく", "何しよう", "ほんわか", "ｷｮﾛｷｮﾛ", "ふぅ…", "ひと休み…"}},
}};

// Counts up to the first null, so lines must fill a row from the front without gaps.
// CF_ID_NOTRETURN gives 1. CF_ID_GAMEPLAYING fills all eleven slots and has no null, so there the
// length test ends the loop; it must stay ahead of the element test, or slot 11 would be read.
int BalloonLines::Count() const {
    int count = 0;
    while (count < str_fukidashi.Length() && str_fukidashi[count] != nullptr) ++count;
    return count;
}

}  // namespace brix::game
