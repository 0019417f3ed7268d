#include "desktop/conversion_qt.hpp"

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

QFont fuente_qt(const ui::Fuente& f) {
  QFont q(qs(f.Name));
  q.setPointSize(f.Size > 0 ? f.Size : 8);
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  q.setStrikeOut(f.StrikeOut);
  // Names of the original's fonts are not on this system: let the font matcher pick a sans.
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
