// Deletes the player's account: an explanation, four locks to open, a last question, the request, and the end of the
// game. The local records go only after the service has taken the request.
#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "framework/base/size.h"
#include "framework/forms/library_form_base.h"
#include "framework/forms/touch_event.h"

namespace brix {

class DialogForm;
class TextLayout;

class AccountDeleteForm final : public LibraryFormBase {
public:
    enum Page { PAGE_0_SELECT, PAGE_1_FOURCORNERS, PAGE_2_FINALANSWER, PAGE_3_DELETE, PAGE_4_EXIT };
    using DeleteFunc = std::function<void()>;

    static constexpr int TYPE_GAME_ACCOUNT = 0;
    static constexpr int RESLUT_NONE = -1;
    static constexpr int RESLUT_CANCEL = 0;
    static constexpr int RESLUT_DELETE = 1;

    // The two texts go to the service with the request.
    AccountDeleteForm(int accountType, const String& operationMode, const String& other, int dlgCmdId = ID_DLGCMD,
                      int switchId = ID_SWITCH);

    void ResizeWindow(int width, int height);
    void SetText(const String& message);
    void ChangePage(int next);
    // What the account service asks for when the deletion is requested outside the game: 16 lower-case hex digits
    // made from the service's ids, also before a login has given it any.
    static String MakePassword();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    int GetTouchValue(int kind, int index) override;
    void SetTouchValue(int kind, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;

    const int type;
    int page = PAGE_0_SELECT;
    int result = RESLUT_NONE;
    // Runs on the worker, after the records have been wiped.
    DeleteFunc deleteFunc;

private:
    enum ThreadState { THSTATE_NONE = -1, THSTATE_RUN, THSTATE_SUCCEED, THSTATE_FAILURE };
    enum { SELECT_YES, SELECT_NO };

    void StartThread();
    void Run();
    void UpdateDeletion();
    void DrawLocks(Graphics& g, int x, int y) const;
    void DrawButtons(Graphics& g, int x, int y) const;

    std::array<bool, 4> lock{};
    PressOrigin switchPress_;
    Ref<TextLayout> textLay;
    Size windowSize;
    Size messageSize;
    std::atomic<ThreadState> thState = THSTATE_NONE;
    Ref<DialogForm> dialogForm;
    String sendInfoOperationMode;
    String sendInfoOther;
    int dlgCmdId_;
    int switchId_;
};

}  // namespace brix
