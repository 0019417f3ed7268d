/*
 * Finds the stresses and crack widths of the top slab at both ends of every bar, prints them and
 * reads the printed values back. The post-process loads the job data and tables, fills one
 * EntradaFisuracionBJ per bar end and hands it to the section calculation, which works on that
 * input alone. The writer and the reader are tied by the layout: head lines, field order and empty
 * lines must change together in both. BaseObra and TituloProyecto, which give the file name and
 * the head length, must hold the same values at writing and at reading.
 */
#include "bridges/twin_girder/fisuracion_els_bj.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/twin_girder/convenciones_els_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

namespace {

constexpr int kModuloListadoFis = 11;
constexpr int kSangriaCabeceraFis = 5;
// Head lines of ".FIS" after the listing header (8 lines with a title, 4 without).
constexpr int kLineasCabezaFisConTitulo = 24;
constexpr int kLineasCabezaFisSinTitulo = 20;
// Spacing cap in bar diameters, and the crack-width factor between mean and characteristic.
constexpr double kSeparacionDiametrosFis = 15.0;
constexpr double kFactorCaracteristicoFis = 1.7;

void separador_fis(TArchivoTexto& f) {
  f.escribe("   ");
  escribe_separador_ancho_zevu(f, 3);
}

// Whatever follows the listing header here adds up to the 16 lines contained in both
// kLineasCabezaFis constants (8 + 16 = 24, 4 + 16 = 20). A line added or removed here needs the
// same change there, or lee_fisuracion_bj starts on the wrong line.
void escribe_cabecera_fis(TArchivoTexto& f) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloListadoFis, kSangriaCabeceraFis);
  separador_fis(f);
  f.escribe_linea();
  f.escribe_linea("          ABERTURA DE FISURA EN LA VIGA PÉSIMA");
  f.escribe_linea();
  f.escribe_linea("   COMBINACION: CUASIPERMANENTE / TIEMPO INFINITO");
  f.escribe_linea("   MODELO: FISURADO");
  f.escribe_linea("   Envolvente My Mínimo");
  f.escribe_linea("   LEYENDA");
  f.escribe_linea("   Abertura de fisura:      + wk > " +
                  formatea_fijo(kAberturaFisuraLimiteBJ, 2, 3) + " mm");
  f.escribe_linea("   " + std::string("                         *  Fisuración"));
  separador_fis(f);
  f.escribe_linea("   " + std::string("                              Hormigón          Arm. Pasiva"
                                      "              Fisura"));
  f.escribe_linea("   " + std::string("Vano    x    der/izq   s_sup     s_inf     s_sup     s_inf"
                                      "       wk_sup     wk_inf"));
  f.escribe_linea("   " + std::string("       [m]             [MPa]     [MPa]     [MPa]     [MPa]"
                                      "        [mm]       [mm]"));
  separador_fis(f);
  f.escribe_linea();
}

// The definitions of one table as the stretch search wants them.
template <typename Definiciones>
void tramos_fis(const Definiciones& defs, AbscisasTramos& inicios, AbscisasTramos& finales) {
  // Slot k is copied to slot k, so the number the stretch search returns can index the definitions
  // directly.
  for (int k = 1; k <= kMaxTramosAbscisa; ++k) {
    inicios[k] = defs[k].x_inicial;
    finales[k] = defs[k].x_final;
  }
}

// The station's values of every reinforcement layer: the last upper and the last lower layer.
struct CapasEstacionFis {
  CapaFisuracionBJ superior, inferior;
};

}  // namespace

// The diameter comes in mm and the other lengths in m. Bars of 20 mm every 0.20 m with a cover of
// 0.05 give φ = 0.02, s = min(0.30, 0.20) = 0.20, c = 0.05 − 0.01 = 0.04 and A = 3.14e-4 m2; bars
// every 0.40 m would count as 0.30.
CapaFisuracionBJ capa_fisuracion_bj(const DefinicionArmaduraBJ& d, bool superior) {
  CapaFisuracionBJ c;
  // The zero area of this early return is what the later steps test to leave the layer out.
  if (d.diametro <= 0) return c;
  c.diametro = d.diametro / 1000.0;
  c.separacion = std::min(kSeparacionDiametrosFis * c.diametro, d.separacion);
  // A lower layer's cover of −0.05 is turned to +0.05 first, so c comes out as 0.04 from the
  // bottom face, just as an upper one does from the top face.
  c.recubrimiento = (superior ? d.recubrimiento : -d.recubrimiento) - c.diametro / 2.0;
  c.area = std::numbers::pi * c.diametro * c.diametro / 4.0;
  return c;
}

// The first definition settles the kind for the whole deck, whatever stretch a station falls in. A
// cover of exactly 0 counts as lower.
bool es_capa_superior_bj(const CapaArmaduraBJ& capa) {
  return capa.definiciones[1].recubrimiento > 0.0;
}

// With φ = 0.02, s = 0.20, c = 0.04, A = 3.14e-4 and h = 0.25, A_ef is min(0.025, 0.19 · 0.20 =
// 0.038) = 0.025, and s_m = 0.08 + 0.04 + 0.08 = 0.20 m. The early return also keeps the division
// by the area away from 0.
double separacion_media_fisuras_bj(const CapaFisuracionBJ& capa, double h) {
  if (capa.area <= 0.0) return 0.0;
  const double a_ef = std::min(capa.separacion * h / 2.0,
                               (7.5 * capa.diametro + capa.recubrimiento) * capa.separacion);
  return 2.0 * capa.recubrimiento + 0.2 * capa.separacion +
         0.05 * capa.diametro * a_ef / capa.area;
}

// With σs = 2000, σsr = 1000, Ea = 2.1e6 and s_m = 0.20, the factor is 1 − 0.25 = 0.75, the strain
// 7.14e-4 and the width 1.7 · 0.20 · 7.14e-4 · 1000 = 0.24 mm. For σsr = 1800 the factor would be
// 0.19, so the floor of 0.4 rules; it also covers σsr above σs.
double abertura_fisura_bj(double sigma_s, double sigma_sr, double Ea, double s_m) {
  if (sigma_s == 0.0 || Ea == 0.0) return 0.0;
  const double r = sigma_sr / sigma_s;
  const double eps = std::max(0.4, 1.0 - r * r) * sigma_s / Ea;
  const double w = kFactorCaracteristicoFis * s_m * eps * 1000.0;
  // A compressed layer has a negative σs and hence a negative strain, which means no opening.
  return w < 0.0 ? 0.0 : w;
}

ResultadoFisuracionBJ calcula_fisuracion_seccion_bj(const EntradaFisuracionBJ& e) {
  ResultadoFisuracionBJ r;
  // The share the steel took during construction is removed, so the composite section is stressed
  // by the rest alone.
  const double dM = e.momento - e.momento_metal;
  const double h = e.h;
  const double psi = kPsiTemperaturaBJ;
  // Stress of a layer at depth y: the slab's isostatic stresses interpolated over its depth.
  const auto tension_capa = [&](double y) {
    // The rheological stress runs linearly from R_sup at y = 0 to R_inf at y = h, and 10 turns MPa
    // into kp/cm2. The absolute value makes it add as tension whatever its sign. The division
    // means h must be above 0 whenever a layer has bars.
    const double reo = std::fabs(10.0 * e.n_inf * (e.R_sup - (e.R_sup - e.R_inf) * y / h));
    // Temperature enters with the short-term ratio n0 and the factor psi, unlike the rheological
    // and bending terms, which use n_inf.
    const double tem = 10.0 * e.n0 * psi * std::fabs(e.T_sup - (e.T_sup - e.T_inf) * y / h);
    // Hogging gives tension above the centroid because both factors are negative: dM = −300, y =
    // 0.04, z = 0.64 and I = 0.09 give 0.1 · (−300) · (−0.60) / 0.09 = 200 kp/cm2, which n_inf
    // then multiplies.
    return reo + e.n_inf * 0.1 * dM * (y - e.z) / e.I + tem;
  };
  const double fct = 10.0 * e.fctm;  // kp/cm2
  const CapaFisuracionBJ& t = e.superior;
  const CapaFisuracionBJ& b = e.inferior;
  const double y_t = t.recubrimiento;
  // Depths are measured from the top face, so a lower layer with c = 0.04 in a slab of 0.25 lies
  // at 0.21.
  const double y_b = h - b.recubrimiento;
  if (t.area > 0.0) r.ss_sup = tension_capa(y_t);
  if (b.area > 0.0) r.ss_inf = tension_capa(y_b);

  // Inside a support zone the concrete stresses stay 0 and are listed as such; the cracking mark
  // then comes from the zone itself.
  if (!e.zona_apoyo) {
    // No modular ratio enters for the concrete. The temperature term is taken in absolute value
    // while the rheological one keeps its sign.
    r.sc_sup = 10.0 * psi * std::fabs(e.T_sup) + 10.0 * e.R_sup + 0.1 * dM * (0.0 - e.z) / e.I;
    r.sc_inf = 10.0 * psi * std::fabs(e.T_inf) + 10.0 * e.R_inf + 0.1 * dM * (h - e.z) / e.I;
  }

  // The proportions below divide by z, hence this test.
  if (e.z > 0.0) {
    // The top fibre is set at fct and the stress falls linearly to 0 at the centroid. With fct =
    // 30, n_inf = 18, z = 0.60, c = 0.04 and φ = 0.02 the upper layer gets 540 · 0.55 / 0.60 = 495
    // kp/cm2.
    const double sr_t = fct * e.n_inf * (e.z - t.recubrimiento - t.diametro / 2.0) / e.z;
    // The lower layer's depth is taken down from the top face: with h = 0.25 and the same bars it
    // is 0.20, which gives 540 · 0.40 / 0.60 = 360 kp/cm2.
    const double sr_b = fct * e.n_inf * (e.z - (h - b.recubrimiento - b.diametro / 2.0)) / e.z;
    if (t.area > 0.0)
      r.w_sup = abertura_fisura_bj(r.ss_sup, sr_t, e.Ea, separacion_media_fisuras_bj(t, h));
    if (b.area > 0.0)
      r.w_inf = abertura_fisura_bj(r.ss_inf, sr_b, e.Ea, separacion_media_fisuras_bj(b, h));
  } else {
    // A σsr of 0 makes the strain factor 1, so the width follows from the full σs / Ea.
    if (t.area > 0.0)
      r.w_sup = abertura_fisura_bj(r.ss_sup, 0.0, e.Ea, separacion_media_fisuras_bj(t, h));
    if (b.area > 0.0)
      r.w_inf = abertura_fisura_bj(r.ss_inf, 0.0, e.Ea, separacion_media_fisuras_bj(b, h));
  }

  // Both comparisons are strict and in kp/cm2, so a stress equal to fct does not mark the slab as
  // cracked.
  r.fisura_losa = e.zona_apoyo || r.sc_sup > fct || r.sc_inf > fct;
  r.excede_abertura = r.w_sup > kAberturaFisuraLimiteBJ || r.w_inf > kAberturaFisuraLimiteBJ;
  return r;
}

// The reader splits this line at blanks, so each number has to leave a blank within its width. The
// marks stand after the last number and so do not shift the field positions.
std::string linea_fisuracion_bj(int vano, double x, bool inicio, const ResultadoFisuracionBJ& r) {
  const std::string v = vano > 0 ? formatea_fijo(vano, 0, 3) : std::string(3, ' ');
  return "   " + v + formatea_fijo(x, 2, 8) + (inicio ? "    der " : "    izq ") +
         formatea_fijo(r.sc_sup / 10.0, 2, 9) + formatea_fijo(r.sc_inf / 10.0, 2, 10) +
         formatea_fijo(r.ss_sup / 10.0, 2, 10) + formatea_fijo(r.ss_inf / 10.0, 2, 10) +
         formatea_fijo(r.w_sup, 2, 12) + formatea_fijo(r.w_inf, 2, 11) +
         (r.fisura_losa ? " * " : "   ") + (r.excede_abertura ? " + " : "   ");
}

void posproceso_fisuracion_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  if (barra_paso == nullptr) barra_paso = salida_estado_principal();
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();

  // 1. The job.
  muestra_en_salida(barra_paso, "Ejecutando posproceso ELS Fisuración");
  muestra_en_salida(barra_accion, "Leyendo datos del puente");
  auto tablero = std::make_unique<TableroElsBJ>();
  lee_divisiones_tablero_bj(tablero->vanos, tablero->divisiones);
  const int vanos = tablero->vanos;
  const int divisiones = tablero->divisiones;
  MaterialesBJ materiales;
  lee_materiales_BJ(ArchivoDatos, materiales);
  double retraccion = 0.0, fluencia = 0.0, envejecimiento = 0.0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);
  int modelo_ec = 0;
  lee_modelo_Ec(modelo_ec);
  const double Ec = calcula_modulo_Ec(modelo_ec, materiales.hormigon_tablero);  // t/m2
  auto armadura = std::make_unique<ArmaduraLosaBJ>();
  lee_armadura_losa_superior_BJ(ArchivoDatos, *armadura);
  auto losa = std::make_unique<LosaSuperiorBJ>();
  lee_losa_superior_BJ(ArchivoDatos, *losa);
  lee_replanteo_planta_bj(BaseObra, vanos, divisiones, tablero->replanteo);

  const double Ea = materiales.modulo_estructural;
  const double fctm = resistencia_traccion_hormigon(materiales.hormigon_tablero) / 10.0;
  // The factor 10 takes Ea from kp/cm2 to the t/m2 of Ec: 2.1e6 against 3.5e6 gives 2.1e7 / 3.5e6
  // = 6.
  const double n0 = 10.0 * Ea / Ec;
  // Creep lowers the concrete modulus: with a creep coefficient of 2 and an ageing coefficient of
  // 0.8 the divisor is 2.6, so a ratio of 6 grows to 15.6.
  const double n_inf = 10.0 * Ea / (Ec / (1.0 + fluencia * envejecimiento));

  // 2.-4. The tables.
  traduce_envolvente_km2(5, "svf", "GSVCP", "ELSCP", vanos, divisiones, barra_accion);
  muestra_en_salida(barra_accion, "Leyendo esfuezos sobre el acero");
  auto metal = std::make_unique<TValoresBarraSeccion>();
  lee_momentos_metal_els_bj(vanos, divisiones, *metal);
  muestra_en_salida(barra_accion, "Calculando tensiones isostáticas por la temperatura");
  const std::vector<TensionesIsostaticasBJ> tem =
      lee_tensiones_isostaticas_els_bj("TEM", vanos, divisiones, 4);
  muestra_en_salida(barra_accion, "Calculando tensiones isostáticas por las reológicas");
  const std::vector<TensionesIsostaticasBJ> tns =
      lee_tensiones_isostaticas_els_bj("TNS", vanos, divisiones, 4);

  // The stretches of the slab and of every layer, and each layer's kind.
  AbscisasTramos inicios_losa{kAbscisaSinDefinir}, finales_losa{kAbscisaSinDefinir};
  tramos_fis(losa->definiciones, inicios_losa, finales_losa);
  // The count is held within the layer table. With 0 layers the loops over them do nothing, and
  // reinforcement stresses and widths remain 0.
  const int num_capas = std::clamp(armadura->num_capas, 0, kMaxCapasArmaduraBJ);
  // One extra slot lets layers be numbered from 1; slot 0 is not used.
  std::vector<AbscisasTramos> inicios_capa(num_capas + 1, AbscisasTramos{kAbscisaSinDefinir});
  std::vector<AbscisasTramos> finales_capa(num_capas + 1, AbscisasTramos{kAbscisaSinDefinir});
  for (int i = 1; i <= num_capas; ++i)
    tramos_fis(armadura->capas[i].definiciones, inicios_capa[i], finales_capa[i]);

  // 5. The listing.
  TArchivoTexto fis;
  crea_archivo_zir(fis, BaseObra + ".FIS");
  escribe_cabecera_fis(fis);

  const int total = vanos * divisiones;
  for (int n = 1; n <= total; ++n) {
    muestra_en_salida(
        barra_accion,
        "Calculando combinación CUASIPERMANENTE a tiempo INFINITO en barra " + std::to_string(n));
    for (int k = 1; k <= 2; ++k) {
      const int s = seccion_lado_els_bj(n, k);
      const double x = abscisa_seccion_els_bj(*tablero, s);
      const LadoSeccionBJ lado = k == 1 ? LadoSeccionBJ::Inicio : LadoSeccionBJ::Fin;

      EntradaFisuracionBJ e;
      // Reads the "GSVCP" table that traduce_envolvente_km2 is asked for above, so that call must
      // stay ahead of this loop. The minimum is the hogging moment.
      e.momento = lee_barra_km2_els_bj("GSVCP", 5, n, k).minimo;
      e.momento_metal = (*metal)[n][k];
      // Sections count from 1 and the vectors from 0; element 0 is the top fibre and 1 the bottom
      // one.
      e.T_sup = tem[s - 1][0];
      e.T_inf = tem[s - 1][1];
      e.R_sup = tns[s - 1][0];
      e.R_inf = tns[s - 1][1];
      const CdgInerciaElsBJ viga = viga_menor_inercia_els_bj("SFF", s, n);
      // The section calculation divides by I. Written as a negation, the test also stops on a
      // value that is not a number.
      if (!(viga.I > 0.0))
        detiene_con_mensaje("Error al leer de archivo " + ruta_pantalla(BaseObra + ".SFF") +
                            " en la sección " + std::to_string(n));
      e.z = viga.y;
      e.I = viga.I;

      for (int i = 1; i <= num_capas; ++i) {
        const int d = busca_definicion_lado_bj(vanos, divisiones, inicios_capa[i],
                                               finales_capa[i], x, lado);
        if (d == 0)
          detiene_con_mensaje("No se ha definido la capa " + std::to_string(i) +
                              " de armadura de la losa superior en sección " + std::to_string(s));
        // The conditional picks which of the two inputs is assigned, so a later layer of the same
        // kind overwrites an earlier one.
        const bool superior = es_capa_superior_bj(armadura->capas[i]);
        (superior ? e.superior : e.inferior) =
            capa_fisuracion_bj(armadura->capas[i].definiciones[d], superior);
      }
      const int dl =
          busca_definicion_lado_bj(vanos, divisiones, inicios_losa, finales_losa, x, lado);
      if (dl == 0)
        detiene_con_mensaje("No se ha definido losa superior en sección " + std::to_string(s));
      e.h = losa->definiciones[dl].a + losa->definiciones[dl].b;

      e.zona_apoyo = es_zona_apoyo_bj(s, vanos, divisiones, tablero->replanteo);
      e.fctm = fctm;
      e.n0 = n0;
      e.n_inf = n_inf;
      e.Ea = Ea;
      const ResultadoFisuracionBJ r = calcula_fisuracion_seccion_bj(e);

      // With 4 divisions this holds at the start of bars 1, 5, 9 and so on. lee_fisuracion_bj
      // repeats the condition to know which lines carry a span number.
      const bool primera = k == 1 && (n - 1) % divisiones == 0;
      fis.escribe_linea(linea_fisuracion_bj(primera ? vano_barra_els_bj(n, divisiones) : 0,
                                            abscisa_en_vano_els_bj(*tablero, n, k), k == 1, r));
      // The reader skips this empty line after each data line.
      fis.escribe_linea();
    }
  }
  fis.cierra();
  muestra_en_salida(barra_paso, "Posproceso acabado");
  muestra_en_salida(barra_accion, "");
}

void lee_fisuracion_bj(int vanos, int divisiones, const std::string& material,
                       TValoresBarraSeccion& superior, TValoresBarraSeccion& inferior) {
  // Without a span number the fields are x, side, two concrete stresses, two reinforcement
  // stresses and two widths, so the pairs start at 3, 5 and 7. Any other material text reads the
  // concrete pair.
  int F = 3;
  if (material == "AE") F = 5;
  if (material == "WK") F = 7;
  const std::string nombre = BaseObra + ".FIS";
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  f.salta_lineas(TituloProyecto.empty() ? kLineasCabezaFisSinTitulo : kLineasCabezaFisConTitulo);
  const int total = std::min(vanos * divisiones, kMaxBarrasValorSeccion);
  for (int b = 1; b <= total; ++b) {
    const std::string mensaje =
        "Error al leer de barra " + std::to_string(b) + " en archivo " + ruta_pantalla(nombre);
    for (int k = 1; k <= 2; ++k) {
      // A span number in front moves the fields one place: at bar 5 with 4 divisions the widths at
      // the start are fields 8 and 9 instead of 7 and 8. Testing divisiones first keeps the
      // remainder from dividing by 0.
      const int s = (k == 1 && divisiones > 0 && (b - 1) % divisiones == 0) ? 1 : 0;
      int m = 0;
      TCampos campos;
      separa_campos(f.lee_linea(), ' ', m, campos);
      // A field beyond the end of the line becomes "x", which is no number, so a short line ends
      // in the same message as a bad value.
      const auto campo = [&](int i) { return i <= m ? campos[i] : std::string("x"); };
      lee_real(campo(F + s), superior[b][k], mensaje);
      lee_real(campo(F + 1 + s), inferior[b][k], mensaje);
      f.salta_linea();
    }
  }
  f.cierra();
}
