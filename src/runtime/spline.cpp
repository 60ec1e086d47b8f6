#include "runtime/spline.h"

#include <array>

namespace runtime {

// On each interval [x_i, x_i+1] of width h_i the spline is the cubic with
// second derivatives M_i, M_i+1 at its ends. Continuity of the first
// derivative at the inner points and the two end slopes give the
// tridiagonal system (all rows times 6)
//   row 0:      2 h0 M0 + h0 M1                        = 6 (s0 - b1)
//   row i:      h_i-1 M_i-1 + 2 (h_i-1 + h_i) M_i + h_i M_i+1 = 6 (s_i - s_i-1)
//   row n-1:    h_n-2 M_n-2 + 2 h_n-2 M_n-1            = 6 (b2 - s_n-2)
// with the secant slopes s_i = (y_i+1 - y_i) / h_i. It is diagonally
// dominant, so elimination without pivoting is stable.
int Spline(const double* x, const double* y, int n, double b1, double b2, double* d2) {
  bool valid = n >= 2 && n <= kSplineMaxPoints;
  for (int i = 0; valid && i + 1 < n; ++i) valid = x[i + 1] > x[i];
  if (!valid) {
    for (int i = 0; i < n; ++i) d2[i] = 0.0;
    return -1;
  }
  // Forward elimination: upper[i] is the remaining super-diagonal entry of
  // row i after dividing by its pivot, d2[i] the remaining right side.
  std::array<double, kSplineMaxPoints> upper{};
  double h = x[1] - x[0];
  double slope = (y[1] - y[0]) / h;
  upper[0] = 0.5;  // h0 / (2 h0)
  d2[0] = 3.0 * (slope - b1) / h;
  for (int i = 1; i < n; ++i) {
    const double hPrev = h, slopePrev = slope;
    double diag, rhs;
    if (i < n - 1) {
      h = x[i + 1] - x[i];
      slope = (y[i + 1] - y[i]) / h;
      diag = 2.0 * (hPrev + h);
      rhs = 6.0 * (slope - slopePrev);
    } else {
      h = 0.0;
      diag = 2.0 * hPrev;
      rhs = 6.0 * (b2 - slopePrev);
    }
    const double pivot = diag - hPrev * upper[i - 1];
    upper[i] = h / pivot;
    d2[i] = (rhs - hPrev * d2[i - 1]) / pivot;
  }
  for (int i = n - 2; i >= 0; --i) d2[i] -= upper[i] * d2[i + 1];
  return 0;
}

double SpInterp(const double* x, const double* y, const double* d2, int n, double xv) {
  if (n <= 0) return 0.0;
  if (n == 1) return y[0];
  // Interval lo..lo+1 that holds xv, by bisection; the end intervals also
  // take the points beyond the ends.
  int lo = 0, hi = n - 1;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    if (x[mid] > xv)
      hi = mid;
    else
      lo = mid;
  }
  const double h = x[hi] - x[lo];
  if (!(h > 0.0)) return y[lo];
  const double a = (x[hi] - xv) / h;
  const double b = (xv - x[lo]) / h;
  return a * y[lo] + b * y[hi] +
         ((a * a * a - a) * d2[lo] + (b * b * b - b) * d2[hi]) * h * h / 6.0;
}

}  // namespace runtime
