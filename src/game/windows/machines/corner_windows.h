// The dictionary of special corners: the list of those discovered, and the page of one.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class SpCornerData;

class CornerListWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<SpCornerData>> corners_;
};

// Leafs through the dictionary from `spCornerData_`, shows the corner received as `value1_`, or announces the
// discovery of `spCornerData_`.
class CornerPageWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<SpCornerData>> corners_;
};

}  // namespace brix::game
