#pragma once
// The moment a report is printed, as its header shows it.

#include <string>

namespace shell {

struct ReportTime {
  std::string date;  // the system's short date format
  int hour = 0;
  int minute = 0;
};

}  // namespace shell
