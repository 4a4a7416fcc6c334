// A row of "item.txt": something the store buys, owns or hands out, such as a prize, a machine part or a uniform.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class ItemData final : public BaseData {
public:
    // A special item has been acquired and has had its effect.
    static constexpr int STATE_BUY_SPITEM = 2;
    static constexpr int FLAG_UFO_INIT = 2, FLAG_BUY_ONCE = 4, FLAG_TROPHY = 8, FLAG_GAMESPEEDUP = 16;
    static constexpr int CATEGORY_TOY = 0, CATEGORY_LIFEGOODS = 1, CATEGORY_FOOD = 2, CATEGORY_GAME = 3,
                         CATEGORY_CHIP = 4, CATEGORY_BATCH = 5, CATEGORY_UNIFORM = 6, CATEGORY_SPCORNER = 7,
                         CATEGORY_ACTCHARA = 8, CATEGORY_GAMESPEEDUP = 9;
    static constexpr int TYPE_GUEST_OPERATION = 0, TYPE_GUEST_BRAIN = 1, TYPE_GUEST_REFLECTION = 2, TYPE_GUEST_LUCK = 3,
                         TYPE_GET_HEART = 4, TYPE_GET_DEVEL = 5, TYPE_GET_EXP = 6, TYPE_GUEST_MONEY = 7;
    static constexpr int UFOITEMTYPE_NONE = -1, UFOITEMTYPE_UFO = 0, UFOITEMTYPE_SWEET = 1;
    static constexpr int UFOPIDX_DIFFICULT = 0, UFOPIDX_PRICE = 1;
    static constexpr int UFOITEMGETPARAMIDX_TYPE = 0, UFOITEMGETPARAMIDX_VALUE = 1, UFOITEMGETPARAMIDX_PLUSNUM = 2;
    static constexpr int UFOITEMGETTYPE_GUEST_FIRE = 0, UFOITEMGETTYPE_HEART = 1, UFOITEMGETTYPE_GUESTPARAM_GAME = 2,
                         UFOITEMGETTYPE_GUESTPARAM_BRAIN = 3, UFOITEMGETTYPE_GUESTPARAM_LUCK = 4;
    // The ranges of icon_ above the items' own pictures.
    static constexpr int ICON_FIRST_UNIFORM = 100, ICON_FIRST_SECRET = 200, ICON_FIRST_BLANK = 300;
    static constexpr int HAVENUM_MAX = 999;
    static constexpr int RARERANK_MAX = 6;
    static constexpr int PRICEMODE_BUY = 0, PRICEMODE_SELL = 1;
    static constexpr float COMBIRATE_SUCCESS_BIG = 2.0f, COMBIRATE_SUCCESS = 1.5f, COMBIRATE_FAIL = 0.5f;
    static constexpr int TICOMBI_ALL0 = -1, TICOMBI_NORMAL = 0, TICOMBI_FAIL = 1, TICOMBI_SUCCESS = 2,
                         TICOMBI_SUCCESS_BIG = 3;

    ItemData() = default;
    explicit ItemData(const String& line) { Load(line); }

    void Load(const String& line);
    static void Setting();
    static void Set_rankItemList();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    void AddItem(int num = 1);
    void SubItem(int num = 1);
    int GetPrice(int mode = PRICEMODE_BUY) const { return mode == PRICEMODE_BUY ? price_ : price_ / 4; }
    bool IsAutoStockChangeAble() const;
    bool IsLackPrize() const;
    // Listing an item makes it known.
    static Vector<Ref<ItemData>> GetShopItemList();
    static bool IsExistShopItemNew();

    // A random item, the rarer the higher `eva` (0 to 1000) is, but never of the rarest rank.
    static Ref<ItemData> Get_rankItem(int eva);
    static Array<int> GetRankWeights(int eva);
    int Get_rank() const;
    int Get_itemBackIndex() const;
    static String Get_gameSpeedUpItemName();

    void Draw_icon(Graphics& g, int ox, int oy, int value = 0) const;
    void Draw_costValue(Graphics& g, int ox, int oy, int value, int seb, int anchor, bool isMinus = false) const;
    // The grades of its boosts, and a line on what it does.
    void Draw_winBtmExplain(Graphics& g, int ox, int oy, int anchor) const;
    void Draw_winBtmExplain2(Graphics& g, int ox, int oy) const;

    String name_;
    int category_ = 0;
    int icon_ = 0;
    int spCorner_ = DATA_NONE;
    int actCharaDataId_ = DATA_NONE;
    int type_ = 0;
    int initSellNum_ = 0;
    int initHaveNum_ = 0;
    int rareRank_ = DATA_NONE;
    int rankShop_ = DATA_NONE;
    Script termsScript_;
    int costType_ = 0;
    int price_ = 0;
    int makerAddPoint_ = 0;
    Table<int, 2> ufoParam_{};
    int ufoItemType_ = UFOITEMTYPE_NONE;
    Array<int> ufoItemGetParam_;
    Table<int, 4> tenantItemUp_{};
    Array<int> develGenerationPopular_;
    Array<int> develGenderPopular_;
    int tmJoinPrizeLv_ = 0;
    String explain_;
    Array<int> itemStrenInfo_;
    int develGenreCost_ = 0;

    int haveNum_ = 0;
    bool isShopSee_ = false;
    bool isAutoStock_ = false;
    int tempHaveNum = 0;  // for the stock windows; not saved

    static inline Ref<ItemData> data_gameSpeedUp;
    static inline Array<Vector<Ref<ItemData>>> rankItemList_;
    // The store's setup picks these.
    static inline Vector<Ref<ItemData>> ufoInitList, ufoSweetInitList;
    static inline Ref<ItemData> itemData_trophy_;

private:
    bool IsRepeatablePrize() const { return ufoItemType_ != UFOITEMTYPE_NONE && !Check(FLAG_BUY_ONCE); }
    bool IsSoldByRank() const;
    bool IsOnSale() const;
    void TakeEffect() const;
};

}  // namespace brix::game
