// The engine library exports its entry and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// What a tool prints about the library; false when it could not be run.
bool tool_output(const std::string& tool, std::string& out) {
    const std::string cmd = tool + " '" + ZORVA_LIBRARY_PATH + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return false;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    return pclose(p) == 0;
}

}  // namespace

TEST(LibraryExports, OnlyTheEntryIsExported) {
    std::string out;
    ASSERT_TRUE(tool_output("nm -D --defined-only", out)) << out;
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

// No thread-local variable asks for the static model: the library does not
// carry the flag that makes dlopen refuse it once the static block is used.
TEST(LibraryExports, NoStaticThreadLocalModel) {
    std::string out;
    ASSERT_TRUE(tool_output("readelf -d", out)) << out;
    EXPECT_NE(out.find("(SONAME)"), std::string::npos) << out;
    EXPECT_EQ(out.find("STATIC_TLS"), std::string::npos) << out;
}
