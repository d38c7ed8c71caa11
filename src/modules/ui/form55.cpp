#include "modules/ui/form55.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "frame/ui/child_window.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "modules/figure_number.h"
#include "printing/ui/figure_number.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
// The window's title, and its field's label, which ends with a colon as every label does.
constexpr int kTexteTitre = 1043;
constexpr int kTexteLibelle = 1064;
const CaptionSetting kCaptions[] = {{kTexteLibelle, "Label1"}, {kTexteTitre, "Form55"}, {108, "Command1"}};
}  // namespace

Form55::Form55() {
  setObjectName("Form55");
  setWindowTitle(QString::fromUtf8("Numéro de la figure"));
  auto* layout = new QHBoxLayout(this);
  auto* label = new QLabel(QString::fromUtf8("Numéro de la figure :"), this);
  label->setObjectName("Label1");
  text1_ = numberField(new QLineEdit(this));
  text1_->setObjectName("Text1");
  text1_->setMaxLength(4);
  auto* command1 = new QPushButton("Valider", this);
  command1->setObjectName("Command1");
  layout->addWidget(label);
  layout->addWidget(text1_);
  layout->addWidget(command1);
  connect(command1, &QPushButton::clicked, this, &Form55::Command1_Click);
}

Form55* Form55::load() {
  Session& s = Session::instance();
  if (auto* loaded = s.windowAs<Form55>("Form55")) {
    loaded->parentWidget()->raise();
    return loaded;
  }
  auto* w = new Form55();
  w->Form_Load();
  showChild(w);
  // The main window calls it: it stands over its client area.
  centreOver(w, s.mainWindow.data());
  return w;
}

void Form55::Form_Load() {
  Session& s = Session::instance();
  const std::int16_t number = s.figure().Numero_Figure;
  if (number != 0) text1_->setText(QString::fromStdString(std::to_string(number)));
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  twips::fixClientSize(this, 3915, 930);
}

void Form55::Command1_Click() {
  Session& s = Session::instance();
  const auto number = modules::figureNumber(text1_->text().toStdString());
  if (!number) {
    // Out of range: the dialog stays open with its text, for the user to correct.
    s.dialogs().message(this, s.TabERR(kMessageFigureHorsLimites), s.messageTitle(), MsgButtons::Ok,
                        MsgIcon::Exclamation);
    return;
  }
  s.figure().Numero_Figure = *number;
  s.unload("Form55");
}

}  // namespace gelva
