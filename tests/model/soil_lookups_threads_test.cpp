// Warning blocks of the soil-profile lookups written from many pile threads
// at once: every block reaches each file whole.
#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "fileio/list_output.h"
#include "model/soil_lookups.h"
#include "model/soil_lookups_support.h"

namespace {

using namespace soil_lookups_test;

constexpr int THREADS = 8;
constexpr int ROUNDS = 40;

// Distinct in both E9.1 and E9.2, so each block names its thread.
double depth_of(int t) { return 1000.0 * (t + 2); }

// Splits text into the given blocks; false when some part of it is no whole
// block. counts receives how often each block occurs.
bool split_into_blocks(const std::string& text, const std::vector<std::string>& blocks, std::map<int, int>& counts) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        int found = -1;
        for (int b = 0; b < int(blocks.size()); ++b) {
            if (text.compare(pos, blocks[b].size(), blocks[b]) == 0) {
                found = b;
                break;
            }
        }
        if (found < 0) return false;
        ++counts[found];
        pos += blocks[found].size();
    }
    return true;
}

class SoilLookupsThreads : public SoilLookupsFixture {};

TEST_F(SoilLookupsThreads, WarningBlocksNeverInterleave) {
    SET_BASE_PROFILE(OFFSET);
    std::vector<int> status(THREADS, 0);
    const Output out = capture([&] {
        std::latch start(THREADS);
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([&, t] {
                const double x = depth_of(t);
                int& s = status[t];
                start.arrive_and_wait();
                for (int k = 0; k < ROUNDS; ++k) {
                    SOIL_MAX_SIDE_AT(x, s);
                    SOIL_AVG_UNIT_WEIGHT(x, s);
                    SOIL_AVG_STRENGTH(x, s);
                    SOIL_PHI_AT(x, s);
                }
            });
        }
        for (std::thread& th : threads) th.join();
    });
    for (int t = 0; t < THREADS; ++t) EXPECT_EQ(status[t], 24);  // the last lookup's code

    // Results file: the free-form line and W5 as one block, W1, W3, W4.
    std::vector<std::string> results_blocks, log_blocks;
    for (int t = 0; t < THREADS; ++t) {
        const double x = depth_of(t);
        std::string line;
        FORMAT_LIST_ARGS(line, x, 8, OFFSET + 640.0);
        results_blocks.push_back(line + W5(x));
        results_blocks.push_back(W1(x));
        results_blocks.push_back(W3(x));
        results_blocks.push_back(W4(x));
        log_blocks.push_back(W5(x));
        log_blocks.push_back(W1(x));
        log_blocks.push_back(W4(x));
    }
    std::map<int, int> counts;
    ASSERT_TRUE(split_into_blocks(out.results, results_blocks, counts));
    ASSERT_EQ(counts.size(), results_blocks.size());
    for (const auto& [block, n] : counts) EXPECT_EQ(n, ROUNDS) << "results block " << block;
    counts.clear();
    ASSERT_TRUE(split_into_blocks(out.log, log_blocks, counts));
    ASSERT_EQ(counts.size(), log_blocks.size());
    for (const auto& [block, n] : counts) EXPECT_EQ(n, ROUNDS) << "log block " << block;
}

}  // namespace
