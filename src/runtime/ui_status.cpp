// The status bar of a top-level panel's window: numbered plain-text fields,
// made on first use so that windows without one keep their whole height.
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "runtime/ui_internal.h"

namespace runtime::ui {

using namespace detail;

namespace {

QString FieldName(int field) {
  return QStringLiteral("statusField%1").arg(field);
}

QLabel* Field(QMainWindow* window, int field, bool create) {
  if (!create && !window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
    return nullptr;
  const bool made = !window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
  QStatusBar* bar = window->statusBar();
  if (made) bar->show();  // a window that is shown already does not show new children
  if (auto* label = bar->findChild<QLabel*>(FieldName(field))) return label;
  if (!create) return nullptr;
  for (int i = 0; i < kStatusFields; ++i) {
    if (bar->findChild<QLabel*>(FieldName(i))) continue;
    auto* label = new QLabel(bar);
    label->setObjectName(FieldName(i));
    label->setTextFormat(Qt::PlainText);  // device and file names are shown as they are
    if (i == 0) {
      bar->addWidget(label, 1);
    } else {
      label->setContentsMargins(8, 0, 8, 0);
      bar->addPermanentWidget(label);
    }
  }
  return bar->findChild<QLabel*>(FieldName(field));
}

}  // namespace

int SetStatusBarText(int panel, int field, std::string_view text) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (!rec->window) return UIE_BAD_HANDLE;  // status bars belong to top-level windows
  if (field < 0 || field >= kStatusFields) return UIE_BAD_VALUE;
  QLabel* label = Field(rec->window, field, true);
  const QString shown = Q(text);
  label->setText(shown);
  label->setAccessibleName(shown);
  label->setVisible(field == 0 || !shown.isEmpty());  // no empty boxes on the right
  return 0;
}

int GetStatusBarText(int panel, int field, std::string* text) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (!rec->window) return UIE_BAD_HANDLE;
  if (field < 0 || field >= kStatusFields || !text) return UIE_BAD_VALUE;
  const QLabel* label = Field(rec->window, field, false);
  *text = label ? S(label->text()) : std::string();
  return 0;
}

}  // namespace runtime::ui
