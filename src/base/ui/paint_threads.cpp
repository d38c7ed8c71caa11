/*
 * Limits Qt's global thread pool to one thread that never expires.
 */
#include "base/ui/paint_threads.h"

#include <QThreadPool>

namespace gelva {

void paintWithOneHelperThread() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(1);
  pool->setExpiryTimeout(-1);
}

}  // namespace gelva
