#pragma once
// Fixed texts of the output settings: the unit shown beside the output
// range and the response-time items of both ripple-suppression settings.
// They are the same in every user language.
#include <iterator>

#include "model/konfig.h"
#include "runtime/texts_en.h"

namespace editing {

// Unit of the output range, indexed by OutpType: 0 "mA", 1 "V".
extern const char* const Ausgeinh[2];

// Response times, row by RippleSuppr (0: 50 Hz, 1: 60 Hz), column by the
// item index of the response-time ring. One table for the panel and for
// what prints them without a panel.
inline constexpr const auto& resptext = runtime::texts_en::kRespTime;
static_assert(std::size(resptext[0]) == model::kRespTimeCount);

}  // namespace editing
