// What a late command costs: going back to a snapshot of a crowded field and simulating the lost steps again.

#include "../battle/Crowd.h"

#include <fmt/format.h>

int main()
{
    constexpr int UNITS = 60;
    fmt::print("rollback.restore_ms {:.3f} ms\n", mq::battle::timeCrowd(UNITS, 0));
    fmt::print("rollback.ms_120_steps {:.2f} ms\n", mq::battle::timeCrowd(UNITS, 120));
}
