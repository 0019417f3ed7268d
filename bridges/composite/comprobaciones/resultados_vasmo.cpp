// Readers of the deck's time-dependent results (forces, stresses, displacements, concrete parts)
// and the check engine's loader of one section type.
//
// The result files are read line by line: a block's time is a fixed first field and the values
// of a line are blank-separated numbers after it. A value that is not a number ends the request
// with the I/O error 106 of the file, a line missing from a block with the error 100 (read past
// the end), as the platform's reading would.

#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridges/composite/lectura_seccion_calculo.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/modelos_vasmo_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

TTablaEstacionesVasmo CortanteVasmo;
TTablaEstacionesVasmo MomentoVasmo;
TablaFija<TablaFija<double, 1, 2>, 1, kMaxEstacionesVasmoTablero> TensionesAceroPC;
TablaFija<TablaFija<TablaFija<double, 1, 2>, 1, kMaxPartesHormigonPosproceso>, 1,
          kMaxEstacionesVasmoTablero>
    TensionesHormigonPC;
TablaFija<TablaFija<double, 1, kMaxCapasArmaduraVasmo>, 1, kMaxEstacionesVasmoTablero>
    TensionesArmaduraPC;
TablaFija<double, 1, kMaxNudosVasmoTablero> FlechasVasmoT0;
TablaFija<double, 1, kMaxNudosVasmoTablero> FlechasVasmoTinf;
TablaFija<int, 1, kMaxEstacionesVasmoTablero> PartesHormigonVasmo;

namespace {

constexpr const char* kLog = "RUD.LOG";
// Head lines of each result file before its first block.
constexpr int kCabezaAes = 16;
constexpr int kCabezaSig = 15;
constexpr int kCabezaPsv = 16;
constexpr int kCabezaDes = 15;
// Width of the time field that opens a block's lines.
constexpr int kCampoTiempoAes = 17;
constexpr int kCampoTiempoSig = 10;
constexpr int kCampoTiempoPsv = 10;
constexpr int kCampoTiempoDes = 10;
// ".ESF": the block head and the fields of V and of M_cdg (first column, width). A station line
// holds 13 characters of bar, node or abscissa, then N, V, M_ref and M_cdg in fields of 13, so V
// starts at column 27 and M_cdg at 53; skipping 27 or 53 characters instead would start one
// character into the field and lose the sign of a value that fills it.
constexpr std::string_view kCabezaBloqueEsf = "Tiempo:";
constexpr int kColumnaCortanteEsf = 27;
constexpr int kColumnaMomentoEsf = 53;
constexpr int kCampoEsf = 13;
// The cracked moments are summed up to the block at t that follows a block at t − 0.01.
constexpr double kAdelantoMomentos = 0.01;

bool es_tiempo(double tiempo, double t) { return std::fabs(tiempo - t) < kToleranciaTiempoVasmo; }

// The blank-separated words of a text.
std::vector<std::string> palabras(std::string_view texto) {
  int n = 0;
  TCampos campos;
  separa_campos(texto, ' ', n, campos);
  std::vector<std::string> p;
  for (int i = 1; i <= n; ++i) p.push_back(campos[i]);
  return p;
}

double real_o_error(const std::string& palabra, const TArchivoTexto& f) {
  double v = 0.0;
  if (!convierte_real(palabra, v)) throw ErrorES(106, f.nombre());
  return v;
}

int entero_o_error(const std::string& palabra, const TArchivoTexto& f) {
  int v = 0;
  if (!convierte_entero(palabra, v)) throw ErrorES(106, f.nombre());
  return v;
}

// The first number of `texto`; a text without one is a malformed line.
double primer_real(std::string_view texto, const TArchivoTexto& f) {
  const auto p = palabras(texto);
  if (p.empty()) throw ErrorES(106, f.nombre());
  return real_o_error(p.front(), f);
}

// The time in a fixed field: none when the field is blank, "x" or not a number.
std::optional<double> tiempo_de_campo(std::string_view campo) {
  const std::string t = recorta(campo);
  double v = 0.0;
  if (t.empty() || t == "x" || !convierte_real(t, v)) return std::nullopt;
  return v;
}

// A line the block still needs; a file that ends first is a read past its end.
std::string linea_necesaria(TArchivoTexto& f) {
  if (f.fin_archivo()) throw ErrorES(100, f.nombre());
  return f.lee_linea();
}

void avisa_tiempo_no_encontrado(const TArchivoTexto& f, double t) {
  muestra_mensaje("Fin de archivo en " + ruta_pantalla(f.nombre()) + " buscando el tiempo " +
                  formatea_fijo(t, 2));
}

// Reads lines until one whose time field (the first `ancho` characters) is the time t; that line
// goes to `linea`. False at the end of the file, after saying so.
bool busca_bloque(TArchivoTexto& f, int ancho, double t, std::string& linea) {
  while (!f.fin_archivo()) {
    linea = f.lee_linea();
    const auto tiempo = tiempo_de_campo(copia(linea, 1, ancho));
    if (tiempo && es_tiempo(*tiempo, t)) return true;
  }
  avisa_tiempo_no_encontrado(f, t);
  return false;
}

void abre_resultados(TArchivoTexto& f, bool fisurado, const std::string& sufijo, int cabeza) {
  abre_lectura_zir(f, archivo_resultados_vasmo(fisurado, sufijo));
  f.salta_lineas(cabeza);
}

void limpia_estaciones(TTablaEstacionesVasmo& tabla) {
  for (int k = 1; k <= numero_barras_vasmo_tablero(); ++k) tabla[k].llena(0.0);
}

// Adds the field at column `columna` of every station line of the ".ESF" blocks to `tabla`,
// block after block; `fin(tiempo)` tells after each block whether it was the last one.
// A file that ends first is reported, naming the time sought.
template <class Fin>
void suma_bloques_esf(const std::string& ruta, int columna, TTablaEstacionesVasmo& tabla, double t,
                      Fin fin) {
  TArchivoTexto f;
  abre_lectura_zir(f, ruta);
  const int barras = numero_barras_vasmo_tablero();
  while (true) {
    std::string linea;
    bool encontrada = false;
    while (!encontrada && !f.fin_archivo()) {
      linea = f.lee_linea();
      encontrada = copia(linea, 1, static_cast<int>(kCabezaBloqueEsf.size())) == kCabezaBloqueEsf;
    }
    if (!encontrada) {
      avisa_tiempo_no_encontrado(f, t);
      break;
    }
    const double tiempo =
        primer_real(copia_desde(linea, static_cast<int>(kCabezaBloqueEsf.size()) + 1), f);
    for (int k = 1; k <= barras; ++k) {
      linea_necesaria(f);  // the empty line before the bar
      for (int s = 1; s <= 3; ++s)
        tabla[k][s] += primer_real(copia(linea_necesaria(f), columna, kCampoEsf), f);
    }
    if (fin(tiempo)) break;
  }
  f.cierra();
}

}  // namespace

void reinicia_resultados_vasmo() {
  CortanteVasmo.llena({});
  MomentoVasmo.llena({});
  TensionesAceroPC.llena({});
  TensionesHormigonPC.llena({});
  TensionesArmaduraPC.llena({});
  FlechasVasmoT0.llena(0.0);
  FlechasVasmoTinf.llena(0.0);
  PartesHormigonVasmo.llena(0);
}

int numero_barras_vasmo_tablero() { return NumeroVanos * (DivisionesVano / 2); }

std::string archivo_resultados_vasmo(bool fisurado, const std::string& sufijo) {
  return base_modelo_vasmo(fisurado) + sufijo;
}

void lee_cortantes_vasmo(double t) {
  limpia_estaciones(CortanteVasmo);
  const std::string ruta = archivo_resultados_vasmo(false, ".ESF");
  if (!existe_archivo_zir(ruta)) {
    muestra_mensaje("Falta calcular \"Vasmo\"");
    return;
  }
  suma_bloques_esf(ruta, kColumnaCortanteEsf, CortanteVasmo, t,
                   [t](double tiempo) { return es_tiempo(tiempo, t); });
}

void lee_momentos_vasmo_fisurado(double t) {
  limpia_estaciones(MomentoVasmo);
  bool previo = false;
  suma_bloques_esf(archivo_resultados_vasmo(true, ".ESF"), kColumnaMomentoEsf, MomentoVasmo, t,
                   [t, &previo](double tiempo) {
                     if (!previo) {
                       previo = es_tiempo(tiempo, t - kAdelantoMomentos);
                       return false;
                     }
                     return es_tiempo(tiempo, t);
                   });
}

void lee_tensiones_acero_vasmo(bool fisurado, double t) {
  const int estaciones = 3 * numero_barras_vasmo_tablero();
  for (int s = 1; s <= estaciones; ++s) TensionesAceroPC[s].llena(0.0);
  TArchivoTexto f;
  abre_resultados(f, fisurado, ".AES", kCabezaAes);
  std::string linea;
  bool encontrado = false;
  while (!encontrado && !f.fin_archivo()) {
    linea = f.lee_linea();
    const auto tiempo = tiempo_de_campo(copia(linea, 1, kCampoTiempoAes));
    encontrado = tiempo && es_tiempo(*tiempo, t);
  }
  if (!encontrado) {
    muestra_mensaje("Error de lectura de tensiones de proceso constructivo");
    f.cierra();
    return;
  }
  // The block's lines: station, profile, S_as, S_ai; it ends at its last station, at a line
  // that does not hold them (the empty line after the block) or at the end of the file.
  std::string datos = copia_desde(linea, kCampoTiempoAes + 1);
  for (int i = 1; i <= estaciones; ++i) {
    const auto p = palabras(datos);
    int s = 0, perfil = 0;
    double superior = 0.0, inferior = 0.0;
    if (p.size() < 4 || !convierte_entero(p[0], s) || !convierte_entero(p[1], perfil) ||
        !convierte_real(p[2], superior) || !convierte_real(p[3], inferior))
      break;
    TensionesAceroPC[s][1] = superior;
    TensionesAceroPC[s][2] = inferior;
    if (f.fin_archivo()) break;
    datos = f.lee_linea();
  }
  f.cierra();
}

void lee_tensiones_hormigon_vasmo(double t) {
  TensionesHormigonPC.llena({});
  const int ultima = 3 * numero_barras_vasmo_tablero();
  TArchivoTexto f;
  abre_resultados(f, false, ".SIG", kCabezaSig);
  std::string linea;
  if (!busca_bloque(f, kCampoTiempoSig, t, linea)) {
    f.cierra();
    return;
  }
  // Fields: time 1-10, bar 11-20, station 21-31, part 32-40, y 41-51, sigma 52-62. The block
  // goes on to the lines of the last station; it ends after them (an empty line, a line of
  // another station or of another time), or at the end of the file.
  int estacion = 0, parte = 0;
  bool en_ultima = false;
  while (true) {
    if (recorta(linea).empty()) {
      if (en_ultima) break;
    } else {
      const auto tiempo = tiempo_de_campo(copia(linea, 1, 10));
      if (tiempo && !es_tiempo(*tiempo, t)) break;
      const std::string campo_estacion = recorta(copia(linea, 21, 11));
      const std::string campo_parte = recorta(copia(linea, 32, 9));
      const int nueva_estacion =
          campo_estacion.empty() ? estacion : entero_o_error(campo_estacion, f);
      if (en_ultima && nueva_estacion != ultima) break;
      estacion = nueva_estacion;
      if (!campo_parte.empty()) parte = entero_o_error(campo_parte, f);
      const double y = primer_real(copia(linea, 41, 11), f);
      const double sigma = primer_real(copia(linea, 52, 11), f);
      TensionesHormigonPC[estacion][parte][y == 0.0 ? 1 : 2] = sigma;
      en_ultima = estacion == ultima;
    }
    if (f.fin_archivo()) break;
    linea = f.lee_linea();
  }
  f.cierra();
}

void lee_tensiones_armadura_vasmo(bool fisurado, double t) {
  const int estaciones = 3 * numero_barras_vasmo_tablero();
  for (int s = 1; s <= estaciones; ++s) TensionesArmaduraPC[s].llena(0.0);
  TArchivoTexto f;
  abre_resultados(f, fisurado, ".PSV", kCabezaPsv);
  std::string linea;
  if (!busca_bloque(f, kCampoTiempoPsv, t, linea)) {
    f.cierra();
    return;
  }
  // Fields: time 1-10, station 11-25, layer 26-40, sigma 41-60.
  int estacion = 0;
  while (true) {
    const std::string campo_sigma = recorta(copia(linea, 41, 20));
    if (campo_sigma.empty()) break;
    const std::string campo_estacion = recorta(copia(linea, 11, 15));
    if (!campo_estacion.empty()) estacion = entero_o_error(campo_estacion, f);
    const int capa = entero_o_error(recorta(copia(linea, 26, 15)), f);
    TensionesArmaduraPC[estacion][capa] = real_o_error(campo_sigma, f);
    if (f.fin_archivo()) break;
    linea = f.lee_linea();
  }
  f.cierra();
}

void lee_flechas_vasmo(double t1, double t2) {
  const int nudos = numero_barras_vasmo_tablero() + 1;
  TArchivoTexto f;
  abre_resultados(f, false, ".DES", kCabezaDes);
  for (const auto& [t, flechas] : {std::pair{t1, &FlechasVasmoT0}, std::pair{t2, &FlechasVasmoTinf}}) {
    std::string linea;
    if (!busca_bloque(f, kCampoTiempoDes, t, linea)) break;
    for (int i = 1; i <= nudos; ++i) {
      if (i > 1) linea = linea_necesaria(f);
      // node, u, v, Theta; a node not yet built carries a "*" right after its number.
      auto p = palabras(copia_desde(linea, kCampoTiempoDes + 1));
      if (p.size() < 4) throw ErrorES(106, f.nombre());
      if (p[0].size() > 1 && p[0].back() == '*') p[0].pop_back();
      const int nudo = entero_o_error(p[0], f);
      (*flechas)[nudo] = real_o_error(p[2], f);
    }
  }
  f.cierra();
}

void lee_partes_hormigon_vasmo() {
  const std::string ruta = archivo_resultados_vasmo(false, ".VMR");
  TArchivoTexto f;
  abre_lectura_zir(f, ruta);
  cabecera("**SECCIONES TIPO", f, kLog);
  const int estaciones = 3 * numero_barras_vasmo_tablero();
  int leidas = 0;
  for (int i = 1; i <= estaciones && !f.fin_archivo(); ++i) {
    bool encontrada = false;
    while (!encontrada && !f.fin_archivo()) encontrada = recorta(f.lee_linea()) == "*HORMIGON";
    if (!encontrada) {
      muestra_mensaje("No se encontró cabecera *HORMIGON. Sección: " + entero_a_texto(i));
      break;
    }
    PartesHormigonVasmo[i] = f.lee_entero();
    f.salta_linea();
    leidas = i;
  }
  if (leidas < estaciones)
    muestra_mensaje("Error leyendo el número de partes de hormigón. Archivo: " +
                    ruta_pantalla(ruta) + ". Sección: " + entero_a_texto(leidas));
  f.cierra();
}

void lee_seccion_mixta_tipo_calculo(const std::string& archivo, seccion_mixta& seccion, int n,
                                    double factor) {
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  if (SalidaEstado* barra = salida_estado_principal())
    barra->muestra_estado("Mensaje: Lectura de seccion mixta tipo ");
  // The whole number, as the section reader writes its heads: a type above 999 is found too.
  const std::string cab = "*SEC_MIX_" + entero_a_texto(n);
  cabecera(cab, f, kLog);
  lee_seccion_mixta_calculo(seccion, f, factor, cab);
  comprueba_lectura_zir(cab, f.nombre());
  f.cierra();
}
