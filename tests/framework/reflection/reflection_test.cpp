/*
 * Registers a few small types and checks that they can be reached by name, that their fields can
 * be put back to a snapshot, and that components load settings from text. Registrations and static
 * fields outlive a single test, and the Reflection fixture registers its types again for each one.
 * A test that depends on a static value therefore sets it first. For components the order is to
 * instantiate, then create all, then start, and a setting's attribute decides at which of the last
 * two it is applied.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/console.h"
#include "engine/files.h"
#include "framework/app/config.h"
#include "framework/base/rect.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/platform/log.h"
#include "framework/reflection/field_initializer.h"
#include "framework/reflection/interface_base.h"
#include "framework/reflection/reflection_util.h"
#include "framework/reflection/type_builder.h"
#include "support/headless_engine.h"
#include "support/temp_folder.h"

namespace brix::test {
namespace {

using namespace ReflectionUtil;
using testing::ElementsAre;

enum class Mood { Calm };

struct Jukebox : Object {
    static int Twice(int value) { return value * 2; }
    static String Repeat(const String& text) { return text + text; }
    void Jam() { throw IOException("stuck"); }
    int GetVolume() const { return volume; }
    // The cap at 10 lets a test tell the property's setter from a direct write to the field.
    void SetVolume(int value) { volume = std::min(value, 10); }

    static inline int plays = 5;
    static inline Array<int> queue;
    static inline Ref<Jukebox> lent;
    static inline Ref<Jukebox> owned;
    static inline Mood mood = Mood::Calm;
    int volume = 1;
};

struct Reflection : testing::Test {
    Reflection() {
        // The first argument is the library. A lookup takes the first word of a type's name for it
        // unless brackets name another, so this type needs "[Tools] Audio.Mood", and "Audio.Mood"
        // alone looks for a library called Audio.
        TypeBuilder<Mood>("Tools", "Audio.Mood");
        TypeBuilder<Jukebox>("Game", "Game.Hall+Jukebox")
            .Field("plays", &Jukebox::plays)
            .Field("queue", &Jukebox::queue)
            .Field("lent", &Jukebox::lent)
            .Field("owned", &Jukebox::owned)
            .Field("mood", &Jukebox::mood)
            .PrivateField("volume", &Jukebox::volume)
            .Property("Volume", &Jukebox::GetVolume, &Jukebox::SetVolume)
            .Method("Double", &Jukebox::Twice)
            .Method("Double", &Jukebox::Repeat)
            .Method("Jam", &Jukebox::Jam);
    }

    // The type is registered with a plus sign before Jukebox. Lookups accept the dot in its place,
    // while the messages show the plus sign.
    static constexpr const char* JUKEBOX = "Game.Hall.Jukebox";
};

TEST_F(Reflection, ReachesFieldsPropertiesOverloadsAndEnumerations) {
    SetValue(JUKEBOX, "plays", 8);
    EXPECT_EQ(GetValue<int>(JUKEBOX, "plays"), 8);
    EXPECT_EQ(GetValue<Ref<Jukebox>>(JUKEBOX, "lent"), nullptr);
    Jukebox jukebox;
    SetValue(jukebox, "Volume", 99);
    EXPECT_EQ(GetValue<int>(jukebox, "Volume"), 10);
    // The argument picks the overload, not the signature in the name: 4 is an int, so Twice runs
    // and returns 8.
    EXPECT_EQ(Invoke<int>(JUKEBOX, "Double(string)", std::vector<std::any>{4}), 8);
    EXPECT_EQ(Invoke<String>(JUKEBOX, "Double", std::vector<std::any>{String("la")}), "lala");
    // A number without a named constant is still boxed as the enumeration.
    EXPECT_EQ(Unbox<Mood>(GetEnum("[Tools] Audio.Mood", 42)), static_cast<Mood>(42));
}

TEST_F(Reflection, SaysWhatItCouldNotFind) {
    Jukebox jukebox;
    // A private field asked for as a public one, a field asked for as the wrong type, and a method
    // without an overload for the argument are all reported as not found.
    const std::pair<std::function<void()>, String> cases[] = {
        {[] { GetEnum("Audio.Mood", 0); }, "DLLが見つかりません:Audio"},
        {[] { GetEnum("Game.Hall.Piano", 0); }, "クラスが見つかりません:Game.Hall.Piano"},
        {[&] { GetValue<int>(jukebox, "volume"); }, "プロパティ名が見つかりません:Game.Hall+Jukebox.volume"},
        {[] { GetValue<float>(JUKEBOX, "plays"); }, "プロパティ名が見つかりません:Game.Hall+Jukebox.plays"},
        {[] { Invoke(JUKEBOX, "Double", std::vector<std::any>{1.5}); },
         "メソッド名が見つかりません:Game.Hall+Jukebox.Double"},
    };
    for (const auto& [action, message] : cases) {
        EXPECT_THAT(action, testing::Throws<Exception>(testing::Property(&Exception::Message, message)));
    }
    // Without arguments nothing decides between the two overloads.
    EXPECT_THROW(Invoke(JUKEBOX, "Double"), AmbiguousMatchException);
    // What the method itself throws arrives wrapped, so callers cannot catch the IOException
    // directly.
    EXPECT_THROW(Invoke(jukebox, "Jam"), TargetInvocationException);
}

TEST_F(Reflection, ASnapshotRestoresPlainValuesAndNullsAgainAndAgain) {
    Jukebox::plays = 5;
    Jukebox::queue = {1, 2};
    Jukebox::owned = MakeRef<Jukebox>();
    const auto other = MakeRef<Jukebox>();
    // The first call for a type or object takes the snapshot and later calls restore it, so the
    // starting values must be in place before this line.
    FieldInitializer::ExecuteAll();
    FieldInitializer::Execute(other);

    // The second round shows that a restore leaves the snapshot intact. The 9 written into the
    // queue in place must not reach the saved copy.
    for (int round = 0; round < 2; ++round) {
        Jukebox::plays = other->volume = Jukebox::queue[0] = 9;
        Jukebox::lent = Jukebox::owned = other;
        Jukebox::mood = static_cast<Mood>(1);
        FieldInitializer::ExecuteAll();
        EXPECT_EQ(Jukebox::plays, 5);
        EXPECT_THAT(Jukebox::queue, ElementsAre(1, 2));
        EXPECT_EQ(Jukebox::lent, nullptr);
        // This reference was not null at the snapshot, so it keeps its new target, whereas lent
        // was null and is cleared again. The enumeration is left alone too.
        EXPECT_EQ(Jukebox::owned, other);
        EXPECT_NE(Jukebox::mood, Mood::Calm);
        // ExecuteAll puts back static fields, and an object's own fields wait for the call with
        // that object.
        EXPECT_EQ(other->volume, 9);
        FieldInitializer::Execute(other);
        EXPECT_EQ(other->volume, 1);
    }
}

struct Meter : Object {
    static inline int count = 5;
    static inline Array<int> cells = {1, 2};
    static inline float ratio = std::numeric_limits<float>::quiet_NaN();
};

TEST(FieldInitializer, LogsWhatEachRestoreChanged) {
    TypeBuilder<Meter>("Tools", "Tools.Meter")
        .Field("count", &Meter::count)
        .Field("cells", &Meter::cells)
        .Field("ratio", &Meter::ratio);
    std::vector<std::string> console;
    engine::console::SetObserver([&](auto, std::string_view line) { console.emplace_back(line); });
    const bool printing = std::exchange(Config::PRINT, true);
    // Declared after the list of lines, so it runs first and removes the observer before that list
    // is destroyed.
    const ScopeExit unobserve([=] {
        engine::console::SetObserver(nullptr);
        Config::PRINT = printing;
    });

    const TypeInfo& meter = TypeRegistry::Named("Tools.Meter");
    // This first call takes the snapshot and logs nothing, which is why three calls give two
    // entries.
    FieldInitializer::Execute(meter);
    Meter::count = Meter::cells[0] = 9;
    FieldInitializer::Execute(meter);
    FieldInitializer::Execute(meter);

    // A NaN never equals itself, so that field is put back every time.
    EXPECT_THAT(console, ElementsAre("[RESTORE FIELDS]  Meter (3)\n"
                                     "int             : count                ( 9 ⇒ 5 )\n"
                                     "int[]           : cells                ( int[] )\n"
                                     "float           : ratio                ( NaN ⇒ NaN )",
                                     "[RESTORE FIELDS]  Meter (1)\n"
                                     "float           : ratio                ( NaN ⇒ NaN )"));
    EXPECT_THAT(Meter::cells, ElementsAre(1, 2));
}

struct VeltoSoundInterface : InterfaceBase<VeltoSoundInterface> {
    float GetSpeed() const { return speed_; }
    // Records the call and leaves speed_ alone, so the list shows when and how often the setting
    // was applied.
    void SetSpeed(float speed) { applied.push_back(Concat("speed ", speed)); }
    void OnInitFieldAccessor() override {
        // There is no property Title to match title_, so its setter is supplied here. Without one
        // it would be reported as missing, as happens to volume_.
        Add("title_", nullptr, [this](const std::any& title) { applied.push_back(Unbox<String>(title)); });
    }

    float speed_ = 0;
    String title_;
    RectF area_;
    ColorF tint_;
    int volume_ = 0;
    int open = 0;
    std::vector<String> applied;
};

TEST(Components, ReadTheirSettingsAndApplyThemAtCreationOrAtTheirStart) {
    using Sound = VeltoSoundInterface;
    // OnCreate has speed_ applied by CreateAll, while title_ waits for the component's start. The
    // fields area_ and tint_ have no attribute and are just filled in. The public field open is
    // not read at all and stays 0 despite its line in the text.
    TypeBuilder<Sound>("Framework", "velto.framework.VeltoSoundInterface")
        .PrivateField("speed_", &Sound::speed_, {{.OnCreate = true}})
        .PrivateField("title_", &Sound::title_, VeltoFrameworkFieldAttribute{})
        .PrivateField("area_", &Sound::area_)
        .PrivateField("tint_", &Sound::tint_)
        .PrivateField("volume_", &Sound::volume_, VeltoFrameworkFieldAttribute{})
        .Field("open", &Sound::open)
        .Property("Speed", &Sound::GetSpeed, &Sound::SetSpeed);
    const TempFolder assets;
    // The text mixes both kinds of line ending and has a line without an equals sign, which must
    // not stop the lines after it from being read.
    engine::files::WriteText(assets / "SerializedObjects/VeltoSoundInterface.txt",
                             "speed_ = 2.5\r\nnonsense\nopen = 1\ntitle_ = Hello\n"
                             "area_ = (x:1.00, y:2.00, width:3.00, height:4.00)\ntint_ = -65536\n");
    HeadlessEngine engine({.assetFolder = assets.Path()});
    Config::ENGINE_EDITOR = false;

    struct Errors : LogListener {
        void OnRecvLog(const String& text) override { lines.push_back(text.ToUtf8()); }
        std::vector<std::string> lines;
    } errors;
    Log::SetListener(&errors);
    const ScopeExit unlisten([] { Log::SetListener(nullptr); });

    EXPECT_EQ(Sound::GetInstance(), nullptr);
    // The object's name is the type's name without Velto in front and Interface at the end.
    EXPECT_EQ(Sound::Instantiate().name, "Sound");
    // Instantiating again gives the same object and adds no second component.
    EXPECT_EQ(Sound::Instantiate().components.size(), 1u);
    const Ref<Sound> sound = Sound::GetInstance();
    InterfaceComponent::CreateAll();
    EXPECT_THAT(sound->applied, ElementsAre("speed 2.5"));
    engine::Scene::Get().StartNewComponents();
    // The second call finds nothing new to start, so "Hello" is applied once.
    engine::Scene::Get().StartNewComponents();
    EXPECT_THAT(sound->applied, ElementsAre("speed 2.5", "Hello"));
    EXPECT_EQ(sound->area_, RectF(1, 2, 3, 4));
    // The text's -65536 is 0xFFFF0000 in 32 bits, which is opaque red with alpha in the highest
    // byte.
    EXPECT_EQ(sound->tint_, Graphics::ArgbToColor(Graphics::GetColorOfRGB(255, 0, 0)));
    EXPECT_THAT(errors.lines, ElementsAre(testing::HasSubstr("プロパティ「Volume」が見つかりません")));
    EXPECT_EQ(sound->open, 0);
    EXPECT_EQ(IgnoredExceptionCount(), 2);
}

}  // namespace
}  // namespace brix::test
