// Runs one piece of network work on a worker, under a spinner, and hands its results back on the main thread.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <map>

#include "game/screens/my_form_base.h"

namespace brix::game {

class HttpForm final : public MyFormBase {
public:
    // What the work leaves for the result step.
    class ResultData {
    public:
        bool Succeed = false;
        String Error;
        std::exception_ptr Exception;

        void Add(const String& key, const String& value) { data_[key] = value; }
        bool HasKey(const String& key) const { return data_.contains(key); }
        // Null for a missing key.
        String Get(const String& key) const { return HasKey(key) ? data_.at(key) : nullptr; }
        auto begin() const { return data_.begin(); }
        auto end() const { return data_.end(); }

    private:
        std::map<String, String> data_;
    };
    using HttpMethod = std::function<void(HttpForm& form, ResultData& result)>;

    // Whether the form itself shows a failure, in which case the result method is not called.
    bool ProcessError = true;

    // Either method may be empty.
    HttpForm(HttpMethod connectMethod, HttpMethod resultMethod);
    void SetConnectMethod(HttpMethod method) { connectMethod_ = std::move(method); }
    void SetResultMethod(HttpMethod method) { resultMethod_ = std::move(method); }

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool CheckMainWindow() const override { return false; }
    String ToString() const override { return "HttpForm"; }

    static void DrawConnect(Graphics& g);

private:
    enum ThreadState { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

    void Run();

    HttpMethod connectMethod_;
    HttpMethod resultMethod_;
    // The worker owns resultData_ for as long as this is THSTATE_RUN.
    std::atomic<ThreadState> threadState_ = THSTATE_NONE;
    ResultData resultData_;
};

}  // namespace brix::game
