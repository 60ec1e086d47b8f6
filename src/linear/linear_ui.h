#pragma once
// The linearization editor on its panel.

namespace linear {

// Units the editor shows its values in, kept from one opening to the next:
// 0 percent of the range, 1 the unit of the measuring (output) range.
extern int StpSelInp;
extern int StpSelOut;

}  // namespace linear
