// The game's wallet. Nothing in the game earns or spends coins.
#pragma once

#include "framework/app/config.h"
#include "framework/base/table.h"
#include "framework/i18n/language.h"
#include "framework/services/coin_manager.h"

namespace brix::game {

class MyCoin final : public CoinManager {
public:
    static constexpr int LOGTYPE_GAME = 1;
    static constexpr int LOGTYPE_BOOT = 2;
    static constexpr int LOGTYPE_SHOP = 3;
    static constexpr int LOGTYPE_NET = 4;
    static constexpr int LOGTYPE_DEBUG = 5;
    static constexpr int LOGTYPE_TAKE = 6;
    static constexpr int LOGTYPE_INSTALL = 7;
    static constexpr int LOGTYPE_OSUSUME = 8;
    // By log type. The last five are for the rewards of passes and seasonal events.
    static constexpr Table MEDAL_ADD_LIST = {
        "その他",      "ｹﾞｰﾑ中",    "起動ﾎﾞｰﾅｽ",   "ﾒﾀﾞﾙｼｮｯﾌﾟ",   "通信関連",    "",          "引継",
        "ｲﾝｽﾄｰﾙﾎﾞｰﾅｽ", "ｵｽｽﾒｼｮｯﾌﾟ", "ﾊﾟｽ入会特典", "ﾊﾟｽ月間特典", "ﾊﾟｽ継続特典", "夏のｲﾍﾞﾝﾄ", "冬のｲﾍﾞﾝﾄ"};

    static MyCoin& GetInstance() {
        static MyCoin wallet;
        return wallet;
    }

    bool IsErr() const { return GetCoinList().IsEmpty(); }

private:
    static constexpr int JAPANESE_EXPIRE_DAYS = 180;

    MyCoin() {
        if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && Language::Japanese()) EXPIRE_DAYS = JAPANESE_EXPIRE_DAYS;
    }
};

}  // namespace brix::game
