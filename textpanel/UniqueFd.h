#pragma once

namespace tintaro {

// Owns a POSIX file descriptor and closes it when it goes out of scope, so that every way out of
// a read closes the file.
class UniqueFd {
public:
    // Takes ownership of fd; a negative value (a failed open) owns nothing.
    explicit UniqueFd(int fd) noexcept
        : fd_(fd) {}
    ~UniqueFd();

    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    bool isValid() const noexcept { return fd_ >= 0; }
    int get() const noexcept { return fd_; }

private:
    int fd_;
};

} // namespace tintaro
