/*
 * Builds tool bar icons from SVG drawings held in the source, so no image file is read. A key
 * selects a drawing from the table, which is completed into a whole SVG document and painted at
 * four sizes into one QIcon. Nothing is kept between calls: each call parses and paints again.
 */
#include "frame/ui/toolbar_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace gelva {
namespace {

// The svg text holds only shapes, without a root element; toolbarIcon adds it. Coordinates run
// from 0 to 24 both ways, and what lies outside is cut off.
struct IconSource {
  const char* key;
  const char* svg;  // body of a 24 x 24 drawing
};

// Simple line drawings in the program's blue and ochre.
const IconSource kIcons[] = {
    {"Nouveau",
     R"(<path d="M6 3h8l4 4v14H6z" fill="#fff" stroke="#1f4e79" stroke-width="1.5"/>
        <path d="M14 3v4h4" fill="none" stroke="#1f4e79" stroke-width="1.5"/>
        <path d="M9 13h6M12 10v6" stroke="#c9822b" stroke-width="2"/>)"},
    {"Module",
     R"(<rect x="3" y="3" width="8" height="8" fill="#dbe8f5" stroke="#1f4e79" stroke-width="1.5"/>
        <rect x="13" y="3" width="8" height="8" fill="#dbe8f5" stroke="#1f4e79" stroke-width="1.5"/>
        <rect x="3" y="13" width="8" height="8" fill="#dbe8f5" stroke="#1f4e79" stroke-width="1.5"/>
        <path d="M17 14v6M14 17h6" stroke="#c9822b" stroke-width="2"/>)"},
    {"Ouvrir",
     R"(<path d="M2 7h7l2 2h10v11H2z" fill="#f3d9a4" stroke="#8a5a14" stroke-width="1.5"/>
        <path d="M2 20l3-8h18l-3 8z" fill="#e9b95a" stroke="#8a5a14" stroke-width="1.5"/>)"},
    {"Enregistrer",
     R"(<path d="M3 3h15l3 3v15H3z" fill="#3d6fa8" stroke="#1f4e79" stroke-width="1.5"/>
        <rect x="7" y="3" width="9" height="6" fill="#fff"/>
        <rect x="6" y="13" width="12" height="8" fill="#dbe8f5"/>)"},
    {"Importer",
     R"(<path d="M4 14v6h16v-6" fill="none" stroke="#1f4e79" stroke-width="1.8"/>
        <path d="M12 3v11M7 9l5 5 5-5" fill="none" stroke="#c9822b" stroke-width="2"/>)"},
    {"Imprimer",
     R"(<rect x="6" y="3" width="12" height="6" fill="#fff" stroke="#1f4e79" stroke-width="1.5"/>
        <rect x="3" y="9" width="18" height="8" rx="1" fill="#9fb7d1" stroke="#1f4e79" stroke-width="1.5"/>
        <rect x="6" y="14" width="12" height="7" fill="#fff" stroke="#1f4e79" stroke-width="1.5"/>)"},
    {"Titre",
     R"(<rect x="3" y="4" width="18" height="16" fill="#fff" stroke="#1f4e79" stroke-width="1.5"/>
        <path d="M6 8h12" stroke="#c9822b" stroke-width="2.5"/>
        <path d="M6 12h12M6 15h9M6 18h7" stroke="#1f4e79" stroke-width="1.2"/>)"},
    {"Base",
     R"(<rect x="3" y="3" width="18" height="5" fill="#e8c98f" stroke="#8a5a14" stroke-width="1.2"/>
        <rect x="3" y="8" width="18" height="6" fill="#c9a26a" stroke="#8a5a14" stroke-width="1.2"/>
        <rect x="3" y="14" width="18" height="7" fill="#9c7a4e" stroke="#8a5a14" stroke-width="1.2"/>)"},
    {"Copier",
     R"(<rect x="3" y="3" width="12" height="14" fill="#fff" stroke="#1f4e79" stroke-width="1.5"/>
        <rect x="9" y="7" width="12" height="14" fill="#dbe8f5" stroke="#1f4e79" stroke-width="1.5"/>)"},
    {"Coller",
     R"(<rect x="4" y="4" width="14" height="17" rx="1" fill="#e9b95a" stroke="#8a5a14" stroke-width="1.5"/>
        <rect x="8" y="2" width="6" height="4" fill="#fff" stroke="#8a5a14" stroke-width="1.2"/>
        <rect x="10" y="10" width="11" height="12" fill="#fff" stroke="#1f4e79" stroke-width="1.5"/>)"},
    {"Supprimer",
     R"(<path d="M5 5l14 14M19 5L5 19" stroke="#b3261e" stroke-width="3" stroke-linecap="round"/>)"},
    {"Programme",
     R"(<rect x="1" y="1" width="22" height="22" rx="3" fill="#1f4e79"/>
        <rect x="1" y="12" width="22" height="11" rx="2" fill="#c9a26a"/>
        <rect x="4" y="9" width="7" height="3" fill="#e6e6e6"/>
        <rect x="15" y="7" width="2.5" height="14" fill="#e6e6e6"/>
        <rect x="13" y="6" width="6.5" height="2" fill="#e6e6e6"/>
        <path d="M7.5 3v5M5.8 6.3l1.7 1.7 1.7-1.7" fill="none" stroke="#e9b95a" stroke-width="1.3"/>)"},
    {"Help",
     R"(<circle cx="12" cy="12" r="9.5" fill="#3d6fa8" stroke="#1f4e79" stroke-width="1"/>
        <path d="M9 9.5a3 3 0 1 1 4 2.8c-.9.4-1 1-1 2.2" fill="none" stroke="#fff" stroke-width="2"/>
        <circle cx="12" cy="17.5" r="1.2" fill="#fff"/>)"},
};

}  // namespace

// Returns the icon of the first row whose key matches, or a null icon when none does.
QIcon toolbarIcon(const QString& key) {
  for (const auto& icon : kIcons) {
    // The match is exact and case-sensitive: "ouvrir" does not find "Ouvrir".
    if (key != QLatin1String(icon.key)) continue;
    // The viewBox ties the 24-unit drawing to whatever size is painted: the point 12,12 falls at
    // 8,8 in the 16-pixel pixmap and at 24,24 in the 48-pixel one. The namespace is needed for the
    // text to be read as SVG.
    const QByteArray svg = QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)") +
                           icon.svg + "</svg>";
    QSvgRenderer renderer(svg);
    QIcon result;
    // Each size is painted from the shapes rather than scaled from another pixmap, which keeps
    // thin strokes clear. QIcon then chooses among the four by the size asked for.
    for (int size : {16, 24, 32, 48}) {
      QPixmap pixmap(size, size);
      // A new pixmap's content is undefined, so it is cleared first; the parts the drawing leaves
      // bare then let the tool bar show through.
      pixmap.fill(Qt::transparent);
      QPainter painter(&pixmap);
      // Without a target rectangle the drawing fills the whole pixmap.
      renderer.render(&painter);
      result.addPixmap(pixmap);
    }
    return result;
  }
  return {};
}

}  // namespace gelva
