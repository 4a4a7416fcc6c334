// A sound played from an Ogg clip of the packaged resources.
#pragma once

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/media/sound_base.h"

namespace brix {

class InputStream;

class SoundOGG final : public SoundBase {
public:
    using SoundBase::SoundBase;

    // The extension is ignored. An unknown or a damaged file gives a sound in state NO_DATA.
    static Ref<SoundOGG> Load(const String& file);
    [[noreturn]] static void Load(InputStream& stream);
    [[noreturn]] static void Load(const Bytes& data);

    void Play(int volume, bool mute) override;
    void SetVolume(int volume, bool mute) override;
    void Stop() override;
    void Dispose() override;

private:
    void Start(int volume, bool mute);
    void ApplyVolume(int volume, bool mute);
    void SeekToStart(engine::AudioSource& track);
    template <typename Work>
    void StopOnFailure(Work work);
};

}  // namespace brix
