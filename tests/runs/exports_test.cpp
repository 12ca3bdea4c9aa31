// The engine library exports its entry and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

TEST(LibraryExports, OnlyTheEntryIsExported) {
    const std::string cmd = std::string("nm -D --defined-only '") + ZORVA_LIBRARY_PATH + "'";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ASSERT_EQ(pclose(p), 0) << out;
    std::istringstream lines(out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const std::string name = line.substr(line.rfind(' ') + 1);
        EXPECT_EQ(name, "IZORVA") << line;
        ++count;
    }
    EXPECT_EQ(count, 1) << out;
}
