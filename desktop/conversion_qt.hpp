#pragma once
// Conversions between the window layer's values and Qt's: texts (UTF-8 both ways), colours,
// fonts, alignments and system paths.

#include <QColor>
#include <QFont>
#include <QString>
#include <filesystem>
#include <string>

#include "ui/color.hpp"
#include "ui/control.hpp"

namespace escritorio {

inline QString qs(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

// A caption as a label shows it: without its mnemonic marks ("&&" is a literal "&").
QString sin_mnemonico(const std::string& caption);

// The Qt colour of a layer colour (system colours through the light palette); an invalid QColor
// for clNone and clDefault.
QColor color_qt(ui::TColor c);
// The layer colour of a Qt colour.
ui::TColor color_ui(const QColor& c);
// The sans-serif of the suite: metric-compatible with the one the forms were designed with.
inline constexpr const char* kFamiliaSans = "Liberation Sans";
// The family that stands for a font name: the metric-compatible Liberation family for the
// designs' fonts ("Tahoma", "MS Sans Serif", "Arial", "Courier New", "Times New Roman" ...), the
// name itself for another font the machine has, else the suite's sans-serif.
QString familia_qt(const std::string& nombre);
// The Qt font of a layer font: its family (familia_qt), its size in points taken at 96 pixels an
// inch (the pixel size the designs were laid out with; a negative size is pixels), bold, italic,
// underline, strike-out.
QFont fuente_qt(const ui::Fuente& f);
// The alignment flags of a text alignment (vertically centred).
Qt::Alignment alineacion_qt(ui::AlineacionTexto a);

// A system path as a host path for Qt, and back.
QString ruta_qt(const std::string& ruta_sistema);
std::string ruta_ui(const QString& ruta_host);

}  // namespace escritorio
