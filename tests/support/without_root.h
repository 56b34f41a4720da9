#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

namespace ostralim::test {

/// While it lives, a test that runs as root acts as the user nobody, so that the permissions of files bind
/// it as they bind any user. A test that runs as a user is bound already.
class WithoutRoot {
public:
    WithoutRoot() {
        if (root_ && ::seteuid(nobody) != 0)
            ADD_FAILURE() << "cannot act as the user nobody";
    }
    WithoutRoot(const WithoutRoot&) = delete;
    ~WithoutRoot() {
        if (root_ && ::seteuid(0) != 0)
            ADD_FAILURE() << "cannot act as root again";
    }

private:
    static constexpr uid_t nobody = 65534;
    bool root_ = ::geteuid() == 0;
};

} // namespace ostralim::test
