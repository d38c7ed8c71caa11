#pragma once
// Looking at a real modal dialog from a test without blocking on it.
#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace gelva::testing {

// Runs `inspect` on the next modal dialog once the event loop shows it; `inspect` must close it.
template <class Inspect>
void whenModalShows(Inspect inspect) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    inspect(modal);
  });
  timer->start();
}

}  // namespace gelva::testing
