/*
 * Checks that dot-separated items of key, type and value, joined by underscores, become one
 * object.
 */
#include "game/module/RequestArguments.h"

#include <gtest/gtest.h>

namespace mq::game {
namespace {

TEST(RequestArguments, ReadWholeNumbersAndTextsByTheirType)
{
    EXPECT_EQ(parseRequestArguments("id_int_42.name_string_Bo"), Value::object({{"id", 42}, {"name", "Bo"}}));
    // Whatever follows a third part is dropped.
    EXPECT_EQ(parseRequestArguments("id_int_7_8"), Value::object({{"id", 7}}));
}

TEST(RequestArguments, SendNothingWhenOneItemIsUnfit)
{
    // One unfit item voids the whole text: `id_int_42` is well formed, yet it is lost with
    // `name_string`, which lacks a value.
    for (const char* typed : {"id_int_42.name_string", "id_int_42.flag_bool_1", "id", "id_int_1."})
        EXPECT_EQ(parseRequestArguments(typed), std::nullopt) << typed;
}

} // namespace
} // namespace mq::game
