#pragma once
// --json: one JSON document on standard output, numbers as numbers, for
// scripts that read what qd517ctl prints.
#include <QJsonObject>

#include "model/konfig.h"

namespace cli {

// A float as the shortest decimal that reads back as the same float, so
// that 0.2f is 0.2 and not 0.20000000298023224.
double JsonNumber(float v);

// The record with the field names show prints.
QJsonObject RecordJson(const model::Konfig& r);

// Prints the document with a line end; false when standard output failed,
// with the reason on standard error.
bool PrintJson(const QJsonObject& document);

}  // namespace cli
