// The secretary's and the guests' lines as the Japanese game lays them out in the talk window.

#include <optional>
#include <set>
#include <string>

#include "framework/base/string_util.h"
#include "framework/graphics/canvas.h"
#include "framework/media/text_block.h"
#include "game/app/app_data.h"
#include "game/app/save_index.h"
#include "game/app/translate.h"
#include "game/data/act_chara_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/state/speed_up_mode.h"
#include "game/state/time_bar.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/narration/talk_speaker.h"
#include "game/windows/narration/talk_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "ids/events.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

// Lines laid out, counted by the rows that their blocks start on.
int LinesLaidOut(const TextLayout& layout) {
    int lines = 0;
    for (const TextBlock* previous = nullptr; const TextBlock& block : layout.GetBlocks()) {
        if (!previous || block.y_ > previous->y_) ++lines;
        previous = &block;
    }
    return lines;
}

int LinesLaidOut(const String& page) {
    return LinesLaidOut(TalkWindow({page}).GetPage());
}

float WidthOf(const String& text) {
    return TalkWindow({text}).GetPage().GetTextWidthF();
}

int LinesWritten(const String& page) {
    return static_cast<int>(StringUtil::Split(page, "<br>", false, false, false).Length());
}

class JapaneseTalk : public test::GameTest {
protected:
    JapaneseTalk() : GameTest({.dataFolder = "", .language = "ja"}) {}

    // Runs the event through its talks, and expects each page to break only where its text says.
    void ExpectPagesBreakOnlyWhereWritten(int event, const String& args) {
        App().ExecEvent(event, args);
        std::set<std::string> pages;
        for (int frame = 0; frame < 600 && (pages.empty() || TopWindow()); ++frame) {
            if (TopKind() == TYPE_TALK) {
                const TextLayout& layout = TopWindow()->GetBehaviour<TalkWindow>().GetPage();
                const String& page = layout.GetText();
                if (pages.insert(page.ToUtf8()).second) {
                    EXPECT_EQ(LinesLaidOut(layout), LinesWritten(page)) << "event " << event << ": " << page.ToUtf8();
                }
            }
            if (TopWindow()) {
                Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
                driver.Step();
            }
            driver.Step();
        }
        EXPECT_FALSE(pages.empty()) << "event " << event << " showed no talk";
    }
};

// Japanese breaks a line between any two letters, so a line that the window has to break leaves a word or its last
// letter alone on the next: every line of a page is written to fit the window, and breaks only where it says <br>.
TEST_F(JapaneseTalk, EveryPageBreaksOnlyWhereItsTextSays) {
    Boot();
    // Each placeholder holds a name as long as the store's first.
    String names = "ひだまり店";
    for (int i = 1; i < 6; ++i) names += "\tひだまり店";
    for (int record = 0; record < AppData::talks_.Length(); ++record) {
        const Array<String> fields = StringUtil::Split(StringUtil::Replace(AppData::talks_[record], names), "\t");
        for (int field = 1; field < fields.Length(); ++field) {
            const String& page = fields[field];
            const int written = LinesWritten(page);
            EXPECT_EQ(LinesLaidOut(page), written) << "talk " << record << ": " << page.ToUtf8();
            EXPECT_LE(written, 3) << "the window holds three lines; talk " << record << ": " << page.ToUtf8();
        }
    }
}

// The new-game window takes a store's name of seven full-width letters and a manager's of six: the talks that carry
// them leave room for them.
TEST_F(JapaneseTalk, TheLongestNamesStillBreakOnlyWhereTheTextSays) {
    const String store = "ひだまり駅前店";
    const String manager = "やまだはなこ";
    StartNewGame();
    App().save_->strs[SAVES_NAME] = store;
    // A game event's name carries its number, its machine's genre icon and the machine's name: the tenth event of the
    // machine whose name is widest.
    String event;
    for (const Ref<GameData>& game : App().gameData_) {
        game->paramI_[GameData::PARAMI_GAMEEVENTNUM] = 9;
        if (WidthOf(game->Get_gameEventName()) > WidthOf(event)) event = game->Get_gameEventName();
    }
    const struct {
        int event;
        String args;
    } cases[] = {
        {EVENT_INTRODUCTION, nullptr},
        {EVENT_RANKUP_AFTER_ACHIEVE_AWARD1, Concat(store, "\t1")},
        {EVENT_RANKUP_AFTER_ACHIEVE_AWARD2, Concat(store, "\t2")},
        {EVENT_RANKUP_AFTER_ACHIEVE_AWARD3, Concat(store, "\t3")},
        {EVENT_RANKUP_AFTER_ACHIEVE_AWARD4, Concat(store, "\t4")},
        {EVENT_RANKUP_AFTER_ACHIEVE_AWARD_LAST, Concat(store, "\t5")},
        {EVENT_ED_1, nullptr},
        {EVENT_NOTDISMISSAL_HERO, manager},
        {EVENT_START_GAMEEVENT_PRIPARE, Concat(event, "\t", TimeBar::Get_gameEvent_baseHoldTimeStr())},
        {EVENT_PRIPARE_GAMEEVENT, event},
    };
    for (const auto& [event, args] : cases) ExpectPagesBreakOnlyWhereWritten(event, args);
}

// The town's stores, the floor's machines and prizes and the merchant's goods are named in talks by their icon and
// name: the widest of each leaves the talk's lines as written ("...で大会開催中!" lost its 中! to a second line beside
// the longest store names, and the merchant's "...ありまっせ" its せ beside his speed-up shoes).
TEST_F(JapaneseTalk, TheWidestNamesOfStoresMachinesAndItemsStillBreakOnlyWhereTheTextSays) {
    StartNewGame();
    const auto widest = [](const auto& rows, const auto& name) {
        String found = "";
        for (const auto& row : rows) {
            if (const String text = name(*row); WidthOf(text) > WidthOf(found)) found = text;
        }
        return found;
    };
    const String store = widest(App().rivalData_, [](const RivalData& row) { return GetStoreLabel(row); });
    const String machine = widest(App().gameData_, [](const GameData& row) { return row.Get_iconAndName(); });
    const String bareMachine = widest(App().gameData_, [](const GameData& row) { return row.name_; });
    const String crane = widest(App().gameData_, [](const GameData& row) {
        return row.playHow_ == GameData::PLAYHOW_UFO ? row.name_ : String("");
    });
    const String prize = widest(
        App().itemData_, [](const ItemData& row) { return Concat("<pic=pic_tresureIcon", row.icon_, '>', row.name_); });
    const String shoes = ItemData::Get_gameSpeedUpItemName();
    const String badly = "<pic=pic_icon_nico3>" + LT(GameData::REPUTE_NAME[GameData::REPUTEICON_BAD]);
    const struct {
        int event;
        String args;
    } cases[] = {
        {EVENT_AREA, store},
        {EVENT_INIT_AREA, store},
        {EVENT_RIVAL_CHALLENGE, store + "\tひだまり駅前店"},
        {EVENT_GAMEEVENTAFTER_REPUTEBAD, machine + "\t" + badly},
        {EVENT_INIT_GAMEEVENT_HISCORECHALLENGE, SeasonIcon(0) + "\t" + machine},
        {EVENT_UFOITEM_CHANGE, crane + "\t" + prize},
        {EVENT_RECYCLE_WINDOW, bareMachine},
        {EVENT_INIT_SELL_SPEEDUPMODE, shoes + "\t" + SpeedUpMode::Get_ableMonthStr()},
        {EVENT_SELL_SPEEDUPMODE, shoes},
    };
    for (const auto& [event, args] : cases) ExpectPagesBreakOnlyWhereWritten(event, args);
}

// A name that the player types may be in half-width kana; on the talk's name plate it stands in full-width letters, as
// the built-in names are written, a voiced mark joined to its kana.
TEST_F(JapaneseTalk, ASpeakersNameStandsInFullWidthLetters) {
    StartNewGame();
    const auto guestNamed = [&](const char* name) {
        for (int i = 0; i < App().guestData_.Length(); ++i) {
            if (App().guestData_[i]->name_ == name) return i;
        }
        ADD_FAILURE() << "no guest " << name;
        return 0;
    };
    const int typed = guestNamed("ゴロウ");
    App().guestData_[typed]->name_ = "ｹﾞﾝﾀ";
    int fighter = 0;
    while (App().actCharaData_[fighter]->name_ != "ブルーノ") ++fighter;
    const struct {
        SpeakerType type;
        int index;
        const char* shown;
    } cases[] = {
        {SPEAKER_GUEST, guestNamed("アキラ"), "アキラ"},
        {SPEAKER_GUEST, typed, "ゲンタ"},
        {SPEAKER_FIGHTER, fighter, "ブルーノ"},
        {SPEAKER_EVENTCHARA, FIXED_SPEAKER_SECRETARY, "水瀬ノノカ"},
    };
    for (const auto& [type, index, shown] : cases) {
        Open(SubForm::MakeTalkForm2("よし", "", type, index, 0));
        bool found = false;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == shown) found = true;
        }
        EXPECT_TRUE(found) << shown;
        DismissWindows();
    }
}

class MerchantName : public test::GameTest, public testing::WithParamInterface<const char*> {
protected:
    MerchantName() : GameTest({.dataFolder = "", .language = GetParam()}) {}
};

// The merchant is a trading company: its windows' titles and its talks' name plate give its name, and so does every
// talk and article that speaks of it, in the one spelling of each language.
TEST_P(MerchantName, EveryTextNamesTheShopAsItsWindowsDo) {
    Boot();
    const String shop = LT(MERCHANT_NAME);
    int naming = 0;
    const auto check = [&](const String& text) {
        for (const char* stem : {"Tanuki", "タヌキ", "ﾀﾇｷ", "たぬき"}) {
            if (!text.Contains(stem)) continue;
            ++naming;
            EXPECT_TRUE(text.Contains(shop)) << text.ToUtf8() << " does not say " << shop.ToUtf8();
            return;
        }
    };
    for (const String& talk : AppData::talks_) check(talk);
    for (const String& article : App().newsTexts_) check(article);
    EXPECT_GE(naming, 2);
}

// Each of the talks' own speakers, the merchant by its shop's name among them, has its name end clear of its figure on
// the name plate.
TEST_P(MerchantName, EverySpeakersNameEndsClearOfItsFigure) {
    StartNewGame();
    for (const int speaker :
         {FIXED_SPEAKER_SECRETARY, FIXED_SPEAKER_MERCHANT, FIXED_SPEAKER_ASSOCIATION, FIXED_SPEAKER_MASCOT}) {
        SCOPED_TRACE(speaker);
        Open(SubForm::MakeTalkForm2("よし", "", SPEAKER_EVENTCHARA, speaker, 0));
        std::optional<RectangleF> name, figure;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what != "よし") name = mark.box;
            if (mark.what.ToUtf8().starts_with("[eventchara_")) figure = mark.box;
        }
        ASSERT_TRUE(name && figure);
        EXPECT_LT(name->right, figure->left);
        DismissWindows();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MerchantName, testing::Values("en", "ja"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace brix::game
