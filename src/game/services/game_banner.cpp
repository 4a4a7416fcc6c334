#include "game/services/game_banner.h"

#include <cstdlib>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_string.h"
#include "framework/base/j_system.h"
#include "framework/base/table.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/media/image.h"
#include "framework/services/service_hooks.h"

namespace brix::game {
namespace {

constexpr Table FILENAMES = {"friend_banner_00.png", "portal_banner_00.png", "portal_banner_01.png",
                             "portal_banner_02.png", "portal_banner_03.png", "portal_banner_04.png"};
// It always comes first, and leads nowhere.
constexpr int FRIEND_BANNER = 0;

constexpr int TOUCH_PICTURE = 0;
constexpr int NETWORK_BANNER_DELAY_MILLIS = 10'000;
constexpr int PICTURE_MILLIS = 20'000;
// Of 255, while the picture is not pressed.
constexpr int RESTING_BRIGHTNESS = 240;

}  // namespace

const Ref<GameBanner>& GameBanner::GetInstance() {
    static const Ref<GameBanner> instance_ = MakeRef<GameBanner>();
    return instance_;
}

// The banner lasts for the process, so its generator takes no seed from the series that a run given a seed repeats:
// drawn there, it would shift the seed of every generator made after it in the first run of a process and in no later
// one. Which of the maker's pictures shows changes nothing in the game.
GameBanner::GameBanner() : showBeginTime_(JSystem::CurrentTimeMillis()), random_(JSystem::CurrentTimeMillis()) {}

bool GameBanner::Visible() const {
    const Ref<AdBanner> network = Canvas::GetInstance().GetAdMobView();
    return GetY() < IApplication::GetHeight() && !(network && network->IsLoad());
}

void GameBanner::Draw(Graphics& g) {
    if (Canvas::GetInstance().GetSurfaceManager()->IsRotating()) return;
    if (!Visible()) {
        Unload();
        return;
    }
    const Ref<AdBanner> network = Canvas::GetInstance().GetAdMobView();
    const bool delayed = JSystem::MillisSince(showBeginTime_) >= NETWORK_BANNER_DELAY_MILLIS;
    if (network && !network->IsStart() && delayed) network->Start();
    const bool due = image_ ? JSystem::MillisSince(currentBeginTime_) > PICTURE_MILLIS : hasPictures_;
    if (due && !(network && network->IsStart())) Load();

    g.SetColor(0, 0, 0);
    g.FillRect(GetX(), GetY(), GetWidth(), GetHeight());
    if (image_) DrawPicture(g);
}

void GameBanner::DrawPicture(Graphics& g) {
    const int width = GetHeight() * image_->GetWidth() / image_->GetHeight();
    const int left = (GetWidth() - width) / 2;
    if (!CheckFirstTouch(TOUCH_PICTURE)) g.SetRenderMode(Graphics::OP_ADD, RESTING_BRIGHTNESS);
    g.DrawScaledImage(image_, GetX() + left, GetY(), width, GetHeight(), 0, 0, image_->GetWidth(), image_->GetHeight());
    g.SetRenderMode();
    AddTouchComponent(TOUCH_PICTURE, left, 0, width, GetHeight(), current_);
}

// The friend banner's invitation is made, but this platform has nothing to hand it to.
void GameBanner::OnTouchEvent(const TouchEvent& e) {
    if (e.type != TouchEvent::TYPE_CLICK) return;
    if (e.component->value == FRIEND_BANNER) {
        FriendInvitation();
    } else {
        Canvas::OpenBrowser(Config::URL_SITE);
    }
}

String GameBanner::FriendInvitation() const {
    const String page =
        Endpoints::Address(Config::endpoints.portalBase, Concat("/friend/?pz=", Config::PID, "&dl=store"));
    return Concat(friendBanner_, "\n", page, "\n\n");
}

void GameBanner::Load() {
    const int previous = current_;
    Unload();
    try {
        // The archive never changes, so one that gives no first picture is not opened again in every frame.
        hasPictures_ = previous != NO_PICTURE;
        const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, false, "banner.dat");
        if (!data) return;
        const JarInflater archive(data);
        if (const Bytes text = archive.GetData("friend_banner.txt")) friendBanner_ = JString::New(text);
        Vector<int> candidates;
        for (int i = 0; i < FILENAMES.Length(); ++i) {
            const bool inTurn = previous == NO_PICTURE ? i == FRIEND_BANNER : i != previous;
            if (inTurn && archive.Exist(FILENAMES[i])) candidates.Add(i);
        }
        if (candidates.IsEmpty()) return;
        const int next = candidates[std::abs(random_.NextInt(candidates.Size()))];
        image_ = Image::Load(archive.GetData(FILENAMES[next]));
        current_ = next;
        currentBeginTime_ = JSystem::CurrentTimeMillis();
        hasPictures_ = true;
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void GameBanner::Unload() {
    if (image_) image_->Dispose();
    image_ = nullptr;
    current_ = NO_PICTURE;
}

}  // namespace brix::game
