#include "game/windows/events/standings.h"

#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/rival_data.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"

namespace brix::game {

namespace {

constexpr int kVisibleRows = 5;
constexpr int kFaceWidth = 16;
// Two pixels after the name, as the other lists set a face after a name: at one, the name's last letter meets it.
constexpr int kNameToFace = 2;

int GetReputeIcon(const RivalData& store) {
    if (store.Is_userStoreData() && UserData::GetInstance().Is_boom()) return GameData::REPUTEICON_BOOM;
    return GameData::Get_reputeIconIndex(store.Get_storeRepute());
}

}  // namespace

int FindPlayerStanding(const Vector<Standing>& standings) {
    for (int i = 0; i < standings.Size(); ++i) {
        if (standings[i].store->Is_userStoreData()) return i + 1;
    }
    return 0;
}

void ScrollStandings(SubForm& window, int count) {
    ScrollView(window.scrollValue_, count, kVisibleRows);
}

void DrawStandingsTable(const SubForm& window, Graphics& g, const String& title, int count,
                        const std::function<void(int index, int y)>& drawRow) {
    constexpr int kPitch = 22;
    const int first = window.scrollValue_;
    DrawWindow(g, 220, 181, 0, title);
    DrawBox(g, 17, 68, 219, 191);
    for (int row = 0; row < Min(kVisibleRows, count - first); ++row) drawRow(first + row, 92 + kPitch * row);
    DrawVerticalScroll2(g, 221, 79, 4, 123, first, count - 1, kVisibleRows);
}

// A long name, written whole in full-width letters, and a sum of millions with its commas' columns, met: the name is
// fitted to the room that leaves its face clear of the sum.
int StoreNameRoom(int nameX, int nameWidth, int resultLeft) {
    // The face's outline and the first digit's stand on the edges of their cells: a pixel between them read as one
    // line once the screen scaled it, フワフワランド's face on the "3" of its millions.
    constexpr int kFaceToResult = 3;
    return Min(nameWidth, resultLeft - kFaceToResult - kFaceWidth - kNameToFace - nameX);
}

void DrawStoreFace(Graphics& g, int nameX, int nameWidth, int y, int face) {
    Draw_icon(g, nameX + nameWidth + kNameToFace, y, ICON_NICO, face);
}

void Draw_yearSales(Graphics& g, int x, int y, int sales) {
    Draw_money(g, x, y, sales, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
}

void DrawStoreStandings(const SubForm& window, Graphics& g, const String& title, const String& caption,
                        const Vector<Standing>& standings, const StandingsStyle& style) {
    constexpr int kNameX = 63;
    constexpr int kScoreRight = 211;
    // The places are the table's own: the name at 63 fitted to at most its width, the face two pixels after it, the
    // score ending at 211. A wide score takes only from the room its row's name is fitted to. Every store's name at one
    // size, the one at which the longest fits its room: a short name a size above a long one read as a row apart.
    std::vector<TextInRoom> names;
    for (const Standing& standing : standings) {
        const int room = StoreNameRoom(kNameX, style.nameWidth, kScoreRight - style.scoreWidth(standing.score));
        names.push_back({standing.store->Get_name(), room});
    }
    const int nameSize = FitColumnFontSize(g, names, style.nameFontSize);
    DrawStandingsTable(window, g, title, standings.Size(), [&](int index, int y) {
        const RivalData& store = *standings[index].store;
        const int room = names[index].width;
        if (store.Is_userStoreData()) g.FillRect(21, y - 5, 193, 21, SC_WINDOW_SELECT);
        {
            // The layout sets the place and the face two pixels apart, which the place's outline fills.
            const MediaDiagnostics::FixedPlaceScope fixed;
            Draw_orderValue(g, 43, y + 1, index + 1, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0);
        }
        Draw_icon(g, 45, y - 3, ICON_CHARA, store.Get_topGuestData()->id_);
        const int nameWidth =
            DrawFittedString(g, store.Get_name(), kNameX, y, room, SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT, nameSize);
        DrawStoreFace(g, kNameX, nameWidth, y - 2, GetReputeIcon(store));
        style.drawScore(kScoreRight, y + 1, standings[index].score);
    });
    Draw_twoFaceCharaIcon_president(g, 38, 202, 64, EVENTCHARA_SEB_MOVE);
    DrawFittedString(g, caption, 120, 64, 146, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    Draw_btmMsg_touch(g, LT("了解"), 120, 205, 0);
}

}  // namespace brix::game
