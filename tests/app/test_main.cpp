// The GUI tests need one application object for the whole run (widgets, clipboard).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Headless unless a platform is asked for: ctest lists the tests without the test
  // environment, and no display may be there.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
