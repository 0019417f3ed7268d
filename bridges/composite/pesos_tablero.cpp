// Deck length, pier flag, deck width, self-weights, slab areas of the bars and impact factor.

#include "bridges/composite/pesos_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

std::uint8_t TipoImpacto = 0;
std::uint8_t SubtipoImpacto = 0;
double ParametroImpacto1 = 0.0;
double ParametroImpacto2 = 0.0;
double PesoRigidizadores = 50.0;
TAnchosTablero AnchosTablero;

double LongitudTotalTablero = 0.0;
bool HayPilas = false;
TablaFija<double, 1, kMaxPuntosAnchoTablero> AnchoTableroPuntos;
double PesoPropioMetalica = 0.0;
double PesoPropioLosaSuperior = 0.0;
double PesoPropioLosaInferior = 0.0;

namespace {

const std::string kReplanteo = "**REPLANTEO_EN_PLANTA";
// The value of a setting-out line that holds the skew width of the deck (m).
constexpr int kCampoAnchoReplanteo = 7;
// Impact, type 0: feet per metre, the constant of the span term and the cap.
constexpr double kPiesPorMetro = 0.3048;
constexpr double kConstanteImpactoLuz = 125.0;
constexpr double kImpactoMaximoLuz = 1.3;
// Impact, type 1: the floor of the factor.
constexpr double kImpactoMinimoTipo1 = 1.05;

// cm2 of the half section to t/m of the whole deck.
double peso_losa(double suma_areas, int secciones, double n) {
  if (secciones <= 0 || n == 0.0) return 0.0;
  return suma_areas * 2.0 / (secciones * n) * 0.0001 * kDensidadHormigonLosas;
}

std::string linea_areas(int k, double superior, double inferior) {
  return formatea_fijo(k, 0, 5) + " " + formatea_fijo(superior * 2.0 / 10000.0, 3, 10) + " " +
         formatea_fijo(inferior * 2.0 / 10000.0, 3, 10);
}

}  // namespace

void calcula_longitud_total_tablero(double& longitud) {
  longitud = 0.0;
  for (int i = 1; i <= NumeroVanos; ++i) longitud += LongitudVano[i];
}

void marca_vanos_no_nulos() {
  HayPilas = false;
  for (int i = 1; i <= NumeroVanos; ++i)
    if (Pilas[i].altura != 0.0) HayPilas = true;
}

void calcula_ancho_tablero_zevu() {
  TArchivoTexto f;
  abre_lectura_zir(f, BaseObra + ".RE1");
  cabecera(kReplanteo, f, "RUD.LOG");
  const int puntos = NumeroVanos * DivisionesVano;
  for (int k = 1; k <= puntos; ++k) {
    // Seven values at least, each a number; a short or broken line is the file's read error.
    int n = 0;
    const TCampos campos = separa_linea(f, n);
    double valor = 0.0;
    if (n < kCampoAnchoReplanteo) throw ErrorES(106, f.nombre());
    for (int c = 1; c <= kCampoAnchoReplanteo; ++c)
      if (!convierte_real(campos[c], valor)) throw ErrorES(106, f.nombre());
    AnchoTableroPuntos[k] = valor;
    AnchosTablero[puntos] = valor;  // point puntos + 1, indexed from 0
    AnchoTableroPuntos[k] *= 100.0;
  }
  f.cierra();
}

void calcula_peso_propio_zevu() {
  const int puntos = NumeroVanos * DivisionesVano;
  double suma_anchos = 0.0;
  for (int k = 1; k <= puntos; ++k) suma_anchos += AnchoTableroPuntos[k];
  const double ancho_medio = puntos > 0 ? suma_anchos / puntos : 0.0;
  PesoPropioMetalica = (PesoRigidizadores + kPesoChapaMetalica) * (ancho_medio / 100.0) / 1000.0;

  // The selections work on copies: the table of gross sections stays gross.
  double n = 1.0, suma_superior = 0.0, suma_inferior = 0.0;
  int con_losa_inferior = 0;
  for (int t = 1; t <= NumeroSeccionesTipo; ++t) {
    seccion_mixta s = SeccionesBrutas[t];
    calcula_losa_superior(s, n);
    suma_superior += s.area;
  }
  for (int t = 1; t <= NumeroSeccionesTipo; ++t) {
    if (SeccionesBrutas[t].tiene_losa_inferior == 0) continue;
    seccion_mixta s = SeccionesBrutas[t];
    calcula_losa_inferior(s);
    suma_inferior += s.area;
    ++con_losa_inferior;
  }
  PesoPropioLosaSuperior = peso_losa(suma_superior, NumeroSeccionesTipo, n);
  PesoPropioLosaInferior = peso_losa(suma_inferior, con_losa_inferior, n);
}

void escribe_areas_losas() {
  std::string titulo;
  int vanos = 0, divisor = 0;
  lee_datos_generales(titulo, vanos, divisor);
  // Every section is read before the file is created: a section that stops the reading leaves no
  // half-written table behind.
  std::vector<std::string> lineas = {"Seccion    AreaLosaSuperior   AreaLosaInferior ",
                                     "[AREA LOSAS M2]"};
  TArchivoTexto inicios, finales;
  abre_lectura_zir(inicios, CarpetaProyecto + "SECINIBR.MIX");
  abre_lectura_zir(finales, CarpetaProyecto + "SECFINBR.MIX");
  const int barras = vanos * divisor;
  for (int k = 1; k <= barras; ++k) {
    double superior = 0.0, inferior = 0.0;
    lee_areas_losas_seccion_mix(inicios, k, superior, inferior);
    lineas.push_back(linea_areas(k, superior, inferior));
  }
  // The end of the last bar: the readers of this file take one value per setting-out point.
  if (barras > 0) {
    double superior = 0.0, inferior = 0.0;
    lee_areas_losas_seccion_mix(finales, barras, superior, inferior);
    lineas.push_back(linea_areas(barras + 1, superior, inferior));
  }
  inicios.cierra();
  finales.cierra();
  TArchivoTexto salida;
  crea_archivo_zir(salida, BaseObra + "X.AREA.LOSAS");
  for (const std::string& l : lineas) salida.escribe_linea(l);
  salida.cierra();
}

void lee_areas_losas_seccion_mix(TArchivoTexto& f, int k, double& area_superior,
                                 double& area_inferior) {
  cabecera("*SEC_MIX_" + std::to_string(k), f, "RUD.LOG");
  int n = 0;
  TCampos campos = separa_linea(f, n);
  int partes = 0;
  if (n < 1 || !convierte_entero(campos[1], partes))
    detiene_con_mensaje("Error leyendo el número de partes dela sección " + std::to_string(k));
  for (int i = 1; i <= partes; ++i) {
    campos = separa_linea(f, n);
    int codigo = -1;
    if (n < 1 || !convierte_entero(campos[1], codigo) || codigo != 1) continue;
    double v[9] = {};
    for (int c = 0; c < 9; ++c)
      if (c + 2 > n || !convierte_real(campos[c + 2], v[c])) throw ErrorES(106, f.nombre());
    const double area = area_losa_mixta(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    if (v[7] <= kCotaLosaSuperiorMix) {
      area_superior += area;
    } else {
      area_inferior += area;
    }
  }
}

double area_losa_mixta(double b1, double b2, double b3, double b4, double e1, double e2,
                       double e3) {
  return b2 * e2 + (b3 - b2) * (e2 + (e1 - e2) / 2.0) + b4 * e1 + (b1 - b3 - b4) * (e1 + e3) / 2.0;
}

double coeficiente_impacto(int tipo, int subtipo, int vano, double longitud, double velocidad,
                           double parametro) {
  switch (tipo) {
    case 0: {
      const double luz = LongitudVano[vano];
      return std::min(kImpactoMaximoLuz, 1.0 + 50.0 / (luz / kPiesPorMetro + kConstanteImpactoLuz));
    }
    case 1: {
      const double raiz = std::sqrt(longitud) - 0.2;
      double f = kImpactoMinimoTipo1;
      if (subtipo == 1) f = 0.96 / raiz + 0.88;
      if (subtipo == 2) f = 1.44 / raiz + 0.82;
      if (subtipo == 3) f = 2.16 / raiz + 0.73;
      return std::max(kImpactoMinimoTipo1, f);
    }
    case 2: {
      const double k = (velocidad / 3.6) * parametro / (2.0 * longitud);
      return 1.0 + 0.65 * k / (1.0 - k + k * k);
    }
    default:
      return 1.0;
  }
}
