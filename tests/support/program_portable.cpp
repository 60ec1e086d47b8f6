// ResetProgram for the portable cross-check, which builds only the model and
// the characteristic tables (the rest of the ground storey needs Qt).
#include "model/konfig.h"
#include "model/session.h"
#include "support/program.h"
#include "support/session.h"

namespace testsupport {

void ResetProgram() {
  testsupport::TheSession().Reset();
}

}  // namespace testsupport
