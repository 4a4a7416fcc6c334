/*
 * Holds the text of each soft-key label and tells whether a key that shows a given label is
 * pressed or held. The table is built at compile time. Both checks take the texts now on the left
 * and right soft keys from the Canvas and compare them with the table's entry, so a caller need
 * not know on which side a label stands. A text put on the Canvas in any other spelling, even a
 * translated one, would not match.
 */
#include "game/app/soft_label.h"

#include "framework/graphics/canvas.h"

namespace brix::game {
namespace {

constexpr Table<const char*, SOFT_LABEL_COUNT> MakeLabels() {
    Table<const char*, SOFT_LABEL_COUNT> labels{};
    // Without this, SOFT_NONE and the numbers that no label uses (60, 61, 66 and 67) would hold
    // null pointers, from which the checks below would build their String.
    labels.Fill("");
    labels[SOFT_KETTEI] = "決定";
    labels[SOFT_END] = "終了";
    labels[SOFT_MODORU] = "戻る";
    labels[SOFT_HAI] = "はい";
    labels[SOFT_IIE] = "いいえ";
    labels[SOFT_KAKUNIN] = "確認";
    labels[SOFT_SAVE] = "セーブ";
    labels[SOFT_MENU] = "メニュー";
    labels[SOFT_MAP] = "MAP";
    labels[SOFT_HELP] = "HELP";
    labels[SOFT_MY] = "自分";
    labels[SOFT_HIGH_RANK] = "上位";
    // Half-width, as the title's own text stands; the pad's and the held buttons' lookups match these very letters.
    labels[SOFT_SITE] = "ｻｲﾄ";
    labels[SOFT_LEFT] = "←";
    labels[SOFT_RIGHT] = "→";
    labels[SOFT_AUTO] = "自動";
    labels[SOFT_HINT] = "ヒント";
    labels[SOFT_CHANGE] = "切替";
    labels[SOFT_REMOVE] = "外す";
    labels[SOFT_EXPLAIN] = "説明";
    labels[SOFT_INFO] = "情報";
    labels[SOFT_SCOPE] = "追跡";
    labels[SOFT_CUSTOMER] = "お客";
    labels[SOFT_TENANT] = "店舗";
    labels[SOFT_ON] = "ON";
    labels[SOFT_OFF] = "OFF";
    labels[SOFT_CHANGEMAP] = "ﾏｯﾌﾟ";
    labels[SOFT_DESTRUCT] = "撤去";
    labels[SOFT_GIVEUP] = "降参";
    labels[SOFT_CHARGE] = "攻撃";
    labels[SOFT_STOCK] = "ｽﾄｯｸ";
    labels[SOFT_CANCEL] = "ｷｬﾝｾﾙ";
    labels[SOFT_BENCH] = "ベンチ";
    labels[SOFT_EDIT] = "編成";
    labels[SOFT_ADVANCE] = "進む";
    labels[SOFT_PRINT] = "print";
    labels[SOFT_DEBUG] = "debug";
    labels[SOFT_ROTATE] = "回転";
    labels[SOFT_PLACE] = "場所";
    labels[SOFT_DISCONTINUE] = "中止";
    labels[SOFT_SERVICE] = "ｻｰﾋﾞｽ";
    labels[SOFT_JOBCHANGE] = "転職";
    labels[SOFT_START] = "開始";
    labels[SOFT_PLAY] = "ﾘｰﾀﾞｰ";
    labels[SOFT_TM] = "大会";
    // The same text as SOFT_CHANGE, so the checks cannot tell the two labels apart: a soft key
    // that shows one answers to both.
    labels[SOFT_INFOCHANGE] = "切替";
    labels[SOFT_REPLACE] = "入替え";
    labels[SOFT_NAME] = "名前";
    labels[SOFT_BATTLE] = "対戦者";
    labels[SOFT_SETUP] = "設定";
    labels[SOFT_ALLCHANGE] = "全体変更";
    labels[SOFT_BONUS] = "ボーナス";
    labels[SOFT_DISMISSAL] = "解雇";
    labels[SOFT_SHUFFLE] = "おまかせ";
    labels[SOFT_AUTOSTOCK] = "自動入荷";
    labels[SOFT_RECYCLE] = "ﾘｻｲｸﾙ";
    labels[SOFT_SPCORNER] = "専門ｺｰﾅｰ";
    labels[SOFT_MOVE] = "移動";
    labels[SOFT_DIFFICULT] = "難易度";
    labels[SOFT_RIREKI] = "履歴";
    labels[SOFT_INSTALLBONUS] = "GET!!";
    labels[SOFT_TAPJOY] = "TAPJOY";
    labels[SOFT_SKIP] = "ｽｷｯﾌﾟ";
    return labels;
}

}  // namespace

// Set before any code runs, so initialisers of other static objects can read it whatever their
// order.
constinit const Table<const char*, SOFT_LABEL_COUNT> softLabels_ = MakeLabels();

// Each side's text is tied to its own key: with "戻る" on the right only, SOFT_MODORU answers to
// KEY_SOFT2 and not to KEY_SOFT1. `key` is tested whatever the soft keys show.
bool IsPushSoftLabel(int label, int key) {
    Canvas& canvas = Canvas::GetInstance();
    const String text = softLabels_[label];
    return (canvas.GetSoftLabelL() == text && canvas.CheckKeyPulse(Canvas::KEY_SOFT1)) ||
           (canvas.GetSoftLabelR() == text && canvas.CheckKeyPulse(Canvas::KEY_SOFT2)) || canvas.CheckKeyPulse(key);
}

// Asks for the key's state where IsPushSoftLabel asks for its pulse, and takes no other key in
// place of the soft keys.
bool IsPushStateSoftLabel(int label) {
    Canvas& canvas = Canvas::GetInstance();
    const String text = softLabels_[label];
    return (canvas.GetSoftLabelL() == text && canvas.CheckKeyState(Canvas::KEY_SOFT1)) ||
           (canvas.GetSoftLabelR() == text && canvas.CheckKeyState(Canvas::KEY_SOFT2));
}

}  // namespace brix::game
