// A test program that loses a block on purpose. It ends as every test program does, through the same main, leak check
// and suppressions, so that a leak check gone quiet (a suppression too wide, a runtime that no longer reports, a report
// that no longer fails the process) shows as a failed test rather than as a suite that passes.

#include <gtest/gtest.h>

namespace mq::test {

namespace {

/// Allocates a block and forgets it. The empty assembly statement takes the pointer, so that the compiler can neither
/// drop the allocation nor see that nothing reads it.
[[gnu::noinline]] void loseABlockOnPurpose()
{
    char* block = new char[200];
    block[0] = 1;
    asm volatile("" : : "r"(block) : "memory");
}

} // namespace

TEST(LeakCheck, LosesABlock)
{
    loseABlockOnPurpose();
}

} // namespace mq::test
