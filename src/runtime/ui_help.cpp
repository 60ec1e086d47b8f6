// The program's help window: an HTML document in a text browser.
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "runtime/ui.h"
#include "runtime/ui_internal.h"
#include "runtime/ui_qt.h"

namespace runtime::ui {

using namespace detail;

namespace {

// One window for the whole run, reused while it exists. It belongs to the
// program window it was opened from, so a language change, which builds a
// new program window, takes it along; the next help command opens the
// document of the new language.
QPointer<QDialog> helpWindow;

QDialog* MakeHelpWindow() {
  QWidget* owner = PanelWindow(ActivePanelInternal());
  // A dialog with an owner is still a window of its own; without one, Qt
  // deletes it when it is closed.
  auto* window = new QDialog(owner ? owner->window() : nullptr);
  if (!owner) window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName(QStringLiteral("QD500HelpWindow"));
  window->setModal(false);
  window->setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* browser = new QTextBrowser(window);
  browser->setObjectName(QStringLiteral("HelpText"));
  browser->setOpenExternalLinks(false);
  layout->addWidget(browser);
  window->resize(760, 640);
  return window;
}

}  // namespace

int ShowHelpWindow(const std::string& path, std::string_view title) {
  if (!qApp) return UIE_FAILED;
  const QFileInfo file(Q(path));
  if (!file.isFile() || !file.isReadable()) return UIE_FAILED;
  if (!helpWindow) helpWindow = MakeHelpWindow();
  auto* browser = helpWindow->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
  // The help files keep a name of their own, not .html: the type is given.
  browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
  const QString docTitle = browser->documentTitle();
  helpWindow->setWindowTitle(docTitle.isEmpty() ? Q(title) : docTitle);
  helpWindow->show();
  helpWindow->raise();
  helpWindow->activateWindow();
  return 0;
}

}  // namespace runtime::ui
