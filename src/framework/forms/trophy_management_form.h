// A developer's list of the store's achievements, to unlock or reset one or all of them.
#pragma once

#include <vector>

#include "framework/forms/library_form_base.h"

namespace brix {

class TrophyManagementForm final : public LibraryFormBase {
public:
    TrophyManagementForm() : LibraryFormBase(FORMID_TROPHY_MANAGER) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;

private:
    // The entries that follow the trophies.
    enum Command { ALL_UNLOCK, ALL_RESET, THANKS_RESET, COMMAND_COUNT };

    int TrophyCount() const { return static_cast<int>(trophyList_.size()); }
    // Both answer the message to show.
    static String Toggle(const String& id);
    String Execute(int command) const;
    void DrawEntry(Graphics& g, int entry, const String& text, int x, int y) const;

    std::vector<String> trophyList_;
    String log_;
    int logTime_ = 0;
};

}  // namespace brix
