#include <algorithm>
#include <functional>
#include <optional>

#include "framework/base/scope_exit.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/geometry.h"
#include "game/app/translate.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/data/attack_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/state/user_data.h"
#include "game/tournament/fight_numbers.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "ids/common.h"
#include "ids/tournament.h"
#include "lab/driver.h"
#include "lab/play/looks.h"
#include "support/easel_test.h"
#include "support/overlap.h"

namespace brix::game {
namespace {

using Scene = TournamentManager;
using Fighter = TournamentPlayer;

constexpr int kFighters = 9;
constexpr int kAttack = Scene::TOUCHID_BUTTON00, kSpecial = Scene::TOUCHID_BUTTON01, kGuard = Scene::TOUCHID_BUTTON02;

class FightTest : public test::EaselTest {
protected:
    // A fight started here stands down as a show's end leaves it, and is not the next test's.
    void TearDown() override { scene().ChangeState(Scene::STATE_NONE); }

    static Scene& scene() { return Scene::GetInstance(); }
    static Fighter& fighter(int index) { return *scene().bp_[index]; }

    // Two of one fighter against two of another, with no allowance for a beginner.
    static void Start(int own, int opposing, int ability = 300) {
        UserData::GetInstance().tmTotalData_[TTD_NUM_VICTORY] = 3;
        scene().ChangeState(Scene::STATE_START);
        for (Ref<Fighter>& slot : scene().bp_) {
            const Ref<Fighter> stood = slot;
            slot = MakeRef<Fighter>(stood->teamId_, stood->teamIndex_, stood->Is_enemyTeam() ? opposing : own, ability);
            slot->pos_ = stood->pos_;
            slot->direct_ = stood->direct_;
        }
        scene().ChangeState(Scene::STATE_FIGHT);
    }

    static void Step() {
        scene().Update();
        for (const int side : {0, 1}) scene().Update_firePoint(side);
    }

    // Plays to the last banner and answers whether the user won; `watch` sees the knock-out frames too.
    static bool PlayOut(
        const std::function<void()>& play, const std::function<void()>& watch = [] {}) {
        while (scene().state_ != Scene::STATE_FINISH) {
            if (scene().state_ == Scene::STATE_FIGHT) play();
            Step();
            watch();
        }
        return scene().Is_1PWin();
    }

    // Strikes when the target is in reach and open, and lets a low gauge refill.
    static void PressInTime() {
        Fighter& user = *scene().Get_user_tournamentPlayer();
        const Fighter& target = *user.Get_target_tournamentPlayer();
        const int reach = user.GetAct(ACT_ATTACK1)->GetAttackData()->atk_range_[AttackData::RANGE_W] + 14;
        const bool open = target.actId_ != ACT_GUARD && target.actCnt_ >= target.GetAct()->invincibleTime_;
        if (!open || user.battleLen_ > reach || user.assist_[Fighter::ASSISTIDX_GAGE_POWER] < 70) return;
        scene().Proc_touchButton(user.IsAura() ? kSpecial : kAttack);
    }

    // A middling player, who is about a match for the computer.
    static void PressNowAndThen() {
        if (scene().fightCnt_ % 12 == 0) PressInTime();
    }

    // The first fighter's light attack, at the height of its blow, on the first opponent.
    static void Jab() {
        fighter(2).pos_.x_ = fighter(0).pos_.x_ + 15;
        fighter(0).ChangeAct(ACT_ATTACK1);
        fighter(0).actCnt_ = fighter(0).GetAct()->GetAttackData()->atk_start_;
        scene().Collision_attack(fighter(0), fighter(2));
    }
};

TEST_F(FightTest, EveryPairingEndsInsideTheArenaAndNoFighterDominates) {
    constexpr int kRounds = 6, kLongestAction = 60;
    Table<int, kFighters> wins{};
    int timeUps = 0;
    float highest = 0;
    for (int match = 0; match < kRounds * kFighters * kFighters; ++match) {
        const int own = match % kFighters;
        const int opposing = match / kFighters % kFighters;
        SCOPED_TRACE(testing::Message() << own << " against " << opposing);
        Start(own, opposing);
        bool sound = true;
        const bool won = PlayOut(PressNowAndThen, [&] {
            for (const auto& each : scene().bp_) {
                sound &=
                    each->pos_.x_ >= 0 && each->pos_.x_ <= 240 && each->pos_.y_ >= 0 && each->pos_.y_ < Scene::kFloorY;
                highest = std::max(highest, each->pos_.y_);
                sound &= each->actId_ == ACT_DOWN ? each->v_.x_ == 0 : each->actCnt_ < kLongestAction;
            }
        });
        EXPECT_TRUE(sound);
        ++wins[won ? own : opposing];
        timeUps += scene().IsTimeUp();
    }
    EXPECT_LE(timeUps, kRounds);
    RecordProperty("time_ups", timeUps);
    RecordProperty("highest_feet", static_cast<int>(highest));
    for (int id = 0; id < kFighters; ++id) {
        const int percent = wins[id] * 100 / (2 * kRounds * kFighters);
        RecordProperty("wins_" + std::to_string(id), percent);
        EXPECT_TRUE(percent >= 30 && percent <= 70) << "fighter " << id << " wins " << percent << " %";
    }
}

TEST_F(FightTest, WellTimedButtonsBeatIdlingAndHammering) {
    const auto countWins = [](const std::function<void()>& play) {
        int wins = 0;
        for (int match = 0; match < 4 * kFighters; ++match) {
            Start(match % kFighters, match % kFighters);
            wins += PlayOut(play);
        }
        return wins;
    };
    const int timed = countWins(PressInTime);
    const int idle = countWins([] {});
    const int hammered = countWins([] { scene().Proc_touchButton(kAttack); });
    RecordProperty("timed", timed);
    RecordProperty("idle", idle);
    RecordProperty("hammered", hammered);
    EXPECT_GT(timed, idle + kFighters);
    EXPECT_GT(timed, hammered);
}

TEST_F(FightTest, DamageFollowsAbilityComboAndAuraAndAGuardStopsIt) {
    Start(0, 0, 500);
    fighter(0).GetChara()->attack_ = fighter(0).GetChara()->deffence_ = 100;
    fighter(0).GetAct(ACT_ATTACK1)->GetAttackData()->atk_damage_ = 10;
    for (const int damage : {49, 44, 39, 34, 34}) {
        Jab();
        EXPECT_EQ(fighter(2).hit_[Fighter::HIT_VALUE], damage);
    }
    EXPECT_EQ(scene().comboNumMax_, 5);
    EXPECT_EQ(UserData::GetInstance().tm_[TM_GAMEPLAY_SCORE_1P], 50);

    scene().Add_firePoint(Scene::SIDE_USER, 85);
    fighter(0).ResetComboData();
    Jab();
    EXPECT_EQ(fighter(2).hit_[Fighter::HIT_VALUE], 99);

    const int power = scene().GetPowerSum(Scene::SIDE_ENEMY);
    fighter(2).ChangeAct(ACT_GUARD);
    Jab();
    EXPECT_EQ(scene().GetPowerSum(Scene::SIDE_ENEMY), power);
    EXPECT_EQ(scene().firePoint_[Scene::SIDE_ENEMY][Scene::FIREPOINT_POINT], 6 * 12 + 10);
}

TEST_F(FightTest, TheChargeSwingsWithTheButtonsHoldsAndThenFades) {
    Start(0, 0);
    const int& charge = scene().paramI_[Scene::PARAMI_USER_CHARGE_POINT];
    const Table<Point, 6> steps = {
        {{kAttack, 2}, {kAttack, 4}, {kAttack, 6}, {kGuard, -4}, {kAttack, 0}, {kSpecial, 3}}};
    for (const Point& step : steps) {
        scene().Proc_touchButton(step.X);
        EXPECT_EQ(charge, step.Y);
    }
    for (int frame = 0; frame < 11; ++frame) scene().Update_userChargePoint();
    EXPECT_EQ(charge, 3);
    scene().Update_userChargePoint();
    EXPECT_EQ(charge, 2);
}

TEST_F(FightTest, AMissedJabChainsOnlyByCommandAndACommandWaitsForItsMoment) {
    Start(0, 0);
    Fighter& user = fighter(0);
    user.ChangeAct(ACT_ATTACK1);
    const ActData& jab = *user.GetAct();
    const ActData& next = *user.GetAct(ACT_ATTACK2);
    const AttackData& blow = *jab.GetAttackData();
    const int commandFrom = blow.atk_start_ + blow.atk_continue_ * 6 / 10;
    const int blowEnds = blow.atk_start_ + blow.atk_continue_;

    user.actCnt_ = commandFrom - 1;
    EXPECT_FALSE(user.IsAbleCancel_Assist(jab, next));
    user.actCnt_ = commandFrom;
    EXPECT_TRUE(user.IsAbleCancel_Assist(jab, next));
    user.actCnt_ = blowEnds;
    EXPECT_FALSE(user.IsAbleCancel(jab, next));  // It never landed.
    user.actAttackHitNum_ = 1;
    EXPECT_TRUE(user.IsAbleCancel(jab, next));

    // Ordered too early, the command starts on the first frame that allows it.
    user.ChangeAct(ACT_ATTACK1);
    scene().Proc_touchButton(kAttack);
    EXPECT_EQ(user.assist_[Fighter::ASSISTIDX_INPUT_ACTID], ACT_ATTACK2);
    while (user.actCnt_ < commandFrom - 1) {
        Step();
        ASSERT_EQ(user.actId_, ACT_ATTACK1);
    }
    Step();
    EXPECT_EQ(user.actId_, ACT_ATTACK2);
    EXPECT_FALSE(user.HasAssistInput());

    // A hit takes it away.
    scene().Proc_touchButton(kAttack);
    EXPECT_TRUE(user.HasAssistInput());
    user.ChangeAct(ACT_YARARE);
    EXPECT_FALSE(user.HasAssistInput());
}

TEST_F(FightTest, TheGaugeRunsOutForThirtyFramesAndAHeldGuardDrainsItButNotWhileItRecoils) {
    Start(0, 0);
    Fighter& user = fighter(0);
    int& power = user.assist_[Fighter::ASSISTIDX_GAGE_POWER];
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) user.Update_AssistGage();
    };
    power = 2;
    user.SetAssistGageTouch(kGuard);
    frames(29);
    EXPECT_TRUE(user.IsAssistStateGage0());
    user.SetAssistGageTouch(kGuard);  // Paying again starts the thirty frames anew.
    frames(29);
    EXPECT_TRUE(user.IsAssistStateGage0());
    frames(2);
    EXPECT_FALSE(user.IsAssistStateGage0());
    EXPECT_EQ(power, 7);

    power = 100;
    user.ChangeAct(ACT_TATI);
    user.Update_guardButton(true);
    EXPECT_EQ(user.actId_, ACT_GUARD);
    user.Update_guardButton(true);
    EXPECT_EQ(power, 96);
    user.ChangeActAtkGuard(ACT_ATTACK1);
    user.Update_guardButton(true);
    EXPECT_EQ(power, 96);
}

TEST_F(FightTest, OnlyTheBlowThatEndsAFighterMakesItCryOut) {
    Start(0, 0);
    Fighter& hit = fighter(2);
    const int& shout = hit.assist_[Fighter::ASSISTIDX_FUKIDASHIID];
    hit.AddDamage(hit.GetPowerMax() - 1);
    EXPECT_EQ(shout, Fighter::kNone);
    hit.AddDamage(50);
    EXPECT_EQ(shout, Fighter::ASSIST_STRID_DOWN);
    hit.SetAssistFukidashi(Fighter::kNone, 0);
    hit.AddDamage(50);
    EXPECT_EQ(shout, Fighter::kNone);
}

TEST_F(FightTest, TheSecondFighterTakesOverAndATieAtTimeUpGoesToTheUser) {
    Start(0, 0);
    for (const int first : {0, 2}) fighter(first).AddDamage(fighter(first).GetPowerMax());
    scene().fightCnt_ = Scene::kFightFrames - 1;
    Step();
    EXPECT_EQ(fighter(0).actId_, ACT_DOWN);
    EXPECT_TRUE(fighter(1).Is_userChara());
    EXPECT_EQ(scene().state_, Scene::STATE_FINISH);
    EXPECT_EQ(scene().GetDispCnt(), 0);
    EXPECT_TRUE(scene().Is_1PWin());
}

TEST_F(FightTest, EveryActionOfEveryFighterHasItsPictureOnBothSides) {
    Start(0, 0);
    Show([](Graphics& g) {
        for (int id = 0; id < 2 * kFighters; ++id) {
            Fighter drawn(id % 2, 0, id / 2, 0);
            drawn.direct_ = drawn.Is_enemyTeam() ? DIRECT_LEFT : DIRECT_RIGHT;
            for (int act = 0; act < ACT_MAX; ++act) {
                drawn.ChangeAct(act);
                drawn.actCnt_ = drawn.animeStateCnt_ = 8;
                drawn.SetDrawParam();
                EXPECT_TRUE(AppData::GetInstance().resVelto_->GetImage(drawn.draw_param[Fighter::DRAW_BODY_IMG]));
                drawn.Draw(g, 100, 100, 100);
            }
        }
        scene().Draw(g, 0);
    });
    EXPECT_EQ(driver.ErrorCount(), 0);
}

// The fight is drawn on the middle of the screen, wherever the floor behind the show was zoomed to.
TEST_F(FightTest, TheFightStaysMidScreenHoweverTheFloorIsZoomed) {
    constexpr float kCentre = 640, kReach = 100 * kZoom;
    Start(0, 1);
    easel->draw = [](Graphics& g) { scene().Draw(g, 60); };
    GameForm& floor = GameForm::GetInstance();
    const ScopeExit unzoom([&floor, scale = floor.GetScale()] { floor.SetScale(scale); });
    for (const int zoom : {floor.GetScaleMin(), floor.GetScaleMax()}) {
        floor.SetScale(zoom);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        // The floor under the show is painted first. The fight is on the top form, over the easel's own fill and
        // layers, which are pictures of no file.
        int top = 0;
        for (const MediaDiagnostics::Mark& mark : marks) top = std::max(top, mark.form);
        ASSERT_FALSE(marks.empty());
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.form != top || mark.what == "fill" || mark.what.ToUtf8().starts_with("[]")) continue;
            EXPECT_GE(mark.box.left, kCentre - kReach) << mark.what.ToUtf8() << " at zoom " << zoom;
            EXPECT_LE(mark.box.right, kCentre + kReach) << mark.what.ToUtf8() << " at zoom " << zoom;
        }
        // So are the sparks of its blows and the dust of its jumps, which the screen's effects draw.
        RemoveeEffect();
        const int centre = GameView::GetInstance().GetGameWidth() / 2;
        bool sparked = false;
        for (int frame = 0; frame < 3000 && !sparked && scene().state_ == Scene::STATE_FIGHT; ++frame) {
            PressNowAndThen();
            Step();
            for (const Effect& effect : GetEffects()) {
                if (effect.id != EFID_TM_HIT && effect.id != EFID_TM_JUMPSMOKE) continue;
                sparked = true;
                EXPECT_NEAR(effect.x, centre, 100) << "effect " << effect.id << " at zoom " << zoom;
            }
        }
        EXPECT_TRUE(sparked) << "at zoom " << zoom;
    }
}

// The opponents' hit count hops up under their first fighter's name, which is taller in Japanese, and stays clear of
// it all the way.
class FightLooks : public test::EaselTest, public testing::WithParamInterface<const char*> {
protected:
    FightLooks() : EaselTest({.language = GetParam()}) {}
    void TearDown() override { Scene::GetInstance().ChangeState(Scene::STATE_NONE); }
    // A fight under way, drawn with its window's top there.
    Scene& FightDrawnAt(int top) {
        Scene& scene = Scene::GetInstance();
        scene.ChangeState(Scene::STATE_START);
        scene.ChangeState(Scene::STATE_FIGHT);
        easel->draw = [&scene, top](Graphics& g) { scene.Draw(g, top); };
        return scene;
    }
    // Stands a fighter with its feet at `feetX` on the big screen, `height` off the ground, shouting its attack.
    static void StandAndShout(Fighter& fighter, int feetX, int height) {
        Stand(fighter, feetX, height);
        fighter.SetAssistFukidashi(Fighter::ASSIST_STRID_ATK1, 0);
    }
    // The same, silent.
    static void Stand(Fighter& fighter, int feetX, int height) {
        const int stageLeft = GameView::GetInstance().GetGameWidth() / 2 - 120;
        const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
        fighter.pos_.x_ = static_cast<float>(feetX - stageLeft - arenaOffset);
        fighter.pos_.y_ = static_cast<float>(height);
    }
    // Where the damage numbers of these values, drawn in this order, stand in a fight drawn at 60: one box each.
    std::vector<RectangleF> DamageNumbersShown(const std::vector<int>& values) {
        std::vector<RectangleF> digits;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            const std::string what = mark.what.ToUtf8();
            const bool inTheFight = mark.box.bottom <= (60 + Scene::kWindowHeight) * kZoom;
            if (inTheFight && (what.starts_with("[number11") || what.starts_with("[number27"))) {
                digits.push_back(mark.box);
            }
        }
        std::vector<RectangleF> numbers;
        auto digit = digits.begin();
        for (const int value : values) {
            const auto count = std::ssize(std::to_string(value));
            if (digits.end() - digit < count) return {};
            RectangleF box = *digit;
            for (const auto end = digit + count; digit != end; ++digit) {
                box = {std::min(box.left, digit->left), std::min(box.top, digit->top),
                       std::max(box.right, digit->right), std::max(box.bottom, digit->bottom)};
            }
            numbers.push_back(box);
        }
        return digit == digits.end() ? numbers : std::vector<RectangleF>{};
    }
};

TEST_P(FightLooks, TheOpponentsHitCountHopsClearOfTheirName) {
    constexpr int kTop = 60;
    Scene& scene = Scene::GetInstance();
    scene.ChangeState(Scene::STATE_START);
    scene.ChangeState(Scene::STATE_FIGHT);
    const auto opponent = std::ranges::find_if(
        scene.bp_, [](const Ref<Fighter>& fighter) { return fighter->Is_enemyTeam() && fighter->teamIndex_ == 0; });
    ASSERT_NE(opponent, scene.bp_.end());
    (*opponent)->assist_[Fighter::ASSISTIDX_COMBO_NUM] = 13;
    easel->draw = [&](Graphics& g) { scene.Draw(g, kTop); };
    for (int count = 0; count <= 8; ++count) {
        (*opponent)->assist_[Fighter::ASSISTIDX_COMBO_CNT] = count;
        const lab::looks::Findings found =
            lab::looks::Inspect(SettledFrameMarks(), 1280, 720, std::string(GetParam()) == "ja");
        for (const std::string& overlap : found.overlaps) {
            EXPECT_EQ(overlap.find("name_logo"), std::string::npos) << "hop " << count << ": " << overlap;
        }
    }
}

// A side's name stands 12 below its first bar, right under the second bar's frame, which takes the rows down to 11
// below; the strip of bars and names ends 24 below the first bar. The Japanese names rose a row or two above their
// place and so under that frame, which hid their tops.
TEST_P(FightLooks, EveryNameStandsWholeBetweenItsSidesSecondBarAndTheField) {
    constexpr int kX = 120, kY = 100;
    ResourceManager& pictures = *AppData::GetInstance().resTM_;
    for (const int sheet : {RESTM_SEB_NAME_LOGO, RESTM_SEB_NAME_LOGO_RIGHT}) {
        for (int frame = 0; frame < pictures.GetSeb(sheet)->GetMaxFrame(); ++frame) {
            Show([&](Graphics& g) { pictures.DrawSeb(g, kX, kY, sheet, frame); });
            const engine::Bitmap shot = lab::Driver::Screenshot();
            int inkTop = shot.height, inkBottom = -1;
            for (int y = (kY - 20) * kZoom; y < (kY + 30) * kZoom; ++y) {
                for (int x = 0; x < 240 * kZoom; ++x) {
                    if (Graphics::GetColorOfRGB(shot.At(x, y).r, shot.At(x, y).g, shot.At(x, y).b) == Graphics::BLUE)
                        continue;
                    inkTop = std::min(inkTop, y);
                    inkBottom = y;
                }
            }
            ASSERT_GE(inkBottom, 0) << "sheet " << sheet << " frame " << frame;
            EXPECT_GE(inkTop, kY * kZoom) << "sheet " << sheet << " frame " << frame;
            EXPECT_LT(inkBottom, (kY + 12) * kZoom) << "sheet " << sheet << " frame " << frame;
        }
    }
}

// A fighter drawn after another passes in front of its shout, as the fight's depth has it, and that is no overlap.
// The bars, names and hit counts are the screen's back: a fighter high in a jump passes in front of them as well, so
// that for those frames its body hides a letter ("3 HITS" read "3 HIT") or the first of a name.
TEST_P(FightLooks, AFighterThatJumpsInFrontOfAShoutAHitCountOrANameIsNoOverlap) {
    constexpr int kTop = 60;
    const int centre = GameView::GetInstance().GetGameWidth() / 2;
    const struct {
        const char* behind;
        int feetX;       // from the middle
        int bodyMiddle;  // below the window's top
    } cases[] = {{"shout", 0, 0}, {"[number05", -80, 39}, {"[combo_label", -70, 39}, {"[name_logo", -55, 21}};
    Scene& scene = FightDrawnAt(kTop);
    for (const auto& behind : cases) {
        for (const auto& fighter : scene.bp_) {
            fighter->assist_[Fighter::ASSISTIDX_COMBO_NUM] = 0;
            fighter->assist_[Fighter::ASSISTIDX_FUKIDASHIID] = -1;
        }
        Fighter& shouting = *scene.bp_[0];
        Fighter& jumping = *scene.bp_[1];
        std::optional<String> shout;
        if (behind.behind == std::string_view("shout")) {
            shouting.SetAssistFukidashi(Fighter::ASSIST_STRID_ATK1, 0);
            shout = LT(shouting.GetChara()->assistFukidashi_[Fighter::ASSIST_STRID_ATK1]);
            jumping.pos_ = shouting.pos_;
            jumping.pos_.x_ -= 20;
            jumping.pos_.y_ = static_cast<float>(shouting.GetChara()->height_ + 12);
        } else {
            shouting.assist_[Fighter::ASSISTIDX_COMBO_NUM] = 3;
            // Lifted from the floor so that the middle of its body, wherever its picture's frame puts that, stands
            // there. The bodies are drawn in the fighters' order.
            Stand(jumping, centre + behind.feetX, 0);
            std::vector<RectangleF> bodies;
            for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
                if (mark.passing && !mark.what.ToUtf8().starts_with("[aura")) bodies.push_back(mark.box);
            }
            ASSERT_EQ(bodies.size(), scene.bp_.Length());
            const float middle = (bodies[1].top + bodies[1].bottom) / 2 / kZoom;
            Stand(jumping, centre + behind.feetX, ToInt(middle) - kTop - behind.bodyMiddle);
        }
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto isBehind = [&](const MediaDiagnostics::Mark& mark) {
            return shout ? mark.what == *shout : mark.what.ToUtf8().starts_with(behind.behind);
        };
        const auto target = std::ranges::find_if(marks, isBehind);
        ASSERT_NE(target, marks.end()) << behind.behind;
        // As the overlaps name it.
        const std::string name = shout ? shout->ToUtf8() : std::string(behind.behind + 1);
        // The body is drawn after what it meets.
        const auto meets = [&](const MediaDiagnostics::Mark& body) {
            return body.passing && !body.what.ToUtf8().starts_with("[aura") &&
                   std::min(body.box.right, target->box.right) > std::max(body.box.left, target->box.left) &&
                   std::min(body.box.bottom, target->box.bottom) > std::max(body.box.top, target->box.top);
        };
        const auto body = std::find_if(marks.begin(), marks.end(), meets);
        ASSERT_NE(body, marks.end()) << "no fighter in front of " << name;
        EXPECT_GT(body - marks.begin(), target - marks.begin()) << "a fighter drawn under " << name;
        const lab::looks::Findings found = lab::looks::Inspect(marks, 1280, 720, std::string(GetParam()) == "ja");
        for (const std::string& overlap : found.overlaps) {
            EXPECT_EQ(overlap.find(name), std::string::npos) << overlap;
        }
    }
}

// The big screen cuts what lies past its sides; a fighter at either side still shows its shout whole.
TEST_P(FightLooks, AShoutAtEitherSideOfTheScreenStandsWholeInsideIt) {
    constexpr int kTop = 60;
    Scene& scene = Scene::GetInstance();
    scene.ChangeState(Scene::STATE_START);
    scene.ChangeState(Scene::STATE_FIGHT);
    const int left = Scene::GetWindowLeft(), right = left + Scene::kWindowWidth;
    const int stageLeft = GameView::GetInstance().GetGameWidth() / 2 - 120;
    const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
    easel->draw = [&](Graphics& g) { scene.Draw(g, kTop); };
    for (const auto& [index, feetX] : {std::pair{0, left + 4}, std::pair{2, right - 4}}) {
        Fighter& shouting = *scene.bp_[index];
        shouting.SetAssistFukidashi(Fighter::ASSIST_STRID_ATK1, 0);
        shouting.pos_.x_ = static_cast<float>(feetX - stageLeft - arenaOffset);
        const String shout = LT(shouting.GetChara()->assistFukidashi_[Fighter::ASSIST_STRID_ATK1]);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto text = std::ranges::find_if(marks, [&](const auto& mark) { return mark.what == shout; });
        ASSERT_NE(text, marks.end()) << "fighter " << index;
        EXPECT_GE(text->box.left, left * kZoom) << "fighter " << index << ": " << shout.ToUtf8();
        EXPECT_LE(text->box.right, right * kZoom) << "fighter " << index << ": " << shout.ToUtf8();
        shouting.SetAssistFukidashi(Fighter::kNone, 0);
    }
}

// Shouts of fighters that stand together, and a shout near the other side's name and meter, each stand clear.
TEST_P(FightLooks, AShoutKeepsClearOfAnotherShoutAndOfTheOtherSidesNameAndMeter) {
    constexpr int kTop = 60;
    Scene& scene = FightDrawnAt(kTop);
    const auto standAt = [](Fighter& fighter, int feetX) { StandAndShout(fighter, feetX, 0); };
    const auto shoutBoxes = [&](const std::vector<MediaDiagnostics::Mark>& marks) {
        std::vector<RectangleF> boxes;
        for (const auto& fighter : scene.bp_) {
            const String shout = LT(fighter->GetChara()->assistFukidashi_[Fighter::ASSIST_STRID_ATK1]);
            for (const auto& mark : marks) {
                if (mark.what != shout) continue;
                // A text is drawn with its shadow a pixel off: one balloon.
                const auto same = std::ranges::find_if(boxes, [&](const RectangleF& box) {
                    return std::abs(box.left - mark.box.left) <= kZoom && std::abs(box.top - mark.box.top) <= kZoom;
                });
                if (same == boxes.end()) boxes.push_back(mark.box);
            }
        }
        return boxes;
    };
    const auto meet = [](const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) > std::max(a.left, b.left) &&
               std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
    };
    const int left = Scene::GetWindowLeft(), right = left + Scene::kWindowWidth;
    Fighter& ours = *scene.bp_[0];
    Fighter& theirs = *scene.bp_[2];
    ASSERT_FALSE(ours.Is_enemyTeam());
    ASSERT_TRUE(theirs.Is_enemyTeam());
    for (const int feetX : {left + 4, (left + right) / 2}) {
        standAt(ours, feetX);
        standAt(theirs, feetX);
        const std::vector<RectangleF> boxes = shoutBoxes(SettledFrameMarks());
        // Two shouts of one text drawn at one spot read as one.
        EXPECT_TRUE(boxes.size() == 2 && !meet(boxes[0], boxes[1])) << boxes.size() << " apart at " << feetX;
    }
    theirs.SetAssistFukidashi(Fighter::kNone, 0);
    standAt(ours, right - 30);
    ours.pos_.y_ = 12;  // a little up in a jump, as the shout rises into the names
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const std::vector<RectangleF> boxes = shoutBoxes(marks);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].right, (right - 60) * kZoom) << "the shout stays near its fighter";
    for (const auto& mark : marks) {
        const bool theirHud = mark.what.ToUtf8().find("name_logo") != std::string::npos && mark.box.left > 640;
        EXPECT_FALSE(theirHud && meet(mark.box, boxes[0])) << mark.what.ToUtf8();
    }
}

// A fighter under its own side's name and meter ("Futile." over the rival's bars and face) shouts clear of them too,
// and a fighter near the middle shouts clear of the timer between the two sides.
TEST_P(FightLooks, AShoutKeepsClearOfItsOwnSidesNameAndMeterAndOfTheTimer) {
    constexpr int kTop = 60;
    Scene& scene = FightDrawnAt(kTop);
    const int left = Scene::GetWindowLeft(), right = left + Scene::kWindowWidth;
    const int middle = (left + right) / 2;
    for (const auto& [index, feetX] :
         {std::pair{0, left + 30}, std::pair{2, right - 30}, std::pair{0, middle - 20}, std::pair{2, middle + 20}}) {
        Fighter& shouting = *scene.bp_[index];
        StandAndShout(shouting, feetX, 12);
        const String shout = LT(shouting.GetChara()->assistFukidashi_[Fighter::ASSIST_STRID_ATK1]);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto text = std::ranges::find_if(marks, [&](const auto& mark) { return mark.what == shout; });
        ASSERT_NE(text, marks.end()) << "fighter " << index;
        // The strip of bars, names and faces ends this far down the big screen.
        EXPECT_GE(text->box.top, (kTop + 29) * kZoom) << "fighter " << index << ": " << shout.ToUtf8();
        for (const auto& mark : marks) {
            if (mark.what.ToUtf8().find("name_logo") == std::string::npos) continue;
            const bool meet = std::min(mark.box.right, text->box.right) > std::max(mark.box.left, text->box.left) &&
                              std::min(mark.box.bottom, text->box.bottom) > std::max(mark.box.top, text->box.top);
            EXPECT_FALSE(meet) << "fighter " << index << ": " << shout.ToUtf8() << " over " << mark.what.ToUtf8();
        }
        shouting.SetAssistFukidashi(Fighter::kNone, 0);
    }
}

// A shout moved down out of the names stood on the hit count under them ("Bull Rush!" over the rival's "2 HITS").
TEST_P(FightLooks, AShoutKeepsClearOfTheHitCounts) {
    constexpr int kTop = 60;
    Scene& scene = FightDrawnAt(kTop);
    const int left = Scene::GetWindowLeft(), right = left + Scene::kWindowWidth;
    for (const auto& fighter : scene.bp_) fighter->assist_[Fighter::ASSISTIDX_COMBO_NUM] = 2;
    for (const auto& [index, feetX] : {std::pair{0, left + 30}, std::pair{2, right - 30}, std::pair{1, right - 40}}) {
        Fighter& shouting = *scene.bp_[index];
        StandAndShout(shouting, feetX, 0);
        const lab::looks::Findings found =
            lab::looks::Inspect(SettledFrameMarks(), 1280, 720, std::string(GetParam()) == "ja");
        for (const std::string& overlap : found.overlaps) {
            EXPECT_EQ(overlap.find("balloon"), std::string::npos) << "fighter " << index << ": " << overlap;
        }
        shouting.SetAssistFukidashi(Fighter::kNone, 0);
    }
}

// A hit's spark, drawn over the fighters, stood on the words of a shout ("Bamboo Fist!"): the shout steps clear of each
// kind of spark, out in the open and at a side of the big screen.
TEST_P(FightLooks, AShoutStepsClearOfAHitsSpark) {
    constexpr int kTop = 60;
    Scene& scene = FightDrawnAt(kTop);
    const ScopeExit noSparks([] { RemoveeEffect(); });
    const int left = Scene::GetWindowLeft(), right = left + Scene::kWindowWidth;
    for (const auto& [index, feetX] : {std::pair{0, (left + right) / 2}, std::pair{2, right - 30}}) {
        for (const int kind : {0, 1, 2}) {
            Fighter& shouting = *scene.bp_[index];
            StandAndShout(shouting, feetX, 0);
            const String shout = LT(shouting.GetChara()->assistFukidashi_[Fighter::ASSIST_STRID_ATK1]);
            RemoveeEffect();
            const std::vector<MediaDiagnostics::Mark> before = SettledFrameMarks();
            const auto text = std::ranges::find_if(before, [&](const auto& mark) { return mark.what == shout; });
            ASSERT_NE(text, before.end()) << "fighter " << index;
            // The spark lands on the shout's middle, where the blow of a fighter beside it may land.
            AddEffectAnime(EFID_TM_HIT, static_cast<int>((text->box.left + text->box.right) / 2 / kZoom),
                           static_cast<int>((text->box.top + text->box.bottom) / 2 / kZoom), 0, kind);
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            const auto spark = std::ranges::find_if(
                marks, [](const auto& mark) { return mark.what.ToUtf8().find("eff_hit") != std::string::npos; });
            ASSERT_NE(spark, marks.end()) << "kind " << kind;
            // Wholly under a spark a short shout ("Hai!") is as lost as one half under it.
            const RectangleF& burst = spark->shown;
            EXPECT_FALSE(std::ranges::any_of(
                marks,
                [&](const auto& mark) {
                    return mark.what == shout &&
                           std::min(mark.box.right, burst.right) > std::max(mark.box.left, burst.left) &&
                           std::min(mark.box.bottom, burst.bottom) > std::max(mark.box.top, burst.top);
                }))
                << "fighter " << index << ", kind " << kind << ": " << shout.ToUtf8() << " under "
                << spark->what.ToUtf8();
            shouting.SetAssistFukidashi(Fighter::kNone, 0);
        }
    }
}

// A fighter high in the air keeps its shout under the big screen's top, which cuts what lies above it.
TEST_P(FightLooks, AShoutOverAFighterHighInTheAirStandsWholeUnderTheScreensTop) {
    constexpr int kTop = 60;
    Scene& scene = FightDrawnAt(kTop);
    Fighter& shouting = *scene.bp_[0];
    for (const int height : {0, 20, 40, Scene::kWindowHeight}) {
        shouting.pos_.y_ = static_cast<float>(height);
        shouting.SetAssistFukidashi(Fighter::ASSIST_STRID_DOWN, 0);
        const String shout = LT(Fighter::ASSIST_FUKIDASHI_DOWN[0]);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto text = std::ranges::find_if(marks, [&](const auto& mark) { return mark.what == shout; });
        ASSERT_NE(text, marks.end()) << "height " << height;
        EXPECT_GE(text->box.top, (kTop + 1) * kZoom) << "height " << height << ": " << shout.ToUtf8();
        EXPECT_TRUE(text->shown.Width() > 0 && text->shown.Height() == text->box.Height()) << "height " << height;
    }
}

// A fighter in its fire aura may jump right under the timer or a side's hit count: the flames pass behind the digits
// and the label, however high it goes ("3 HITS" read "2 HITS" under the flames' tips).
TEST_P(FightLooks, AFireAuraJumpingUnderTheTimerOrAHitCountLeavesItsDigitsClear) {
    Scene& scene = FightDrawnAt(60);
    const int stageLeft = GameView::GetInstance().GetGameWidth() / 2 - 120;
    const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
    const int centre = GameView::GetInstance().GetGameWidth() / 2;
    for (const auto& fighter : scene.bp_) fighter->assist_[Fighter::ASSISTIDX_COMBO_NUM] = 0;
    scene.bp_[1]->assist_[Fighter::ASSISTIDX_COMBO_NUM] = 3;
    scene.bp_[3]->assist_[Fighter::ASSISTIDX_COMBO_NUM] = 13;
    for (const int index : {0, 2}) {
        Fighter& burning = *scene.bp_[index];
        scene.firePoint_[burning.teamId_][Scene::FIREPOINT_STATE] = Scene::FIREPOINTSTATE_AURA;
        ASSERT_TRUE(burning.IsAura());
        for (int beside = -88; beside <= 88; beside += 4) {
            for (const int height : {0, 30, 60}) {
                burning.pos_.x_ = static_cast<float>(centre + beside - stageLeft - arenaOffset);
                burning.pos_.y_ = static_cast<float>(height);
                const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
                const lab::looks::Findings found =
                    lab::looks::Inspect(marks, 1280, 720, std::string(GetParam()) == "ja");
                for (const std::string& overlap : found.overlaps) {
                    for (const char* covered : {"number01", "number05", "combo_label"}) {
                        EXPECT_EQ(overlap.find(covered), std::string::npos)
                            << "fighter " << index << ", " << beside << " from the middle, " << height
                            << " up: " << overlap;
                    }
                }
                // The flames pass behind: no aura drawn after digits or a label that it meets.
                const auto named = [](const MediaDiagnostics::Mark& mark, const char* name) {
                    return mark.what.ToUtf8().starts_with(name);
                };
                for (auto aura = marks.begin(); aura != marks.end(); ++aura) {
                    if (!named(*aura, "[aura_fire")) continue;
                    for (auto under = marks.begin(); under != aura; ++under) {
                        const bool figure =
                            named(*under, "[number01") || named(*under, "[number05") || named(*under, "[combo_label");
                        const bool meet =
                            std::min(aura->box.right, under->box.right) > std::max(aura->box.left, under->box.left) &&
                            std::min(aura->box.bottom, under->box.bottom) > std::max(aura->box.top, under->box.top);
                        EXPECT_FALSE(figure && meet) << "fighter " << index << ", " << beside << " from the middle, "
                                                     << height << " up: the aura covers " << under->what.ToUtf8();
                    }
                }
            }
        }
        scene.firePoint_[burning.teamId_][Scene::FIREPOINT_STATE] = Scene::FIREPOINTSTATE_NORMAL;
    }
}

// Fighters hit at once, standing close, show numbers that a gap keeps apart: "20" and "19" never read "2019". A third
// between two finds room beside them both, and by the window's edge a number, moved aside or alone, stays whole inside
// it.
TEST_P(FightLooks, DamageNumbersShownAtOnceStandApart) {
    Scene& scene = FightDrawnAt(60);
    const int centre = GameView::GetInstance().GetGameWidth() / 2;
    const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
    const int windowLeft = Scene::GetWindowLeft(), windowRight = windowLeft + Scene::kWindowWidth;
    struct Hit {
        int value, x, rise;  // x of the feet on the screen
    };
    // In the order in which the fighters are drawn.
    const std::vector<std::vector<Hit>> cases = {
        {{20, centre - 40, 0}, {19, centre - 40, 0}},
        {{20, centre - 40, 0}, {19, centre - 32, 0}},
        {{2, centre - 40, 0}, {27, centre - 37, 2}},
        {{8, centre - 40, 0}, {288, centre - 44, 5}},
        {{20, windowRight - 10, 0}, {19, windowRight - 4, 0}},
        {{20, windowLeft + 10, 0}, {19, windowLeft + 4, 0}},
        {{27, windowRight - 3, 0}},
        {{59, windowLeft + 3, 3}},
        {{20, centre - 20, 0}, {19, centre + 8, 0}, {46, centre - 4, 0}},
    };
    for (const std::vector<Hit>& hits : cases) {
        std::vector<int> values;
        std::string shown;
        for (int i = 0; i < scene.bp_.Length(); ++i) {
            Fighter& fighter = *scene.bp_[i];
            fighter.hit_ = {};
            if (i >= std::ssize(hits)) continue;
            fighter.pos_.x_ = static_cast<float>(hits[i].x - centre + 120 - arenaOffset);
            fighter.pos_.y_ = 0;
            fighter.hit_ = {Fighter::HITSTATE_EFF, hits[i].rise, hits[i].value,
                            i == 0 ? RESCOM_SEB_NUMBER27 : RESCOM_SEB_NUMBER11};
            values.push_back(hits[i].value);
            shown += std::to_string(hits[i].value) + " ";
        }
        const std::vector<RectangleF> numbers = DamageNumbersShown(values);
        ASSERT_EQ(numbers.size(), hits.size()) << shown;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const RectangleF& a = numbers[i];
            EXPECT_GE(a.left, windowLeft * kZoom) << shown;
            EXPECT_LE(a.right, windowRight * kZoom) << shown;
            for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                const RectangleF& b = numbers[j];
                // Side by side, a gap narrower than a digit reads as one number: "28" and "30" as "2830".
                const float digit = std::min(a.Width() / std::ssize(std::to_string(values[i])),
                                             b.Width() / std::ssize(std::to_string(values[j])));
                const bool apart =
                    a.right + digit <= b.left || b.right + digit <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                EXPECT_TRUE(apart) << shown << ": " << a.left << ".." << a.right << " and " << b.left << ".."
                                   << b.right;
            }
        }
    }
    for (const auto& fighter : scene.bp_) fighter->hit_ = {};
}

// A number that finds no free place, or that stands clear but past the field's foot, still ends inside the field;
// one wider than the field stands at its left and runs past its right, as far from the others as it can be.
TEST(DamageNumberPlace, StaysInTheFieldWithNoFreePlace) {
    const Rectangle field(0, 0, 100, 50);
    struct Case {
        Rectangle box;
        std::vector<Rectangle> shown;
        Rectangle placed;
    };
    const std::vector<Case> cases = {
        {{10, 10, 130, 20}, {}, {0, 10, 120, 20}},
        {{10, 10, 130, 20}, {field}, {0, 10, 120, 20}},
        {{10, 60, 30, 70}, {}, {10, 40, 30, 50}},
        {{10, 60, 30, 70}, {field}, {10, 40, 30, 50}},
    };
    for (const Case& c : cases) {
        Rectangle box = c.box;
        MoveClearOfNumbersShown(box, c.shown, field, 6);
        EXPECT_EQ(box, c.placed) << "from " << c.box.left << "," << c.box.top << " with " << c.shown.size()
                                 << " shown: " << box.left << "," << box.top;
    }
}

// Each fighter with a run of hits shows its own count: with two or more at once, on either side and at any point of
// their hops, no count's digits or label lie over another's.
TEST_P(FightLooks, HitCountsShownAtOnceStandApart) {
    Scene& scene = Scene::GetInstance();
    scene.ChangeState(Scene::STATE_START);
    scene.ChangeState(Scene::STATE_FIGHT);
    easel->draw = [&](Graphics& g) { scene.Draw(g, 60); };
    const auto ofACount = [](const MediaDiagnostics::Mark& mark) {
        const std::string what = mark.what.ToUtf8();
        return what.starts_with("[number05") || what.starts_with("[combo_label");
    };
    // Which fighters, by their place in the fight, have a count: both of a side, all four, or three.
    for (const std::vector<int>& counting : {std::vector{0, 1}, {2, 3}, {0, 1, 2, 3}, {1, 2, 3}}) {
        for (int hop = 0; hop <= 8; hop += 4) {
            for (int index = 0; index < 4; ++index) {
                const bool counts = std::ranges::find(counting, index) != counting.end();
                scene.bp_[index]->assist_[Fighter::ASSISTIDX_COMBO_NUM] = counts ? 2 + 5 * index : 0;
                scene.bp_[index]->assist_[Fighter::ASSISTIDX_COMBO_CNT] = hop + index;
            }
            std::vector<MediaDiagnostics::Mark> counts;
            std::ranges::copy_if(SettledFrameMarks(), std::back_inserter(counts), ofACount);
            EXPECT_GE(counts.size(), 2 * counting.size());
            for (auto a = counts.begin(); a != counts.end(); ++a) {
                for (auto b = a + 1; b != counts.end(); ++b) {
                    EXPECT_FALSE(test::Overlaps(a->box, b->box))
                        << "fighters " << testing::PrintToString(counting) << ", hop " << hop << ": "
                        << a->what.ToUtf8() << " at " << a->box.top << " and " << b->what.ToUtf8() << " at "
                        << b->box.top;
                }
            }
        }
    }
}

// A fighter hit right under a side's hit count, at any height of its rise, shows its damage beside the count's
// digits and label: "43" over "2 HITS" never reads "43 HITS".
TEST_P(FightLooks, ADamageNumberStandsClearOfTheHitCounts) {
    constexpr int kTop = 60;
    Scene& scene = FightDrawnAt(kTop);
    const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
    for (const int counting : {0, 2}) {
        Fighter& combo = *scene.bp_[counting];
        combo.assist_[Fighter::ASSISTIDX_COMBO_NUM] = 2;
        Fighter& hit = *scene.bp_[2 - counting];
        const int beside = combo.Is_enemyTeam() ? 72 : -72;  // under the count, near the screen's side
        for (const int height : {0, 6, 12, 18}) {
            for (const int rise : {0, 3, 5}) {
                for (const auto& fighter : scene.bp_) fighter->hit_ = {};
                hit.pos_.x_ = static_cast<float>(beside + 120 - arenaOffset);
                hit.pos_.y_ = static_cast<float>(height);
                hit.hit_ = {Fighter::HITSTATE_EFF, rise, 43, RESCOM_SEB_NUMBER11};
                std::vector<RectangleF> counts;
                for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
                    const std::string what = mark.what.ToUtf8();
                    if (what.starts_with("[number05") || what.starts_with("[combo_label")) counts.push_back(mark.box);
                }
                const std::vector<RectangleF> numbers = DamageNumbersShown({43});
                ASSERT_FALSE(counts.empty());
                ASSERT_EQ(numbers.size(), 1u) << "height " << height << ", rise " << rise;
                for (const RectangleF& count : counts) {
                    EXPECT_FALSE(test::Overlaps(numbers[0], count))
                        << "fighter " << 2 - counting << ", height " << height << ", rise " << rise << ": "
                        << numbers[0].top << " and " << count.top;
                }
            }
        }
        combo.assist_[Fighter::ASSISTIDX_COMBO_NUM] = 0;
        hit.hit_ = {};
    }
}

// A fighter hit beside one that shouts, at any height, shows its damage clear of the shout's words.
TEST_P(FightLooks, ADamageNumberStandsClearOfAShout) {
    Scene& scene = FightDrawnAt(60);
    const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
    Fighter& shouting = *scene.bp_[0];
    Fighter& hit = *scene.bp_[2];
    shouting.pos_.x_ = static_cast<float>(100 - arenaOffset);
    shouting.pos_.y_ = 0;
    shouting.SetAssistFukidashi(Fighter::ASSIST_STRID_ATK1, 0);
    const String shout = LT(shouting.GetChara()->assistFukidashi_[Fighter::ASSIST_STRID_ATK1]);
    for (const int beside : {-24, -12, 0, 12, 24}) {
        for (const int height : {0, 10, 20, 30, 40}) {
            hit.pos_.x_ = static_cast<float>(100 + beside - arenaOffset);
            hit.pos_.y_ = static_cast<float>(height);
            hit.hit_ = {Fighter::HITSTATE_EFF, 2, 53, RESCOM_SEB_NUMBER11};
            const std::vector<RectangleF> numbers = DamageNumbersShown({53});
            ASSERT_EQ(numbers.size(), 1u) << beside << " beside, " << height << " up";
            for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
                if (mark.what != shout) continue;
                EXPECT_FALSE(test::Overlaps(numbers[0], mark.box)) << beside << " beside, " << height << " up";
            }
        }
    }
    shouting.SetAssistFukidashi(Fighter::kNone, 0);
    hit.hit_ = {};
}

// The spark of the blow, drawn last, hid a damage number moved beside a shout: the number keeps clear of a spark too.
TEST_P(FightLooks, ADamageNumberStandsClearOfAHitsSpark) {
    Scene& scene = FightDrawnAt(60);
    const ScopeExit noSparks([] { RemoveeEffect(); });
    const int centre = GameView::GetInstance().GetGameWidth() / 2;
    Fighter& hit = *scene.bp_[2];
    StandAndShout(hit, centre, 0);
    hit.SetAssistFukidashi(Fighter::kNone, 0);
    for (const int kind : {0, 1, 2}) {
        RemoveeEffect();
        hit.hit_ = {Fighter::HITSTATE_EFF, 2, 53, RESCOM_SEB_NUMBER11};
        const std::vector<RectangleF> alone = DamageNumbersShown({53});
        ASSERT_EQ(alone.size(), 1u);
        AddEffectAnime(EFID_TM_HIT, static_cast<int>((alone[0].left + alone[0].right) / 2 / kZoom),
                       static_cast<int>((alone[0].top + alone[0].bottom) / 2 / kZoom), 0, kind);
        const std::vector<RectangleF> numbers = DamageNumbersShown({53});
        ASSERT_EQ(numbers.size(), 1u) << "kind " << kind;
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto spark = std::ranges::find_if(
            marks, [](const auto& mark) { return mark.what.ToUtf8().find("eff_hit") != std::string::npos; });
        ASSERT_NE(spark, marks.end()) << "kind " << kind;
        const RectangleF& burst = spark->shown;
        EXPECT_FALSE(std::min(numbers[0].right, burst.right) > std::max(numbers[0].left, burst.left) &&
                     std::min(numbers[0].bottom, burst.bottom) > std::max(numbers[0].top, burst.top))
            << "kind " << kind << " over the number";
    }
    hit.hit_ = {};
}

// A guard's spark, drawn ahead of the fighter who guards, over the shouts and under the damage numbers, may land on
// either: a shout and a damage number step clear of it as they do of a hit's.
TEST_P(FightLooks, AShoutAndADamageNumberStandClearOfAGuardsSpark) {
    Scene& scene = FightDrawnAt(60);
    const int centre = GameView::GetInstance().GetGameWidth() / 2;
    Fighter& guarding = *scene.bp_[0];
    Fighter& other = *scene.bp_[2];
    const auto sparkOf = [](const std::vector<MediaDiagnostics::Mark>& marks) -> std::optional<RectangleF> {
        const auto spark = std::ranges::find_if(
            marks, [](const auto& mark) { return mark.what.ToUtf8().find("eff_guard") != std::string::npos; });
        return spark == marks.end() ? std::nullopt : std::optional(spark->shown);
    };
    const auto meet = [](const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) > std::max(a.left, b.left) &&
               std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
    };
    for (const bool number : {false, true}) {
        SCOPED_TRACE(number ? "a damage number" : "a shout");
        StandAndShout(other, centre + 30, 0);
        const String shout = LT(other.GetChara()->assistFukidashi_[Fighter::ASSIST_STRID_ATK1]);
        if (number) {
            other.SetAssistFukidashi(Fighter::kNone, 0);
            other.hit_ = {Fighter::HITSTATE_EFF, 2, 53, RESCOM_SEB_NUMBER11};
        }
        const auto shown = [&]() -> std::optional<RectangleF> {
            if (number) {
                const std::vector<RectangleF> numbers = DamageNumbersShown({53});
                return numbers.size() == 1 ? std::optional(numbers[0]) : std::nullopt;
            }
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            const auto text = std::ranges::find_if(marks, [&](const auto& mark) { return mark.what == shout; });
            return text == marks.end() ? std::nullopt : std::optional(text->box);
        };
        guarding.hit_ = {};
        guarding.SetAssistFukidashi(Fighter::kNone, 0);
        StandAndShout(guarding, centre - 60, 0);
        guarding.SetAssistFukidashi(Fighter::kNone, 0);
        guarding.assist_[Fighter::ASSISTIDX_GUARD_STATE] = Fighter::ASSISTGUARD_STATE_GUARD;
        guarding.assist_[Fighter::ASSISTIDX_GUARD_STATECNT] = 0;
        const std::optional<RectangleF> alone = shown();
        ASSERT_TRUE(alone);
        const std::optional<RectangleF> before = sparkOf(SettledFrameMarks());
        ASSERT_TRUE(before) << "no guard's spark";
        // The guard's spark moves with its fighter onto the middle of what is shown.
        guarding.pos_.x_ += ((alone->left + alone->right) - (before->left + before->right)) / 2 / kZoom;
        guarding.pos_.y_ -= ((alone->top + alone->bottom) - (before->top + before->bottom)) / 2 / kZoom;
        const std::optional<RectangleF> target = shown();
        const std::optional<RectangleF> spark = sparkOf(SettledFrameMarks());
        ASSERT_TRUE(target && spark);
        EXPECT_FALSE(meet(*target, *spark)) << "under the spark at " << spark->left << "," << spark->top;
        guarding.assist_[Fighter::ASSISTIDX_GUARD_STATE] = Fighter::ASSISTGUARD_STATE_NONE;
        other.SetAssistFukidashi(Fighter::kNone, 0);
        other.hit_ = {};
    }
}

// A fighter high in a jump under either side's bars and name shows its damage where the fight sets it and rising as
// it sets, until the number would meet the name: there its rise stops, under them.
TEST_P(FightLooks, ADamageNumberRisesNoHigherThanTheBarsAndNames) {
    constexpr int kTop = 60;
    Scene& scene = FightDrawnAt(kTop);
    const int centre = GameView::GetInstance().GetGameWidth() / 2;
    const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
    Fighter& hit = *scene.bp_[2];
    for (const int feetX : {centre - 50, centre + 50}) {
        for (const int rise : {0, 5}) {
            std::optional<float> grounded;  // its top with the fighter on the floor
            for (const int height : {0, 10, 20, 30, 40, 60}) {
                hit.pos_.x_ = static_cast<float>(feetX - centre + 120 - arenaOffset);
                hit.pos_.y_ = static_cast<float>(height);
                hit.hit_ = {Fighter::HITSTATE_EFF, rise, 388, RESCOM_SEB_NUMBER11};
                const std::vector<RectangleF> numbers = DamageNumbersShown({388});
                ASSERT_EQ(numbers.size(), 1u) << feetX << ", rise " << rise << ", height " << height;
                const RectangleF& number = numbers[0];
                if (!grounded) grounded = number.top;
                float namesFoot = 0;
                for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
                    const bool over = mark.box.left < number.right && number.left < mark.box.right;
                    if (over && mark.what.ToUtf8().find("name_logo") != std::string::npos) {
                        namesFoot = std::max(namesFoot, mark.box.bottom);
                    }
                }
                ASSERT_GT(namesFoot, 0) << "no name over " << feetX;
                const float asSet = *grounded - static_cast<float>(height * kZoom);
                const std::string where = std::to_string(feetX - centre) + " from the middle, rise " +
                                          std::to_string(rise) + ", " + std::to_string(height) + " up";
                if (asSet >= namesFoot) {
                    EXPECT_EQ(number.top, asSet) << where;
                } else {
                    EXPECT_GE(number.top, namesFoot) << where;
                    EXPECT_LE(number.top, namesFoot + 4 * kZoom) << where << ": it stops right under them";
                }
            }
        }
    }
    hit.hit_ = {};
}

// Where the numbers shown fill a row from side to side, leaving no room a digit wide beside any of them, the next
// takes the nearest free place above or below the row, inside the big screen, and lies over none of them.
TEST_P(FightLooks, ADamageNumberWithNoRoomInItsRowStandsJustOffIt) {
    Scene& scene = FightDrawnAt(60);
    const int centre = GameView::GetInstance().GetGameWidth() / 2;
    const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
    const int windowLeft = Scene::GetWindowLeft(), windowRight = windowLeft + Scene::kWindowWidth;
    constexpr int kValue = 888;
    // Three numbers a step apart leave between them and by the sides less than a number and its two gaps.
    const int digit = GetDigitWidth(RESCOM_SEB_NUMBER11), number = 3 * digit;
    const int step = (2 * number + 2 * digit + Scene::kWindowWidth / 2 - number / 2 - number - digit) / 2;
    ASSERT_LT(step - number, number + 2 * digit);
    ASSERT_LT(Scene::kWindowWidth / 2 - step - number / 2, number + digit);
    ASSERT_GE(step - number, digit);
    const std::vector<int> feet = {centre - step, centre, centre + step, centre - step / 2};
    for (int i = 0; i < scene.bp_.Length(); ++i) {
        Fighter& fighter = *scene.bp_[i];
        fighter.pos_.x_ = static_cast<float>(feet[i] - centre + 120 - arenaOffset);
        fighter.pos_.y_ = 0;
        fighter.hit_ = {Fighter::HITSTATE_EFF, 0, kValue, RESCOM_SEB_NUMBER11};
    }
    const std::vector<RectangleF> numbers = DamageNumbersShown({kValue, kValue, kValue, kValue});
    ASSERT_EQ(numbers.size(), 4u);
    const RectangleF& last = numbers[3];
    EXPECT_TRUE(last.left >= windowLeft * kZoom && last.right <= windowRight * kZoom)
        << last.left << ".." << last.right;
    EXPECT_LE(std::abs(last.top - numbers[0].top), last.Height() + kZoom) << "it stays by its row";
    for (int i = 0; i < 3; ++i) {
        const RectangleF& other = numbers[i];
        EXPECT_EQ(other.top, numbers[0].top) << "the row " << i;
        const bool apart = last.right + digit * kZoom <= other.left || other.right + digit * kZoom <= last.left ||
                           last.bottom <= other.top || other.bottom <= last.top;
        EXPECT_TRUE(apart) << last.left << ".." << last.right << " at " << last.top << " and " << other.left << ".."
                           << other.right << " at " << other.top;
    }
    for (const auto& fighter : scene.bp_) fighter->hit_ = {};
}

// Numbers so wide that the others leave no free place anywhere in the field: the last stays in the field, off the
// bars, rather than stand above them all.
TEST_P(FightLooks, ADamageNumberWithNoFreePlaceStaysInTheField) {
    Scene& scene = FightDrawnAt(60);
    const int arenaOffset = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(0) : 0;
    constexpr int kValue = 88888888;
    // All in the middle, at heights that set the first three numbers' tops at the field's top, 19 below it and 38
    // below, near its foot.
    const std::vector<int> heights = {14, -5, -24, 4};
    for (int i = 0; i < scene.bp_.Length(); ++i) {
        Fighter& fighter = *scene.bp_[i];
        fighter.pos_.x_ = static_cast<float>(120 - arenaOffset);
        fighter.pos_.y_ = static_cast<float>(heights[i]);
        fighter.hit_ = {Fighter::HITSTATE_EFF, 0, kValue, RESCOM_SEB_NUMBER11};
    }
    const std::vector<RectangleF> numbers = DamageNumbersShown({kValue, kValue, kValue, kValue});
    ASSERT_EQ(numbers.size(), 4u);
    ASSERT_EQ(numbers[1].top - numbers[0].top, 19 * kZoom);
    ASSERT_EQ(numbers[2].top - numbers[0].top, 38 * kZoom);
    const RectangleF& last = numbers[3];
    EXPECT_GE(last.top, numbers[0].top) << "under the bars";
    EXPECT_LE(last.bottom, numbers[2].bottom) << "above the field's foot";
    for (const auto& fighter : scene.bp_) fighter->hit_ = {};
}

INSTANTIATE_TEST_SUITE_P(Languages, FightLooks, testing::Values("en", "ja"));

}  // namespace
}  // namespace brix::game
