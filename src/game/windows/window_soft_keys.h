// The soft keys with which a window of each kind opens.
#pragma once

namespace brix::game {

// SOFT_ numbers.
struct SoftKeys {
    int left;
    int right;
};

SoftKeys GetSoftKeys(int type);

}  // namespace brix::game
