// Fixed-length array with subscripts 1..N, as the model's series are
// numbered. A subscript outside 1..N stops the program with a run-time error.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace drav {

[[noreturn]] inline void SubscriptOutOfRange(int index, int length) {
  std::fprintf(stderr, "run-time error: subscript %d outside 1..%d\n", index, length);
  std::abort();
}

template <typename T, int N>
class OneBasedArray {
 public:
  T& operator[](int k) {
    if (k < 1 || k > N) SubscriptOutOfRange(k, N);
    return items_[k - 1];
  }
  const T& operator[](int k) const {
    if (k < 1 || k > N) SubscriptOutOfRange(k, N);
    return items_[k - 1];
  }

 private:
  T items_[N] = {};
};

}  // namespace drav
