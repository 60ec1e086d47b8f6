#pragma once
// The message popups as the lower layers see them. The link, the file
// formats and the transfers raise numbered errors, yes/no warnings and the
// progress window through this one interface, on the popups of the session
// they work for (its link's `popups`); the windowed program, the
// command-line tool and the tests each install their own implementation
// there.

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

// The popups installed (not owned), or for nullptr the silent default,
// which shows nothing and answers every warning with no: a session nobody
// watches never waits for an answer.
Popups& PopupsOr(Popups* installed);

inline int Error(Popups* popups, int kind, int number, float value) {
  return PopupsOr(popups).Error(kind, number, value);
}
inline int Warning(Popups* popups, int kind, int number) {
  return PopupsOr(popups).Warning(kind, number);
}
inline void TransferWindow(Popups* popups, int operation, int percent, double delay) {
  PopupsOr(popups).TransferWindow(operation, percent, delay);
}

// Installs popups into a session's place for them for the lifetime of this
// object; what was installed there before is installed again afterwards.
class PopupsInstalled {
 public:
  PopupsInstalled(Popups*& place, Popups* popups);
  ~PopupsInstalled();
  PopupsInstalled(const PopupsInstalled&) = delete;
  PopupsInstalled& operator=(const PopupsInstalled&) = delete;

 private:
  Popups*& place_;
  Popups* previous_;
};

}  // namespace runtime
