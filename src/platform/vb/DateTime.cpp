// The system clock and the short date and time texts.
#include "platform/vb/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vb {

DateTime SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  DateTime d;
  d.year = local.tm_year + 1900;
  d.month = local.tm_mon + 1;
  d.day = local.tm_mday;
  d.hour = local.tm_hour;
  d.minute = local.tm_min;
  d.second = local.tm_sec;
  d.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
  return d;
}

int Weekday(const DateTime& d) {
  // The C encoding counts from Sunday = 0.
  using namespace std::chrono;
  const sys_days day = year{d.year} / month{static_cast<unsigned>(d.month)} /
                       std::chrono::day{static_cast<unsigned>(d.day)};
  return static_cast<int>(weekday{day}.c_encoding()) + 1;
}

float Timer(const DateTime& d) {
  const double seconds = d.hour * 3600.0 + d.minute * 60.0 + d.second + d.millisecond / 1000.0;
  return static_cast<float>(seconds);
}

std::string ShortDateText(const DateTime& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d-%d-%d", d.year, d.month, d.day);
  return buf;
}

std::string TimeText(const DateTime& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", d.hour, d.minute, d.second);
  return buf;
}

}  // namespace vb
