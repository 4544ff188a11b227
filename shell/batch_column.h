#pragma once
// A column of a batch database: one entry per line of a batch file, indexes 0
// to kMaxIndex. An entry that nothing has written reads as its start value
// (T{}), as in a table of kMaxIndex + 1 fresh entries; the column holds only
// the entries up to the last one written, so that the database of a short
// file is small, and a copy of it (a reader keeps the loaded file until the
// new one is read in full) costs what the file holds, not 10 001 rows.

#include <cstddef>
#include <vector>

#include "platform/run_error.h"

namespace shell {

template <typename T>
class BatchColumn {
 public:
  static constexpr size_t kMaxIndex = 10000;

  const T& operator[](size_t i) const {
    Check(i);
    return i < values_.size() ? values_[i] : kStart;
  }
  // Writing (or reading through a writable column) makes the entry exist.
  T& operator[](size_t i) {
    Check(i);
    if (i >= values_.size()) values_.resize(i + 1);
    return values_[i];
  }

 private:
  // An index past the table, as the original's arrays answered it.
  static void Check(size_t i) {
    if (i > kMaxIndex) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }

  static inline const T kStart{};
  std::vector<T> values_;
};

}  // namespace shell
