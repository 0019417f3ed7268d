// Weld groups: seam model, derived geometry, the standard weld file, the dataset views of seams
// and properties, and the group properties.

#include "section/soldaduras.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ui/dataset.hpp"

namespace {

constexpr double kGrados = std::numbers::pi / 180.0;

std::string archivo_soldaduras_tipo() {
  return CarpetaPrograma + "\\GOLT\\DimPorticosTipo.Txt";
}

// A number of a field (or a cell) with its default when absent or not a number.
double real_defecto(std::string_view texto, double defecto) {
  double valor = 0.0;
  bool ok = false;
  lee_real_defecto(texto, valor, ok, defecto);
  return valor;
}

// First letter of a text, upper case (accented letters too); "" for an empty text.
std::string primera_letra(std::string_view texto) { return mayusculas_ansi(caracter(texto, 1)); }

// Whether a symmetry cell says yes: its first letter is the yes text's first letter in either
// case. An empty cell or an empty yes text means no.
bool es_si(std::string_view celda, std::string_view texto_si) {
  const std::string c = primera_letra(celda);
  return !c.empty() && c == primera_letra(texto_si);
}

// Fixed notation with the process's decimal separator, as the grids show numbers.
std::string texto_fijo(double x, int decimales) {
  std::string s = formatea_fijo(x, decimales);
  const char sep = separador_decimal_sistema();
  if (sep != '.') {
    for (char& c : s)
      if (c == '.') c = sep;
  }
  return s;
}

double factor_simetria(const TBooleanos& simetria, int i) { return simetria[i] ? 2.0 : 1.0; }

// a / b, or 0 when b is 0 (a group without area, or a lever of 0).
double cociente_o_cero(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// Opens the standard weld file and seeks the block; false (the file closed) when either is
// missing. A failed open has been reported by abre_lectura.
bool busca_bloque(TArchivoTexto& f, const std::string& bloque) {
  abre_lectura(f, archivo_soldaduras_tipo());
  if (!f.abierto()) return false;
  bool encontrado = false;
  cabecera_contiene(bloque, f, encontrado);
  if (!encontrado) f.cierra();
  return encontrado;
}

void anade_propiedad(ui::DataSet& datos, const std::string& nombre, double valor, int decimales) {
  datos.Append();
  datos.FieldByName("Propiedad").SetAsString(nombre);
  datos.FieldByName("Valor").SetAsString(texto_fijo(valor, decimales));
  datos.Post();
}

}  // namespace

void calcula_extremos_cordones(int n, const TBooleanos& simetria, const TReales& primero0,
                               const TReales& primerof, const TReales& segundo0,
                               const TReales& segundof, double& primero_min,
                               double& primero_max, double& segundo_min, double& segundo_max) {
  primero_min = 1000000.0;
  primero_max = -1000000.0;
  segundo_min = 1000000.0;
  segundo_max = -1000000.0;
  auto primero = [&](double v) {
    primero_min = std::fmin(primero_min, v);
    primero_max = std::fmax(primero_max, v);
  };
  auto segundo = [&](double v) {
    segundo_min = std::fmin(segundo_min, v);
    segundo_max = std::fmax(segundo_max, v);
  };
  for (int i = 0; i < n; ++i) {
    primero(primero0[i]);
    primero(primerof[i]);
    segundo(segundo0[i]);
    segundo(segundof[i]);
    if (simetria[i]) {
      primero(-primero0[i]);
      primero(-primerof[i]);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Frontal weld

void TSoldaduraFr::Dimensiona() {
  const int n = NumCordones;
  y0.fija_longitud(n);
  z0.fija_longitud(n);
  yf.fija_longitud(n);
  zf.fija_longitud(n);
  e.fija_longitud(n);
  L.fija_longitud(n);
  a.fija_longitud(n);
  alpha.fija_longitud(n);
  Simetria.fija_longitud(n);
}

// Ends of a seam across the member, from its projection across it: a symmetric seam (one of a
// mirrored pair) starts at the gap e/2 from the axis on the side its direction gives; any other
// seam is centred on the axis.
static void extremos_transversales(bool simetrico, bool positivo, double proyeccion, double e,
                                   double& inicio, double& fin) {
  if (simetrico) {
    inicio = positivo ? -proyeccion - e / 2.0 : -proyeccion + e / 2.0;
    fin = positivo ? -e / 2.0 : e / 2.0;
  } else {
    inicio = -proyeccion / 2.0;
    fin = inicio + proyeccion;
  }
}

void TSoldaduraFr::CalculaGeometria() {
  for (int i = 0; i < NumCordones; ++i) {
    const double ang = alpha[i] * kGrados;
    const double c = std::cos(ang);
    // 90 and -90 degrees count as a positive cosine, 270 as a negative one.
    const bool coseno_positivo = c > 0.0 || std::fabs(alpha[i]) == 90.0;  // cos is ~6e-17 there
    extremos_transversales(Simetria[i], coseno_positivo, L[i] * c, e[i], y0[i], yf[i]);
    zf[i] = z0[i] + L[i] * std::sin(ang);
  }
}

void TSoldaduraFr::LeeSoldaduraTipo() {
  TArchivoTexto f;
  if (busca_bloque(f, "[SOLDADURA FRONTAL TIPO]")) {
    // Nothing of the seams before: every array starts empty, each new seam from zero.
    NumCordones = 0;
    Dimensiona();
    TCampos campos;
    int n = 0;
    while (!f.fin_archivo()) {
      const std::string linea = f.lee_linea();
      if (contiene(linea, "EOCab")) break;
      const int i = NumCordones;
      ++NumCordones;
      Dimensiona();
      separa_campos(linea, ' ', n, campos);
      z0[i] = real_defecto(campos[1], -150.0);
      Simetria[i] = primera_letra(campos[2]) == "S";
      e[i] = Simetria[i] ? real_defecto(campos[3], 10.0) : 0.0;
      alpha[i] = real_defecto(campos[4], 0.0);
      L[i] = real_defecto(campos[5], 0.0);
      a[i] = real_defecto(campos[6], 0.0);
    }
    f.cierra();
  }
  CalculaGeometria();
}

void TSoldaduraFr::LeeCordones(const std::string& texto_si, ui::DataSet& datos) {
  NumCordones = 0;
  Dimensiona();
  datos.First();
  while (!datos.Eof()) {
    const int i = NumCordones;
    ++NumCordones;
    Dimensiona();
    z0[i] = real_defecto(datos.FieldByName("z0 [mm]").AsString(), -150.0);
    // The start abscissa is always derived; the cell is read and left alone.
    (void)datos.FieldByName("y0 [mm]").AsString();
    Simetria[i] = es_si(datos.FieldByName("Simetria").AsString(), texto_si);
    if (Simetria[i]) {
      e[i] = real_defecto(datos.FieldByName("e [mm]").AsString(), 10.0);
    } else {
      datos.Edit();
      datos.FieldByName("e [mm]").SetAsFloat(0.0);
      datos.Post();
      e[i] = 0.0;
    }
    alpha[i] = real_defecto(datos.FieldByName("alpha").AsString(), 0.0);
    L[i] = real_defecto(datos.FieldByName("L [mm]").AsString(), 0.0);
    a[i] = real_defecto(datos.FieldByName("a [mm]").AsString(), 0.0);
    datos.Next();
  }
  CalculaGeometria();
}

void TSoldaduraFr::MuestraCordones(ui::DataSet& datos, const std::string& texto_si,
                                   const std::string& texto_no) {
  datos.EmptyDataSet();
  for (int i = 0; i < NumCordones; ++i) {
    datos.Append();
    datos.FieldByName("Cordon").SetAsInteger(i + 1);
    datos.FieldByName("y0 [mm]").SetAsString(texto_fijo(y0[i], 1));
    datos.FieldByName("z0 [mm]").SetAsString(texto_fijo(z0[i], 1));
    datos.FieldByName("yf [mm]").SetAsString(texto_fijo(yf[i], 1));
    datos.FieldByName("zf [mm]").SetAsString(texto_fijo(zf[i], 1));
    datos.FieldByName("e [mm]").SetAsString(texto_fijo(e[i], 1));
    datos.FieldByName("alpha").SetAsString(texto_fijo(alpha[i], 2));
    datos.FieldByName("L [mm]").SetAsString(texto_fijo(L[i], 0));
    datos.FieldByName("a [mm]").SetAsString(texto_fijo(a[i], 0));
    datos.FieldByName("Simetria").SetAsString(Simetria[i] ? texto_si : texto_no);
    datos.Post();
  }
}

void TSoldaduraFr::MuestraPropiedades(ui::DataSet& datos) {
  datos.EmptyDataSet();
  anade_propiedad(datos, "A [cm2]", CalculaArea() / 100.0, 2);
  anade_propiedad(datos, "zg [cm]", CalculaZg() / 10.0, 2);
  anade_propiedad(datos, "Iz [cm4]", CalculaInerciaZ() / 10000.0, 0);
  anade_propiedad(datos, "Wz,sup [cm3]", CalculaWzSup() / 1000.0, 2);
  anade_propiedad(datos, "Wz,inf [cm3]", CalculaWzInf() / 1000.0, 2);
}

// Static moment of the seams about the axis along which `ini`/`fin` measure their ends.
template <class Soldadura, class Coordenadas>
double momento_estatico_cordones(const Soldadura& s, const Coordenadas& ini,
                                 const Coordenadas& fin) {
  double suma = 0.0;
  for (int i = 0; i < s.NumCordones; ++i)
    suma += factor_simetria(s.Simetria, i) * s.a[i] * s.L[i] * (ini[i] + fin[i]) / 2.0;
  return suma;
}

// Second moment of the seams about the level `centro` of that axis: each seam's own term (its
// extent along the axis seen through the throat, when the seam is not parallel to the axis) and
// its Steiner term. `seno` says whether the seam's slant to the axis is its angle's sine (z) or
// cosine (x).
template <class Soldadura, class Coordenadas>
double inercia_cordones(const Soldadura& s, const Coordenadas& ini, const Coordenadas& fin,
                        double centro, bool seno) {
  double suma = 0.0;
  for (int i = 0; i < s.NumCordones; ++i) {
    const double k = factor_simetria(s.Simetria, i);
    const double angulo = s.alpha[i] * kGrados;
    const double f = std::fabs(seno ? std::sin(angulo) : std::cos(angulo));
    const double d = ini[i] - fin[i];
    if (f > 0.001) suma += k / 12.0 * s.a[i] / f * d * d * std::fabs(d);
    const double palanca = (ini[i] + fin[i]) / 2.0 - centro;
    suma += k * s.a[i] * s.L[i] * palanca * palanca;
  }
  return suma;
}

double TSoldaduraFr::CalculaArea() {
  double suma = 0.0;
  for (int i = 0; i < NumCordones; ++i) suma += factor_simetria(Simetria, i) * a[i] * L[i];
  Area = suma;
  return Area;
}

double TSoldaduraFr::MomentoEstaticoZ() { return momento_estatico_cordones(*this, z0, zf); }

double TSoldaduraFr::MomentoEstaticoX() { return momento_estatico_cordones(*this, x0, xf); }

double TSoldaduraFr::CalculaZg() {
  const double m = MomentoEstaticoZ();
  zg = cociente_o_cero(m, CalculaArea());
  return zg;
}

double TSoldaduraFr::CalculaXg() {
  const double m = MomentoEstaticoX();
  xg = cociente_o_cero(m, CalculaArea());
  return xg;
}

double TSoldaduraFr::CalculaInerciaZ() {
  CalculaZg();
  InerciaZ = inercia_cordones(*this, z0, zf, zg, true);
  return InerciaZ;
}

double TSoldaduraFr::CalculaInerciaX() {
  CalculaXg();
  InerciaX = inercia_cordones(*this, x0, xf, xg, false);
  return InerciaX;
}

double TSoldaduraFr::CalculaWzSup() {
  CalculaExtremos("X", ymin, ymax, zmin, zmax);
  return cociente_o_cero(InerciaZ, zg - zmin);
}

double TSoldaduraFr::CalculaWzInf() {
  CalculaExtremos("X", ymin, ymax, zmin, zmax);
  return cociente_o_cero(InerciaZ, zmax - zg);
}

void TSoldaduraFr::CalculaExtremos(const std::string& eje, double& primero_min,
                                   double& primero_max, double& segundo_min,
                                   double& segundo_max) {
  const std::string letra = primera_letra(eje);
  if (letra == "X")
    calcula_extremos_cordones(NumCordones, Simetria, y0, yf, z0, zf, primero_min, primero_max,
                              segundo_min, segundo_max);
  else if (letra == "Y")
    calcula_extremos_cordones(NumCordones, Simetria, x0, xf, z0, zf, primero_min, primero_max,
                              segundo_min, segundo_max);
  else if (letra == "Z")
    calcula_extremos_cordones(NumCordones, Simetria, x0, xf, y0, yf, primero_min, primero_max,
                              segundo_min, segundo_max);
}

// ---------------------------------------------------------------------------------------------
// Lateral weld

void TSoldaduraLat::Dimensiona() {
  TSoldaduraFr::Dimensiona();
  const int n = NumCordones;
  x0.fija_longitud(n);
  xf.fija_longitud(n);
  Situacion.fija_longitud(n);
  alpha.fija_longitud(n);
  SitInteger.fija_longitud(n);
}

void TSoldaduraLat::CalculaGeometria() {
  for (int i = 0; i < NumCordones; ++i) {
    const double ang = alpha[i] * kGrados;
    const char16_t letra = Situacion[i];
    const bool ala_sup = letra == u'S' || letra == u's';
    if (ala_sup || letra == u'I' || letra == u'i') {
      // The symmetric branch tests the cosine and offsets by the sine: a flange seam at gamma
      // runs across the flange by L sin(gamma) and along the member by L cos(gamma).
      const double s = std::sin(ang);
      extremos_transversales(Simetria[i], std::cos(ang) > 0.0, L[i] * s, e[i], y0[i], yf[i]);
      xf[i] = x0[i] + L[i] * std::cos(ang);
      z0[i] = zf[i] = ala_sup ? zTF : zBF;
    } else {
      xf[i] = x0[i] - L[i] * std::cos(ang);
      zf[i] = z0[i] + L[i] * std::sin(ang);
      y0[i] = yf[i] = 0.0;
    }
  }
}

void TSoldaduraLat::LeeSoldaduraTipo(const std::string& bloque) {
  TArchivoTexto f;
  if (busca_bloque(f, bloque)) {
    // Nothing of the seams before (a web seam sets no copy of its own): every array starts empty.
    NumCordones = 0;
    Dimensiona();
    TCampos campos;
    int n = 0;
    char16_t letra = 0;  // situation of the current group
    while (!f.fin_archivo()) {
      std::string linea = f.lee_linea();
      if (contiene(linea, "EOCab")) break;
      const int i = NumCordones;
      ++NumCordones;
      Dimensiona();
      separa_campos(linea, ' ', n, campos);
      if (n == 1) {
        // A group line: its letter, the flange height for "S" and "I", then the seam's data.
        const std::string c = primera_letra(campos[1]);
        if (c == "S") {
          letra = u'S';
          SitInteger[i] = 0;
          zTF = real_defecto(recorta(f.lee_linea()), -100.0);
        } else if (c == "W") {
          letra = u'W';
          SitInteger[i] = 1;
        } else if (c == "I") {
          letra = u'I';
          SitInteger[i] = 2;
          zBF = real_defecto(recorta(f.lee_linea()), 100.0);
        } else {
          letra = 0;
        }
        linea = f.lee_linea();
        separa_campos(linea, ' ', n, campos);
      }
      Situacion[i] = letra;
      if (letra == u'S' || letra == u'I') {
        x0[i] = real_defecto(campos[1], -150.0);
        Simetria[i] = primera_letra(campos[2]) == "S";
        e[i] = Simetria[i] ? real_defecto(campos[3], 10.0) : 0.0;
        alpha[i] = real_defecto(campos[4], 0.0);
        L[i] = real_defecto(campos[5], 0.0);
        a[i] = real_defecto(campos[6], 0.0);
      } else {
        x0[i] = real_defecto(campos[1], -90.0);
        z0[i] = real_defecto(campos[2], -90.0);
        alpha[i] = real_defecto(campos[3], 0.0);
        L[i] = real_defecto(campos[4], 0.0);
        a[i] = real_defecto(campos[5], 0.0);
      }
    }
    f.cierra();
  }
  CalculaGeometria();
}

void TSoldaduraLat::LeeCordones(const std::string& texto_si, ui::DataSet& datos) {
  datos.SetFiltered(false);
  NumCordones = 0;
  Dimensiona();
  datos.First();
  while (!datos.Eof()) {
    const int i = NumCordones;
    ++NumCordones;
    Dimensiona();
    x0[i] = real_defecto(datos.FieldByName("xi [mm]").AsString(), -150.0);
    y0[i] = real_defecto(datos.FieldByName("yi [mm]").AsString(), -150.0);
    z0[i] = real_defecto(datos.FieldByName("zi [mm]").AsString(), -150.0);
    int codigo = 0;
    bool ok = false;
    lee_entero_defecto(datos.FieldByName("SitInteger").AsString(), 0, codigo, ok);
    SitInteger[i] = codigo;
    Simetria[i] = es_si(datos.FieldByName("Simetria").AsString(), texto_si);
    if (Simetria[i]) {
      e[i] = real_defecto(datos.FieldByName("e [mm]").AsString(), 10.0);
    } else {
      datos.Edit();
      datos.FieldByName("e [mm]").SetAsFloat(0.0);
      datos.Post();
      e[i] = 0.0;
    }
    const std::string numero = entero_a_texto(i + 1);
    auto marca = [&](const char* campo_angulo, char16_t letra, const char* sufijo) {
      alpha[i] = real_defecto(datos.FieldByName(campo_angulo).AsString(), 0.0);
      Situacion[i] = letra;
      datos.Edit();
      datos.FieldByName("Cordon").SetAsString(numero + sufijo);
      datos.Post();
    };
    if (codigo == 0)
      marca("gamma", u'S', "-TF");
    else if (codigo == 1)
      marca("beta", u'W', "-W");
    else if (codigo == 2)
      marca("gamma", u'I', "-BF");
    L[i] = real_defecto(datos.FieldByName("L [mm]").AsString(), 0.0);
    a[i] = real_defecto(datos.FieldByName("a [mm]").AsString(), 0.0);
    datos.Next();
  }
  CalculaGeometria();
  datos.SetFiltered(true);
}

void TSoldaduraLat::MuestraCordones(ui::DataSet& datos, const std::string& texto_si,
                                    const std::string& texto_no,
                                    const std::string& nombre_ala_sup,
                                    const std::string& nombre_alma,
                                    const std::string& nombre_ala_inf) {
  datos.SetFiltered(false);
  datos.EmptyDataSet();
  for (int i = 0; i < NumCordones; ++i) {
    datos.Append();
    datos.FieldByName("xi [mm]").SetAsString(texto_fijo(x0[i], 1));
    datos.FieldByName("yi [mm]").SetAsString(texto_fijo(y0[i], 1));
    datos.FieldByName("zi [mm]").SetAsString(texto_fijo(z0[i], 1));
    datos.FieldByName("xf [mm]").SetAsString(texto_fijo(xf[i], 1));
    datos.FieldByName("yf [mm]").SetAsString(texto_fijo(yf[i], 1));
    datos.FieldByName("zf [mm]").SetAsString(texto_fijo(zf[i], 1));
    datos.FieldByName("e [mm]").SetAsString(texto_fijo(e[i], 1));
    datos.FieldByName("beta").SetAsString(texto_fijo(alpha[i], 2));
    datos.FieldByName("gamma").SetAsString(texto_fijo(alpha[i], 2));
    datos.FieldByName("L [mm]").SetAsString(texto_fijo(L[i], 0));
    datos.FieldByName("a [mm]").SetAsString(texto_fijo(a[i], 0));
    datos.FieldByName("Simetria").SetAsString(Simetria[i] ? texto_si : texto_no);
    const char16_t letra = Situacion[i];
    auto situa = [&](const std::string& nombre, int codigo) {
      datos.FieldByName("Situacion").SetAsString(nombre);
      datos.FieldByName("SitInteger").SetAsInteger(codigo);
      datos.FieldByName("Cordon").SetAsString(NombreCordon(i));
    };
    if (letra == u'I' || letra == u'i')
      situa(nombre_ala_inf, 2);
    else if (letra == u'S' || letra == u's')
      situa(nombre_ala_sup, 0);
    else if (letra == u'W' || letra == u'w')
      situa(nombre_alma, 1);
    datos.Post();
  }
  datos.SetFiltered(true);
}

std::string TSoldaduraLat::NombreCordon(int i) const {
  const std::string numero = entero_a_texto(i + 1);
  const char16_t letra = i < Situacion.longitud() ? Situacion[i] : char16_t{0};
  if (letra == u'I' || letra == u'i') return numero + "-BF";
  if (letra == u'S' || letra == u's') return numero + "-TF";
  if (letra == u'W' || letra == u'w') return numero + "-W";
  return numero;
}

void TSoldaduraLat::MuestraPropiedades(ui::DataSet& datos) {
  datos.EmptyDataSet();
  anade_propiedad(datos, "A [cm2]", CalculaArea() / 100.0, 2);
  anade_propiedad(datos, "xg [cm]", CalculaXg() / 10.0, 2);
  anade_propiedad(datos, "zg [cm]", CalculaZg() / 10.0, 2);
  const double iz = CalculaInerciaZ();
  const double ix = CalculaInerciaX();
  anade_propiedad(datos, "Ix [cm4]", iz / 10000.0, 0);
  anade_propiedad(datos, "Iz [cm4]", ix / 10000.0, 0);
  anade_propiedad(datos, "Ixz=Ix+Iz [cm4]", (ix + iz) / 10000.0, 0);
}
