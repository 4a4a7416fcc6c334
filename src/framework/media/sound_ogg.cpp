/*
 * Loads Ogg clips and plays them through a port borrowed from SoundPlayer. Play() and SetVolume()
 * run on the UI thread inside StopOnFailure(), so a failing engine call ends the sound and not the
 * game. A start takes a port first, then sets up the source found through it; Stop() gives the
 * port back.
 */
#include "framework/media/sound_ogg.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/error.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/graph.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/sound_player.h"

namespace brix {
namespace {

constexpr int EDITOR_VOLUME_PERCENT = 10;

// The desktop application type eases in to a plateau, and only its full volume goes beyond that.
constexpr float DESKTOP_PLATEAU_VOLUME = 204;
constexpr float DESKTOP_PLATEAU_LEVEL = 0.6f;
constexpr float DESKTOP_EDGING = -50;

float LevelOf(int volume) {
    // Integer division: 255 becomes 25, and volumes from 1 to 9 become 0.
    if (Config::ENGINE_EDITOR) volume = volume * EDITOR_VOLUME_PERCENT / 100;
    if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return static_cast<float>(volume) / SoundBase::MAX_VOLUME;
    if (volume >= SoundBase::MAX_VOLUME) return 1;
    return Graph::Easing(0.0f, DESKTOP_PLATEAU_LEVEL, DESKTOP_PLATEAU_VOLUME, static_cast<float>(volume),
                         DESKTOP_EDGING);
}

}  // namespace

Ref<SoundOGG> SoundOGG::Load(const String& file) {
    const int dot = file.LastIndexOf(u'.');
    const String path = (dot < 0 ? file : file.Substring(0, dot)) + ".ogg";
    // Stays null when loading throws, so a damaged file also passes through the missing report
    // below.
    Clip clip;
    try {
        clip = engine::AudioClip::Load(engine::AssetFolder() + "/" + path.ToUtf8());
    } catch (const engine::Error& damage) {
        // A damaged sound is as good as a missing one: the game plays on without it, and the player learns to
        // install it again.
        ReportIgnored(damage);
        IApplication::TellDamagedInstallation(DamagedFileException(path, std::current_exception()));
    }
    if (!clip) MediaDiagnostics::ReportMissing(path);
    return MakeRef<SoundOGG>(std::move(clip), TYPE_SE, LOOP_NONE);
}

void SoundOGG::Load(InputStream& /*stream*/) {
    throw NotSupportedException("load:ストリームからのロードは対応していません。");
}

void SoundOGG::Load(const Bytes& /*data*/) {
    throw NotSupportedException("load:バイナリからのロードは対応していません。");
}

// Runs the work on the UI thread; a standard exception is reported, and the sound gives up its
// port and its place in the playing list.
template <typename Work>
void SoundOGG::StopOnFailure(Work work) {
    MainThread::RunOnUiThread([&] {
        try {
            work();
        } catch (const std::exception& error) {
            ReportIgnored(error);
            Stop();
        }
    });
}

void SoundOGG::Play(int volume, bool mute) {
    StopOnFailure([&] {
        // A sound that is already playing keeps its port and only jumps back to its start or
        // reserved position.
        if (GetState() != PLAYING) return Start(volume, mute);
        ApplyVolume(volume, mute);
        SeekToStart(*Track());
    });
}

void SoundOGG::Start(int volume, bool mute) {
    Stop();
    // A muted effect takes no port. Muted music still starts, at level 0, so that a looping piece
    // can be heard once unmuted.
    if (mute && type_ == TYPE_SE) return;

    SoundPlayer& player = SoundPlayer::GetInstance();
    const bool loops = loop_ != LOOP_NONE;
    if (type_ == TYPE_BGM) player.ReleaseHeldMusicUnless(*this);
    // Set before asking for a port, since later requests compare against it: a loop gets 2,
    // one-shot music 1, a one-shot effect 0.
    priority_ = loops ? MAX_PRIORITY : type_ == TYPE_BGM ? NORM_PRIORITY : MIN_PRIORITY;
    const int port = player.GetPort(priority_);
    if (port == SoundPlayer::NO_PORT) return;

    // Must come before Track(), which finds the source only through the port.
    player.SetPort(port, RefOf(this));
    if (loops) player.AddPlayingList(RefOf(this));
    engine::AudioSource& track = *Track();
    ApplyVolume(volume, mute);
    track.SetLoop(loops);
    track.SetPitch(pitch_);
    SeekToStart(track);
    track.Play();
}

void SoundOGG::SeekToStart(engine::AudioSource& track) {
    track.SetTime(playTimeReserve_.value_or(0));
    playTimeReserve_.reset();
}

void SoundOGG::SetVolume(int volume, bool mute) {
    StopOnFailure([&] { ApplyVolume(volume, mute); });
}

void SoundOGG::ApplyVolume(int volume, bool mute) {
    // With LevelOf() at 0.5 and a base volume of 51, the source gets 0.5 * 51 / 255 = 0.1.
    if (Track()) Track()->SetVolume(mute ? 0 : std::clamp(LevelOf(volume) * baseVolume_ / MAX_VOLUME, 0.0f, 1.0f));
}

void SoundOGG::Stop() {
    // The extra reference keeps the sound alive while the port and the list drop theirs.
    MainThread::RunOnUiThread([self = RefOf(this)] {
        SoundPlayer::GetInstance().RemovePort(*self);
        SoundPlayer::GetInstance().RemovePlayingList(*self);
    });
}

void SoundOGG::Dispose() {
    Stop();
    SoundBase::Dispose();
}

}  // namespace brix
