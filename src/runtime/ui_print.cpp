// Printing a panel: to the printer with its dialog, or to a PDF file.
#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "runtime/ui_internal.h"
#include "runtime/ui_qt.h"

namespace runtime::ui {

using namespace detail;

namespace {
int printColorMode = 1;
std::string printToFile;
}  // namespace

int SetPrintAttribute(int attribute, int value) {
  if (attribute != ATTR_PRINT_COLOR_MODE) return UIE_BAD_ATTRIBUTE;
  printColorMode = value != 0;
  return 0;
}

void SetPrintToFile(const std::string& path) { printToFile = path; }

int PrintPanel(int panel, std::string_view fileName, int scaling, int area, int dialog) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (!qApp) return UIE_FAILED;
  QWidget* what = rec->form;
  if (area == VAL_PANEL_WHOLE && rec->host) what = rec->host;
  const std::string file = !printToFile.empty() ? printToFile : std::string(fileName);

  QPrinter printer(QPrinter::HighResolution);
  printer.setColorMode(printColorMode ? QPrinter::Color : QPrinter::GrayScale);
  if (!file.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q(file));
  } else {
    if (dialog) {
      QWidget* parent = PanelWindow(ActivePanelInternal());
      QPrintDialog dlg(&printer, parent ? parent->window() : nullptr);
      QTimer::singleShot(0, &dlg, [] { CallModalHook(ModalMoment::WaitStarted, 0); });
      if (dlg.exec() != QDialog::Accepted) return UIE_CANCELLED;
    }
    if (!printer.isValid()) return UIE_FAILED;
  }
  if (what->layout()) what->layout()->activate();
  const QSize source = what->size();
  if (source.isEmpty()) return UIE_FAILED;
  const double screenDpi = what->screen() ? what->screen()->logicalDotsPerInch() : 96.0;
  // The page in screen pixels: the recorded texts keep their point sizes, so
  // they must be replayed at the resolution they were laid out for.
  printer.setResolution(qRound(screenDpi));
  QPainter painter;
  if (!painter.begin(&printer)) return UIE_FAILED;
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const double actual = printer.resolution() / screenDpi;
  const double fit = std::min(page.width() / source.width(), page.height() / source.height());
  // Actual size unless that does not fit on the page.
  const double scale = scaling ? fit : std::min(actual, fit);
  painter.scale(scale, scale);
  // Qt paints a widget for a printer through a bitmap; recorded as drawing
  // commands first, the texts and lines stay sharp (and searchable) on paper.
  QPicture picture;
  what->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.drawPicture(0, 0, picture);
  return painter.end() ? 0 : UIE_FAILED;
}

}  // namespace runtime::ui
