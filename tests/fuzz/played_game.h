// A game of the real content played for a while and saved, for the targets that read saves. The first call starts
// it; it lives until the process ends.
#pragma once

#include "framework/io/record_store.h"
#include "game/app/app_data.h"
#include "game/app/record_id.h"
#include "game/screens/game_form.h"
#include "support/game_test.h"

namespace brix::fuzz {

class PlayedGame final : public test::GameTest {
public:
    static PlayedGame& Get() {
        static PlayedGame* const game = new PlayedGame;
        return *game;
    }

    // Plays a few steps of what was loaded, when it was.
    static void LoadAndPlay(int slot) {
        App().LoadGame(slot);
        for (int step = 0; step < 3; ++step) game::GameForm::GetInstance().Update();
    }

    using GameTest::App;

    Bytes game;
    Bytes system;

private:
    PlayedGame() {
        StartNewGame();
        constexpr int kSteps = 600;
        for (int step = 0; step < kSteps; ++step) game::GameForm::GetInstance().Update();
        App().SaveGame(false, true);
        game = RecordStore::ReadRecord(game::RS_SYSTEM, game::RSSYS_SAVE1);
        system = RecordStore::ReadRecord(game::RS_SYSTEM, game::RSSYS_SYSSAVE);
    }
    void TestBody() override {}
};

}  // namespace brix::fuzz
