/*
 * Makes a named button whose icon is read from below the application folder.
 */
#include "widgets/ui/picture_button.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "base/ui/named_widgets.h"
#include "frame/ui/session.h"
#include "widgets/ui/picture_file.h"

namespace gelva {

QPushButton* pictureButton(const char* name, const char* image) {
  QPushButton* b = bouton(name, QString());
  // The two parts are joined as they are: the separator must come from one of them.
  const QString chemin = Session::instance().Repertoire_Application + QString::fromUtf8(image);
  const QPixmap p = readPicture(chemin, QSize(24, 24));
  if (!p.isNull()) b->setIcon(QIcon(p));
  b->setIconSize(QSize(24, 24));
  b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return b;
}

}  // namespace gelva
