// The hexadecimal digits of pi.
#pragma once

#include <string>

// The first `count` hexadecimal digits of the fractional part of pi, in
// lower case ("243f6a88…").
std::string PiHexDigits(int count);
