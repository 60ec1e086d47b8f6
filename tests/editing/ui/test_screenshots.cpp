// Pictures of the edited panels for a person to look at, written only when
// QD_EDIT_SCREENSHOTS names a folder, under a real display:
//   QD_EDIT_SCREENSHOTS=$PWD/screenshots xvfb-run -a -s "-screen 0 1400x1000x24"
//     env QT_QPA_PLATFORM=xcb build/bin/test_editing --gtest_filter='Screenshots*'
// Otherwise skipped.
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "linear/linear.h"
#include "linear/linear_panel.h"
#include "model/konfig.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/edit_fixture.h"

using namespace ids;

namespace edittest {
namespace {

namespace ui = runtime::ui;

class Screenshots : public EditTest {
 protected:
  void SetUp() override {
    folder_ = qEnvironmentVariable("QD_EDIT_SCREENSHOTS");
    if (folder_.isEmpty()) GTEST_SKIP() << "QD_EDIT_SCREENSHOTS not set";
    EditTest::SetUp();
    QDir().mkpath(folder_);
    shell::ShowAll(testsupport::TheWindow());
  }
  void Shot(const char* name) {
    QCoreApplication::processEvents();
    QWidget* window = ui::PanelWindow(testsupport::Shell().BkgndPanel);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->grab().save(folder_ + QLatin1Char('/') + QLatin1String(name)));
  }
  QString folder_;
};

TEST_F(Screenshots, MainPanelGroups) {
  Choose(testsupport::Shell().MainPanel, MAIN_INPUNIT, 2);
  Type(testsupport::Shell().MainPanel, MAIN_MININP, "0");
  Type(testsupport::Shell().MainPanel, MAIN_MAXINP, "500");
  Shot("edit-main-input.png");

  Choose(testsupport::Shell().MainPanel, MAIN_OUTPTYPE, 1);
  Type(testsupport::Shell().MainPanel, MAIN_MINOUTP, "9.8");
  Choose(testsupport::Shell().MainPanel, MAIN_RIPPLESUPPR, 1);
  Choose(testsupport::Shell().MainPanel, MAIN_RESPTIME, 4);
  Choose(testsupport::Shell().MainPanel, MAIN_INVERSION, 1);
  Shot("edit-main-output.png");

  Choose(testsupport::Shell().MainPanel, MAIN_TRIPTYPE, 1);
  Type(testsupport::Shell().MainPanel, MAIN_HYSTERESIS, "5");
  Type(testsupport::Shell().MainPanel, MAIN_TRIPPOINT, "110");
  Type(testsupport::Shell().MainPanel, MAIN_ENERGDEL, "0.5");
  Shot("edit-main-trip.png");

  Type(testsupport::Shell().MainPanel, MAIN_TAG, "ab-12");
  TypeAndLeave(testsupport::Shell().MainPanel, MAIN_DESCR,
               QStringLiteral("feed pump 3, pressure line to tank b"));
  Shot("edit-main-identification.png");
}

TEST_F(Screenshots, EditorCurves) {
  Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  const int l = testsupport::Shell().linearHandle;
  Choose(l, LINEAR_INTERPOL, 2);
  Type(l, LINEAR_INPUT, "50");
  Type(l, LINEAR_OUTPUT, "80");
  Shot("edit-editor-spline.png");

  Choose(l, LINEAR_FUNCTION, 0);
  Choose(l, LINEAR_INTERPOL, 1);
  Type(l, LINEAR_INPUT, "20");
  Type(l, LINEAR_OUTPUT, "45");
  Type(l, LINEAR_INPUT, "70");
  Type(l, LINEAR_OUTPUT, "60");
  Shot("edit-editor-linear.png");
}

}  // namespace
}  // namespace edittest
