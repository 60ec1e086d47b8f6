#include "linear/linear_ui.h"

namespace linear {

int StpSelInp = 0;
int StpSelOut = 0;

}  // namespace linear
