// Section files and the project file of the sibling section program: crossbeams, precast beams,
// footings and pier type sections, and the project's list of grades and pier sections.

#include "section/escritores_zeb.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/cimentacion.hpp"
#include "section/escritura_seccion.hpp"

namespace {

constexpr const char* kTitulo = "Zeb 3.0";
constexpr const char* kCabecera = "**SECCION";
constexpr const char* kComentarioRUd = " Sección generada automáticamente por RUd";
constexpr const char* kComentarioDEz0 = " Sección generada automáticamente por DEz0";
constexpr const char* kPredeformaciones = " 0   0   Predeformaciones";
constexpr const char* kValoresCierre = "1.0 2.0 3.0 4.0 5.0 6.0 7.0";
constexpr const char* kOpcionesCierre = "0 0 0 0 0 0 0 0 0";
// The section reader takes at most this many trapezoids in one part.
constexpr int kTrapeciosPorParte = kMaxTrapecios;

// F(w, d): fixed notation, d decimals, right-aligned in w characters.
std::string F(double x, int w, int d) { return formatea_fijo(x, d, w); }

std::string entero(long long n) { return entero_a_texto(n); }

// A length with at least 3 decimals, more where those would cut it, right-aligned in `ancho`.
std::string L(double x, int ancho) { return formatea_sin_perdida(x, 3, ancho); }

// "<y> <z>" of a point, each L(10).
std::string punto(double y, double z) { return L(y, 10) + " " + L(z, 10); }

// Makes a folder; an existing folder (or any other failure) is not an error here.
void crea_carpeta_si_falta(const std::string& carpeta) {
  crea_carpeta(carpeta);
  resultado_es();
}

// A kind letter of a part as text (the kinds written here are ASCII).
std::string letra(char16_t c) { return std::string(1, static_cast<char>(c)); }

}  // namespace

// ------------------------------------------------------------------------------------------------
// Crossbeams as trapezoid stacks

void escribe_secciones_zeb_trapecios(const std::string& carpeta, const std::string& tipo_seccion,
                                     const TSeccionPorTrapecios& s, double fck) {
  crea_carpeta_si_falta(carpeta + "\\secciones");
  const int n = s.num_trapecios;
  if (n < 1) return;
  // Parts of at most 10 trapezoids; each one starts at the depth where the previous one ends,
  // summed from the depths as written so that the parts meet exactly.
  const int partes = (n + kTrapeciosPorParte - 1) / kTrapeciosPorParte;
  TArchivoTexto f;
  crea_archivo(f, carpeta + "\\secciones\\" + s.nombre + ".SEC");
  f.escribe_linea(kTitulo);
  f.escribe_linea(kCabecera);
  f.escribe_linea(s.nombre + kComentarioRUd);
  f.escribe_linea(tipo_seccion);
  f.escribe_linea(entero(partes) + " Número de partes");
  const std::string material = "HA-" + F(fck, 1, 0);
  double profundidad = 0.0;
  for (int primera = 1; primera <= n; primera += kTrapeciosPorParte) {
    const int ultima = std::min(n, primera + kTrapeciosPorParte - 1);
    f.escribe_linea(primera == 1 ? std::string("T 0.00") : "T " + L(profundidad, 1));
    f.escribe_linea(entero(ultima - primera + 1) + " número de trapecios");
    for (int k = primera; k <= ultima; ++k) {
      const std::string canto = L(s.canto[k], 10);
      f.escribe_linea(L(s.b_sup[k], 10) + " " + L(s.b_inf[k], 10) + " " + canto);
      double escrito = 0.0;
      convierte_real(recorta(canto), escrito);
      profundidad += escrito;
    }
    f.escribe_linea(kPredeformaciones);
    f.escribe_linea(material);
  }
  f.escribe_linea(kValoresCierre);
  f.escribe_linea(kOpcionesCierre);
  f.cierra();
}

// ------------------------------------------------------------------------------------------------
// Precast beams

void escribe_seccion_zeb_viga(const std::string& archivo, char tipo_viga,
                              const tipo_seccion_viga& viga, double fck, double, double) {
  crea_carpeta_si_falta(CarpetaProyecto + "Secciones");
  crea_carpeta_si_falta(CarpetaProyecto + "Materiales");
  TArchivoTexto f;
  crea_archivo_zir(f, CarpetaProyecto + "Secciones\\" + archivo);
  f.escribe_linea(kTitulo);
  f.escribe_linea(kCabecera);
  f.escribe_linea(archivo + kComentarioDEz0);
  f.escribe_linea("Gen");
  f.escribe_linea("1  Número de partes");

  const int n = viga.num_niveles;
  const auto& w1 = viga.abscisa_1;
  const auto& w2 = viga.abscisa_2;
  const auto& z = viga.ordenada;
  std::vector<std::string> puntos;
  if (tipo_viga == 'A' || tipo_viga == 'C') {
    const auto igual = [&](int i, int j) { return std::fabs(z[i] - z[j]) <= 1e-5; };
    const auto nulo = [](double w) { return std::fabs(w) < 1e-5; };
    // A level on the inner outline: a hollow level, or a solid one just below a hollow level at
    // another ordinate (the top level has none above it).
    const auto interior = [&](int i) {
      if (!nulo(w1[i])) return true;
      return i < n && !nulo(w1[i + 1]) && !igual(i, i + 1);
    };
    for (int i = 1; i <= n; ++i)
      if (i == n || !igual(i, i + 1)) puntos.push_back(punto(w2[i], z[i]));
    for (int i = n; i >= 2; --i)
      if (interior(i)) puntos.push_back(punto(w1[i], z[i]));
    for (int i = 2; i <= n; ++i)
      if (interior(i)) puntos.push_back(punto(-w1[i], z[i]));
    for (int i = n; i >= 1; --i)
      if (i == 1 || !igual(i, i - 1)) puntos.push_back(punto(-w2[i], z[i]));
    puntos.push_back(punto(w2[1], z[1]));
  } else if (tipo_viga == 'V' || tipo_viga == 'v') {
    for (int i = 1; i <= n; ++i) puntos.push_back(punto(w1[i] / 2.0, z[i]));
    for (int i = n; i >= 1; --i) puntos.push_back(punto(-w1[i] / 2.0, z[i]));
  } else {
    f.cierra();
    return;
  }
  f.escribe_linea("X 0.00");
  f.escribe_linea(entero(static_cast<long long>(puntos.size())));
  for (const std::string& p : puntos) f.escribe_linea(p);
  f.escribe_linea("0   0");
  f.escribe_linea("HA-" + entero(trunca(fck)));
  f.escribe_linea(kValoresCierre);
  f.escribe_linea(kOpcionesCierre);
  f.cierra();
}

// ------------------------------------------------------------------------------------------------
// Footings: the plan, the elevation along y below it and the elevation along z beside it

void TCimentacion::EscribeSeccionZeb(const std::string& carpeta, const std::string& nombre,
                                     double fck, double Y0, double Z0) const {
  crea_carpeta_si_falta(carpeta + "\\secciones");
  const double d = 0.15 * std::max(A, B);
  const double y1 = Y0 - A / 2.0, y2 = Y0 + A / 2.0;
  const double z1 = Z0 - B / 2.0, z2 = Z0 + B / 2.0;
  // Each view counter-clockwise with z upwards, as a "Gen" file gives a part that adds its area
  // (the readers refuse one run the other way outside every other part), from its top left
  // corner.
  const double vistas[3][4][2] = {
      {{y1, z2}, {y1, z1}, {y2, z1}, {y2, z2}},
      {{y1, z1 - d}, {y1, z1 - d - H}, {y2, z1 - d - H}, {y2, z1 - d}},
      {{y2 + d, z2}, {y2 + d, z1}, {y2 + d + H, z1}, {y2 + d + H, z2}},
  };
  TArchivoTexto f;
  crea_archivo(f, carpeta + "\\secciones\\" + nombre + ".SEC");
  f.escribe_linea(kTitulo);
  f.escribe_linea(kCabecera);
  f.escribe_linea(nombre + kComentarioRUd);
  f.escribe_linea("Gen");
  f.escribe_linea("3 Número de partes");
  for (const auto& vista : vistas) {
    f.escribe_linea("X 0.00");
    f.escribe_linea("4");
    for (const auto& p : vista) f.escribe_linea(punto(p[0], p[1]));
    f.escribe_linea(kPredeformaciones);
    f.escribe_linea("HA-" + F(fck, 1, 0));
  }
  f.escribe_linea(kValoresCierre);
  f.escribe_linea(kOpcionesCierre);
  f.cierra();
}

// ------------------------------------------------------------------------------------------------
// Pier type sections

void escribe_seccion_pila_zeb(const seccion& s) {
  // Made whole before the file is created: a value that is not finite ends the request naming
  // the file, before anything is written.
  LineasArchivoSeccion f(CarpetaProyecto + "Secciones\\" + s.nombre + ".SEC", escala_longitudes(s));
  f.linea(kTitulo);
  f.linea(kCabecera);
  f.linea(s.nombre);
  f.linea(s.tipo);
  f.linea(entero(s.num_partes));
  // Points and properties with the decimals of the layout (points to 0.01 mm, the pivot to
  // 0.1 mm), which the sibling program's files keep; the parameters (a bar diameter of 12.5 mm, a
  // radius, a centre, the pre-strains) with more where theirs would cut them.
  const auto par = [&](double y, double z, int d) {
    f.linea(f.fijo(y, d, "la y de un punto", 1) + " " + f.fijo(z, d, "la z de un punto", 1));
  };
  for (int k = 1; k <= s.num_partes; ++k) {
    const parte& p = s.partes[k];
    f.parte(k);
    f.linea(letra(p.tipo) + " " + f.longitud(p.ysup, 3, "la cota superior"));
    switch (p.tipo) {
      case u'X':
        f.linea(entero(p.num_puntos));
        for (int i = 1; i <= p.num_puntos; ++i) par(p.y[i], p.z[i], 5);
        break;
      case u'P':
        f.linea(entero(p.num_barras));
        for (int i = 1; i <= p.num_barras; ++i) par(p.y[i], p.z[i], 5);
        break;
      case u'C':
        f.linea(entero(p.num_puntos - 1));
        f.linea(f.longitud(p.radio, 4, "el radio"));
        f.linea(f.longitud(p.yc, 4, "la y del centro") + " " +
                f.longitud(p.zc, 4, "la z del centro"));
        break;
      case u'f':
        f.linea("1");
        par(p.y[1], p.z[1], 4);
        break;
      default:
        break;
    }
    f.linea(f.valor(p.predef_eps, 0, "la predeformación") + " " +
            f.valor(p.predef_curv, 0, "la precurvatura"));
    f.linea(p.material);
  }
  f.parte(0);
  f.linea(f.fijo(s.cierre_reales[1], 4, "el área de la sección", 1) + " " +
          f.fijo(s.cierre_reales[4], 5, "la inercia Iy de la sección", 1) + " 1 1 1 1 1 " +
          f.fijo(s.cierre_reales[5], 5, "la inercia Iz de la sección", 1));
  f.linea("1 1 1 1 1 1 1 1 1");
  if (s.tipo == "Gen") anade_datos_primarios(f, s);
  f.escribe();
}

// ------------------------------------------------------------------------------------------------
// The project file

void escribe_proyecto_zeb_pilas(int n, const TablaFija<seccion_pila, 1, kMaxSeccionesPila>& pilas) {
  std::string titulo;
  int vanos = 0, divisor = 0;
  lee_datos_generales(titulo, vanos, divisor);
  const auto nombre = [&](int i) {
    return pilas[i].nombre.empty() ? "SeccionTipo_" + entero(i) : pilas[i].nombre;
  };
  TArchivoTexto f;
  crea_archivo(f, BaseObra + ".EHE");
  f.escribe_linea(kTitulo);
  f.escribe_linea("**ARCHIVO DE PROYECTO");
  f.escribe_linea(NombreObra);
  f.escribe_linea(titulo);
  f.escribe_linea("**HORMIGONES DE PROYECTO");
  for (int fck = 25; fck <= 50; fck += 5) f.escribe_linea("HA-" + entero(fck));
  f.escribe_linea("**ACEROS DE PROYECTO");
  f.escribe_linea("B-400-S");
  f.escribe_linea("B-500-S");
  f.escribe_linea("**SECCIONES RECTANGULARES DE PROYECTO (AREAS)");
  f.escribe_linea("**SECCIONES RECTANGULARES DE PROYECTO (REDONDOS)");
  f.escribe_linea("**SECCIONES EN T DE PROYECTO");
  f.escribe_linea("**SECCIONES CIRCULARES DE PROYECTO");
  for (int i = 1; i <= n; ++i)
    if (pilas[i].tipo == 0) f.escribe_linea(nombre(i));
  f.escribe_linea("**SECCIONES GENÉRICAS DE PROYECTO");
  for (int i = 1; i <= n; ++i)
    if (pilas[i].tipo == 1 || pilas[i].tipo == 2) f.escribe_linea(nombre(i));
  f.escribe_linea("**FIN DEL ARCHIVO");
  f.cierra();
}
