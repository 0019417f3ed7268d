// The rolled-profile tables and pictures of the program folder (data/DatosPerfiles, data/BitMaps),
// as the "Perfiles" page reads them: every series file holds its block, its rows end at "EOCab",
// each row has the designation in its first N - 1 characters and 29 values (37 for angles), and
// each series every size of its standard, in order (counted, with its first and last). Every
// row is checked against its own dimensions: the rolled I/H profiles by the catalogue closed forms
// (A, Iy, Iz, Wpl,y, Wpl,z with the root fillets), every profile by the outline the section model
// builds from the columns the page passes to it (A, Iy, Iz and Wpl,y by the shoelace formula and a
// plastic neutral axis of equal areas), and the derived columns (mass, radii of gyration, elastic
// moduli) against A and I. Tolerances: the tables print four significant digits; the model's
// fillets are polygons of six chords.
// Regenerate the tables with section/herramientas/genera_perfiles.py.

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/ruta.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kDatos = prueba_app::carpeta_datos();

// One series as the page loads it (table, block header, designation width N, dimensions
// picture), and whether its rows are angles.
struct Serie {
  const app::TGOLTF1::SeriePerfilesPagina& pagina;
  bool angular;
};

using app::TGOLTF1;
const Serie kSeries[] = {
    {TGOLTF1::SerieHP, false},  {TGOLTF1::SerieIPE, false}, {TGOLTF1::SerieIPN, false},
    {TGOLTF1::SerieUPE, false}, {TGOLTF1::SerieUPN, false}, {TGOLTF1::SerieHE, false},
    {TGOLTF1::SerieL, true},    {TGOLTF1::SerieLi, true},   {TGOLTF1::SerieHD, false},
    {TGOLTF1::SerieUC, false},
};

struct Fila {
  std::string designacion;
  std::vector<std::string> valores;  // fields 1.. of the row, as text
  double v(int campo) const {        // field `campo` (1-based) as a number
    double x = std::nan("");
    const std::string& t = valores.at(static_cast<std::size_t>(campo - 1));
    std::from_chars(t.data(), t.data() + t.size(), x);
    return x;
  }
};

std::vector<std::string> palabras(const std::string& s) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    const std::size_t j = s.find(' ', i);
    if (i < s.size()) r.push_back(s.substr(i, j == std::string::npos ? j : j - i));
    i = j == std::string::npos ? s.size() : j;
  }
  return r;
}

// The rows of a series, as the page cuts them; `bloque` tells whether the header was found and
// `cerrado` whether an "EOCab" line ended the rows; `crlf` whether every line ends in CR LF.
std::vector<Fila> lee_serie(const Serie& s, bool& bloque, bool& cerrado, bool& crlf) {
  const std::string texto = prueba_app::lee(kDatos / "DatosPerfiles" / s.pagina.tabla);
  std::vector<Fila> filas;
  bloque = cerrado = false;
  crlf = !texto.empty() && texto.back() == '\n';
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t fin = texto.find('\n', i);
    if (fin == std::string::npos) fin = texto.size();
    if (fin == i || texto[fin - 1] != '\r') crlf = false;
    std::string linea = texto.substr(i, fin - i);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    i = fin + 1;
    if (!bloque) {
      bloque = linea.rfind(s.pagina.cabecera, 0) == 0;
      continue;
    }
    if (linea.find("EOCab") != std::string::npos) {
      cerrado = true;
      break;
    }
    const std::size_t n = static_cast<std::size_t>(s.pagina.ancho_designacion - 1);
    std::string nombre = linea.substr(0, n);
    while (!nombre.empty() && nombre.back() == ' ') nombre.pop_back();
    filas.push_back({nombre, palabras(linea.size() > n ? linea.substr(n) : "")});
  }
  return filas;
}

// Profile type as the page takes it from the designation's first word.
int tipo_perfil(const std::string& designacion) {
  std::string serie = palabras(designacion).at(0);
  if (serie.rfind("UC", 0) == 0) serie = "H" + serie;
  const char primera = static_cast<char>(std::toupper(static_cast<unsigned char>(serie[0])));
  const char ultima = static_cast<char>(std::toupper(static_cast<unsigned char>(serie.back())));
  if (primera == 'L') return 4;
  if (primera == 'U') return ultima == 'N' ? 3 : 2;
  return ultima == 'N' ? 1 : 0;
}

// --- plane integrals of a closed outline (mm) ---------------------------------------------------
using Puntos = std::vector<std::pair<double, double>>;  // (y, z)

struct Integrales {
  double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0;  // about the origin
};

Integrales integra(const Puntos& p) {
  Integrales r;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const auto [y0, z0] = p[k];
    const auto [y1, z1] = p[(k + 1) % p.size()];
    const double c = y0 * z1 - y1 * z0;
    r.A += c / 2;
    r.Sy += (z0 + z1) * c / 6;
    r.Sz += (y0 + y1) * c / 6;
    r.Iyy += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12;
    r.Izz += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
  }
  if (r.A < 0) r = {-r.A, -r.Sy, -r.Sz, -r.Iyy, -r.Izz};
  return r;
}

// The part of the outline where z >= c (one half-plane; a simple polygon stays exact).
Puntos sobre(const Puntos& p, double c) {
  Puntos r;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const auto a = p[k], b = p[(k + 1) % p.size()];
    const double da = a.second - c, db = b.second - c;
    if (da >= 0) r.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const double t = da / (da - db);
      r.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
    }
  }
  return r;
}

// Plastic modulus about the horizontal axis that halves the area.
double wpl_horizontal(const Puntos& p) {
  const double area = integra(p).A;
  double lo = 1e30, hi = -1e30;
  for (const auto& q : p) lo = std::min(lo, q.second), hi = std::max(hi, q.second);
  for (int k = 0; k < 100; ++k) {
    const double c = (lo + hi) / 2;
    (integra(sobre(p, c)).A > area / 2 ? lo : hi) = c;
  }
  const double c = (lo + hi) / 2;
  Puntos girado;
  for (const auto& [y, z] : p) girado.emplace_back(-y, -z);
  const Integrales arriba = integra(sobre(p, c)), abajo = integra(sobre(girado, -c));
  return std::abs(arriba.Sy - c * arriba.A) + std::abs(abajo.Sy + c * abajo.A);
}

Puntos traspuesto(const Puntos& p) {
  Puntos r;
  for (const auto& [y, z] : p) r.emplace_back(z, y);
  return r;
}

}  // namespace

class TablasPerfilesDatos : public PruebaApp {
 protected:
  // The outline (mm) the section model builds for a row, from the columns the page passes.
  Puntos contorno(const Fila& f) {
    if (!ley_escrita_) {
      TMateriales m;
      m.carpeta = sistema(raiz / "Materiales");
      fs::create_directories(raiz / "Materiales");
      m.leyes[1].nombre = "S275";
      m.DefineAceroElastoplastico(1, true, 210000.0, 275.0);
      m.EscribeMaterial(1);
      ley_escrita_ = true;
    }
    const int tipo = tipo_perfil(f.designacion);
    const bool angular = tipo == 4;
    TSeccion s;
    s.materiales.archivo_log.clear();
    s.materiales.carpeta = sistema(raiz / "Materiales");
    s.CreaPerfilMetalico(f.designacion, "S275", f.v(2), f.v(3), f.v(4), f.v(5),
                         angular ? f.v(5) : f.v(6), f.v(10), angular ? f.v(6) : f.v(7), tipo);
    const parte& p = s.datos.partes[1];
    Puntos r;
    for (int k = 1; k < p.num_puntos; ++k) r.emplace_back(p.y[k] * 1000, p.z[k] * 1000);
    return r;
  }

 private:
  bool ley_escrita_ = false;
};

// Every file and block the page loads exists, ends its rows at "EOCab", and holds rows of the
// width and value count of its kind; the designations fit and start with their series.
TEST_F(TablasPerfilesDatos, CadaSerieTieneSuBloqueYFilasCompletas) {
  for (const Serie& s : kSeries) {
    SCOPED_TRACE(s.pagina.tabla);
    bool bloque = false, cerrado = false, crlf = false;
    const std::vector<Fila> filas = lee_serie(s, bloque, cerrado, crlf);
    ASSERT_TRUE(bloque) << "block " << s.pagina.cabecera;
    EXPECT_TRUE(cerrado) << "rows end at EOCab";
    EXPECT_TRUE(crlf) << "CR LF lines";
    EXPECT_GE(filas.size(), 6u);
    for (const Fila& f : filas) {
      SCOPED_TRACE(f.designacion);
      ASSERT_EQ(f.valores.size(), s.angular ? 37u : 29u);
      EXPECT_FALSE(f.designacion.empty());
      EXPECT_LT(static_cast<int>(f.designacion.size()), s.pagina.ancho_designacion);
      EXPECT_EQ(tipo_perfil(f.designacion) == 4, s.angular);
      // Numbers wherever the page reads them as numbers (the I/H bolt columns 11-13 may be "-").
      for (int c = 1; c <= 29; ++c) {
        if (s.angular || c < 11 || c > 13) {
          EXPECT_TRUE(std::isfinite(f.v(c))) << "field " << c;
        }
      }
    }
  }
}

// Every series holds every size of its dimension standard (EN 10365 for I, H and U, BS 4-1 for
// UC and the HP 305 and 360, ASTM A6 for the HD 360 and 400, EN 10056-1 for angles), in order:
// the sub-series of a file one after the other (HE A, then B, then M), each with its number of
// sizes, its first and its last, and the numbers of its designations ("HE 300 A" 300,
// "UC 203x203x46" 203 203 46) never going down from one row to the next.
TEST_F(TablasPerfilesDatos, CadaSerieTieneTodosSusTamanosEnOrden) {
  struct Subserie {
    const char* clave;
    std::size_t tamanos;
    const char* primero;
    const char* ultimo;
  };
  struct Caso {
    Serie serie;
    std::vector<Subserie> subseries;
  };
  const Caso casos[] = {
      {{TGOLTF1::SerieIPE, false}, {{"IPE", 22, "IPE 80", "IPE 750x196"}}},
      {{TGOLTF1::SerieHE, false},
       {{"HE A", 24, "HE 100 A", "HE 1000 A"},
        {"HE B", 24, "HE 100 B", "HE 1000 B"},
        {"HE M", 24, "HE 100 M", "HE 1000 M"}}},
      {{TGOLTF1::SerieIPN, false}, {{"IPN", 23, "IPN 80", "IPN 600"}}},
      {{TGOLTF1::SerieUPN, false}, {{"UPN", 18, "UPN 50", "UPN 400"}}},
      {{TGOLTF1::SerieUPE, false}, {{"UPE", 14, "UPE 80", "UPE 400"}}},
      {{TGOLTF1::SerieHD, false}, {{"HD", 38, "HD 260x54.1", "HD 400x1086"}}},
      {{TGOLTF1::SerieHP, false}, {{"HP", 29, "HP 200x43", "HP 400x231"}}},
      {{TGOLTF1::SerieUC, false}, {{"UC", 36, "UC 152x152x23", "UC 356x406x634"}}},
      {{TGOLTF1::SerieL, true}, {{"L", 44, "L 20x20x3", "L 250x250x35"}}},
      {{TGOLTF1::SerieLi, true}, {{"L", 46, "L 30x20x3", "L 200x150x15"}}},
  };
  // "HE 300 A" -> "HE A"; any other designation, its first word.
  const auto clave = [](const std::string& designacion) {
    const std::vector<std::string> w = palabras(designacion);
    return w.at(0) == "HE" ? "HE " + w.back() : w.at(0);
  };
  // The numbers of a designation, in order.
  const auto numeros = [](const std::string& designacion) {
    std::vector<double> r;
    for (std::size_t i = 0; i < designacion.size();) {
      double x = 0;
      const auto [fin, error] =
          std::from_chars(designacion.data() + i, designacion.data() + designacion.size(), x);
      if (error == std::errc() && std::isdigit(static_cast<unsigned char>(designacion[i]))) {
        r.push_back(x);
        i = static_cast<std::size_t>(fin - designacion.data());
      } else {
        ++i;
      }
    }
    return r;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie.pagina.tabla);
    bool bloque, cerrado, crlf;
    const std::vector<Fila> filas = lee_serie(c.serie, bloque, cerrado, crlf);
    std::vector<std::vector<std::string>> grupos;  // designations by sub-series, file order
    std::vector<std::string> claves;
    for (const Fila& f : filas) {
      if (claves.empty() || claves.back() != clave(f.designacion)) {
        claves.push_back(clave(f.designacion));
        grupos.emplace_back();
      }
      grupos.back().push_back(f.designacion);
    }
    ASSERT_EQ(grupos.size(), c.subseries.size());
    for (std::size_t k = 0; k < grupos.size(); ++k) {
      const Subserie& e = c.subseries[k];
      SCOPED_TRACE(e.clave);
      EXPECT_EQ(claves[k], e.clave);
      EXPECT_EQ(grupos[k].size(), e.tamanos);
      EXPECT_EQ(grupos[k].front(), e.primero);
      EXPECT_EQ(grupos[k].back(), e.ultimo);
      for (std::size_t i = 1; i < grupos[k].size(); ++i)
        EXPECT_LE(numeros(grupos[k][i - 1]), numeros(grupos[k][i]))
            << grupos[k][i - 1] << " antes de " << grupos[k][i];
    }
  }
}

// The dimensions pictures the series name are JPEG files (start and end markers).
TEST_F(TablasPerfilesDatos, LasImagenesDeLasSeriesSonJpeg) {
  for (const Serie& s : kSeries) {
    SCOPED_TRACE(s.pagina.dibujo);
    const std::string jpg = prueba_app::lee(kDatos / "BitMaps" / s.pagina.dibujo);
    ASSERT_GT(jpg.size(), 1000u);
    EXPECT_EQ(jpg.substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(jpg.substr(jpg.size() - 2), "\xFF\xD9");
  }
}

// Rolled I and H profiles with parallel flanges against the catalogue closed forms, root fillets
// included (fillet area (4 - pi) r^2, own inertia 0.03 r^4, centroid 0.2234 r from the corner).
TEST_F(TablasPerfilesDatos, LosPerfilesIyHCumplenLasFormulasDeCatalogo) {
  constexpr double kPi = std::numbers::pi;
  for (const Serie& s : kSeries) {
    bool bloque, cerrado, crlf;
    for (const Fila& f : lee_serie(s, bloque, cerrado, crlf)) {
      if (tipo_perfil(f.designacion) != 0) continue;
      SCOPED_TRACE(f.designacion);
      const double h = f.v(2), b = f.v(3), tw = f.v(4), tf = f.v(5), r = f.v(6);
      const double hw = h - 2 * tf;
      const double A = 2 * b * tf + hw * tw + (4 - kPi) * r * r;
      const double Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 0.03 * std::pow(r, 4) +
                        0.2146 * r * r * std::pow(hw - 0.4468 * r, 2);
      const double Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 0.03 * std::pow(r, 4) +
                        0.2146 * r * r * std::pow(tw + 0.4468 * r, 2);
      const double Wply = tw * h * h / 4 + (b - tw) * (h - tf) * tf +
                          (4 - kPi) / 2 * r * r * (h - 2 * tf) + (3 * kPi - 10) / 3 * r * r * r;
      const double Wplz = b * b * tf / 2 + hw * tw * tw / 4 + r * r * r * (10.0 / 3 - kPi) +
                          (2 - kPi / 2) * tw * r * r;
      EXPECT_NEAR(f.v(8), A / 100, 0.002 * A / 100) << "A";
      EXPECT_NEAR(f.v(16), Iy / 1e4, 0.002 * Iy / 1e4) << "Iy";
      EXPECT_NEAR(f.v(21), Iz / 1e4, 0.002 * Iz / 1e4) << "Iz";
      EXPECT_NEAR(f.v(18), Wply / 1e3, 0.002 * Wply / 1e3) << "Wpl,y";
      EXPECT_NEAR(f.v(23), Wplz / 1e3, 0.002 * Wplz / 1e3) << "Wpl,z";
      EXPECT_NEAR(f.v(9), h - 2 * tf, 0.01) << "hi";
      EXPECT_NEAR(f.v(10), h - 2 * tf - 2 * r, 0.01) << "d";
    }
  }
}

// Every row, tapered flanges, channels and angles included, against the outline the section
// model builds from the columns the page passes (h, b, tw, tf, r, d, r2 by type): area, second
// moments about the centroid, plastic modulus about the horizontal axis; and the columns derived
// from them: mass (7850 kg/m3), radii of gyration, elastic moduli.
TEST_F(TablasPerfilesDatos, CadaFilaCasaConElContornoDeSusDimensiones) {
  for (const Serie& s : kSeries) {
    bool bloque, cerrado, crlf;
    for (const Fila& f : lee_serie(s, bloque, cerrado, crlf)) {
      SCOPED_TRACE(f.designacion);
      const Puntos p = contorno(f);
      ASSERT_GT(p.size(), 10u);
      const Integrales q = integra(p);
      const double yg = q.Sz / q.A, zg = q.Sy / q.A;
      const double Iy = q.Iyy - q.A * zg * zg, Iz = q.Izz - q.A * yg * yg;
      // Fields of A, Iy, Wel,y, Wpl,y, iy, Iz, Wel,z, iz by the table's kind.
      const int cA = s.angular ? 7 : 8, cIy = 16, cWely = 17, cWply = 18, ciy = 19, cIz = 21;
      const int cWelz = 22, ciz = 24;
      const double A = f.v(cA);
      EXPECT_NEAR(A, q.A / 100, 0.006 * A) << "A";
      EXPECT_NEAR(f.v(cIy), Iy / 1e4, 0.006 * f.v(cIy)) << "Iy";
      EXPECT_NEAR(f.v(cIz), Iz / 1e4, 0.01 * f.v(cIz)) << "Iz";
      EXPECT_NEAR(f.v(cWply), wpl_horizontal(p) / 1e3, 0.006 * f.v(cWply)) << "Wpl,y";
      EXPECT_NEAR(f.v(23), wpl_horizontal(traspuesto(p)) / 1e3, 0.01 * f.v(23)) << "Wpl,z";

      EXPECT_NEAR(f.v(1), 0.785 * A, 0.003 * f.v(1)) << "mass";
      EXPECT_NEAR(f.v(ciy), std::sqrt(f.v(cIy) / A), 0.003 * f.v(ciy)) << "iy";
      EXPECT_NEAR(f.v(ciz), std::sqrt(f.v(cIz) / A), 0.003 * f.v(ciz)) << "iz";
      const double h = f.v(2), b = f.v(3);
      // Extreme fibres: half the depth for I and U; the toes for angles (heel at the origin).
      const double vz = s.angular ? h + zg : h / 2;
      const double vy = tipo_perfil(f.designacion) >= 2 ? b - yg : b / 2;
      EXPECT_NEAR(f.v(cWely), f.v(cIy) / (vz / 10), 0.004 * f.v(cWely)) << "Wel,y";
      EXPECT_NEAR(f.v(cWelz), f.v(cIz) / (vy / 10), 0.01 * f.v(cWelz)) << "Wel,z";
      if (s.angular) {
        EXPECT_NEAR(f.v(8), -zg / 10, 0.01) << "zs";
        EXPECT_NEAR(f.v(9), yg / 10, 0.01) << "ys";
        // Principal moments keep the sum of the axial ones.
        EXPECT_NEAR(f.v(25) + f.v(26), f.v(cIy) + f.v(cIz), 0.004 * (f.v(25) + f.v(26)));
      }
    }
  }
}
