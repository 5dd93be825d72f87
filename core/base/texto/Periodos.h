#pragma once
// Ordinal of a day within its month for the ten-day and fortnightly
// periodicities. The day is read from the first two characters of the text
// (a day "05" or a date DDMMAAAA), as far as they are digits.
#include <string>
#include <string_view>

namespace korv {

// "1" for days up to 10, "2" for 11–20, "3" for 21 and over.
std::string TenDayPeriodOfDay(std::string_view dia);
// "1" for days up to 15, "2" for 16 and over.
std::string FortnightOfDay(std::string_view dia);

}  // namespace korv
