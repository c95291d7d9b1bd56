/*
 * Owns at most one system file descriptor: it moves but cannot be copied, so a single owner closes
 * it, and a negative number stands for none.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace lk {

/// An open file of the system's, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // Swapping leaves the old descriptor to `other`, whose destructor closes it; a self-move
    // changes nothing.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

}  // namespace lk
