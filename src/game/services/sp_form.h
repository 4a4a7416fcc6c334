// The hidden support screen. It sends saves to customer support, and fetches those that support has prepared under an
// inquiry code.
#pragma once

#include <atomic>

#include "framework/services/support_transfer.h"
#include "game/screens/my_form_base.h"
#include "game/services/form_job.h"
#include "game/services/support_package.h"

namespace brix::game {

class SpForm final : public MyFormBase {
public:
    enum State { STATE_MAIN, STATE_SEND, STATE_RECV };

    // The report of an error comes with a user id.
    explicit SpForm(const String& uid = nullptr);

    // Takes over the form stack and runs it until it is empty.
    static bool Show();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    String ToString() const override { return Concat("SpForm:", static_cast<int>(state_)); }

    // Downloads what support keeps under the code; an empty one asks for the developers' file.
    void StartDownload(const String& code);

private:
    // Every other row's id is the kind of package that it sends.
    static constexpr int ROW_INQUIRY = -4;
    static constexpr int NO_SIZE = -1;

    struct Command {
        bool IsSlot() const { return id >= 0; }

        int id;
        String label;
        bool enabled = true;
        int size = NO_SIZE;
        String name = nullptr;
    };

    void AddCommand(int id, const String& label);
    void ChangeState(State state);
    void ShowDialog(const String& question);
    void OnAnswer(bool yes);
    void UpdateMenu();
    void Choose(const Command& command);
    void AskForCode();

    void MakeSendDataTask();
    void StartWorker();
    void Upload();
    void Download();
    void EndUpload();
    void EndDownload();
    void Restore(const SupportPackage& package, bool withSystemRecord);
    void Refuse(int dialogType, const String& title, const String& text);

    void DrawMenu(Graphics& g, const WindowRect& window);
    static void DrawRow(Graphics& g, const Command& command, int left, int right, int y);
    void DrawProgress(Graphics& g, const WindowRect& window) const;

    State state_ = STATE_MAIN;
    Vector<Command> commands_;
    int select_ = 0;
    int frame_ = 0;
    String str_uid_;
    String date_;
    String recvDataId_ = "";

    // A retry goes on with the piece that failed.
    FormJob job_;
    Vector<SupportTransfer::SpTask> task_;
    Bytes recv_;
    std::atomic<int> taskMax_ = 0;
    std::atomic<int> tasksDone_ = 0;
};

}  // namespace brix::game
