// Decodes the pictures of a package and reads its animations on threads of its own, in the order given, while the
// main thread makes the objects of the package and takes each picture and animation as it comes to it.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/bitmap.h"
#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

class SebTables;

class PicturesAhead {
public:
    struct Picture {
        String file;
        Bytes bytes;
    };

    // The animations are read once the pictures are decoded, which the main thread comes to first.
    explicit PicturesAhead(std::vector<Picture> pictures, std::vector<Picture> animations = {});
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;
    // Stops the threads between two files.
    ~PicturesAhead();

    // The bytes given for the picture's file, or null. Of two pictures of one file, the first is kept.
    Bytes BytesOf(const String& file);
    // Once only, waiting for it: the picture decoded from the bytes given for the file. Nothing when the file
    // was not given, has been taken already, or is not a picture.
    std::optional<engine::Bitmap> Take(const String& file);
    // The same for an animation's frame data: null when the file was not given, has been taken already, or cannot
    // be read.
    std::shared_ptr<const SebTables> TakeAnimation(const String& file);

private:
    struct Slot {
        Picture picture;
        bool isAnimation = false;
        std::optional<engine::Bitmap> decoded;
        std::shared_ptr<const SebTables> tables;
        bool done = false;
        bool taken = false;
    };

    void Add(std::vector<Picture> files, bool areAnimations);
    void Decode(const std::stop_token& stop);
    Slot* Find(const String& file, bool isAnimation);
    // Waits for the slot, and marks it taken; null when there is nothing to take.
    Slot* Claim(const String& file, bool isAnimation);

    std::vector<Slot> slots_;
    std::map<String, std::size_t> slotOfPicture_;
    std::map<String, std::size_t> slotOfAnimation_;
    std::size_t next_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<std::jthread> threads_;
};

}  // namespace brix
