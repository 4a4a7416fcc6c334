// The house adverts for the maker's other games: how often each of them has been shown.
#pragma once

#include "framework/base/array.h"

namespace brix {

class LineupManager {
public:
    LineupManager(const LineupManager&) = delete;
    LineupManager& operator=(const LineupManager&) = delete;
    virtual ~LineupManager() { instance_ = nullptr; }

    // Null until the game has made its own.
    static LineupManager* GetInstance() { return instance_; }

    void Init() {}
    // The lineup's block of the service record.
    void Load(const Bytes& block);
    Bytes Write() const;

protected:
    LineupManager() { instance_ = this; }

private:
    static inline LineupManager* instance_ = nullptr;

    // By product id.
    Array<int> showCount_ = Array<int>(0);
};

}  // namespace brix
