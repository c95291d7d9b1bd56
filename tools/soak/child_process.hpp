#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/services.hpp"

namespace lk {

/// Work in a process of its own, which may crash or be killed. To be started only where no other thread runs.
class ChildProcess final : public Pinned {
public:
    /// Hands a line to the parent at once.
    using Report = std::function<void(const std::string&)>;

    struct Outcome {
        std::vector<std::string> lines;
        std::string failure;  ///< empty if the work returned and the process ended well
        bool killed = false;  ///< by SIGKILL
    };

    explicit ChildProcess(const std::function<void(const Report&)>& work);
    ~ChildProcess() override;

    /// Waits for its end. Once only.
    Outcome join();

private:
    pid_t id_ = 0;
    int pipe_ = -1;
};

}  // namespace lk
