// Every handler name the forms give to the editing handlers, the file and
// option commands and the characteristic editor is registered.
#include <algorithm>

#include "runtime/ui.h"
#include "support/edit_fixture.h"

namespace edittest {
namespace {

TEST_F(EditTest, EveryHandlerOfTheFormsIsRegistered) {
  const std::vector<std::string> missing =
      runtime::ui::UnregisteredCallbackNames(File("MainPan.uir"));
  for (const char* name :
       {"CmMeasTask",     "SelEingEinh",   "CmMinInp",      "CmMaxInp",        "CmOutpType",
        "CmMinOutp",      "CmMaxOutp",     "CmTrimZero",    "CmTrimSpan",      "CmRespTime",
        "CmRippleSuppr",  "CmInversion",   "CmTripType",    "CmTripPoint",     "CmHysteresis",
        "CmEnergDel",     "CmDeenergDel",  "CmPowerOff",    "CmAlarmFunction", "CmReadTAG",
        "CmReadDescr",    "CmFileNew",     "CmFileOpen",    "CmSaveToFile",    "CmAppendToFile",
        "CmTripSupport",  "CmExSupport",   "CmInp100mA",    "CmInp1_5mA",      "CmCom",
        "CmModifyLinear", "CmEditSTP",     "CmLinInput",    "CmLinOutput",     "SelInpUnit",
        "SelOutpUnit",    "CmSelLinFunct", "CmSelInterpol", "CmLinearDone",    "CmLinCancel"})
    EXPECT_EQ(std::count(missing.begin(), missing.end(), name), 0) << name;
  // The resource file itself was read.
  EXPECT_EQ(std::count(missing.begin(), missing.end(), File("MainPan.uir")), 0);
}

}  // namespace
}  // namespace edittest
