#include "charts/ui/dessin_graphe.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/ui/named_font.h"
#include "base/ui/twips.h"
#include "charts/couleurs_graphe.h"
#include "charts/points_au_pixel.h"
#include "charts/troncons_visibles.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/marques.h"
#include "frame/ui/session.h"

namespace gelva {

using namespace charts;

namespace {

const QColor kGrillePrincipale(192, 192, 192);
const QColor kGrilleSecondaire(224, 224, 224);
// A curve's selection shows on this many of its points at most.
constexpr int kMarquesSerie = 12;
// Round the plot area, pixels: far wider than any pen or marker, so what the lines are cut to
// is never seen.
constexpr double kMargeTrace = 1000;

Qt::PenStyle styleTrait(int style) {
  static const Qt::PenStyle kStyles[] = {Qt::NoPen,      Qt::SolidLine,   Qt::DashLine,  Qt::DotLine,
                                         Qt::DashDotLine, Qt::DashDotDotLine, Qt::DotLine, Qt::DashDotLine,
                                         Qt::DashDotDotLine, Qt::DashLine};
  return style >= 0 && style <= 9 ? kStyles[style] : Qt::SolidLine;
}

// A curve's pen. Dashes and dots end flat, as the pattern draws them; a solid line's square
// ends close the joints of its short steps.
QPen stylo(const QColor& couleur, double largeur, int style) {
  QPen pen(couleur, largeur, styleTrait(style));
  if (pen.style() != Qt::SolidLine) pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// The marker of a curve of one point whose series shows none: a filled square.
constexpr int kMarqueSeule = 10;

// A chart's font sized in pixels of its 96-dpi layout: drawn on a printer page, whose painter
// scales that layout up, it keeps the size it has beside the curves on screen.
QFont versQFont(const Police& police) {
  QFont f = namedFont(police.nom, police.taille, police.gras, police.italique, police.souligne);
  f.setPixelSize(pixelsPolice(police.taille));
  return f;
}

QRectF versQRect(const Rect& r) { return QRectF(r.x, r.y, r.largeur, r.hauteur); }

// Blank kept between an axis title and the chart's edge, pixels.
constexpr double kMargeTitre = 2;
// The smallest size an axis title is brought down to, pixels.
constexpr int kPixelsTitreMin = 6;

// An axis title's font, smaller when the title is longer than `place`: a title shows whole on a
// page's narrow chart as on the screen's wider one.
QFont titreAjuste(const Police& police, const QString& titre, double place) {
  QFont f = versQFont(police);
  const double longueur = QFontMetricsF(f).horizontalAdvance(titre);
  if (place > 0 && longueur > place)
    f.setPixelSize(std::max(kPixelsTitreMin, static_cast<int>(std::floor(f.pixelSize() * place / longueur))));
  return f;
}

// A frame of the given style around `r`.
void cadre(QPainter& p, const QRectF& r, int style, double largeur) {
  if (style == 0) return;
  p.save();
  p.setBrush(Qt::NoBrush);
  const double w = std::max(1.0, largeur);
  p.setPen(QPen(Qt::black, style >= 3 ? w + 1 : w));
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  if (style == 2) p.drawRect(r.adjusted(3, 3, -3, -3));
  p.restore();
}

// Grid lines across the plot at the ticks of each axis, in the axis's pens.
void dessineGrille(QPainter& p, const ModeleGraphe& g, const Disposition& d) {
  const QRectF z = versQRect(d.zone);
  auto lignes = [&](int axe, const std::vector<double>& valeurs, int style, const QColor& couleur) {
    if (style == 0 || valeurs.empty()) return;
    p.setPen(QPen(couleur, 1, styleTrait(style)));
    for (double v : valeurs) {
      if (axe == kAxeX) p.drawLine(QPointF(d.px(v), z.top()), QPointF(d.px(v), z.bottom()));
      else p.drawLine(QPointF(z.left(), d.py(v)), QPointF(z.right(), d.py(v)));
    }
  };
  const Graduations* graduations[] = {&d.graduationsX, &d.graduationsY};
  for (int axe : {kAxeX, kAxeY}) {
    const Axe& a = g.axes[static_cast<size_t>(axe)];
    lignes(axe, graduations[axe]->mineures, a.styleSecondaire, kGrilleSecondaire);
    lignes(axe, graduations[axe]->valeurs, a.stylePrincipal, kGrillePrincipale);
  }
}

// Axis lines at their crossings, tick marks and labels along the plot's left and bottom edges,
// and the axis titles in their bands.
void dessineAxes(QPainter& p, const ModeleGraphe& g, const Disposition& d) {
  const QRectF z = versQRect(d.zone);
  const QRectF chart = versQRect(d.graphe);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(z.left(), d.ligneAxeX), QPointF(z.right(), d.ligneAxeX));
  p.drawLine(QPointF(d.ligneAxeY, z.top()), QPointF(d.ligneAxeY, z.bottom()));

  p.setFont(versQFont(kPoliceEtiquettes));
  const double h = hauteurTexte(kPoliceEtiquettes.taille);
  const Graduations& gx = d.graduationsX;
  for (size_t i = 0; i < gx.valeurs.size(); ++i) {
    const double x = d.px(gx.valeurs[i]);
    p.drawLine(QPointF(x, z.bottom()), QPointF(x, z.bottom() + kLongueurGraduation));
    const QString texte = QString::fromStdString(gx.textes[i]);
    // Centred on its tick, but kept inside the chart at both ends.
    const double w = largeurEtiquette(gx.textes[i]) + 2;
    const double gauche = std::clamp(x - w / 2, chart.left(), std::max(chart.left(), chart.right() - w));
    p.drawText(QRectF(gauche, z.bottom() + kLongueurGraduation + 1, w, h), Qt::AlignCenter, texte);
  }
  const Graduations& gy = d.graduationsY;
  for (size_t i = 0; i < gy.valeurs.size(); ++i) {
    const double y = d.py(gy.valeurs[i]);
    p.drawLine(QPointF(z.left() - kLongueurGraduation, y), QPointF(z.left(), y));
    const double droite = z.left() - kLongueurGraduation - 2;
    p.drawText(QRectF(d.bandeY.x, y - h / 2, std::max(1.0, droite - d.bandeY.x), h), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(gy.textes[i]));
  }

  const Axe& ax = g.axes[kAxeX];
  if (ax.titreVisible && !ax.titre.empty()) {
    const double ht = hauteurTexte(ax.policeTitre.taille);
    const QString titre = QString::fromStdString(ax.titre);
    p.setFont(titreAjuste(ax.policeTitre, titre, chart.width() - 2 * kMargeTitre));
    const double largeur = QFontMetricsF(p.font()).horizontalAdvance(titre);
    const double milieu = d.bandeX.x + d.bandeX.largeur / 2;
    // Wider than its band, it stands on the band's middle as far as the chart lets it.
    const double gauche = std::clamp(milieu - largeur / 2, chart.left() + kMargeTitre,
                                     std::max(chart.left() + kMargeTitre, chart.right() - kMargeTitre - largeur));
    p.drawText(QRectF(gauche, d.bandeX.y + d.bandeX.hauteur - ht, largeur, ht), Qt::AlignCenter | Qt::TextDontClip,
               titre);
  }
  const Axe& ay = g.axes[kAxeY];
  if (ay.titreVisible && !ay.titre.empty()) {
    const double ht = hauteurTexte(ay.policeTitre.taille);
    const QString titre = QString::fromStdString(ay.titre);
    p.setFont(titreAjuste(ay.policeTitre, titre, chart.height() - 2 * kMargeTitre));
    const double longueur = QFontMetricsF(p.font()).horizontalAdvance(titre);
    // Upwards from the band's foot: the chart runs from `bas` below it to `haut` above it.
    const double pied = d.bandeY.y + d.bandeY.hauteur;
    const double bas = pied - chart.bottom() + kMargeTitre, haut = pied - chart.top() - kMargeTitre;
    const double debut = std::clamp(d.bandeY.hauteur / 2 - longueur / 2, bas, std::max(bas, haut - longueur));
    p.save();
    p.translate(d.bandeY.x, pied);
    p.rotate(-90);
    p.drawText(QRectF(debut, 0, longueur, ht), Qt::AlignCenter | Qt::TextDontClip, titre);
    p.restore();
  }
}

// Series-name labels beside the points of the series that carry them, and the texts of single
// points, each at the place its series gives its labels; none for a point off the scales drawn.
void dessineEtiquettesPoints(QPainter& p, const ModeleGraphe& g, const Disposition& d) {
  const Rect zone{d.zone.x - 0.5, d.zone.y - 0.5, d.zone.largeur + 1, d.zone.hauteur + 1};
  auto ecrit = [&](const EtiquettesPoints& e, int x, int r, const QString& texte) {
    auto vx = g.valeur(r, x), vy = g.valeur(r, x + 1);
    if (!vx || !vy || texte.isEmpty() || !zone.contient(d.px(*vx), d.py(*vy))) return;
    const QFontMetricsF mesure(p.font());
    const Rect place = placeEtiquette(d.px(*vx), d.py(*vy), mesure.horizontalAdvance(texte), mesure.height(),
                                      e.emplacement, d.graphe);
    p.drawText(versQRect(place), Qt::AlignCenter | Qt::TextDontClip, texte);
  };
  p.setPen(Qt::black);
  for (int s = 1; s <= g.nbSeries(); ++s) {
    const Serie& serie = *g.serie(s);
    const int x = s % 2 == 1 ? s - 1 : s - 2;  // the X column of the curve the series belongs to
    const bool etiquettesPoints = s % 2 == 1 && g.aEtiquettesPoints((s + 1) / 2);
    // A font made only for a series that writes labels: a chart may hold hundreds of curves.
    if (!serie.etiquettes.actives && !etiquettesPoints) continue;
    p.setFont(versQFont({"Arial", std::max(1.0f, serie.etiquettes.taille)}));
    if (serie.etiquettes.actives) {
      const QString nom = QString::fromStdString(g.etiquetteColonne(s));
      for (int r = 0; r < g.nbLignes(); ++r) ecrit(serie.etiquettes, x, r, nom);
    }
    if (etiquettesPoints)
      for (int r = 0; r < g.nbLignes(); ++r)
        ecrit(serie.etiquettes, x, r, QString::fromStdString(g.etiquettePoint((s + 1) / 2, r)));
  }
}

void dessineTitre(QPainter& p, const ModeleGraphe& g, const Disposition& d) {
  if (d.titre.largeur <= 0) return;
  p.setFont(versQFont(g.titre.police));
  p.setPen(Qt::black);
  const int alignement = Qt::AlignCenter | (g.titre.retourLigne ? Qt::TextWordWrap : 0);
  QRectF occupe;
  p.drawText(versQRect(d.titre), alignement, QString::fromStdString(g.titre.texte), &occupe);
  cadre(p, occupe.adjusted(-4, -2, 4, 2), g.titre.styleCadre, g.titre.largeurCadre);
}

void dessineLegende(QPainter& p, const ModeleGraphe& g, const Disposition& d, const CouleursCourbes& couleurs) {
  if (d.legende.largeur <= 0) return;
  const QRectF r = versQRect(d.legende);
  p.fillRect(r, g.legende.remplissage == 1 ? versQColor(g.legende.couleurFond) : QColor(Qt::transparent));
  p.setPen(QPen(Qt::black, std::max(1.0, static_cast<double>(g.legende.largeurCadre))));
  p.drawRect(r);
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.setFont(versQFont({kPoliceEtiquettes.nom, d.tailleLegende}));
  const std::vector<Couleur> teintes = couleursDesCourbes(g, couleurs);
  const double h = d.hauteurLigneLegende;
  for (const EntreeLegende& e : d.entreesLegende) {
    // An entry the legend has no room for is left out whole.
    if (e.y + h > r.bottom() + 0.5) continue;
    const Serie& serie = *g.serie(e.serie);
    p.setPen(stylo(versQColor(teintes[static_cast<size_t>((e.serie - 1) / 2)]), 2, serie.styleTrait));
    p.drawLine(QPointF(e.x + d.debutEchantillon, e.y + h / 2), QPointF(e.x + d.finEchantillon, e.y + h / 2));
    p.setPen(Qt::black);
    for (size_t k = 0; k < e.lignes.size(); ++k)
      p.drawText(QRectF(e.x + d.debutNom, e.y + static_cast<double>(k) * h, r.right() - e.x - d.debutNom, h),
                 Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(e.lignes[k]));
  }
  p.restore();
}

}  // namespace

QColor versQColor(Couleur c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }
Couleur depuisQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

TraceCourbes prepareCourbes(const ModeleGraphe& g, const Disposition& d, const CouleursCourbes& couleurs,
                            Support support) {
  std::vector<TraceCourbes::Courbe> courbes;
  const std::vector<Couleur> teintes = couleursDesCourbes(g, couleurs);
  for (int s = 1; s + 1 <= g.nbSeries(); s += 2) {
    const Serie& serie = *g.serie(s);
    const QColor couleur = versQColor(teintes[static_cast<size_t>((s - 1) / 2)]);
    TraceCourbes::Courbe c;
    c.pen = stylo(couleur, std::max(1.0, serie.largeurTrait / twips::kDrawingPerPixel), serie.styleTrait);
    c.pen.setCosmetic(support == Support::Ecran);
    std::vector<PointCourbe> courbe;
    courbe.reserve(static_cast<size_t>(g.nbLignes()));
    for (int r = 0; r < g.nbLignes(); ++r) {
      auto x = g.valeur(r, s - 1), y = g.valeur(r, s);
      if (x && y) courbe.push_back({*x, *y});
    }
    // A curve of one point has no line to show it: its marker does, shown or not.
    const bool seul = courbe.size() == 1;
    const bool marques = (serie.marquesVisibles || seul) && serie.styleMarque != 15;
    if (marques || seul)
      c.marque = imageMarque(marques ? serie.styleMarque : kMarqueSeule, couleur,
                             std::max(3, static_cast<int>(std::lround(serie.tailleMarque / twips::kDrawingPerPixel))));
    // On screen only the points the pixels show are drawn; a page, finer, takes them all.
    if (support == Support::Ecran) courbe = pointsAuPixel(courbe, d, marques);
    std::vector<PointCourbe> pixels;
    pixels.reserve(courbe.size());
    for (const PointCourbe& p : courbe) pixels.push_back({d.px(p.x), d.py(p.y)});
    // A point off a scale typed far narrower than the data lies millions of pixels away, where
    // a page's coordinates no longer hold: the lines stop near the plot, as they show there.
    const Rect boite{d.zone.x - kMargeTrace, d.zone.y - kMargeTrace, d.zone.largeur + 2 * kMargeTrace,
                     d.zone.hauteur + 2 * kMargeTrace};
    for (const std::vector<PointCourbe>& troncon : tronconsVisibles(pixels, boite)) {
      QPolygonF& trait = c.traits.emplace_back();
      trait.reserve(static_cast<qsizetype>(troncon.size()));
      for (const PointCourbe& p : troncon) trait.append(QPointF(p.x, p.y));
    }
    if (!c.marque.isNull())
      for (const PointCourbe& p : pixels)
        if (boite.contient(p.x, p.y)) c.points.append(QPointF(p.x, p.y));
    courbes.push_back(std::move(c));
  }
  return TraceCourbes(versQRect(d.zone), std::move(courbes));
}

void dessineGraphe(QPainter& p, const ModeleGraphe& g, const Disposition& d, const CouleursCourbes& couleurs,
                   const TraceCourbes& courbes) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setClipRect(versQRect(d.graphe), Qt::IntersectClip);
  p.fillRect(versQRect(d.graphe), versQColor(g.fond.couleur));
  dessineGrille(p, g, d);
  courbes.dessine(p);
  dessineEtiquettesPoints(p, g, d);
  dessineAxes(p, g, d);
  dessineTitre(p, g, d);
  dessineLegende(p, g, d, couleurs);
  cadre(p, versQRect(d.graphe), g.fond.styleCadre, g.fond.largeurCadre);
  p.restore();
}

QSizeF taillePixels(const QPainter& painter, const QRectF& cible) {
  const double dpi = painter.device() ? painter.device()->logicalDpiX() : 96;
  const double facteur = dpi > 0 ? 96.0 / dpi : 1.0;
  return {cible.width() * facteur, cible.height() * facteur};
}

void dessineGraphe(QPainter& painter, const QRectF& cible, const ModeleGraphe& g, const CouleursCourbes& couleurs) {
  if (cible.width() <= 0 || cible.height() <= 0) return;
  const QSizeF page = taillePixels(painter, cible);
  // A chart frozen from its window writes the window's labels: where the page is shorter, it is
  // laid out larger and drawn smaller, its labels as apart as on screen.
  dessineGrapheAgrandi(painter, cible, g, couleurs, facteurLisible(g, page.width(), page.height()));
}

void dessineGrapheAgrandi(QPainter& painter, const QRectF& cible, const ModeleGraphe& g,
                          const CouleursCourbes& couleurs, double agrandissement) {
  if (cible.width() <= 0 || cible.height() <= 0) return;
  const QSizeF logique = taillePixels(painter, cible) * std::max(1.0, agrandissement);
  const Disposition d = disposition(g, logique.width(), logique.height());
  painter.save();
  painter.translate(cible.topLeft());
  painter.scale(cible.width() / logique.width(), cible.height() / logique.height());
  dessineGraphe(painter, g, d, couleurs, prepareCourbes(g, d, couleurs, Support::Page));
  painter.restore();
}

void dessineGraphe(QPainter& painter, const QRectF& cible, const ModeleGraphe& g) {
  dessineGraphe(painter, cible, g, Session::instance().graphes().Couleurs_Courbes);
}

void dessineMarquesSelection(QPainter& p, const ModeleGraphe& g, const Disposition& d, const ElementTrouve& e) {
  std::vector<QPointF> marques;
  auto coins = [&](const Rect& r) {
    if (r.largeur <= 0 || r.hauteur <= 0) return;
    const double m = 2;  // inside the rectangle, so the chart's edge does not cut them
    marques = {{r.x + m, r.y + m}, {r.x + r.largeur - m, r.y + m}, {r.x + m, r.y + r.hauteur - m},
               {r.x + r.largeur - m, r.y + r.hauteur - m}};
  };
  auto point = [&](int serie, int ligne) {
    auto x = g.valeur(ligne, serie - 1), y = g.valeur(ligne, serie);
    if (x && y && d.zone.contient(d.px(*x), d.py(*y))) marques.push_back({d.px(*x), d.py(*y)});
  };
  switch (e.element) {
    case Element::Titre: coins(d.titre); break;
    case Element::Legende: coins(d.legende); break;
    case Element::Axe: coins(e.axe == kAxeX ? d.bandeX : d.bandeY); break;
    case Element::Graphe: coins(d.graphe); break;
    case Element::Point: point(e.serie, e.ligne); break;
    case Element::Serie: {
      const int pas = std::max(1, g.nbLignes() / kMarquesSerie);
      for (int r = 0; r < g.nbLignes(); r += pas) point(e.serie, r);
      break;
    }
    case Element::Trace: break;
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  for (const QPointF& m : marques) p.fillRect(QRectF(m.x() - 2, m.y() - 2, 4, 4), Qt::black);
  p.restore();
}

}  // namespace gelva
