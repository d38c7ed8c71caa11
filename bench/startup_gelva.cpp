// GELVA's own start, as the program runs it, ended at the first paint of its start window.
// Its one argument is the program folder (the build's bin folder), whose files it reads.
#include <QApplication>

#include "app/ui/application.h"
#include "first_paint.h"
#include "frame/ui/session.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QApplication app(argc, argv);
  gelva::bench::ExitAtFirstPaint firstPaint;
  app.installEventFilter(&firstPaint);
  gelva::Session::instance().setProgramFolder(argv[1]);
  gelva::prepareApplication({});
  gelva::startProgram();
  return app.exec();
}
