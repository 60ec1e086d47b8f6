// The platform's own popups: the generic message box and the file
// selection dialog, each answerable by a test instead of a person.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "runtime/ui_internal.h"
#include "runtime/ui_qt.h"

namespace runtime::ui {

using namespace detail;

namespace {

// Process-wide state shared by the popups and the two setters at the end: while an answerer is
// set, its popup calls it and builds no dialog, so that path needs no QApplication. An empty
// function means a person is asked.
std::function<std::string(const FileSelectRequest&)> fileAnswerer;
std::function<int(const std::string&, const std::string&)> messageAnswerer;

// Climbs from the active panel to its top-level window, which becomes the dialog's parent; with no
// such panel the dialog has no parent.
QWidget* ActiveWindow() {
  QWidget* w = PanelWindow(ActivePanelInternal());
  return w ? w->window() : nullptr;
}

// Turns "*.txt; *.csv" into "*.txt" and "*.csv"; an empty list gives no patterns.
QStringList Patterns(std::string_view typeList) {
  QStringList out;
  for (const QString& p : Q(typeList).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    out << p.trimmed();
  }
  return out;
}

}  // namespace

int GenericMessagePopup(std::string_view title, std::string_view text, std::string_view button1,
                        std::string_view button2, std::string_view button3) {
  const std::vector<std::string_view> labels{button1, button2, button3};
  // Counting stops at the first empty label, so "Yes", "", "No" shows one button and the third
  // label is ignored.
  int buttons = 0;
  while (buttons < 3 && !labels[static_cast<size_t>(buttons)].empty()) ++buttons;
  if (buttons == 0) return UIE_BAD_VALUE;
  if (messageAnswerer) {
    const int answer = messageAnswerer(std::string(title), std::string(text));
    // Keeps a scripted answer within the buttons on offer: with two buttons, 0 becomes 1 and 7
    // becomes 2.
    return std::clamp(answer, 1, buttons);
  }
  if (!qApp) return UIE_FAILED;
  QMessageBox box(ActiveWindow());
  box.setWindowTitle(Q(title));
  box.setText(Q(text));
  box.setWindowModality(Qt::ApplicationModal);
  // The box owns these buttons. They share one role, so the choice is told by comparing pointers,
  // and their order gives the 1-based result.
  std::vector<QPushButton*> pushed;
  for (int i = 0; i < buttons; ++i) {
    pushed.push_back(box.addButton(Q(labels[static_cast<size_t>(i)]), QMessageBox::AcceptRole));
  }
  box.setDefaultButton(pushed.front());
  box.setEscapeButton(pushed.back());  // closing the box is the last choice
  // Queued before exec() because exec() blocks: the hook runs once the box's own event loop is
  // turning.
  QTimer::singleShot(0, &box, [] { CallModalHook(ModalMoment::WaitStarted, 0); });
  box.exec();
  for (int i = 0; i < buttons; ++i) {
    if (box.clickedButton() == pushed[static_cast<size_t>(i)]) return i + 1;
  }
  return buttons;
}

int FileSelectPopup(std::string_view defaultDir, std::string_view defaultSpec,
                    std::string_view typeList, std::string_view title, int buttonType,
                    int /*restrictDir*/, int restrictExt, int /*allowCancel*/, int allowMakeDir,
                    std::string* pathOut, std::string_view acceptLabel) {
  if (!pathOut) return UIE_BAD_VALUE;
  // Cleared first, so the caller finds an empty path after a cancel or a failure.
  pathOut->clear();
  FileSelectRequest request{std::string(defaultDir),
                            std::string(defaultSpec),
                            std::string(typeList),
                            std::string(title),
                            buttonType,
                            restrictExt != 0,
                            allowMakeDir != 0,
                            std::string(acceptLabel)};
  QString path;
  if (fileAnswerer) {
    path = Q(fileAnswerer(request));
  } else {
    if (!qApp) return UIE_FAILED;
    const QString dir = defaultDir.empty() ? QDir::currentPath() : Q(defaultDir);
    QFileDialog dialog(ActiveWindow(), Q(title), dir);
    dialog.setWindowModality(Qt::ApplicationModal);
    QStringList filters = Patterns(typeList);
    // Joined by spaces the patterns form one filter, which lists files of all the types together.
    if (!filters.isEmpty()) dialog.setNameFilter(filters.join(QLatin1Char(' ')));
    const QString spec = Q(defaultSpec);
    // A spec with wildcards is a pattern, not a name that could be preselected.
    if (!spec.isEmpty() && !spec.contains(QLatin1Char('*')) && !spec.contains(QLatin1Char('?'))) {
      dialog.selectFile(spec);
    }
    if (buttonType == VAL_LOAD_BUTTON) {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // Only the save button replaces a file as a whole; the others choose
      // one to append to or to record into.
      if (buttonType != VAL_SAVE_BUTTON) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!acceptLabel.empty()) dialog.setLabelText(QFileDialog::Accept, Q(acceptLabel));
    if (!allowMakeDir) dialog.setOption(QFileDialog::ReadOnly);
    if (restrictExt && !filters.isEmpty()) {
      // "*.txt" yields "txt"; "*.*" yields "*", which is no usable extension and is passed over.
      const QString suffix = QFileInfo(filters.front()).suffix();
      if (!suffix.contains(QLatin1Char('*'))) dialog.setDefaultSuffix(suffix);
    }
    QTimer::singleShot(0, &dialog, [] { CallModalHook(ModalMoment::WaitStarted, 0); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return VAL_NO_FILE_SELECTED;
    }
    path = dialog.selectedFiles().front();
  }
  if (path.isEmpty()) return VAL_NO_FILE_SELECTED;
  if (restrictExt) {
    // The file gets the extension of the type list when it has another one.
    const QStringList filters = Patterns(typeList);
    const QString suffix = filters.isEmpty() ? QString() : QFileInfo(filters.front()).suffix();
    // Applies to answered and picked paths alike. The comparison ignores case, so with "*.txt" the
    // name "DATA.TXT" stays as it is.
    if (!suffix.isEmpty() && !suffix.contains(QLatin1Char('*')) &&
        QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0) {
      // Appended, not replaced: "data.csv" becomes "data.csv.txt".
      path += QLatin1Char('.') + suffix;
    }
  }
  *pathOut = S(QDir::toNativeSeparators(path));
  // Tested after the extension is settled, so the result describes the path handed back, which may
  // differ from the one picked.
  return QFileInfo(path).isFile() ? VAL_EXISTING_FILE_SELECTED : VAL_NEW_FILE_SELECTED;
}

void SetFileSelectAnswerer(std::function<std::string(const FileSelectRequest&)> answerer) {
  // Stays in force until the next call, so anything it captures by reference must live that long;
  // an empty function brings the dialog back.
  fileAnswerer = std::move(answerer);
}

void SetGenericMessageAnswerer(
    std::function<int(const std::string& title, const std::string& text)> answerer) {
  messageAnswerer = std::move(answerer);
}

}  // namespace runtime::ui
