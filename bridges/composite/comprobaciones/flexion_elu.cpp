#include "bridges/composite/comprobaciones/flexion_elu.hpp"

#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

// Factor on the moments of the construction process (steel section and permanent composite).
constexpr double kFactorPermanentes = 1.35;
constexpr int kModuloListadoFlexion = 10;
constexpr int kSangriaCabeceraFlexion = 5;
constexpr int kMargen = 3;
constexpr int kLineasCabezaTabla = 12;
// Head line of the bending listing and the lines of its head that follow it.
constexpr const char* kTituloFlexion = "   ELU: FLEXION DEL TABLERO.";
constexpr int kLineasTrasTitulo = 12;
// Characters of a first line of a side before its first value is read back: the margin, span,
// x, blanks and side (3 + 4 + 8 + 3 + 3), so that Md metal is read from the first column of its
// 15-character field. Skipping 25 would start inside that field and lose the sign of a value of
// 12 characters or more.
constexpr int kCaracteresAntesValores = 21;
constexpr const char* kTablaFlexion = "TAB.$KM\\!GTFLX.005";
constexpr const char* kColumnasDplFlexion =
    "[x,MdMetal,MrdMetal(-),MrdMetal(+),MdMixta(-),MdMixta(+),MRdMixta(-),MRdMixta(+),MfRd(-),"
    "MfRd(+) kNm]";

using Envolvente = TablaFija<esfuerzos_envolvente, 1, kMaxFilasEnvolvente>;

Envolvente& envolvente_lado(LadoPunto lado) {
  return lado == LadoPunto::Der ? EnvolventeDer : EnvolventeIzq;
}

// What a side of a point shows in the listing and in the chart.
struct flexion_lado {
  double md_metal = 0.0, md_min = 0.0, md_max = 0.0;
  double mrd_metal_neg = 0.0, mrd_metal_pos = 0.0, mrd_mixta_neg = 0.0, mrd_mixta_pos = 0.0;
  double mfrd_neg = 0.0, mfrd_pos = 0.0;
};

// The design moments of one side of point n, stored back into the envelope.
flexion_lado calcula_lado(int n, LadoPunto lado) {
  flexion_lado r;
  Envolvente& env = envolvente_lado(lado);
  const double g = MomentoPermanenteMixta[n][lado];
  r.md_max = env[fila_max_envolvente(n)].My + kFactorPermanentes * g;
  r.md_min = env[fila_min_envolvente(n)].My + kFactorPermanentes * g;
  env[fila_max_envolvente(n)].My = r.md_max;
  env[fila_min_envolvente(n)].My = r.md_min;
  r.md_metal = kFactorPermanentes * MomentoMetalico[n][lado];
  r.mrd_metal_neg = MrdMetalNeg[n][lado];
  r.mrd_metal_pos = MrdMetalPos[n][lado];
  r.mrd_mixta_neg = MrdMixtaNeg[n][lado];
  r.mrd_mixta_pos = MrdMixtaPos[n][lado];
  r.mfrd_neg = MfrdNeg[n][lado];
  r.mfrd_pos = MfrdPos[n][lado];
  return r;
}

// The three lines of one side.
void escribe_lado(TArchivoTexto& f, const std::string& vano, double x, const char* nombre,
                  double momento_acero, const flexion_lado& r) {
  const bool acero_excede = momento_acero >= 0.0 ? r.md_metal > r.mrd_metal_pos
                                                 : r.md_metal < r.mrd_metal_neg;
  const std::string m1 = acero_excede ? "+" : "";
  const std::string m2 = r.md_min < r.mrd_mixta_neg ? "*" : "";
  const std::string m3 = r.md_max > r.mrd_mixta_pos ? "!" : "";
  const std::string margen(kMargen, ' ');
  f.escribe_linea(margen + vano + formatea_fijo(x, 2, 8) + "   " + nombre +
                  formatea_fijo(r.md_metal, 2, 15) + formatea_fijo(r.mrd_metal_neg, 2, 12) +
                  formatea_fijo(r.md_min, 2, 10) + formatea_fijo(r.mrd_mixta_neg, 2, 10) +
                  formatea_fijo(r.mfrd_neg, 2, 10) + "  " + m1 + " " + m2);
  f.escribe_linea(margen + formatea_fijo(r.mrd_metal_pos, 2, 45) + formatea_fijo(r.md_max, 2, 10) +
                  formatea_fijo(r.mrd_mixta_pos, 2, 10) + formatea_fijo(r.mfrd_pos, 2, 10) + "  " +
                  m3);
  f.escribe_linea();
}

void escribe_fila_grafico(TArchivoTexto& f, double x, const flexion_lado& r) {
  const double k = kKnPorTonelada;
  escribe_fila_dpl(f, x,
                   {k * r.md_metal, k * r.mrd_metal_neg, k * r.mrd_metal_pos, k * r.md_min,
                    k * r.md_max, k * r.mrd_mixta_neg, k * r.mrd_mixta_pos, k * r.mfrd_neg,
                    k * r.mfrd_pos});
}

// Skips n characters of the current line (not past its end).
void salta_caracteres(TArchivoTexto& f, int n) {
  for (int i = 0; i < n && !f.fin_linea(); ++i) f.lee_caracter();
}

// The three lines of one side of point n from the listing.
void lee_lado(TArchivoTexto& f, int n, LadoPunto lado) {
  Envolvente& env = envolvente_lado(lado);
  salta_caracteres(f, kCaracteresAntesValores);
  MomentoMetalico[n][lado] = f.lee_real();
  MrdMetalNeg[n][lado] = f.lee_real();
  env[fila_min_envolvente(n)].My = f.lee_real();
  MrdMixtaNeg[n][lado] = f.lee_real();
  MfrdNeg[n][lado] = f.lee_real();
  f.salta_linea();
  MrdMetalPos[n][lado] = f.lee_real();
  env[fila_max_envolvente(n)].My = f.lee_real();
  MrdMixtaPos[n][lado] = f.lee_real();
  MfrdPos[n][lado] = f.lee_real();
  f.salta_linea();
  f.salta_linea();
}

}  // namespace

void comprueba_flexion_elu_tablero() {
  TArchivoTexto dpl;
  crea_archivo_dpl(dpl, BaseObra + ".FLX.DPL", kColumnasDplFlexion);

  const std::string nombre = BaseObra + ".FLX";
  TArchivoTexto flx;
  flx.asigna(nombre);
  if (!flx.crea()) throw ErrorES(resultado_es(), nombre);
  escribe_cabecera_listado(flx, TituloProyecto, kModuloListadoFlexion, kSangriaCabeceraFlexion);
  escribe_cabecera_flexion_elu(flx, "t");

  limpia_envolventes_kalmor();
  TArchivoTexto tabla;
  abre_tabla_kalmor(tabla, kTablaFlexion);
  tabla.salta_lineas(kLineasCabezaTabla);

  const int p = numero_puntos_calculo();
  double x = 0.0;
  for (int n = 1; n <= p; ++n) {
    const int v = vano_punto(n);
    const int j = indice_punto_vano(n);
    const double paso = LongitudVano[v] / DivisionesVano;
    lee_bloque_envolvente_kalmor(tabla);

    const flexion_lado der = calcula_lado(n, LadoPunto::Der);
    const std::string vano = j == 1 ? formatea_fijo(v, 0, 4) : std::string(4, ' ');
    escribe_lado(flx, vano, abscisa_local_punto(n, LadoPunto::Der), "der", MomentoMetalico[n].der,
                 der);
    const flexion_lado izq = calcula_lado(n, LadoPunto::Izq);
    escribe_lado(flx, std::string(4, ' '), abscisa_local_punto(n, LadoPunto::Izq), "izq",
                 MomentoMetalico[n].izq, izq);

    escribe_fila_grafico(dpl, x, der);
    x += paso;
    escribe_fila_grafico(dpl, x, izq);
  }
  tabla.cierra();
  flx.cierra();
  dpl.cierra();
}

void lee_listado_flexion_elu() {
  const std::string nombre = BaseObra + ".FLX";
  if (!existe_archivo_zir(nombre)) {
    muestra_mensaje("ELU no calculado");
    return;
  }
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  cabecera(kTituloFlexion, f, "RUD.LOG");
  f.salta_lineas(kLineasTrasTitulo);
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    lee_lado(f, n, LadoPunto::Der);
    lee_lado(f, n, LadoPunto::Izq);
  }
  f.cierra();
}
