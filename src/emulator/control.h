#pragma once
// What qd517-emu speaks besides the serial line: the memory file (128 lines
// "%3d 0x%04X", one per word) and the one-line commands on its standard input
// that set the input and the faults and show the memory.
#include <string>

#include "emulator/qd517.h"

namespace emulator {

// One line of a memory file or dump, with its newline.
std::string FormatWord(int index, uint16_t value);
std::string FormatMemory(const MemoryImage& words);

// Reads a memory file. Every line must be word i (in order, 0 to 127) with
// its value in hex; a file with anything else is refused as a whole with a
// message naming the first bad line, and `out` is left unchanged.
bool ParseMemory(const std::string& text, MemoryImage& out, std::string& error);

// Carries out one command line and appends its answer lines ("ok", or a line
// starting "error:", after what the command prints). A blank line is ignored.
// Returns false when the line was "quit".
// One line per command, "  name ARGS   what it does", for the tool's help.
std::string CommandHelp();

bool Control(QD517& device, const std::string& line, std::string& answer);

}  // namespace emulator
