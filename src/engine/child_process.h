// Another program, started without a shell, with its standard output captured. Destroying this ends it.
#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brix::engine {

class ChildProcess {
public:
    // Throws FileError when the program cannot be started. `onExit` is called on a thread of its own.
    ChildProcess(const std::string& path, const std::vector<std::string>& arguments, std::function<void()> onExit = {});
    ~ChildProcess();

    // Waits for the program to end.
    const std::string& GetOutput() const { return output_.get(); }
    // What it has written since the last call; does not wait.
    std::string TakeNewOutput();
    bool HasExited() const;
    void Kill() const;

private:
    std::string ReadToEnd(int descriptor);

    int id_ = 0;
    std::mutex mutex_;
    std::string newOutput_;
    std::shared_future<std::string> output_;
    std::thread reader_;
};

}  // namespace brix::engine
