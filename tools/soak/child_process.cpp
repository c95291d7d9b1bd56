#include "tools/soak/child_process.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

namespace lk {
namespace {

/// The exit status of a child whose last line is what its work threw.
constexpr int threw = 70;

int run(const std::function<void(const ChildProcess::Report&)>& work, int pipe) {
    const auto report = [pipe](const std::string& line) { dprintf(pipe, "%s\n", line.c_str()); };
    try {
        work(report);
        return 0;
    } catch (const std::exception& error) {
        report(error.what());
        return threw;
    }
}

std::vector<std::string> linesFrom(int pipe) {
    std::stringstream text;
    std::array<char, 4096> buffer{};
    for (ssize_t size = 0; (size = read(pipe, buffer.data(), buffer.size())) > 0;) text.write(buffer.data(), size);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void(const Report&)>& work) {
    std::array<int, 2> ends{};
    std::ignore = std::fflush(nullptr);  // or both processes would write what is buffered
    if (pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    // A full exit, at which the leak checker runs; the parent's objects on the stack are left alone.
    if (id_ == 0) std::exit(run(work, ends[1]));
    close(ends[1]);
    pipe_ = ends[0];
}

ChildProcess::~ChildProcess() {
    close(pipe_);
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

ChildProcess::Outcome ChildProcess::join() {
    Outcome outcome{linesFrom(pipe_)};
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    if (WIFSIGNALED(status)) {
        outcome.killed = WTERMSIG(status) == SIGKILL;
        outcome.failure = std::string("the process ended by a signal: ") + strsignal(WTERMSIG(status));
    } else if (WEXITSTATUS(status) == threw && !outcome.lines.empty()) {
        outcome.failure = outcome.lines.back();
    } else if (WEXITSTATUS(status) != 0) {
        outcome.failure = "the process ended with status " + std::to_string(WEXITSTATUS(status));
    }
    return outcome;
}

}  // namespace lk
