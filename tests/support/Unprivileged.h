// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File permissions do not stop root, and the tests may run as root (containers, CI). A
// test that needs a file it cannot read runs its body in a child process (a death-test
// statement) that first drops to the unprivileged "nobody" user when it is root.

#include <grp.h>
#include <unistd.h>

#include <cstdlib>

namespace Lexora::Testing {

inline constexpr int kCannotDropPrivileges = 4;

/// Call only in a child process: the change cannot be undone.
inline void DropRootPrivileges() {
    if (::geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        std::_Exit(kCannotDropPrivileges);
}

}  // namespace Lexora::Testing
