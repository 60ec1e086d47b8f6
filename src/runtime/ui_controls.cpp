// Controls: values, list items and attributes by panel and control number,
// and the password entry. Values set from code raise no event.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "runtime/ui_internal.h"
#include "runtime/ui_qt.h"
#include "runtime/ui_widgets.h"

namespace runtime::ui::detail {

namespace {

// Reads and writes widgets that callers know only as a panel number and a control number. Each
// public call first turns the pair into a widget, then tries Qt casts to pick the handling for its
// kind, and returns 0 or a UIE_ code. The int, double and text overloads share the work: each
// handles the kinds or attributes natural to its type and passes others on to a sibling, so a
// change to one overload has to be checked against the others. Password entries take a separate
// path, where PasswordCtrl_ConvertFromString has to run before a mask character shows.
template <typename T>
T* As(QWidget* w) {
  return qobject_cast<T*>(w);
}

// Alpha is dropped, so a translucent colour comes back from FromColor as opaque.
int ToColor(const QColor& c) {
  return MakeColor(c.red(), c.green(), c.blue());
}
// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFFF3B0 gives 255, 243, 176.
// Higher bits are masked off.
QColor FromColor(int v) {
  return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Qt links a label to its control but offers no way back, so this walks the labels of the panel
// that holds the widget. The result is null when the widget is on no panel or no label names it,
// and callers have to allow for that.
QLabel* Buddy(QWidget* w) {
  QWidget* form = runtime::ui::PanelForm(PanelOfWidget(w));
  if (!form) return nullptr;
  for (QLabel* l : form->findChildren<QLabel*>()) {
    if (l->buddy() == w) return l;
  }
  return nullptr;
}

// A doubled ampersand stands for a literal one. It is parked as \x01 while the single markers are
// removed, otherwise it would vanish with them: "R&&D &Mode" becomes "R&D Mode".
QString WithoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

// Rings and lists count items from 0; an index outside them is refused.
int ItemCount(QWidget* w) {
  if (auto* c = As<QComboBox>(w)) return c->count();
  if (auto* l = As<QListWidget>(w)) return l->count();
  if (auto* s = As<QStackedWidget>(w)) return s->count();
  // Minus one means the widget holds no items at all, as distinct from 0 for an empty list.
  // Callers rely on this to tell a wrong kind of control from a bad index.
  return -1;
}

// An empty list refuses every index, and -1 is refused too, so a selection cannot be cleared
// through here.
int SetIndex(QWidget* w, int index) {
  const int n = ItemCount(w);
  if (n < 0) return UIE_BAD_ATTRIBUTE;
  if (index < 0 || index >= n) return UIE_BAD_VALUE;
  const QSignalBlocker block(w);
  if (auto* c = As<QComboBox>(w)) c->setCurrentIndex(index);
  if (auto* l = As<QListWidget>(w)) l->setCurrentRow(index);
  if (auto* s = As<QStackedWidget>(w)) s->setCurrentIndex(index);
  return 0;
}

// A combo box or list with nothing selected gives -1 and still returns 0. SetIndex would refuse
// that same value, so it cannot simply be written back.
int GetIndex(QWidget* w, int* index) {
  if (auto* c = As<QComboBox>(w))
    *index = c->currentIndex();
  else if (auto* l = As<QListWidget>(w))
    *index = l->currentRow();
  else if (auto* s = As<QStackedWidget>(w))
    *index = s->currentIndex();
  else
    return UIE_BAD_ATTRIBUTE;
  return 0;
}

// Other kinds of widget are passed over without an error, so callers check the kind first.
// Clearing the modified flag leaves it to tell only of edits made after this call.
void SetText(QWidget* w, const QString& text) {
  const QSignalBlocker block(w);
  if (auto* e = As<QLineEdit>(w)) {
    e->setText(text);
    e->setModified(false);
  } else if (auto* t = As<QPlainTextEdit>(w)) {
    t->setPlainText(text);
    t->document()->setModified(false);
  } else if (auto* l = As<QLabel>(w)) {
    l->setText(text);
  } else if (auto* b = As<QAbstractButton>(w)) {
    b->setText(text);
  }
}

// Buttons are left out although SetText can write them: a number sent to a checkable button is
// meant as its state, not its caption.
bool IsText(QWidget* w) {
  return As<QLineEdit>(w) || As<QPlainTextEdit>(w) || As<QLabel>(w);
}

// A list with no current item gives an empty string, as does a widget of no known kind. Spin boxes
// give the text as displayed, including any prefix and suffix.
QString Text(QWidget* w) {
  if (auto* e = As<QLineEdit>(w)) return e->text();
  if (auto* t = As<QPlainTextEdit>(w)) return t->toPlainText();
  if (auto* l = As<QLabel>(w)) return l->text();
  if (auto* b = As<QAbstractButton>(w)) return b->text();
  if (auto* c = As<QComboBox>(w)) return c->currentText();
  if (auto* list = As<QListWidget>(w))
    return list->currentItem() ? list->currentItem()->text() : QString();
  if (auto* d = As<QAbstractSpinBox>(w)) return d->text();
  return {};
}

// A separate label wins over the widget's own caption, and the text keeps its ampersand markers.
// SetLabelText follows the same order, so the text read is the one it would replace.
QString LabelText(QWidget* w) {
  if (QLabel* l = Buddy(w)) return l->text();
  if (auto* b = As<QAbstractButton>(w)) return b->text();
  if (auto* g = As<QGroupBox>(w)) return g->title();
  if (auto* own = As<QLabel>(w)) return own->text();
  return {};
}

void SetLabelText(QWidget* w, const QString& text) {
  // This has to be read before the label changes, because it is compared below with the accessible
  // name to see whether that name came from the label.
  const QString derived = WithoutMnemonic(LabelText(w));
  if (QLabel* l = Buddy(w))
    l->setText(text);
  else if (auto* b = As<QAbstractButton>(w))
    b->setText(text);
  else if (auto* g = As<QGroupBox>(w))
    g->setTitle(text);
  else if (auto* own = As<QLabel>(w))
    own->setText(text);
  // The accessible name follows the label only while the two agree. With the label "&Gain" and the
  // name "Gain", a new label "&Offset" makes the name "Offset", but a name such as "Input gain" is
  // kept. A widget with neither label nor name matches as empty, so it gains the text as its name.
  if (w->accessibleName() == derived) w->setAccessibleName(WithoutMnemonic(text));
}

// Masks password entries with the character asked for, never showing the
// last typed character.
class MaskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    // The character is a property of each widget, which lets one shared style serve entries with
    // different masks. A widget without the property falls through to the base style's character.
    if (hint == SH_LineEdit_PasswordCharacter && widget && widget->property("qdMask").isValid()) {
      return widget->property("qdMask").toInt();
    }
    if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
};

// A widget does not take ownership of a style set on it, hence the parent. The QPointer turns null
// when the application deletes the style, so a later call builds a new one instead of returning a
// dangling pointer.
QStyle* Mask() {
  static QPointer<MaskStyle> style;
  if (!style) {
    style = new MaskStyle;
    style->setParent(qApp);  // lives as long as the application
  }
  return style;
}

// The code in rc names the first thing that fails: the panel, then the control, then its being a
// line edit.
QLineEdit* PasswordEntry(int panel, int control, int* rc) {
  QWidget* w = FindCtrl(panel, control);
  auto* e = As<QLineEdit>(w);
  *rc = !FindPanel(panel) ? UIE_BAD_HANDLE : !w ? UIE_NOT_FOUND : !e ? UIE_BAD_ATTRIBUTE : 0;
  return e;
}

}  // namespace

}  // namespace runtime::ui::detail

namespace runtime::ui {

using namespace detail;

namespace {

// Finds the control or says why not.
QWidget* Ctrl(int panel, int control, int* rc) {
  // The panel is checked on its own so that a bad handle is told apart from a control number the
  // panel does not have.
  if (!FindPanel(panel)) {
    *rc = UIE_BAD_HANDLE;
    return nullptr;
  }
  QWidget* w = FindCtrl(panel, control);
  *rc = w ? 0 : UIE_NOT_FOUND;
  return w;
}

}  // namespace

// The order of the tests decides what the number means: a value for numerics and bars, an item
// index for rings and lists, on or off for checkable buttons and lamps, and digits for text. A
// plain push button fits none of them and gives UIE_BAD_VALUE.
int SetCtrlVal(int panel, int control, int value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  // The functions called below may block the same widget again. Each blocker restores the state it
  // found, so signals stay blocked until this outermost one ends.
  const QSignalBlocker block(w);
  if (As<QDoubleSpinBox>(w)) {
    // The double overload handles this kind itself and does not call back, so the two cannot loop.
    return SetCtrlVal(panel, control, static_cast<double>(value));
  } else if (auto* s = As<QSpinBox>(w)) {
    // As for the double numerics: shown as given, never cut to the range.
    if (value < s->minimum()) s->setMinimum(value);
    if (value > s->maximum()) s->setMaximum(value);
    s->setValue(value);
    s->setProperty("qdValue", s->value());
  } else if (auto* p = As<QProgressBar>(w)) {
    // A bar keeps its range, unlike the numerics: Qt ignores a value outside it, and the call
    // still returns 0.
    p->setValue(value);
  } else if (ItemCount(w) >= 0) {
    // The number is the position of the item, not the value stored with it by InsertListItem.
    return SetIndex(w, value);
  } else if (auto* b = As<QAbstractButton>(w); b && b->isCheckable()) {
    b->setChecked(value != 0);
  } else if (auto* led = dynamic_cast<Led*>(w)) {
    led->SetLit(value != 0);
  } else if (IsText(w)) {
    SetText(w, QString::number(value));
  } else {
    return UIE_BAD_VALUE;
  }
  return 0;
}

int SetCtrlVal(int panel, int control, double value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  // NaN and infinity are refused before any widget is touched, since they would otherwise reach
  // the range limits or the rounding below.
  if (!std::isfinite(value)) return UIE_BAD_VALUE;
  if (auto* d = As<QDoubleSpinBox>(w)) {
    const QSignalBlocker block(w);
    // A numeric shows what it is given: a value beyond the range of its
    // form widens the range rather than being cut to it.
    if (value < d->minimum()) d->setMinimum(value);
    if (value > d->maximum()) d->setMaximum(value);
    d->setValue(value);
    // The value is read back from the box because the box rounds to its decimals: with two
    // decimals, 1.239 is kept as 1.24.
    d->setProperty("qdValue", d->value());
    return 0;
  }
  if (IsText(w)) {
    // The default format keeps six significant digits, so 1234567.0 is written as 1.23457e+06. The
    // double overload of GetCtrlVal can read that form, the int one cannot.
    SetText(w, QString::number(value));
    return 0;
  }
  // The limit lies inside the range of a 32-bit int, so the rounded value fits the cast. Halves
  // round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  if (std::fabs(value) > 2e9) return UIE_BAD_VALUE;
  return SetCtrlVal(panel, control, static_cast<int>(std::lround(value)));
}

int SetCtrlVal(int panel, int control, std::string_view value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  const QString text = Q(value);
  if (IsText(w) || As<QAbstractButton>(w)) {
    SetText(w, text);
    return 0;
  }
  if (auto* c = As<QComboBox>(w)) {
    // The match is exact and case-sensitive, and the first of several equal items is taken. Text
    // that matches no item leaves the selection as it was.
    const int i = c->findText(text);
    return i < 0 ? UIE_BAD_VALUE : SetIndex(w, i);
  }
  return UIE_BAD_VALUE;
}

int GetCtrlVal(int panel, int control, double* value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  if (!value) return UIE_BAD_VALUE;
  if (auto* d = As<QDoubleSpinBox>(w)) {
    *value = d->value();
    return 0;
  }
  if (IsText(w)) {
    bool ok = false;
    // Parsing uses a point as the decimal sign whatever the user's locale, which matches how
    // SetCtrlVal writes numbers. Empty text fails.
    const double v = Text(w).trimmed().toDouble(&ok);
    if (!ok) return UIE_BAD_VALUE;
    *value = v;
    return 0;
  }
  int i = 0;
  // The remaining kinds hold whole numbers or states, so the int overload reads them. The caller's
  // variable is written only on success.
  rc = GetCtrlVal(panel, control, &i);
  if (rc == 0) *value = i;
  return rc;
}

int GetCtrlVal(int panel, int control, int* value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  if (!value) return UIE_BAD_VALUE;
  if (auto* d = As<QDoubleSpinBox>(w))
    *value = static_cast<int>(std::lround(d->value()));
  else if (auto* s = As<QSpinBox>(w))
    *value = s->value();
  else if (auto* p = As<QProgressBar>(w))
    *value = p->value();
  else if (ItemCount(w) >= 0)
    return GetIndex(w, value);
  else if (auto* b = As<QAbstractButton>(w); b && b->isCheckable())
    *value = b->isChecked();
  else if (auto* led = dynamic_cast<Led*>(w))
    *value = led->Lit();
  else if (IsText(w)) {
    bool ok = false;
    // Only whole numbers pass: "3.7" is refused here, though the double overload reads it.
    const int v = Text(w).trimmed().toInt(&ok);
    if (!ok) return UIE_BAD_VALUE;
    *value = v;
  } else {
    return UIE_BAD_VALUE;
  }
  return 0;
}

// Every kind of control is accepted. One that has no text gives an empty string and 0 rather than
// an error.
int GetCtrlVal(int panel, int control, std::string* value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  if (!value) return UIE_BAD_VALUE;
  *value = S(Text(w));
  return 0;
}

int SetCtrlIndex(int panel, int control, int index) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  return w ? SetIndex(w, index) : rc;
}

int GetCtrlIndex(int panel, int control, int* index) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  return index ? GetIndex(w, index) : UIE_BAD_VALUE;
}

int GetLabelFromIndex(int panel, int control, int index, std::string* label) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  const int n = ItemCount(w);
  if (n < 0) return UIE_BAD_ATTRIBUTE;
  if (index < 0 || index >= n || !label) return UIE_BAD_VALUE;
  if (auto* c = As<QComboBox>(w)) *label = S(c->itemText(index));
  if (auto* l = As<QListWidget>(w)) *label = S(l->item(index)->text());
  if (auto* s = As<QStackedWidget>(w)) {
    // An indicator ring is a stack of pages. A label page gives its text, and a page of another
    // kind gives its accessible name instead.
    auto* page = As<QLabel>(s->widget(index));
    *label = page ? S(page->text()) : S(s->widget(index)->accessibleName());
  }
  return 0;
}

int InsertListItem(int panel, int control, int index, std::string_view label, int value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  const QSignalBlocker block(w);
  if (auto* c = As<QComboBox>(w)) {
    // An index outside the list appends: with three items, both -1 and 7 insert at position 3. The
    // value goes into the item's user data, the same role the list branch uses.
    c->insertItem(index < 0 || index > c->count() ? c->count() : index, Q(label), value);
  } else if (auto* l = As<QListWidget>(w)) {
    // The row is fixed before the insertion because the count grows with it, and item(row) must
    // find the new item afterwards.
    const int row = index < 0 || index > l->count() ? l->count() : index;
    l->insertItem(row, Q(label));
    l->item(row)->setData(Qt::UserRole, value);
  } else {
    return UIE_BAD_ATTRIBUTE;
  }
  return 0;
}

int ReplaceListItem(int panel, int control, int index, std::string_view label, int value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  const int n = ItemCount(w);
  if (n < 0) return UIE_BAD_ATTRIBUTE;
  // Unlike InsertListItem, an index outside the list is an error here, since there is no item to
  // replace.
  if (index < 0 || index >= n) return UIE_BAD_VALUE;
  const QSignalBlocker block(w);
  if (auto* s = As<QStackedWidget>(w)) {
    // An indicator ring's item is the text of its page; a page that is no
    // label cannot take one (a picture ring).
    auto* page = As<QLabel>(s->widget(index));
    if (!page || !page->pixmap().isNull()) return UIE_BAD_ATTRIBUTE;
    // Only the text is replaced; a ring page has no place for the value, so that argument is not
    // used.
    page->setText(Q(label));
  } else if (auto* c = As<QComboBox>(w)) {
    c->setItemText(index, Q(label));
    c->setItemData(index, value);
  } else if (auto* l = As<QListWidget>(w)) {
    l->item(index)->setText(Q(label));
    l->item(index)->setData(Qt::UserRole, value);
  }
  return 0;
}

int DeleteListItem(int panel, int control, int index, int count) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  const int n = ItemCount(w);
  if (n < 0) return UIE_BAD_ATTRIBUTE;
  if (index < 0 || index >= n || count < 0) return UIE_BAD_VALUE;
  // A count that runs past the end is cut: of ten items, index 7 with count 5 removes the last
  // three. A count of 0 removes nothing and succeeds.
  count = std::min(count, n - index);
  const QSignalBlocker block(w);
  if (auto* c = As<QComboBox>(w)) {
    // The index stays put because the following items move up after each removal.
    for (int i = 0; i < count; ++i) c->removeItem(index);
  } else if (auto* l = As<QListWidget>(w)) {
    // takeItem hands the item over to the caller, so it has to be deleted here.
    for (int i = 0; i < count; ++i) delete l->takeItem(index);
  } else {
    // Rings made of pages end up here: they have a count, but their pages cannot be deleted this
    // way.
    return UIE_BAD_ATTRIBUTE;
  }
  return 0;
}

int ClearListCtrl(int panel, int control) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  const QSignalBlocker block(w);
  if (auto* c = As<QComboBox>(w))
    c->clear();
  else if (auto* l = As<QListWidget>(w))
    l->clear();
  else
    return UIE_BAD_ATTRIBUTE;
  return 0;
}

int SetTableCells(int panel, int control, const std::vector<std::string>& heads,
                  const std::vector<std::vector<std::string>>& rows, int highlightFrom) {
  int rc = 0;
  auto* table = As<QTableWidget>(Ctrl(panel, control, &rc));
  // A null table means either no such control, where rc is already set, or a control of another
  // kind, where rc is still 0.
  if (!table) return rc ? rc : UIE_BAD_ATTRIBUTE;
  const QSignalBlocker block(table);
  // This drops the old cells and headers but keeps the table's size, so both counts are set again
  // next.
  table->clear();
  table->setColumnCount(static_cast<int>(heads.size()));
  table->setRowCount(static_cast<int>(rows.size()));
  QStringList labels;
  for (const auto& h : heads) labels << Q(h);
  table->setHorizontalHeaderLabels(labels);
  // A highlighted cell is bold on a light yellow ground, which stays
  // readable in every palette and in print.
  const QBrush marked(QColor(255, 243, 176));
  for (int r = 0; r < table->rowCount(); ++r) {
    const auto& row = rows[static_cast<size_t>(r)];
    // Rows may differ in length. Missing cells stay without an item, and cells beyond the last
    // heading are dropped.
    for (int c = 0; c < table->columnCount() && c < static_cast<int>(row.size()); ++c) {
      auto* item = new QTableWidgetItem(Q(row[static_cast<size_t>(c)]));
      // Leaving out the editable flag makes the cells read-only while they can still be selected.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      // Highlighting covers this column and all to its right: 2 marks the third column onward. A
      // negative number turns it off.
      if (highlightFrom >= 0 && c >= highlightFrom) {
        item->setBackground(marked);
        item->setForeground(QBrush(Qt::black));
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      // The table takes ownership of the item, and the clear() of the next call deletes it.
      table->setItem(r, c, item);
    }
  }
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setVisible(false);  // the rows carry their own names
  return 0;
}

int GetNumTableRows(int panel, int control, int* rows) {
  int rc = 0;
  auto* table = As<QTableWidget>(Ctrl(panel, control, &rc));
  if (!table) return rc ? rc : UIE_BAD_ATTRIBUTE;
  if (!rows) return UIE_BAD_VALUE;
  *rows = table->rowCount();
  return 0;
}

int GetActiveTableRow(int panel, int control, int* row) {
  int rc = 0;
  auto* table = As<QTableWidget>(Ctrl(panel, control, &rc));
  if (!table) return rc ? rc : UIE_BAD_ATTRIBUTE;
  if (!row) return UIE_BAD_VALUE;
  *row = table->currentRow();
  return 0;
}

int SetActiveTableRow(int panel, int control, int row) {
  int rc = 0;
  auto* table = As<QTableWidget>(Ctrl(panel, control, &rc));
  if (!table) return rc ? rc : UIE_BAD_ATTRIBUTE;
  if (row < -1 || row >= table->rowCount()) return UIE_BAD_VALUE;
  // Setting from code raises no event.
  const QSignalBlocker block(table);
  table->setCurrentCell(row, row < 0 ? -1 : 0);
  if (row >= 0) table->selectRow(row);
  return 0;
}

int GetNumListItems(int panel, int control, int* count) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  const int n = ItemCount(w);
  if (n < 0) return UIE_BAD_ATTRIBUTE;
  if (!count) return UIE_BAD_VALUE;
  *count = n;
  return 0;
}

int ResetTextBox(int panel, int control, std::string_view text) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  // Labels are refused although SetText could write them; only the editing kinds count as text
  // boxes.
  if (!As<QPlainTextEdit>(w) && !As<QLineEdit>(w)) return UIE_BAD_ATTRIBUTE;
  SetText(w, Q(text));
  return 0;
}

int SetCtrlAttribute(int panel, int control, int attribute, int value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  // An attribute passed on to the double overload needs its own case there. That overload's
  // default sends everything else back here, so without one the two would call each other
  // endlessly.
  switch (attribute) {
    case ATTR_DIMMED:
      // The label goes grey with its control, as the eye expects.
      w->setEnabled(value == 0);
      if (QLabel* l = Buddy(w)) l->setEnabled(value == 0);
      return 0;
    case ATTR_VISIBLE:
      w->setVisible(value != 0);
      if (QLabel* l = Buddy(w)) l->setVisible(value != 0);
      return 0;
    case ATTR_CTRL_VAL:
      return SetCtrlVal(panel, control, value);
    case ATTR_CTRL_INDEX:
      return SetIndex(w, value);
    case ATTR_PRECISION:
      if (auto* d = As<QDoubleSpinBox>(w)) {
        if (value < 0 || value > 15) return UIE_BAD_VALUE;
        // Changing the decimals rounds the value held, which could raise a change signal. Digits
        // lost this way do not return when the precision is raised again.
        const QSignalBlocker block(w);
        d->setDecimals(value);
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_INCR_VALUE:
      return SetCtrlAttribute(panel, control, attribute, double(value));
    case ATTR_TEXT_COLOR: {
      QPalette p = w->palette();
      // Entries, labels and buttons draw their text with different palette roles, so all three are
      // set instead of choosing by kind.
      for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        p.setColor(role, FromColor(value));
      }
      w->setPalette(p);
      return 0;
    }
    case ATTR_ON_COLOR:
      if (auto* led = dynamic_cast<Led*>(w)) {
        led->SetOnColor(FromColor(value));
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_NUM_CURSORS:
      return IsGraph(w) ? SetGraphAttribute(w, attribute, value) : UIE_BAD_ATTRIBUTE;
    case ATTR_POINTS_PER_SCREEN:
      if (auto* chart = dynamic_cast<StripChart*>(w)) {
        if (value < 1) return UIE_BAD_VALUE;
        chart->SetPointsPerScreen(value);
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_ENABLED:
      if (auto* t = dynamic_cast<TimerControl*>(w)) {
        t->SetEnabledTicking(value != 0);
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_INTERVAL:
      return SetCtrlAttribute(panel, control, attribute, double(value));
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

int SetCtrlAttribute(int panel, int control, int attribute, double value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  switch (attribute) {
    case ATTR_INCR_VALUE:
      // Written as a negated test so that NaN, which fails every comparison, is refused along with
      // zero and negatives.
      if (!(value > 0.0) || !std::isfinite(value)) return UIE_BAD_VALUE;
      if (auto* d = As<QDoubleSpinBox>(w))
        d->setSingleStep(value);
      else if (auto* s = As<QSpinBox>(w))
        s->setSingleStep(std::max(1, int(std::lround(value))));
      else
        return UIE_BAD_ATTRIBUTE;
      return 0;
    case ATTR_INTERVAL:
      if (auto* t = dynamic_cast<TimerControl*>(w)) {
        if (!(value > 0.0) || !std::isfinite(value)) return UIE_BAD_VALUE;
        t->SetIntervalSeconds(value);
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_CTRL_VAL:
      return SetCtrlVal(panel, control, value);
    default:
      // The attributes left over take whole numbers, so the value is checked to fit an int and
      // rounded before the int overload decides whether it knows the attribute.
      if (!std::isfinite(value) || std::fabs(value) > 2e9) return UIE_BAD_VALUE;
      return SetCtrlAttribute(panel, control, attribute, static_cast<int>(std::lround(value)));
  }
}

int SetCtrlAttribute(int panel, int control, int attribute, std::string_view value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  switch (attribute) {
    case ATTR_LABEL_TEXT:
      SetLabelText(w, Q(value));
      return 0;
    case ATTR_ON_TEXT:
    case ATTR_OFF_TEXT:
      // A combo box with exactly two items serves as a switch, with item 0 as off and item 1 as
      // on.
      if (auto* c = As<QComboBox>(w); c && c->count() == 2) {
        c->setItemText(attribute == ATTR_ON_TEXT ? 1 : 0, Q(value));
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_CTRL_VAL:
      return SetCtrlVal(panel, control, value);
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

int GetCtrlAttribute(int panel, int control, int attribute, int* value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  if (!value) return UIE_BAD_VALUE;
  switch (attribute) {
    // A control also reads as dimmed when a widget that contains it is disabled.
    case ATTR_DIMMED:
      *value = !w->isEnabled();
      return 0;
    // isHidden tells whether the control itself was hidden, so one on a panel that is not yet
    // shown still reads as visible.
    case ATTR_VISIBLE:
      *value = !w->isHidden();
      return 0;
    case ATTR_CTRL_VAL:
      return GetCtrlVal(panel, control, value);
    case ATTR_CTRL_INDEX:
      return GetIndex(w, value);
    case ATTR_PRECISION:
      if (auto* d = As<QDoubleSpinBox>(w)) {
        *value = d->decimals();
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_TEXT_COLOR:
      *value = ToColor(w->palette().color(As<QAbstractButton>(w) ? QPalette::ButtonText
                                          : IsText(w)            ? QPalette::Text
                                                                 : QPalette::WindowText));
      // IsText counts labels as text, but a label draws with the WindowText role, so the colour
      // chosen above is replaced for it.
      if (As<QLabel>(w)) *value = ToColor(w->palette().color(QPalette::WindowText));
      return 0;
    case ATTR_ON_COLOR:
      if (auto* led = dynamic_cast<Led*>(w)) {
        *value = ToColor(led->OnColor());
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_NUM_CURSORS:
      return IsGraph(w) ? GetGraphAttribute(w, attribute, value) : UIE_BAD_ATTRIBUTE;
    case ATTR_POINTS_PER_SCREEN:
      if (auto* chart = dynamic_cast<StripChart*>(w)) {
        *value = chart->PointsPerScreen();
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_ENABLED:
      if (auto* t = dynamic_cast<TimerControl*>(w)) {
        *value = t->EnabledTicking();
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    default: {
      double d = 0.0;
      // Fractional attributes are read as double and rounded, so an interval of 0.25 reads as 0.
      // An unknown attribute ends in that overload's default and returns its error.
      rc = GetCtrlAttribute(panel, control, attribute, &d);
      if (rc == 0) *value = static_cast<int>(std::lround(d));
      return rc;
    }
  }
}

int GetCtrlAttribute(int panel, int control, int attribute, double* value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  if (!value) return UIE_BAD_VALUE;
  switch (attribute) {
    case ATTR_INCR_VALUE:
      if (auto* d = As<QDoubleSpinBox>(w))
        *value = d->singleStep();
      else if (auto* s = As<QSpinBox>(w))
        *value = s->singleStep();
      else
        return UIE_BAD_ATTRIBUTE;
      return 0;
    case ATTR_INTERVAL:
      if (auto* t = dynamic_cast<TimerControl*>(w)) {
        *value = t->IntervalSeconds();
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_CTRL_VAL:
      return GetCtrlVal(panel, control, value);
    // These are named one by one because the int overload's default comes back here. A new
    // whole-number attribute needs a case there and an entry in this list.
    case ATTR_DIMMED:
    case ATTR_VISIBLE:
    case ATTR_CTRL_INDEX:
    case ATTR_PRECISION:
    case ATTR_TEXT_COLOR:
    case ATTR_ON_COLOR:
    case ATTR_NUM_CURSORS:
    case ATTR_POINTS_PER_SCREEN:
    case ATTR_ENABLED: {
      int i = 0;
      rc = GetCtrlAttribute(panel, control, attribute, &i);
      if (rc == 0) *value = i;
      return rc;
    }
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

int GetCtrlAttribute(int panel, int control, int attribute, std::string* value) {
  int rc = 0;
  QWidget* w = Ctrl(panel, control, &rc);
  if (!w) return rc;
  if (!value) return UIE_BAD_VALUE;
  switch (attribute) {
    case ATTR_LABEL_TEXT:
      *value = S(LabelText(w));
      return 0;
    case ATTR_ON_TEXT:
    case ATTR_OFF_TEXT:
      if (auto* c = As<QComboBox>(w); c && c->count() == 2) {
        *value = S(c->itemText(attribute == ATTR_ON_TEXT ? 1 : 0));
        return 0;
      }
      return UIE_BAD_ATTRIBUTE;
    case ATTR_CTRL_VAL:
      return GetCtrlVal(panel, control, value);
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

// --- password entry -------------------------------------------------------------------

int PasswordCtrl_ConvertFromString(int panel, int control) {
  int rc = 0;
  QLineEdit* e = PasswordEntry(panel, control, &rc);
  if (!e) return rc;
  // The mask is stored before the style is set, so the style finds it as soon as the entry asks
  // for its character.
  e->setProperty("qdMask", int('*'));
  e->setStyle(Mask());
  e->setEchoMode(QLineEdit::Password);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  e->setDragEnabled(false);
  e->setText(QString());
  return control;
}

int PasswordCtrl_SetAttribute(int panel, int control, int attribute, int value) {
  int rc = 0;
  QLineEdit* e = PasswordEntry(panel, control, &rc);
  if (!e) return rc;
  switch (attribute) {
    case ATTR_PASSWORD_MAX_LENGTH:
      if (value < 1) return UIE_BAD_VALUE;
      // Text already longer than the new limit is cut to it.
      e->setMaxLength(value);
      return 0;
    case ATTR_PASSWORD_MASK_CHARACTER:
      // The mask has to be a single 16-bit character code, and 0 is refused. Setting it does not
      // switch the entry to password mode; PasswordCtrl_ConvertFromString does that.
      if (value <= 0 || value > 0xFFFF) return UIE_BAD_VALUE;
      e->setProperty("qdMask", value);
      e->setStyle(Mask());  // asks the style again
      return 0;
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

// Both attributes come back as text, so the maximum length is given in decimal digits. The
// password value is what was typed, not the mask characters on screen.
int PasswordCtrl_GetAttribute(int panel, int control, int attribute, std::string* value) {
  int rc = 0;
  QLineEdit* e = PasswordEntry(panel, control, &rc);
  if (!e) return rc;
  if (!value) return UIE_BAD_VALUE;
  switch (attribute) {
    case ATTR_PASSWORD_VAL:
      *value = S(e->text());
      return 0;
    case ATTR_PASSWORD_MAX_LENGTH:
      *value = std::to_string(e->maxLength());
      return 0;
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

}  // namespace runtime::ui
