// Decodes the pictures of a package on threads of its own, in the order given, while the main thread makes the
// objects of the package and takes each picture as it comes to it.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/bitmap.h"
#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

class PicturesAhead {
public:
    struct Picture {
        String file;
        Bytes bytes;
    };

    explicit PicturesAhead(std::vector<Picture> pictures);
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;
    // Stops the threads between two pictures.
    ~PicturesAhead();

    // The bytes given for the file, or null. Of two pictures of one file, the first is kept.
    Bytes BytesOf(const String& file);
    // Once only, waiting for it: the picture decoded from the bytes given for the file. Nothing when the file
    // was not given, has been taken already, or is not a picture.
    std::optional<engine::Bitmap> Take(const String& file);

private:
    struct Slot {
        Picture picture;
        std::optional<engine::Bitmap> decoded;
        bool done = false;
        bool taken = false;
    };

    void Decode(const std::stop_token& stop);
    Slot* Find(const String& file);

    std::vector<Slot> slots_;
    std::map<String, std::size_t> slotOfFile_;
    std::size_t next_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<std::jthread> threads_;
};

}  // namespace brix
