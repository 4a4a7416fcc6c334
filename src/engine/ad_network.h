// The plug-in of an ad network. The desktop has none of its own, so there are no adverts until one is installed. Every
// call is made on the main thread.
#pragma once

#include <memory>
#include <string>

namespace brix::engine {

class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void Start() = 0;
    virtual bool IsStart() = 0;
    virtual bool IsLoad() = 0;
    // In device pixels. May be asked on any thread.
    virtual int GetAdHeight() = 0;
};

class FullScreenAd {
public:
    enum class State { None = -1, Load = 0, Loaded = 1, Show = 2, Close = 3, Error = 10 };

    virtual ~FullScreenAd() = default;

    virtual State GetState() = 0;
    virtual void Show() = 0;
};

class AdNetwork {
public:
    // Null while none is installed.
    static AdNetwork* Get() { return installed_.get(); }
    static void Install(std::unique_ptr<AdNetwork> network) { installed_ = std::move(network); }

    virtual ~AdNetwork() = default;

    virtual std::shared_ptr<BannerAd> CreateAdMobView(int adSize, const std::string& adUnitId, bool fullscreen,
                                                      int location) = 0;
    virtual void RemoveAdMobView() = 0;
    virtual std::shared_ptr<FullScreenAd> StartInterstitialAd(const std::string& adUnitId) = 0;

private:
    static inline std::unique_ptr<AdNetwork> installed_;
};

}  // namespace brix::engine
