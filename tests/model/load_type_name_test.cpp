// Names of the load types: one per code 0 to 11, the generic name otherwise,
// always blank-padded to 32 characters.
#include <gtest/gtest.h>

#include <string>

#include "model/load_type_name.h"

namespace {

std::string padded32(const std::string& s) { return s + std::string(32 - s.size(), ' '); }

TEST(LoadTypeName, EveryCodeAndTheGenericName) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {0, "Dead, DL"},       {1, "Live, LL"},      {2, "Seismic, EQ"},   {3, "Impact, IM"},
        {4, "Wind, WN"},       {5, "Water, WT"},     {6, "Ice, IC"},       {7, "Soils, Hsl"},
        {8, "Roof Live, Lr"},  {9, "Rain, Rn"},      {10, "Snow, Sn"},     {11, "Temperature, Tm"},
        {12, "Special, Sp"},   {-1, "Special, Sp"},  {1000, "Special, Sp"}, {-2147483647 - 1, "Special, Sp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Start from a name of another type: every character is replaced.
        FText<32> name("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
        GET_LOAD_TYPE_NAME(c.code, name);
        EXPECT_EQ(name.view(), padded32(c.name));
    }
}

}  // namespace
