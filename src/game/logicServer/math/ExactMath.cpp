#include "game/logicServer/math/ExactMath.h"

#include <sleef.h>

namespace mq::battle {

double exact::sin(double radians)
{
    return Sleef_cinz_sind1_u10purec(radians);
}

double exact::cos(double radians)
{
    return Sleef_cinz_cosd1_u10purec(radians);
}

double exact::asin(double value)
{
    return Sleef_cinz_asind1_u10purec(value);
}

double exact::atan2(double y, double x)
{
    return Sleef_cinz_atan2d1_u10purec(y, x);
}

double exact::pow(double base, double exponent)
{
    return Sleef_cinz_powd1_u10purec(base, exponent);
}

} // namespace mq::battle
