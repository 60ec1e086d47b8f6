#include "model/konfig.h"

namespace model {

Konfig Save;
Konfig Lese;
Konfig Sim;
Konfig Adj;

uint16_t EE[128] = {};

float MaxInput[4] = {1.7f, 100.0f, 1000.0f, 0.1f};

}  // namespace model

#include "model/options.h"

namespace model {

int TripSupport = 1;
int EXSupport = 0;
int Inp100mA = 1;
void (*SaveOptionsHook)() = nullptr;

}  // namespace model
