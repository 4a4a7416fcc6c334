/*
 * Builds the sample rows and the readers that the content tests share. SampleGame joins three
 * fixed texts with generated rows into one source, and ReadRows parses a source against the real
 * schema, an index made afresh and one shared font reader. The schema and the font reader are
 * built at first use and then kept, so the references returned stay valid.
 */
#include "sample_game.h"

namespace brix::content {
namespace {

// The phrases here and in the two texts below are also search keys: tables_test.cpp breaks a rule
// by replacing, say, "rarity=1" or "wall=down". Rewording one, or repeating it in another row,
// changes what those cases test.
const char* const FLOOR = R"(
template machine plain genre="種類","Genre" name="台","Cabinet" icon=0 build_cost=100 chip=lawn
machine cabinet like=plain +flags=init,tmuse
machine crane like=plain use=ufo +flags=ufo
machine carpet like=plain kind=facility flags=road,baseroad
template chip tile img=tile seb=tile
chip lawn like=tile floor_index=0 build_area_index=0
    flags outmap clerkusepos base_road base_road_out base_road_outwalk instore_rightbtm
chip wall_a like=tile wall=up door=0
chip wall_b like=tile wall=left door=1
chip wall_c like=tile wall=leftdown
chip wall_d like=tile wall=down
chip wall_e like=tile wall=right season=spring_winter,0
chip wall_f like=tile wall=rightup season=spring_winter,1
corner pair machines=cabinet,crane name="組","Pair" "説明" "About"
extension wing direction=left tiles=2 cost=500
challenge first machine=cabinet targets=100
)";

const char* const BUSINESS = R"(
template generation age name="世代","Age" friend_rates=100,100,100,100,100,100
template guest person name="人","Person" body=body gender=man age=age_0
guest mina like=person flags=init,passer_ok
guest lead like=person role=clerk flags=hero,hero2
guest walker like=person role=passer
template item thing name="物","Thing" category=toy icon=0 price=10 explain="説明","About"
item doll like=thing rarity=0 flags=ufo_init
item cup like=thing rarity=1 flags=trophy,gamespeedup
template activity plan name="計画","Plan" type=service cost=1 hours=1 explain="説明","About"
activity recruit like=plan effect=clerkrecruit
activity extend like=plan type=shop_extension effect=extension
popular_bonus small popularity=100 do=money,500
popular_bonus large popularity=200 do=boom
year_award prize prize=1000 other_prize=500,100 items=doll
hint build from=year,1 until=game_buildnum,1 "置こう" "Build one"
event rival_challenge
    do talk "勝負" "Fight me"
)";

const char* const CONTESTS = R"(
rival home name="店","Store" pattern=1x1 tournament=none uniform=blue outline=0,0,0 explain="説明","About"
    flags init mystore first_tournament
template rival other like=home tournament=cup fighters=fighter_0,fighter_1 flags=challenge
template town_chip lot img=tile seb=tile
town_chip grass like=lot marks=home flags=green,sea
tournament cup name="杯","Cup" grade=0 prize=100 opponent_names="敵","Foe" opponents=mina levels=10
    fighters fighter_0
    second_fighters fighter_1
    explain "説明" "About"
tournament_bonus wins name="賞","Prize" wins=3 fighter=fighter_0 prize=hearts,5
template fighter boxer name="拳","Boxer" grades=1,1,1 arena=tile logo=0 height=26 width=18 sweat_height=1
    sweat_width 1
    shouts "" "" "" "" "" "" "" "" "" ""
    far_weights 1 1 1 1
    near_weights 1 1 1 1
template action shared fighter=fighter_0 frames=0 frame_ends=4 type=yarare way=never duration=4
    flags yarare atkguard_movedata
attack jab start=2 active=2 damage=10 box=0,0,8,8 ground_reaction=yarare air_reaction=yarare_air
)";

// '#' stands for each of the numbers in turn.
std::string Repeated(const std::string& lines, int first, int last) {
    // With the numbers 1 to 5, "rank_# goals=popularity,#00" gives rank_1 with 100 up to rank_5
    // with 500; `last` is included.
    std::string text;
    for (int i = first; i <= last; ++i) text += ReplaceAll(lines, "#", std::to_string(i)) + "\n";
    return text;
}

const Schema& RealSchema() {
    static const Schema schema = Schema::Read(ReadOutlines(FindFiles(Path(BRIXOLADE_CONTENT_FOLDER) / "schema")));
    return schema;
}

// One action for each case of the enum act. The remainder keeps the animation's place inside the
// list: with 10 animations, act 23 would take the one at 3.
std::string SharedActions() {
    const std::vector<EnumCase>& animations = RealSchema().enums.at("act_anime");
    std::string text;
    for (const EnumCase& act : RealSchema().enums.at("act")) {
        const std::string& animation = animations[static_cast<std::size_t>(act.number) % animations.size()].name;
        text += "action " + act.name + " like=shared act=" + act.name + " anime=" + animation + "\n";
    }
    return text;
}

// The tables' tests expect these numbers in their output, such as image 9 and seb 8 for racer. The
// highest event here is 237, so an event that the index lacks gets 238.
Index SampleIndex() {
    Index index;
    index.AddPackage("events", Outline("[event]\n7 none_money\n237 rival_challenge"));
    index.AddPackage("rows", Outline("[news]\n1 second"));
    index.AddPackage("image", Outline("[img]\n3 tile\n9 racer\n[seb]\n4 tile\n8 racer"));
    index.AddPackage("imageMain", Outline("[img]\ntile\n[seb]\ntile"));
    index.AddPackage("tournament", Outline("[img]\ntile"));
    index.AddPackage("human", Outline("[img]\nbody"));
    // Facts of the art that fill a chip's columns unless its row sets them; a test with
    // anime_steps=1 overrides the 3 steps.
    index.Edit("image", "seb").Declare("racer", {}).facts = {{"coverDrawNum", {2}}, {"steps", {3}}};
    return index;
}

}  // namespace

std::vector<Statement> Outline(const std::string& text) {
    // "test" is the file name that errors give, as in "test:2:".
    return ParseOutline(SplitLines("test", text));
}

const TextReader& Texts() {
    static const TextReader reader(BRIXOLADE_LETTERING_FONT);
    return reader;
}

Catalogue ReadRows(const std::string& text) {
    return ReadCatalogue(Outline(text), RealSchema(), SampleIndex(), Texts());
}

// Adds six generations, five ranks, seven rivals each with a town chip that marks it, and five
// fighters. The rules depend on such counts: without age_5 the sample is refused with "must have 6
// rows, not 5".
std::string SampleGame() {
    return std::string(FLOOR) + BUSINESS + CONTESTS + SharedActions() + Repeated("generation age_# like=age", 0, 5) +
           Repeated("rank_up rank_# goals=popularity,#00,machines,1,people,1,installed,crane", 1, 5) +
           Repeated("rival rival_# like=other\ntown_chip lot_# like=lot marks=rival_#", 1, 7) +
           Repeated("fighter fighter_# like=boxer", 0, 4);
}

}  // namespace brix::content
