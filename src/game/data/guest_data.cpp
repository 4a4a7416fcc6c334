/*
 * Builds a character's row from a table line, resets it for a new game, and writes and reads its
 * saved state. A row mixes columns from the table with values of the current game, which Init
 * clears and a save restores. NewGame and Deserialize size the arrays kept by machine kind,
 * character and item, so the tables must be loaded before either runs. Setting copies the default
 * heroes out of the table, and names are later checked against those copies.
 */
#include "game/data/guest_data.h"

#include "game/app/app_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"
#include "ids/clerk.h"
#include "ids/events.h"

namespace brix::game {

using namespace SaveBlock;

// The columns come first because Init copies from them, as with clerkPopular_.
GuestData::GuestData(const String& line) {
    Load(line);
    Init();
}

void GuestData::Load(const String& line) {
    RowReader(line).Read(id_, tag_, name_, faceImg_, faceIndex_, bodyImg_, gender_, generation_, charaType_,
                         xlsInit_haveMoney_, xlsInit_param_, needFriendHeart_, w_goSelect_, execsScript_appear,
                         execsScript_goodFriend1_, execsScript_goodFriend2_, execsScript_goodFriend3_, appearActGroup_,
                         tmUseChara_, tmJoinCommentId_, clerkData_, xls_clerkInit_popular_, xls_clerkInit_policy_,
                         xls_clerkInit_param_, tmExhibitionName_, flag_);
    // A save or the player may change name_, so the table's own name is kept apart for LoadedName.
    xls_initName_ = name_;
}

// The defaults fill up in table order, yet LoadedName and Note_builtInName look them up by gender.
// The first hero row therefore has to be the man (0) and the second the woman (1).
void GuestData::Setting() {
    int hero = 0;
    for (const auto& row : AppData::GetInstance().guestData_) {
        if (!row->Check(FLAG_HERO | FLAG_HERO2)) continue;
        DEFAULT_HERO_NAME[hero] = row->name_;
        DEFAULT_HERO_FACEIMG[hero] = row->faceImg_;
        DEFAULT_HERO_FACEINDEX[hero] = row->faceIndex_;
        DEFAULT_HERO_GENDER[hero] = row->gender_;
        DEFAULT_HERO_TMUSERCHARA[hero] = row->tmUseChara_;
        if (++hero == HERO_NUM) break;
    }
}

void GuestData::Init() {
    ResetState();
    gamePlayAddExp_ = Array<int>(0);
    goodFriend_ = Array<int>(0);
    goodFriend_appearWin_ = Array<bool>(0);
    gameLv_ = GAMELV_MIN;
    exp_ = {};
    favorGenreClearNum_ = 0;
    haveItem_ = DATA_NONE;
    param_ = {};
    addParam_ = {};
    heartNum_ = 0;
    playMoneyAdd_goodFriend_ = 0;
    playMoneyAdd_else_ = 0;
    playFukidashi_ = {};
    tmResult_ = {};
    joinNum_ = {};
    medal_ = {};
    ufoGetItem_ = Array<bool>(0);
    uniform_ = 0;
    clerkPopular_ = xls_clerkInit_popular_;
    battleExp_ = 0;
    isJoinGameRoom_ = false;
    tmInfo_ = {};
    battleRankUpPopupFlag_ = 0;
    paramI_ = {};
    repute_ = Array<int>(0);
    UpdateParam();
}

void GuestData::MakeArraysByTable() {
    const AppData& app = AppData::GetInstance();
    gamePlayAddExp_ = Array<int>(app.gameData_.Length());
    repute_ = Array<int>(app.gameData_.Length());
    goodFriend_ = Array<int>(app.guestData_.Length());
    goodFriend_appearWin_ = Array<bool>(app.guestData_.Length());
    ufoGetItem_ = Array<bool>(app.itemData_.Length());
}

void GuestData::NewGame() {
    Init();
    // Init has just emptied the arrays, so they get their lengths after it.
    MakeArraysByTable();
    if (Check(FLAG_INIT)) {
        ChangeState(STATE_FINDED);
        // ChangeState marks a character as new on being found; the mark is taken off again for
        // those known from the start.
        new_ = false;
        isJoinGameRoom_ = true;
    }
    if (!Is_charaType_clerk()) return;
    // The policy goes in twice: the first slot is the one in force, the second keeps the table's
    // value, by which Add_clerkWorkNum tells the speciality. The work points follow, for games,
    // service and maintenance.
    paramI_ = {xls_clerkInit_policy_, xls_clerkInit_policy_, xls_clerkInit_param_[0], xls_clerkInit_param_[1],
               xls_clerkInit_param_[2]};
    uniform_ = Get_uniformId();
}

void GuestData::ChangeState(int state) {
    // Only the step from unfound to found counts; a return from another state, such as dismissal,
    // marks nothing and starts no news.
    if (state_ == STATE_UNFINDED && state == STATE_FINDED) {
        new_ = true;
        if (Check(FLAG_VOZIRUZ)) AppData::GetInstance().ExecEventOnce(EVENT_NEWS_GUEST_VOZIRUZ);
    }
    state_ = state;
}

// The order and width of these writes are the save format, and Deserialize has to read the same
// sequence.
void GuestData::Serialize(OutputStream& os) const {
    WriteString(os, name_);
    for (int value : {faceImg_, faceIndex_, gender_, tmUseChara_, bodyImg_}) WriteShort(os, value);
    WriteInt(os, flag_);
    WriteState(os, Counter::Saved);
    WriteCountedInts(os, gamePlayAddExp_);
    WriteCountedInts(os, goodFriend_);
    WriteCountedBooleans(os, goodFriend_appearWin_);
    WriteShort(os, gameLv_);
    WriteInts(os, exp_);
    WriteShort(os, favorGenreClearNum_);
    WriteShort(os, haveItem_);
    WriteShorts(os, param_);
    WriteShorts(os, addParam_);
    WriteShort(os, heartNum_);
    WriteInt(os, playMoneyAdd_goodFriend_);
    WriteInt(os, playMoneyAdd_else_);
    WriteShorts(os, playFukidashi_);
    WriteShorts(os, tmResult_);
    WriteShorts(os, joinNum_);
    WriteInts(os, medal_);
    WriteCountedBooleans(os, ufoGetItem_);
    WriteShort(os, uniform_);
    WriteInt(os, clerkPopular_);
    WriteInt(os, battleExp_);
    WriteBoolean(os, isJoinGameRoom_);
    WriteInts(os, tmInfo_);
    WriteInt(os, battleRankUpPopupFlag_);
    WriteCountedInts(os, paramI_);
    WriteCountedShorts(os, repute_);
}

void GuestData::Deserialize(InputStream& stream) {
    // The arrays are handed to the readers below, so they need their lengths first.
    MakeArraysByTable();
    const String saved = ReadString(stream);
    for (int* value : {&faceImg_, &faceIndex_, &gender_, &tmUseChara_, &bodyImg_}) *value = ReadShort(stream);
    flag_ = ReadInt(stream);
    // The name has waited in a local because LoadedName depends on gender_ and flag_, which come
    // later in the save.
    name_ = LoadedName(saved);
    ReadState(stream, Counter::Saved);
    ReadCountedInts(stream, gamePlayAddExp_);
    ReadCountedInts(stream, goodFriend_);
    ReadCountedBooleans(stream, goodFriend_appearWin_);
    gameLv_ = ReadShort(stream);
    ReadInts(stream, exp_);
    favorGenreClearNum_ = ReadShort(stream);
    haveItem_ = ReadShort(stream);
    ReadShorts(stream, param_);
    ReadShorts(stream, addParam_);
    heartNum_ = ReadShort(stream);
    playMoneyAdd_goodFriend_ = ReadInt(stream);
    playMoneyAdd_else_ = ReadInt(stream);
    ReadShorts(stream, playFukidashi_);
    ReadShorts(stream, tmResult_);
    ReadShorts(stream, joinNum_);
    ReadInts(stream, medal_);
    ReadCountedBooleans(stream, ufoGetItem_);
    uniform_ = ReadShort(stream);
    clerkPopular_ = ReadInt(stream);
    battleExp_ = ReadInt(stream);
    isJoinGameRoom_ = ReadBoolean(stream);
    ReadInts(stream, tmInfo_);
    battleRankUpPopupFlag_ = ReadInt(stream);
    ReadCountedInts(stream, paramI_);
    ReadCountedShorts(stream, repute_);
}

// The save keeps every name in the language it was played in, and only a name that the player typed is the player's
// own. The others follow the table in the language now chosen: the second hero's and an untyped manager's are the
// default of the hero's gender, which a new game hands out by gender.
String GuestData::LoadedName(const String& saved) const {
    if (Check(FLAG_HERO2) || (Check(FLAG_HERO) && Check(FLAG_BUILTIN_NAME))) return DEFAULT_HERO_NAME[gender_];
    // A manager who typed a name gets past the line above and keeps the saved one, as does a
    // character without a name in the table.
    return Check(FLAG_HERO) || xls_initName_.IsNullOrEmpty() ? saved : xls_initName_;
}

void GuestData::Note_builtInName() {
    // The text is compared, so a typed name equal to the default counts as built in. Both name_
    // and gender_ must be set by now. A flag of 16 becomes 144 on a match; otherwise the bit is
    // cleared.
    const bool builtIn = name_ == DEFAULT_HERO_NAME[gender_];
    flag_ = builtIn ? flag_ | FLAG_BUILTIN_NAME : flag_ & ~FLAG_BUILTIN_NAME;
}

Ref<GuestData> GuestData::GetHeroData(int heroIndex) {
    if (heroIndex < 0 || heroIndex >= HERO_NUM) return nullptr;
    const int flag = heroIndex == 0 ? FLAG_HERO : FLAG_HERO2;
    return FindRow(AppData::GetInstance().guestData_, [=](const GuestData& row) { return row.Check(flag); });
}

void GuestData::SetGameInfo(const String& name, int faceImg, int faceIndex, int gender, int fighter) {
    name_ = name;
    faceImg_ = faceImg;
    faceIndex_ = faceIndex;
    gender_ = gender;
    tmUseChara_ = fighter;
    bodyImg_ = gender == GENDER_MALE ? RESCLERK_IMG_BODY_MAN_BLACK : RESCLERK_IMG_BODY_WOMAN_BLACK;
}

Array<String> GuestData::PLAY_FUKIDASHI(int mood) {
    // The lists hold four, two and three remarks, so a caller has to pick by the length of the one
    // returned. The mood must be from 0 to 2.
    const Table<Array<String>, 3> remarks = {
        {{"うおー!", "なんの", "この", "やった"}, {"楽しい", "いいね!"}, {"難しい", "ダメだ", "やられた!"}}};
    return remarks[mood];
}

}  // namespace brix::game
