// The maker's news, for a screen to show: fetched from the server with its banners, and kept for when that is out of
// reach.
#pragma once

#include <atomic>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {
class Image;
}

namespace brix::game {

class NewsForm {
public:
    struct Entry {
        String imgName;
        String intro;
        String bnrIntro;
        String url;
        Ref<Image> banner = nullptr;
    };

    static NewsForm& GetInstance();

    // For a worker thread. It changes nothing unless the list and all of its banners can be had.
    void GetNewsData();
    bool isNewsActive() const { return active_; }
    // Not while GetNewsData runs.
    const Vector<Entry>& GetEntries() const { return entries_; }

private:
    Vector<Entry> entries_;
    std::atomic<bool> active_ = false;
};

}  // namespace brix::game
