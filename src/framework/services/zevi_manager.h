// Opens the social pages of the maker's companion app with data of this game. A game that wants them derives from it.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/io/secure/secure_string.h"

namespace brix {

class ZeviManager {
public:
    static constexpr int TYPE_CHAT = 0;
    static constexpr int TYPE_RANKING = 1;

    ZeviManager(const ZeviManager&) = delete;
    ZeviManager& operator=(const ZeviManager&) = delete;
    virtual ~ZeviManager() { instance_ = nullptr; }

    // Null unless the game has made its own.
    static ZeviManager* GetInstance() { return instance_; }

    bool IsEnabled() const { return IsGlobal() || String(country_) == "JP"; }
    Bytes WriteSendData(int type, int number) const;
    // Saves everything first.
    void Open(int type, int number) const;

protected:
    ZeviManager();

    virtual Array<Array<std::int64_t>> GetScoreList() const = 0;
    // Whether the pages are open outside Japan.
    virtual bool IsGlobal() const = 0;

private:
    static inline ZeviManager* instance_ = nullptr;

    SecureString country_;
};

}  // namespace brix
