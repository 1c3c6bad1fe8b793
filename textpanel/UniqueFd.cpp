#include "textpanel/UniqueFd.h"

#include <unistd.h>

namespace tintaro {

UniqueFd::~UniqueFd() {
    // Nothing useful can be done about a failing close of a file that was only read.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

} // namespace tintaro
