// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "platform/SharedLibrary.h"

namespace Lexora::Platform {
namespace {

// What a run without an optional dependency sees: a clear reason, never a crash.
TEST(SharedLibrary, AMissingLibraryOrFunctionSaysWhich) {
    SharedLibrary absent("liblexora-absent.so.9");
    EXPECT_FALSE(absent.Loaded());
    EXPECT_NE(absent.Error().find("liblexora-absent.so.9 could not be loaded"), std::string::npos)
        << absent.Error();
    // Starts out non-null so that the check below proves a failed Resolve clears the pointer
    // instead of leaving a stale one.
    decltype(&std::strlen) function = &std::strlen;
    EXPECT_FALSE(absent.Resolve("strlen", function));
    EXPECT_EQ(function, nullptr);

    SharedLibrary libc("libc.so.6");
    ASSERT_TRUE(libc.Loaded()) << libc.Error();
    EXPECT_TRUE(libc.Resolve("strlen", function));
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function("lexora"), 6u);
    // Empty after a successful lookup; the failed lookup that follows fills it again, although the
    // library itself stays loaded.
    EXPECT_EQ(libc.Error(), "");
    EXPECT_FALSE(libc.Resolve("lexora_no_such_function", function));
    EXPECT_EQ(libc.Error(), "libc.so.6 has no lexora_no_such_function");
}

}  // namespace
}  // namespace Lexora::Platform
