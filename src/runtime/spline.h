#pragma once
// Clamped cubic spline: the twice continuously differentiable piecewise
// cubic through n points with prescribed first derivatives at both ends.

namespace runtime {

// Largest number of points Spline works on (its work area is fixed).
constexpr int kSplineMaxPoints = 256;

// Computes in d2 the second derivatives of the spline through (x[i], y[i]),
// i = 0..n-1, x strictly increasing, with slope b1 at x[0] and b2 at
// x[n-1]. Returns 0, or -1 (d2 all zero, so that SpInterp joins the points
// by straight lines) when n is below 2 or above kSplineMaxPoints or x does
// not increase.
int Spline(const double* x, const double* y, int n, double b1, double b2, double* d2);

// Value of the spline at xv; outside x[0]..x[n-1] the end pieces continue.
double SpInterp(const double* x, const double* y, const double* d2, int n, double xv);

}  // namespace runtime
