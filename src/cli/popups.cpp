#include "cli/popups.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "runtime/rs232.h"
#include "runtime/texts_en.h"

namespace cli {

namespace {

namespace en = runtime::texts_en;
static_assert(std::size(en::kErrorMessage) == model::kErrorMessageCount);
static_assert(std::size(en::kErrorKind) == model::kErrorKindCount);
static_assert(std::size(en::kWarningMessage) == model::kWarningMessageCount);
static_assert(std::size(en::kWarningKind) == model::kWarningKindCount);

template <size_t N>
const char* Item(const char* const (&ring)[N], int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? ring[index] : "";
}

// Unit of a value appended to a message: the input limit is always in mA,
// an output limit follows the output type of the edited configuration.
const char* UnitOf(int kind, const model::Konfig& edited) {
  if (kind == model::kErrorKindInputLimit) return " mA";
  return edited.OutpType == model::kOutpTypeCurrent ? " mA" : " V";
}

}  // namespace

int StderrPopups::Error(int kind, int number, float value) {
  // Only the messages of a port that would not open hold %1 and %2.
  std::string message = runtime::rs232::FillOpenFailure(Item(en::kErrorMessage, number));
  // A port that would not open for a reason our messages have no words
  // for: which port, and the system's reason.
  const auto& failure = runtime::rs232::LastOpenFailure();
  if (number == model::kMsgPortError && !failure.reason.empty())
    message += " (" + failure.device + ": " + failure.reason + ")";
  std::fprintf(stderr, "qd517ctl: %s: %s", Item(en::kErrorKind, kind), message.c_str());
  if (value > 0.0f)
    std::fprintf(stderr, "%7.2f%s", static_cast<double>(value), UnitOf(kind, session_.edited));
  std::fputc('\n', stderr);
  return 1;
}

int StderrPopups::Warning(int kind, int number) {
  std::fprintf(stderr, "qd517ctl: %s: %s (answered no)\n", Item(en::kWarningKind, kind),
               Item(en::kWarningMessage, number));
  return 0;
}

void StderrPopups::TransferWindow(int, int, double) {}

}  // namespace cli
