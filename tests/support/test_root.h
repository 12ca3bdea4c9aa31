// A fresh folder of one test under the system's temporary folder, named
// after the test and the process (so that shards running at once never
// share one), and its removal with everything in it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// Makes PREFIX<test name>_<pid> empty and returns it.
inline std::filesystem::path MAKE_TEST_ROOT(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       (prefix + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

// Removes ROOT and what it holds; a failure leaves it to the system.
inline void REMOVE_TEST_ROOT(const std::filesystem::path& root) {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}
