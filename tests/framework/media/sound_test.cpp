// Plays the game's own compiled sounds on the unheard mixer, which follows the test's clock.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/prompts.h"
#include "engine/system_info.h"
#include "framework/app/config.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_ogg.h"
#include "framework/media/sound_player.h"
#include "support/headless_engine.h"
#include "support/temp_folder.h"

namespace brix::test {
namespace {

// Members are built in the order they are declared, the engine first, and the constructor's body
// then fills the package. The player is one shared object, so the destructor disposes of it after
// each test, while the engine member still exists.
class SoundTest : public testing::Test {
protected:
    static constexpr int MUSIC = 1;
    static constexpr int JINGLE = 7;

    SoundTest() {
        Config::ENGINE_EDITOR = false;
        package->Load("sound");
    }
    ~SoundTest() override { SoundPlayer::Dispose(); }

    // Each call makes a new sound from the package's data, so two calls of Effect() give two
    // sounds that compete for ports.
    Ref<SoundBase> Make(int index, int type, int loop) {
        return MakeRef<SoundOGG>(package->sound[index]->GetData(), type, loop);
    }
    Ref<SoundBase> Music() { return Make(MUSIC, SoundBase::TYPE_BGM, SoundBase::LOOP_INFINITY); }
    Ref<SoundBase> Effect() { return Make(JINGLE, SoundBase::TYPE_SE, SoundBase::LOOP_NONE); }

    // Looks at the state right after the start, so false covers a sound that gets no port as well
    // as a muted effect.
    bool Plays(const Ref<SoundBase>& sound) {
        player.Play(sound);
        return sound->GetState() == SoundBase::PLAYING;
    }
    float VolumeOf(const Ref<SoundBase>& sound) { return player.GetPortSource(*sound)->GetVolume(); }
    // A frame is 50 ms of the test's clock, so 20 of them make one second.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::Advance(50);
            player.UpdateJingle();
        }
    }

    HeadlessEngine engine;
    Ref<ResourceManager> package = MakeRef<ResourceManager>();
    SoundPlayer& player = SoundPlayer::GetInstance();
};

TEST_F(SoundTest, EverySoundOfThePackagePlays) {
    int played = 0;
    for (const Ref<SoundBase>& sound : package->sound) {
        if (sound) played += Plays(sound);
    }
    // At least eight sounds have to play, so the equality below cannot hold at nought and both
    // indices above exist.
    EXPECT_GT(played, JINGLE);
    EXPECT_EQ(played, std::ranges::count_if(package->list_[ResourceManager::RES_SOUND],
                                            [](const String& entry) { return !entry.IsEmpty(); }));
    EXPECT_EQ(SoundOGG::Load("Data/sound/unknown.ogg")->GetState(), SoundBase::NO_DATA);
}

TEST(DamagedSound, IsSilentAsAMissingOneIs) {
    const TempFolder assets;
    HeadlessEngine engine({.assetFolder = assets.Path()});
    Config::ENGINE_EDITOR = false;
    // Read from the default folder, since the engine here runs on the temporary one. Every seventh
    // byte changes, from the first on, so the damage reaches the file's start as well as its body.
    const std::vector<std::uint8_t> flipped = [] {
        std::vector<std::uint8_t> bytes = engine::files::Read(engine::DefaultAssetFolder() + "/Data/sound/se_put.ogg");
        for (std::size_t i = 0; i < bytes.size(); i += 7) bytes[i] ^= 0x5A;
        return bytes;
    }();
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}}, {"random", std::vector<std::uint8_t>(3000, 0xA7)}, {"flipped", flipped}};
    for (const auto& [name, bytes] : cases) {
        engine::files::Write(assets / ("Data/sound/" + std::string(name) + ".ogg"), bytes);
        EXPECT_EQ(SoundOGG::Load(Concat("Data/sound/", name, ".ogg"))->GetState(), SoundBase::NO_DATA) << name;
    }
    // All three faults are counted but one dialog appears, and it names the empty file because
    // that case runs first.
    EXPECT_EQ(MediaDiagnostics::Count(MediaDiagnostics::Fault::MissingResource), 3);
    // It came with the game, which the player is told once to install again.
    const std::vector<engine::DialogRequest>& dialogs = engine::Prompts::Get().GetScript().dialogs;
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_THAT(dialogs[0].message, testing::HasSubstr("Data/sound/empty.ogg"));
    EXPECT_THAT(dialogs[0].message, testing::HasSubstr("install the game again"));
}

TEST_F(SoundTest, APortGoesOnlyToASoundAtLeastAsImportant) {
    player.SetPortMax(2);
    const Ref<SoundBase> music = Music();
    const Ref<SoundBase> effect = Effect();
    ASSERT_TRUE(Plays(music) && Plays(effect));
    ASSERT_TRUE(Plays(music)) << "a restart keeps its own port";
    EXPECT_EQ(effect->GetState(), SoundBase::PLAYING);

    // Both ports are taken, so a new effect pushes out the old one of equal rank and leaves the
    // music alone. The second music then takes that effect's port, after which both ports hold
    // music and an effect is refused.
    EXPECT_TRUE(Plays(Effect()));
    EXPECT_EQ(effect->GetState(), SoundBase::PAUSED);
    EXPECT_TRUE(Plays(Music()));
    EXPECT_FALSE(Plays(effect));
    EXPECT_EQ(music->GetState(), SoundBase::PLAYING);

    player.StopAll();
    EXPECT_EQ(music->GetState(), SoundBase::PAUSED);
}

TEST_F(SoundTest, OnlyLoopingSoundsFollowVolumeAndMute) {
    const Ref<SoundBase> music = Music();
    const Ref<SoundBase> effect = Effect();
    player.SetMute(SoundBase::TYPE_BGM, true);
    ASSERT_TRUE(Plays(music) && Plays(effect));
    EXPECT_EQ(VolumeOf(music), 0);

    player.SetMute(SoundBase::TYPE_BGM, false);
    player.SetVolume(SoundBase::TYPE_BGM, 51);
    // Muting effects leaves the one already playing at 127 / 255, but a new one does not start.
    // Music differs: it started while muted, at volume 0, and now follows its setting, 51 / 255 =
    // 0.2.
    player.SetMute(SoundBase::TYPE_SE, true);
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.2f);
    EXPECT_FLOAT_EQ(VolumeOf(effect), 127 / 255.0f);
    EXPECT_FALSE(Plays(Effect()));

    Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
    player.SetVolume(SoundBase::TYPE_BGM, 127);
    EXPECT_NEAR(VolumeOf(music), 0.285f, 0.001f);
}

TEST_F(SoundTest, AJingleSilencesTheMusicWhichThenResumesWhereItWas) {
    const Ref<SoundBase> music = Music();
    player.Play(music);
    music->SetTime(3);
    player.PlayJingle(Effect(), 1000);
    // The limit of 400 frames, or 20 seconds, ends the loop even if the jingle does not end.
    for (int frame = 0; frame < 400 && player.GetJingleState() == SoundPlayer::JingleState::Play; ++frame) RunFrames(1);
    // Applying the volumes here must not bring the music back early. It stays silent for 19 more
    // frames, 950 ms, and returns with the twentieth, at 1000 ms.
    player.ReflectVolumeAndMute();

    RunFrames(19);
    EXPECT_EQ(VolumeOf(music), 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(VolumeOf(music), 127 / 255.0f);
    EXPECT_NEAR(*music->GetTime(), 3, 0.05);
}

}  // namespace
}  // namespace brix::test
