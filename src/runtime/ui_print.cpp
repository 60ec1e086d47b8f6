// Printing a panel: to the printer with its dialog, or to a PDF file.
#include <qcustomplot.h>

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

void SetPrintToFile(const std::string& path) {
  printToFile = path;
}

namespace {

// The printer the print commands share: colour as set, a PDF when a file
// is named, else the dialog's choice. False when the user cancelled.
int PreparePrinter(QPrinter& printer, const std::string& file, int dialog) {
  printer.setColorMode(printColorMode ? QPrinter::Color : QPrinter::GrayScale);
  if (!file.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q(file));
    return 0;
  }
  if (dialog) {
    QWidget* parent = PanelWindow(ActivePanelInternal());
    QPrintDialog dlg(&printer, parent ? parent->window() : nullptr);
    QTimer::singleShot(0, &dlg, [] { CallModalHook(ModalMoment::WaitStarted, 0); });
    if (dlg.exec() != QDialog::Accepted) return UIE_CANCELLED;
  }
  return printer.isValid() ? 0 : UIE_FAILED;
}

}  // namespace

int PrintReport(const Report& r, int dialog) {
  if (!qApp) return UIE_FAILED;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter);
  if (const int rc = PreparePrinter(printer, printToFile, dialog); rc != 0) return rc;
  // Laid out in points (1/72 inch): the texts and lines are drawn as such,
  // so the page stays sharp at any printer resolution.
  printer.setResolution(72);
  QPainter p;
  if (!p.begin(&printer)) return UIE_FAILED;
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const double w = page.width();
  auto font = [&](double size, bool bold) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(size);
    f.setBold(bold);
    // Without ligatures, so that "fi" is copied and found as two letters.
    f.setStyleStrategy(QFont::PreferNoShaping);
    p.setFont(f);
    return QFontMetricsF(f, &printer).height();
  };
  double y = 0;
  const auto line = [&](double x, double width, const std::string& text,
                        int flags = Qt::AlignLeft) {
    const QRectF box(x, y, width, 1000);
    const QRectF used = p.boundingRect(box, flags | Qt::TextWordWrap, Q(text));
    p.drawText(box, flags | Qt::TextWordWrap, Q(text));
    return used.height();
  };

  font(16, true);
  y += line(0, w, r.title);
  font(10, false);
  y += line(0, w, r.subtitle) + 10;
  double nameWidth = 0;
  font(9.5, true);
  for (const auto& f : r.facts)
    nameWidth = std::max(nameWidth, p.boundingRect(QRectF(0, 0, w, 100), 0, Q(f.first)).width());
  for (const auto& f : r.facts) {
    font(9.5, true);
    line(0, nameWidth + 8, f.first);
    font(9.5, false);
    y += std::max(12.0, line(nameWidth + 12, w - nameWidth - 12, f.second)) + 2;
  }
  y += 10;

  // The fields on the left, the characteristic on the right.
  const double tableWidth = w * 0.52;
  const double top = y;
  const double rowHeight = font(8.5, false) + 2.5;
  const double valueX = tableWidth * 0.55;
  p.setPen(QPen(Qt::black, 0.5));
  if (r.tableHeads.size() == 2) {
    font(8.5, true);
    line(2, valueX - 4, r.tableHeads[0]);
    line(valueX, tableWidth - valueX, r.tableHeads[1]);
    y += rowHeight;
    p.drawLine(QPointF(0, y - 1), QPointF(tableWidth, y - 1));
  }
  font(8.5, false);
  for (size_t i = 0; i < r.rows.size(); ++i) {
    if (i % 2 == 1) p.fillRect(QRectF(0, y - 1, tableWidth, rowHeight), QColor(240, 240, 240));
    line(2, valueX - 4, r.rows[i].first);
    line(valueX, tableWidth - valueX, r.rows[i].second);
    y += rowHeight;
  }
  p.drawLine(QPointF(0, y), QPointF(tableWidth, y));
  const double tableEnd = y;

  if (auto* plot = qobject_cast<QCustomPlot*>(CtrlWidget(r.graphPanel, r.graphControl))) {
    y = top;
    font(9.5, true);
    const double gx = tableWidth + 14;
    y += line(gx, w - gx, r.graphTitle) + 4;
    const double gw = w - gx;
    const double gh = gw * 0.8;
    // Recorded as drawing commands, so that its lines and numbers stay
    // sharp and its texts stay text on paper.
    QPicture picture;
    const double toPoints = 72.0 / picture.logicalDpiX();
    {
      QCPPainter recorder(&picture);
      plot->toPainter(&recorder, qRound(gw / toPoints), qRound(gh / toPoints));
    }
    p.save();
    p.translate(gx, y);
    p.scale(toPoints, toPoints);
    p.drawPicture(0, 0, picture);
    p.restore();
  }

  // Lines to sign on, at the foot of the page.
  y = std::max(tableEnd + 30, page.height() - 60);
  const double slot = w / std::max<size_t>(1, r.signLines.size());
  font(8.5, false);
  for (size_t i = 0; i < r.signLines.size(); ++i) {
    const double x = static_cast<double>(i) * slot;
    p.drawLine(QPointF(x, y + 30), QPointF(x + slot - 20, y + 30));
    const double keep = y;
    y += 33;
    line(x, slot - 20, r.signLines[i]);
    y = keep;
  }
  return p.end() ? 0 : UIE_FAILED;
}

int PrintPanel(int panel, std::string_view fileName, int scaling, int area, int dialog) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (!qApp) return UIE_FAILED;
  QWidget* what = rec->form;
  if (area == VAL_PANEL_WHOLE && rec->host) what = rec->host;
  const std::string file = !printToFile.empty() ? printToFile : std::string(fileName);

  QPrinter printer(QPrinter::HighResolution);
  if (const int rc = PreparePrinter(printer, file, dialog); rc != 0) return rc;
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
  what->render(&picture, QPoint(), QRegion(),
               QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.drawPicture(0, 0, picture);
  return painter.end() ? 0 : UIE_FAILED;
}

}  // namespace runtime::ui
