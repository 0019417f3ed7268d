#include "desktop/conversion_qt.hpp"

#include <QFontDatabase>
#include <algorithm>

#include "common/ruta.hpp"

namespace escritorio {

QString sin_mnemonico(const std::string& s) {
  QString r;
  const QString t = qs(s);
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == '&' && i + 1 < t.size()) {
      ++i;
      r += t[i];
    } else if (t[i] != '&') {
      r += t[i];
    }
  }
  return r;
}

QColor color_qt(ui::TColor c) {
  if (c == ui::clNone || c == ui::clDefault) return {};
  if (ui::es_color_sistema(c)) c = ui::color_plano(c);
  return QColor(ui::rojo(c), ui::verde(c), ui::azul(c));
}

ui::TColor color_ui(const QColor& c) {
  if (!c.isValid()) return ui::clNone;
  return ui::rgb(c.red(), c.green(), c.blue());
}

QString familia_qt(const std::string& nombre) {
  // The designs' fonts and those the code names, by the metric-compatible families installed
  // with the suite (fonts-liberation): a text takes the width it took in the design.
  struct Equivalente {
    const char* nombre;
    const char* familia;
  };
  static constexpr Equivalente kEquivalentes[] = {
      {"Tahoma", kFamiliaSans},          {"MS Sans Serif", kFamiliaSans},
      {"Microsoft Sans Serif", kFamiliaSans}, {"MS Shell Dlg", kFamiliaSans},
      {"MS Shell Dlg 2", kFamiliaSans},  {"Arial", kFamiliaSans},
      {"Sans Serif", kFamiliaSans},      {"Helvetica", kFamiliaSans},
      {"Arial Narrow", "Liberation Sans Narrow"}, {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},    {"Times New Roman", "Liberation Serif"},
      {"Times", "Liberation Serif"},
  };
  const QString n = qs(nombre).trimmed();
  for (const Equivalente& e : kEquivalentes)
    if (n.compare(QLatin1String(e.nombre), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(e.familia);
  // Another font: itself when the machine has it, else the sans-serif.
  if (!n.isEmpty() && QFontDatabase::hasFamily(n)) return n;
  return QString::fromLatin1(kFamiliaSans);
}

QFont fuente_qt(const ui::Fuente& f) {
  QFont q(familia_qt(f.Name));
  // The designs' sizes are points at 96 pixels an inch: the same pixels on every screen, so
  // that texts keep to the designs' bounds. A negative size is already in pixels.
  ui::Fuente tamano = f;
  if (tamano.Size == 0) tamano.Size = ui::Fuente{}.Size;
  q.setPixelSize(std::max(1, tamano.Size < 0 ? -tamano.Size : -tamano.Height()));
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  q.setStrikeOut(f.StrikeOut);
  q.setStyleHint(QFont::SansSerif);
  return q;
}

Qt::Alignment alineacion_qt(ui::AlineacionTexto a) {
  switch (a) {
    case ui::AlineacionTexto::taRightJustify:
      return Qt::AlignRight | Qt::AlignVCenter;
    case ui::AlineacionTexto::taCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::AlineacionTexto::taLeftJustify:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

QString ruta_qt(const std::string& ruta_sistema) {
  if (ruta_sistema.empty()) return {};
  const std::string h = ruta_host(ruta_sistema).string();
  return QString::fromUtf8(h.data(), static_cast<qsizetype>(h.size()));
}

std::string ruta_ui(const QString& host) {
  if (host.isEmpty()) return {};
  const QByteArray b = host.toUtf8();
  return ruta_sistema(
      std::filesystem::path(std::string(b.constData(), static_cast<std::size_t>(b.size()))));
}

}  // namespace escritorio
