// The baseline of the start-up benchmark: a bare maximised main window with an MDI area, Qt
// Widgets alone, ended at its first paint. With the argument "text" its status bar shows a line
// of text, so the window also pays for the fonts, as any window with a caption does.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <cstring>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gelva::bench::ExitAtFirstPaint firstPaint;
  app.installEventFilter(&firstPaint);
  QMainWindow window;
  window.setCentralWidget(new QMdiArea);
  if (argc > 1 && std::strcmp(argv[1], "text") == 0) window.statusBar()->showMessage("GELVA");
  window.showMaximized();
  return app.exec();
}
