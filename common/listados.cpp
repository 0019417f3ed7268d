// Listing headers and margins.

#include "common/listados.hpp"

#include <ctime>
#include <string>

// Writes the opening lines of text listings to a file the caller has already opened, and supplies
// the date and time texts they use. The general header joins the organisation line, a module line
// chosen by code, the edition and, for a titled job, the title with the current date and time. The
// walls header has a fixed indent and takes its program name and title from the caller. Both build
// their margins with the same blank writer, which leaves the line open for the text that follows.
const std::string LineaOrganizacion = "Zizizodu - Programas de cálculo de estructuras";

// The codes have gaps (4 and 13 to 19); these and unknown codes give an empty text, which
// escribe_cabecera_listado tests to leave the line out.
std::string linea_modulo_listado(int codigo) {
  switch (codigo) {
    case 0:
      return "Zizizodu RAp|Módulo DEz0 - Replanteo de estructuras viarias -";
    case 1:
      return "Zizizodu RAp|Módulo VOv1 - Generación Modelo de Cálculo";
    case 2:
      return "Zizizodu RAp|Módulo RUd2 - Posproceso de Tablero";
    case 3:
      return "Zizizodu RAp|Módulo VIv3 - Cálculo de Pilas ";
    case 5:
      return "Zizizodu RAp|Módulo RUdCR - Pruebas de Carga ";
    case 6:
      return "Zizizodu RAp|Módulo RUdZp - Dimensionamiento de Zapatas ";
    case 7:
      return "Zizizodu RAp|Módulo RUdEst - Dimensionamiento de Estribos ";
    case 8:
      return "Zizizodu RAp|Módulo RUdC - Cálculo de cimentaciones ";
    case 9:
      return "Zizizodu RAp|Módulo RUdCaj - Cálculo de cajones de hormigón armado ";
    case 10:
      return "Zizizodu RAp|Módulo RUdX - Cálculo de Estructuras mixtas en cajón";
    case 11:
      return "Zizizodu RAp|Módulo DIdOD - Cálculo de Estructuras mixtas bijácenas";
    case 12:
      return "Zizizodu RAp|Módulo ROvEd - Cálculo de Armaduras en Secciónes Tipo Cajón ";
    case 20:
      return "Zizizodu RAp|Módulo RUdAl - Cálculo de Aletas de Cajones ";
    case 21:
      return "Zizizodu RAp|Módulo QVdc - Cálculo no lineal de Secciones ";
    case 22:
      return "Zizizodu RAp|Módulo ZAdEdu - Análisis Dinámico para Sismo ";
    case 23:
      return "Zizizodu RAp|Módulo RUdMedL - Medición de Puentes Losa ";
    case 24:
      return "Zizizodu RA |Módulo DUVor - Cálculo de Cimentaciones Aisladas";
    case 25:
      return "Zizizodu RA |Módulo QVVigaP - Cálculo de vigas";
    case 26:
      return "Zizizodu RA |Módulo QVePilares - Cálculo Dibujo y Medición del Cuadro de Pilares";
    default:
      return "";
  }
}

namespace {

// Local time, not UTC. strftime returns the length written, without the terminator, and the
// longest format used here gives 19 characters, well within the 32 of the buffer.
std::string formatea_momento(std::time_t momento, const char* formato) {
  std::tm local{};
  localtime_r(&momento, &local);
  char texto[32];
  const std::size_t n = std::strftime(texto, sizeof texto, formato, &local);
  return std::string(texto, n);
}

}  // namespace

std::string fecha_actual_texto() { return formatea_momento(std::time(nullptr), "%d/%m/%Y"); }
std::string hora_actual_texto() { return formatea_momento(std::time(nullptr), "%H:%M:%S"); }
std::string fecha_hora_texto(std::time_t momento) {
  return formatea_momento(momento, "%d/%m/%Y %H:%M:%S");
}

// The test must come before the cast: a negative count turned into size_t would ask for an
// enormous string.
void escribe_blancos(TArchivoTexto& f, int n) {
  if (n > 0) f.escribe(std::string(static_cast<std::size_t>(n), ' '));
}

// Fills a line up to column 79 when n characters are already on it: n = 5 gives 74 dashes. From n
// = 79 on, only the line end is written.
void subraya_linea(TArchivoTexto& f, int n) {
  const int guiones = 79 - n;
  if (guiones > 0) f.escribe(std::string(static_cast<std::size_t>(guiones), '-'));
  f.escribe_linea();
}

void escribe_cabecera_listado(TArchivoTexto& f, const std::string& titulo_obra, int codigo_modulo,
                              int sangria, const std::string& edicion, const std::string& fecha) {
  // Edition and date fall back separately, so a caller may give one and leave the other empty.
  const std::string ed = edicion.empty() ? "2.81" : edicion;
  const std::string fe = fecha.empty() ? "12.11.2009" : fecha;

  escribe_blancos(f, sangria);
  f.escribe_linea(LineaOrganizacion);

  // A code without a module line leaves its indent on the edition's line.
  escribe_blancos(f, sangria);
  // With a margin of 5 and code 4, no module line closes the first indent, so the edition line
  // starts after 10 blanks.
  const std::string modulo = linea_modulo_listado(codigo_modulo);
  if (!modulo.empty()) f.escribe_linea(modulo);

  escribe_blancos(f, sangria);
  f.escribe_linea("            |ED " + ed + " - " + fe + " - ");
  f.escribe_linea();

  // Without a title the header ends at the blank line above, and the date and time are left out
  // too.
  if (!titulo_obra.empty()) {
    escribe_blancos(f, sangria);
    f.escribe_linea(titulo_obra);
    f.escribe_linea();
    escribe_blancos(f, sangria);
    f.escribe_linea("Fecha: " + fecha_actual_texto());
    escribe_blancos(f, sangria);
    f.escribe_linea("Hora:  " + hora_actual_texto());
  }
}

void escribe_cabecera_muros(TArchivoTexto& f, const std::string& texto_obra,
                            const std::string& programa, const std::string& titulo) {
  constexpr int kSangria = 5;
  escribe_blancos(f, kSangria);
  f.escribe_linea(LineaOrganizacion + " - Programa " + programa);
  escribe_blancos(f, kSangria);
  f.escribe_linea(titulo);
  f.escribe_linea();
  escribe_blancos(f, kSangria);
  f.escribe_linea(texto_obra);
  f.escribe_linea();
}

void procedimiento_vacio_zir(int /*n*/) {}
void procedimiento_vacio_texto(const std::string& /*texto*/) {}
