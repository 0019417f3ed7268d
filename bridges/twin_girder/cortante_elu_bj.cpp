/*
 * Obtains the ultimate shear at both end sections of the bars, checks it against the envelope
 * shears of the frame program and reads the resulting listing back. The first routine fills three
 * tables in t; the second takes them with the span lengths and writes the listing and the chart
 * file in kN; the third parses that listing, so it needs the second to have run for the same job.
 * The tables share one indexing, bar then end section. The line layout is a contract between
 * writer and reader: a change in one has to be made in the other.
 */
#include "bridges/twin_girder/cortante_elu_bj.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/interaccion_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/partes_registro_mixta.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kCodigoModuloBJ = 11;
constexpr int kSangriaCabecera = 5;
// Multiplies on writing and divides on reading back, so both directions stay consistent.
constexpr double kKnPorT = 10.0;
constexpr const char* kTituloListado = "          ESFUERZOS CRÍTICOS DE LA VIGA PÉSIMA";
constexpr const char* kMensajeKalmor2 = "Error en lectura de archivo Kalmor2";

std::string cor_f2(double x, int ancho) { return formatea_fijo(x, 2, ancho); }

// Field k of the next line of the table, as a real.
double cor_campo_tabla(TArchivoTexto& f, int k, const std::string& ruta) {
  // Each call consumes one whole line of the table even though it takes a single field, so the
  // order of the calls is what keeps the reading in step.
  int n = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  double v = 0.0;
  lee_real(campos[k], v, kMensajeKalmor2 + ruta);
  return v;
}

// The ultimate shear of one section of the ULS files into slot `extremo` of the three tables.
void cor_seccion(const std::string& archivo, int n, int extremo, TValoresBarraSeccion& VcRd,
                 TValoresBarraSeccion& Vpost, TValoresBarraSeccion& VRd) {
  // `n` serves both as the section number in the file and as the row of the result tables.
  seccion_mixta s;
  lee_seccion_mixta_tipo_calculo(CarpetaProyecto + archivo, s, n, kFactorAnchoLosaRegistroMixta);
  double critico = 0.0, postcritico = 0.0, ultimo = 0.0;
  calcula_cortante_ultimo_alma(s, critico, postcritico, ultimo);
  VcRd[n][extremo] = critico;
  Vpost[n][extremo] = postcritico;
  VRd[n][extremo] = ultimo;
}

// The values after the "der"/"izq" field of a listing line, or from its first field.
double cor_valor_linea(const TCampos& campos, int n, int k, const std::string& mensaje) {
  // The span number is printed only on some lines, so positions are counted from the side mark. In
  // "1 0.00 der -350.00 420.00" the mark is field 3 and value 1 is field 4; without the span
  // number the mark is field 2 and value 1 is field 3.
  int inicio = 1;
  for (int i = 1; i <= n; ++i)
    if (campos[i] == "der" || campos[i] == "izq") inicio = i + 1;
  double v = 0.0;
  lee_real(campos[inicio + k - 1], v, mensaje);
  return v;
}

}  // namespace

void calcula_cortante_ultimo_bj(int vanos, int divisiones, const TablaVanosEluBJ& separaciones,
                                TValoresBarraSeccion& VcRd, TValoresBarraSeccion& Vpost,
                                TValoresBarraSeccion& VRd, SalidaEstado* barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  const int barras = vanos * divisiones;
  // Both tests are needed: two negative counts would give a positive product. On this exit the
  // three tables keep what they held.
  if (barras <= 0 || divisiones <= 0) return;
  for (int n = 1; n <= barras; ++n) {
    const int vano = (n - 1) / divisiones + 1;
    muestra_en_salida(barra_accion,
                      "Calculando cortante último... BARRA: " + std::to_string(n) + "   inicio");
    // Global input of the shear calculation, in cm; it has to be set before the section calls and
    // serves both ends of the bar.
    LongitudPanel = separaciones[vano] * 100.0;
    cor_seccion("SECELUINI.MIX", n, 1, VcRd, Vpost, VRd);
    // Has to follow the section call, which overwrites these slots. With VRd = 120 and VcRd = 80
    // the result is 80; with VRd = 70 it stays 70.
    if (n == 1) {
      VRd[n][1] = std::min(VRd[n][1], VcRd[n][1]);
      Vpost[n][1] = 0.0;
    }
    muestra_en_salida(barra_accion,
                      "Calculando cortante último... BARRA: " + std::to_string(n) + "   fin");
    cor_seccion("SECELUFIN.MIX", n, 2, VcRd, Vpost, VRd);
    if (n == barras) {
      VRd[n][2] = std::min(VRd[n][2], VcRd[n][2]);
      Vpost[n][2] = 0.0;
    }
  }
}

void comprueba_cortante_elu_bj(const TablaVanosEluBJ& longitudes, const TValoresBarraSeccion& VRd,
                               const TValoresBarraSeccion& VcRd, const TValoresBarraSeccion& Vpost,
                               SalidaEstado* barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  muestra_en_salida(barra_accion,
                    "Escribiendo archivo de resultados " + ruta_pantalla(BaseObra + ".COR"));
  int vanos = 0, divisiones = 0;
  // The deck size comes from the job, not from the caller, so the tables received must cover that
  // same number of bars.
  lee_divisiones_tablero_bj(vanos, divisiones);

  TArchivoTexto listado, grafico, tabla;
  crea_archivo_zir(listado, BaseObra + ".COR");
  crea_archivo_zir(grafico, BaseObra + ".COR.DPL");
  grafico.escribe_linea("[x,Vd,VRd,VcRd,Vpost kN]");
  // The reader skips the head by a fixed number of lines; adding or removing one here shifts
  // everything it reads.
  escribe_cabecera_listado(listado, TituloProyecto, kCodigoModuloBJ, kSangriaCabecera);
  listado.escribe_linea();
  listado.escribe_linea(kTituloListado);
  listado.escribe_linea();
  escribe_cabecera_cortante_elu(listado, "kN");

  const std::string ruta = ruta_tabla_km2_bj("tab", "GTELU", 3);
  abre_lectura_zir(tabla, ruta);
  tabla.salta_lineas(kLineasCabezaKm2BJ);

  double x_grafico = 0.0;
  const int barras = vanos * divisiones;
  for (int n = 1; n <= barras; ++n) {
    const int vano = (n - 1) / divisiones + 1;
    const int f = (n - 1) % divisiones + 1;
    const double longitud = longitudes[vano];
    double vd_min[3] = {}, vd_max[3] = {};
    // These calls and skips add up to the 7 lines of a bar: two read, one skipped, two read, two
    // skipped.
    vd_min[1] = cor_campo_tabla(tabla, 5, ruta);
    vd_max[1] = cor_campo_tabla(tabla, 3, ruta);
    tabla.salta_linea();
    vd_min[2] = cor_campo_tabla(tabla, 5, ruta);
    vd_max[2] = cor_campo_tabla(tabla, 3, ruta);
    tabla.salta_lineas(2);

    for (int extremo = 1; extremo <= 2; ++extremo) {
      const bool inicio = extremo == 1;
      // With a 40 m span in 10 divisions, bar 3 gives 2·40/10 = 8 m at its start and 12 m at its
      // end.
      const double x = (inicio ? f - 1 : f) * longitud / divisiones;
      const double vrd = VRd[n][extremo];
      // Compared in t and before rounding, so a mark can appear beside two figures that print
      // alike; equality is not marked.
      const std::string m1 = std::fabs(vd_min[extremo]) > vrd ? "*" : "";
      // The 24 blanks put "!" in column 78, directly under the "*" of the line above.
      const std::string m2 = std::fabs(vd_max[extremo]) > vrd ? std::string(24, ' ') + "!" : "";
      const std::string vano_txt = inicio && f == 1 ? alinea_derecha(entero_a_texto(vano), 3)
                                                    : std::string(3, ' ');
      listado.escribe_linea("   " + vano_txt + cor_f2(x, 8) + "   " + (inicio ? "der" : "izq") +
                            cor_f2(vd_min[extremo] * kKnPorT, 16) + cor_f2(vrd * kKnPorT, 12) +
                            cor_f2(VcRd[n][extremo] * kKnPorT, 12) +
                            cor_f2(Vpost[n][extremo] * kKnPorT, 12) + "     " + m1);
      listado.escribe_linea("   " + cor_f2(vd_max[extremo] * kKnPorT, 33) + std::string(17, ' ') +
                            m2);
      listado.escribe_linea();

      // Advances only at end sections, so an interior station gets two rows with the same
      // abscissa, one per adjoining bar: 0, 4, 4, 8 for 4 m bars.
      if (!inicio) x_grafico += longitud / divisiones;
      const double vd = std::max(std::fabs(vd_min[extremo]), std::fabs(vd_max[extremo]));
      grafico.escribe_linea(cor_f2(x_grafico, 10) + " " + cor_f2(vd * kKnPorT, 12) + " " +
                            cor_f2(vrd * kKnPorT, 12) + " " +
                            cor_f2(VcRd[n][extremo] * kKnPorT, 12) + " " +
                            cor_f2(Vpost[n][extremo] * kKnPorT, 12));
    }
  }
  tabla.cierra();
  listado.cierra();
  grafico.cierra();
}

void lee_cortante_elu_bj(int vanos, int divisiones, TValoresBarraSeccion& VdInicio,
                         TValoresBarraSeccion& VdFin, TValoresBarraSeccion& VRd,
                         TValoresBarraSeccion& VcRd, bool divide) {
  const std::string nombre = BaseObra + ".COR";
  if (!existe_archivo(nombre)) detiene_con_mensaje("ELU Cortante no calculado");
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  // The length of the head depends on whether there is a title, so TituloProyecto must be as empty
  // or filled as when the listing was written.
  f.salta_lineas(TituloProyecto.empty() ? 20 : 24);
  const std::string mensaje = "Error al leer de archivo " + ruta_pantalla(nombre);
  // The listing keeps two decimals of kN, so values recovered in t are resolved to 0.001 t.
  const double escala = divide ? 1.0 / kKnPorT : 1.0;
  const int barras = vanos * divisiones;
  for (int n = 1; n <= barras; ++n) {
    for (int extremo = 1; extremo <= 2; ++extremo) {
      TValoresBarraSeccion& vd = extremo == 1 ? VdInicio : VdFin;
      int k = 0;
      TCampos campos;
      separa_campos(f.lee_linea(), ' ', k, campos);
      const double minimo = cor_valor_linea(campos, k, 1, mensaje);
      const double vrd = cor_valor_linea(campos, k, 2, mensaje);
      const double vcrd = cor_valor_linea(campos, k, 3, mensaje);
      separa_campos(f.lee_linea(), ' ', k, campos);
      double maximo = 0.0;
      lee_real(campos[1], maximo, mensaje);
      f.salta_linea();
      // Here the second index means maximum or minimum, whereas in VRd and VcRd it is the end
      // section.
      vd[n][1] = maximo * escala;
      vd[n][2] = minimo * escala;
      VRd[n][extremo] = vrd * escala;
      VcRd[n][extremo] = vcrd * escala;
    }
  }
  f.cierra();
}
