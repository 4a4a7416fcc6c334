// Another program, started without a shell, with its standard output captured. Destroying this ends it.
#pragma once

#include <functional>
#include <future>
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
    void Kill() const;

private:
    int id_ = 0;
    std::shared_future<std::string> output_;
    std::thread reader_;
};

}  // namespace brix::engine
