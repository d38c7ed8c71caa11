#include "app/ui/application.h"

#include <QApplication>
#include <QMainWindow>

namespace gelva {

int runApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setObjectName("MDIForm1");
  window.setWindowTitle("GELVA");
  window.resize(1024, 720);
  window.show();
  return app.exec();
}

}  // namespace gelva
