#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>
#include <vector>

namespace ostralim::test {

/// While it lives, a test that runs as root acts as the user and group nobody, so that the permissions of
/// files bind it as they bind any user. A test that runs as a user is bound already.
class WithoutRoot {
public:
    WithoutRoot() {
        if (!root_)
            return;
        groups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        ::getgroups(static_cast<int>(groups_.size()), groups_.data());
        // The saved ids stay root's, so that the destructor may take them back.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, 0) != 0 ||
            ::setresuid(nobody, nobody, 0) != 0)
            ADD_FAILURE() << "cannot act as nobody";
    }
    WithoutRoot(const WithoutRoot&) = delete;
    ~WithoutRoot() {
        if (root_ && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0 ||
                      ::setgroups(groups_.size(), groups_.data()) != 0))
            ADD_FAILURE() << "cannot act as root again";
    }

private:
    static constexpr uid_t nobody = 65534;
    bool root_ = ::geteuid() == 0;
    std::vector<gid_t> groups_;
};

} // namespace ostralim::test
