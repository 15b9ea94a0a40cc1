#pragma once

// Text that our host prints: the same characters on every platform for the same values.

#include <cstdint>
#include <string>

namespace gaugehost {

std::string number_text(double v);  // up to 10 significant digits: 28, 0.1, 124.2
std::string fixed_text(double v, int decimals);
std::string hex_text(uint32_t v);              // 0x102C2
std::string quote_text(const std::string& s);  // "text" with \" \\ and \xNN escapes

}  // namespace gaugehost
