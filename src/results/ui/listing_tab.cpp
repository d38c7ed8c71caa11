/*
 * Loads a listing as a set of sections and shows one of them at a time, with its number and
 * heading. A button click goes to step(), which works out the wanted index from the number in
 * Text1; Affiche_Increment() brings it into range, writes the new number back and passes the
 * section to montre(), which picks the widget that shows it. creeCommandes() has to run before a
 * section is shown, because it makes the controls that are written to on the way.
 */
#include "results/ui/listing_tab.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>

#include "base/number_forms.h"
#include "base/ui/named_font.h"
#include "base/ui/named_widgets.h"
#include "frame/ui/session.h"
#include "results/listing_display.h"
#include "results/ui/listing_view.h"
#include "results/ui/long_section_view.h"
#include "results/ui/results_texts.h"

namespace gelva::results {

OngletListing::OngletListing(QWidget* parent) : QWidget(parent) {
  richTextBox1_ = new QTextEdit(this);
  richTextBox1_->setObjectName("RichTextBox1");
  prepareListingBox(richTextBox1_);
  QPalette p = richTextBox1_->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 206));
  richTextBox1_->setPalette(p);
  longSection_ = new LongSectionView(this);
  longSection_->setObjectName("LongSection");
  longSection_->setPalette(p);
  longSection_->hide();
}

void OngletListing::creeCommandes(QWidget* barre) {
  command7_ = bouton("Command7", "<<", barre);
  text1_ = new QLineEdit(barre);
  text1_->setObjectName("Text1");
  text1_->hide();
  // The class keeps the current position nowhere else: step() reads this hidden field back as the
  // section number, counted from 1.
  text1_->setText("1");
  command6_ = bouton("Command6", ">>", barre);
  label2_ = libelle("Label2", {}, barre);
  label2_->setFont(namedFont("MS Sans Serif", 12, true));
  connect(command6_, &QPushButton::clicked, this, &OngletListing::Command6_Click);
  connect(command7_, &QPushButton::clicked, this, &OngletListing::Command7_Click);
}

namespace {
std::string motCle() { return Session::instance().TabTXT(kTexteMotCle).toStdString(); }
}  // namespace

void OngletListing::charge(const std::filesystem::path& fichier, FileError* error) {
  fichier_ = QString::fromStdString(fichier.string());
  // The sections and their headings found in one walk of the text.
  listing_ = printing::Charge_Listing(fichier, error, motCle());
}

// Takes a listing already in memory; fichier_ keeps the path of the last charge().
void OngletListing::setListing(printing::Listing listing) {
  listing_ = printing::withKeyword(std::move(listing), motCle());
}

void OngletListing::vide() {
  listing_ = {};
  richTextBox1_->clear();
  longSection_->clear();
  longSection_->hide();
  richTextBox1_->show();
}

void OngletListing::montre(const printing::ListingSection& section) {
  if (shownWhole(section)) {
    // isHidden() reports an explicit hide(), even while the whole tab is off screen, where
    // isVisible() would be false for both widgets and the swap back would be missed.
    if (!longSection_->isHidden()) {
      longSection_->clear();
      longSection_->hide();
      richTextBox1_->show();
    }
    showListingSection(richTextBox1_, section);
    return;
  }
  // The box lets go of the section it showed.
  showListingSection(richTextBox1_, {});
  richTextBox1_->hide();
  longSection_->setGeometry(richTextBox1_->geometry());
  longSection_->setSection(ScrolledSection(section));
  longSection_->show();
}

std::optional<size_t> OngletListing::Affiche_Increment(long long k) {
  // With no section the wrap would name one that does not exist.
  if (listing_.empty()) return std::nullopt;
  const size_t shown = wrapSection(k, listing_.sections.size());
  text1_->setText(QString::number(static_cast<qulonglong>(shown + 1)));
  const printing::ListingSection& section = listing_.sections[shown];
  montre(section);
  if (auto value = keywordValue(section.keywordLine(), listing_.keyword)) {
    // Measured in several sizes to fit: a heading longer than a label can show is cut first.
    const std::string_view heading = firstShownPiece(*value);
    titreSection_ = QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
    ajusteTitreSection();
  }
  return shown;
}

void OngletListing::ajusteTitreSection() {
  // Smaller type, then cut, for a heading longer than the room between "<<" and ">>"; the
  // whole heading in its tip.
  constexpr double kTaille = 12, kTailleMinimale = 8;
  QFont police = namedFont("MS Sans Serif", kTaille, true);
  // Sizes 12, 11, 10, 9 and 8 are tried in turn, and the first that fits is kept. If 8 is still
  // too wide, elidedText() cuts the heading; it returns a fitting text unchanged, so a difference
  // below means a cut.
  const int room = label2_->width();
  for (double t = kTaille; t > kTailleMinimale && QFontMetrics(police).horizontalAdvance(titreSection_) > room; --t)
    police.setPointSizeF(t - 1);
  label2_->setFont(police);
  const QString shown = QFontMetrics(police).elidedText(titreSection_, Qt::ElideRight, room);
  label2_->setText(shown);
  label2_->setToolTip(shown == titreSection_ ? QString() : titreSection_);
}

void OngletListing::step(bool forward) {
  if (listing_.empty() || (avantPas_ && !avantPas_())) return;
  // With both buttons off, a click handled during the update cannot start a second step inside
  // this one.
  command6_->setEnabled(false);
  command7_->setEnabled(false);
  // Text1 counts from 1 and k from 0, so the number as it stands already names the next section.
  // With "3" shown (index 2), ">>" gives k = 3 and "<<" gives k = 1.
  const long long k = static_cast<long long>(Val(text1_->text().toStdString())) - (forward ? 0 : 2);
  if (auto shown = Affiche_Increment(k); shown && avance_) avance_(*shown);
  command7_->setEnabled(true);
  command6_->setEnabled(true);
}

void OngletListing::Command6_Click() { step(true); }
void OngletListing::Command7_Click() { step(false); }

}  // namespace gelva::results
