/*
 * Defines the output unit labels, whose order must follow OutpType.
 */
#include "editing/texts.h"

namespace editing {

const char* const Ausgeinh[2] = {"mA", "V"};

}  // namespace editing
