#include "model/konfig.h"

namespace model {

Konfig Save;
Konfig Lese;
Konfig Sim;
Konfig Adj;

uint16_t EE[128] = {};

float MaxInput[4] = {1.7f, 100.0f, 1000.0f, 0.1f};

}  // namespace model
