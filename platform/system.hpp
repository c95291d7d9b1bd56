/*
 * Gives the time in milliseconds since the clock object was made, from a steady clock that does
 * not jump when the system's time is set, and writes notices and handler errors to standard error.
 */
#pragma once

#include <chrono>
#include <iostream>

#include "runtime/services.hpp"

namespace lk {

class SystemClock final : public Clock {
public:
    Milliseconds now() const override {
        return std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class StandardErrorLog final : public Log {
public:
    void notice(const std::string& line) override { std::cerr << "latchkey: " + line + '\n'; }
    void handlerError(const std::string& line) override { notice("error in a handler: " + line); }
};

}  // namespace lk
