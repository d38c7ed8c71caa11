// The baseline of the start-up benchmark: a bare maximised main window with an MDI area, Qt
// Widgets alone, ended at its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gelva::bench::ExitAtFirstPaint firstPaint;
  app.installEventFilter(&firstPaint);
  QMainWindow window;
  window.setCentralWidget(new QMdiArea);
  window.showMaximized();
  return app.exec();
}
