#pragma once
// The message popups as the lower layers see them. The link, the file
// formats and the transfers raise numbered errors, yes/no warnings and the
// progress window through this one interface; the windowed program, the
// command-line tool and the tests each install their own implementation.

namespace runtime {

class Popups {
 public:
  virtual ~Popups() = default;
  // Error popup: kind and message numbers; value > 0 is appended with its unit.
  virtual int Error(int kind, int number, float value) = 0;
  // Warning popup: returns 1 for yes, 0 for anything else.
  virtual int Warning(int kind, int number) = 0;
  // Progress window: operation 0 open, 1 close, 2 set percent.
  virtual void TransferWindow(int operation, int percent, double delay) = 0;
};

// Installs the implementation in use (not owned); nullptr restores the
// silent default, which shows nothing and answers every warning with no.
void SetPopups(Popups* popups);
Popups& CurrentPopups();

inline int Error(int kind, int number, float value) {
  return CurrentPopups().Error(kind, number, value);
}
inline int Warning(int kind, int number) {
  return CurrentPopups().Warning(kind, number);
}
inline void TransferWindow(int operation, int percent, double delay) {
  CurrentPopups().TransferWindow(operation, percent, delay);
}

}  // namespace runtime
