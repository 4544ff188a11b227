#pragma once
// The moment a report is printed, as its header shows it.

#include <string>

namespace shell {

struct ReportTime {
  std::string date;  // the system's short date format
  int hour = 0;
  int minute = 0;
  // The short numeric form ("12/12/26") for a header whose date cell the
  // short form would overrun; none where the short form is numeric already.
  std::string numericDate = {};
};

}  // namespace shell
