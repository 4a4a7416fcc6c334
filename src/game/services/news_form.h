// The maker's news, for a screen to show: fetched from the server with its banners, and kept for when that is out of
// reach. A form that is never pushed.
#pragma once

#include <atomic>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "game/screens/my_form_base.h"

namespace brix {
class Image;
}

namespace brix::game {

class NewsForm final : public MyFormBase {
public:
    struct Entry {
        String imgName;
        String intro;
        String bnrIntro;
        String url;
        Ref<Image> banner = nullptr;
    };

    NewsForm();
    bool Init() override;
    bool Finish() override;
    String ToString() const override { return "NewsForm"; }

    // Made and set up by the first call, on the main thread whichever thread asks.
    static NewsForm& GetInstance();

    // For a worker thread. It changes nothing unless the list and all of its banners can be had.
    void GetNewsData();
    bool isNewsActive() const { return active_; }
    // One element for each entry, in the server's order. Not while GetNewsData runs.
    Array<Ref<Image>> GetBnrImgList() const { return Column(&Entry::banner); }
    Array<String> GetIntroList() const { return Column(&Entry::intro); }
    Array<String> GetBnrIntroList() const { return Column(&Entry::bnrIntro); }
    Array<String> GetUrlList() const { return Column(&Entry::url); }

private:
    template <class T>
    Array<T> Column(T Entry::*field) const {
        Array<T> column(entries_.Size());
        for (int i = 0; i < entries_.Size(); ++i) column[i] = entries_[i].*field;
        return column;
    }

    Vector<Entry> entries_;
    std::atomic<bool> active_ = false;
};

}  // namespace brix::game
