// The game's application: its start-up, its frame with the last-resort error handling, and the jingle that silences
// the music.
#pragma once

#include "framework/app/application.h"

namespace brix {
class SoundBase;
}

namespace brix::game {

class Main : public IApplication {
public:
    // The frames of silence after a jingle.
    static constexpr int JINGLE_WAIT = 20;

    Main();

    static Main& GetInstance();
    FormManagerBase* GetFormManager() override;

    // The music is silent while a jingle is set; null brings it back.
    static void SetJingle(const Ref<SoundBase>& sound, int wait);
    static Ref<SoundBase> GetJingle() { return jingle_; }
    static void LogOut(const String& text);

protected:
    void OnConfigure() override;
    void OnCreate() override;
    void OnResume() override;
    void OnSuspend() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    static void UpdateJingle();
    void EndWithMessage(const String& text);
    void OfferErrorReport(const String& error);

    static inline Ref<SoundBase> jingle_;
    static inline int jingleWait_ = 0;
};

}  // namespace brix::game
