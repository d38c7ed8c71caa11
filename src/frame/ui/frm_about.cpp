/*
 * Builds the about box in a grid, puts it among the main window's child windows and answers its
 * two buttons. The private constructor leaves load() as the way in, which reuses a box that is
 * already loaded. The name "frmAbout" ties the parts together: the constructor sets it as
 * objectName, load() looks it up in the session and cmdOK_Click() unloads by it, so the three must
 * stay the same.
 */
#include "frame/ui/frm_about.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "frame/ui/child_window.h"
#include "frame/ui/default_button.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"

namespace gelva {

namespace {
// The parent owns the label, so callers may drop the pointer. Wrapping lets the long French texts
// break inside their grid cells.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setWordWrap(true);
  return l;
}
}  // namespace

frmAbout::frmAbout() {
  Session& s = Session::instance();
  setObjectName("frmAbout");
  setWindowTitle(QString::fromUtf8("À propos de ") + s.Nom_Produit);
  auto* grid = new QGridLayout(this);
  auto* icon = label(this, "picIcon", QString());
  icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(36, 36));
  grid->addWidget(icon, 0, 0);
  grid->addWidget(
      label(this, "F", "GELVA : Logiciel de dimensionnement des Fondations Superficielles et Profondes."), 0, 1);
  grid->addWidget(label(this, "lblVersion", QString("Version ") + GELVA_VERSION_TEXT), 1, 1);
  auto* description = label(this, "lblDescription",
                            QString::fromUtf8("Fondations superficielles et profondes : sols, pieux et semelles."));
  description->setAlignment(Qt::AlignCenter);
  description->setStyleSheet("color: blue");
  // Columns 0 and 1 only: column 2 belongs to the buttons, OK on row 1 and the system information
  // on row 2.
  grid->addWidget(description, 2, 0, 1, 2);
  grid->addWidget(label(this, "lblDisclaimer",
                        QString::fromUtf8("Avertissement : ce logiciel est protégé par les lois sur le droit "
                                          "d'auteur. Toute reproduction non autorisée est interdite.")),
                  3, 0, 1, 2);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  auto* info = new QPushButton(QString::fromUtf8("&Infos système..."), this);
  info->setObjectName("cmdSysInfo");
  grid->addWidget(ok, 1, 2);
  grid->addWidget(info, 2, 2);
  useDefaultButton(this, ok, nullptr);
  connect(ok, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(info, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

// The parent is raised, not the box: a loaded box sits inside a frame, and raising the box would
// only reorder it within that frame.
frmAbout* frmAbout::load() {
  Session& s = Session::instance();
  if (auto* loaded = s.windowAs<frmAbout>("frmAbout")) {
    loaded->parentWidget()->raise();
    return loaded;
  }
  auto* w = new frmAbout();
  showChild(w);
  return w;
}

void frmAbout::cmdOK_Click() { Session::instance().unload("frmAbout"); }

void frmAbout::cmdSysInfo_Click() {
  Session& s = Session::instance();
  s.dialogs().message(this, s.TabERR(kMessageInfosSysteme), s.Nom_Produit, MsgButtons::Ok, MsgIcon::Information);
}

}  // namespace gelva
