/*
 * Works out the axial strain and curvature that temperature and the rheological strain of the
 * concrete impose on both end sections of every deck bar. Two drivers walk the spans and bars,
 * read each section from file and hand it to a per-section function that stores its results in the
 * global span-by-bar tables. That function isolates the slabs one at a time, restores the whole
 * section, and spreads the slab forces over it. The thermal driver also gathers two listings.
 * Spans, loads and steel modulus must be set beforehand, and so must the bar assignment when
 * sections are taken by type.
 */
#include "bridges/composite/temperatura_km.hpp"

#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/propiedades_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

// The heads follow the order in which calcula_deformacion_termica_seccion joins its values, so a
// change in one must be made in the other.
const char* const kCabezaHiptempRes =
    "Barra   eps       1/r      Nsup      Ninf       Miso        Ar        Ir       ygr";
const char* const kCabezaHiptempAux =
    "Barra   A_met    A_sup     A_inf    cdg_met    cdg_sup   cdg_inf    ygr      Ar          Ir";

// In all these tables curvatures are per metre and strains are plain ratios, indexed by span and
// then by bar within the span.
TTablaRealesVano CurvaturaTermicaInicio;
TTablaRealesVano CurvaturaTermicaFin;
TTablaRealesVano DeformacionTermicaInicio;
TTablaRealesVano DeformacionTermicaFin;
TTablaRealesVano CurvaturaReologicaInicio;
TTablaRealesVano CurvaturaReologicaFin;
TTablaRealesVano DeformacionReologicaInicio;
TTablaRealesVano DeformacionReologicaFin;

namespace {

// The zero defaults matter: a section without a bottom slab keeps them, and its bottom force comes
// out as zero.
struct parte_seccion {
  double area = 0.0;  // cm2, whole section
  double cdg = 0.0;   // cm
};

// Area (doubled) and centroid of what a selection leaves active; every part active again after.
template <typename Seleccion>
parte_seccion toma_parte(seccion_mixta& seccion, Seleccion selecciona) {
  // The selection both switches parts off and leaves the area and centroid of the rest in the
  // section; the area is for half the section, hence the doubling.
  selecciona(seccion);
  parte_seccion p{2.0 * seccion.area, seccion.cdg};
  // Only the active flags are restored. Area, centroid and inertia still belong to the part, so
  // propiedades_completas must run before they are read as those of the whole.
  activa_partes_iniciales(seccion.activa, seccion.n_partes);
  return p;
}

void propiedades_completas(seccion_mixta& seccion) {
  activa_partes_iniciales(seccion.activa, seccion.n_partes);
  calcula_propiedades_seccion_mixta(seccion, false, 0.0, 0.0);
}

// Pads on the left: 7 in width 2 becomes " 7". A longer number such as 120 is kept whole and
// widens its row.
std::string entero_ancho(int n, int ancho) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < ancho) s.insert(0, ancho - s.size(), ' ');
  return s;
}

// The section at the start (inicio) or the end of bar j of span i.
seccion_mixta lee_seccion_barra(bool por_tipo, int i, int j, bool inicio) {
  seccion_mixta seccion;
  if (por_tipo) {
    const int tipo = inicio ? TipoSeccionInicioBarra[i][j] : TipoSeccionFinBarra[i][j];
    // Reads the type afresh from the data file, so the caller may alter the section without
    // touching the stored tables.
    lee_seccion_mixta_tipo(ArchivoDatos, seccion, tipo);
  } else {
    // The end asks for one number more than the start: with 20 bars per span, bar 3 of span 2 uses
    // 23 in the start file and 24 in the end file.
    const int numero = (i - 1) * DivisionesVano + j + (inicio ? 0 : 1);
    lee_seccion_mixta_tipo(CarpetaProyecto + (inicio ? "SECINIEF.MIX" : "SECFINEF.MIX"), seccion,
                           numero);
  }
  return seccion;
}

void escribe_tabla(const std::string& ruta, const char* cabeza,
                   const std::vector<std::string>& lineas) {
  TArchivoTexto f;
  crea_archivo_zir(f, ruta);
  // Closing is part of the guarded action, so a failure there is handled like one while writing
  // the lines.
  escribe_o_descarta(ruta, f, [&] {
    f.escribe_linea(cabeza);
    f.escribe_linea();
    for (const std::string& l : lineas) {
      f.escribe_linea(l);
      f.escribe_linea();
    }
    f.cierra();
  });
}

}  // namespace

void calcula_deformacion_termica_seccion(seccion_mixta& seccion, double& curvatura,
                                         double& deformacion, int barra, lineas_hiptemp* lineas) {
  const double E = ModuloAcero;
  const double eh = kDilatacionHormigon * CargasTablero.temperatura_hormigon;
  const double ea = kDilatacionAcero * CargasTablero.temperatura_acero;
  // Only the difference between the two free strains causes slab forces. When it is zero the
  // curvature is zero and the strain equals that of the steel.
  const double delta = ea - eh;

  const parte_seccion sup = toma_parte(seccion, calcula_losa_superior_con_armadura);
  parte_seccion inf;
  if (seccion.tiene_losa_inferior) inf = toma_parte(seccion, calcula_losa_inferior_con_armadura);
  // The steel part serves only the auxiliary listing; the strain and curvature do not use it.
  const parte_seccion met = toma_parte(seccion, calcula_seccion_metalica);
  propiedades_completas(seccion);
  const double A = seccion.area, c = seccion.cdg, I = seccion.inercia_y;

  const double Ns = E * sup.area * delta;
  const double Ni = E * inf.area * delta;
  const double Ms = (c - sup.cdg) * Ns;
  const double Mi = (c - inf.cdg) * Ni;
  const double Mi_efectivo = seccion.tiene_losa_inferior ? Mi : 0.0;
  curvatura = (Ms + Mi_efectivo) / (E * 2.0 * I) * 100.0;
  // Amounts to an area-weighted mean of the free strains. With 0.0002 for steel, 0.0001 for
  // concrete and slabs making up 40 % of the area, it gives 0.0002 − 0.4·0.0001 = 0.00016.
  deformacion = ea - (Ns + Ni) / (E * 2.0 * A);

  // A null pointer skips the listing rows; the two results are already set.
  if (lineas != nullptr) {
    // Strain and curvature are shown in thousandths, and the section values go from cm to m: an
    // area of 25000 cm2 prints as 2.500. The auxiliary row stays in cm.
    lineas->res = entero_ancho(barra, 2) + formatea_fijo(1000.0 * deformacion, 4, 10) +
                  formatea_fijo(1000.0 * curvatura, 4, 10) + formatea_fijo(Ns / 1000.0, 2, 10) +
                  formatea_fijo(Ni / 1000.0, 2, 10) +
                  formatea_fijo((Ms + Mi_efectivo) / 100000.0, 2, 10) +
                  formatea_fijo(2.0 * A / 10000.0, 3, 10) +
                  formatea_fijo(2.0 * I / 100000000.0, 3, 10) + formatea_fijo(c / 100.0, 3, 10);
    lineas->aux = entero_ancho(barra, 2) + formatea_fijo(met.area, 2, 10) +
                  formatea_fijo(sup.area, 2, 10) + formatea_fijo(inf.area, 2, 10) +
                  formatea_fijo(met.cdg, 2, 10) + formatea_fijo(sup.cdg, 2, 10) +
                  formatea_fijo(inf.cdg, 2, 10) + formatea_fijo(c, 2, 10) +
                  formatea_fijo(2.0 * A, 2, 10) + formatea_fijo(2.0 * I, 2, 15);
  }
}

void calcula_deformacion_reologica_seccion(seccion_mixta& seccion, double& curvatura,
                                           double& deformacion) {
  const double E = ModuloAcero;
  const double e0 = -DeformacionReologica;
  // calcula_losa_superior takes a second argument, so the lambda fits it to the one-argument form
  // toma_parte calls; n is not used afterwards.
  const parte_seccion sup = toma_parte(seccion, [](seccion_mixta& s) {
    double n = 0.0;
    calcula_losa_superior(s, n);
  });
  parte_seccion inf;
  if (seccion.tiene_losa_inferior) inf = toma_parte(seccion, calcula_losa_inferior);
  propiedades_completas(seccion);
  const double A = seccion.area, c = seccion.cdg, I = seccion.inercia_y;

  const double Ns = E * sup.area * e0;
  const double Ni = E * inf.area * e0;
  const double Ms = (sup.cdg - c) * Ns;
  const double Mi = seccion.tiene_losa_inferior ? (inf.cdg - c) * Ni : 0.0;
  // The imposed strain is scaled by the slabs' share of the whole area: −0.0002 with half the area
  // in slabs gives −0.0001.
  deformacion = (Ns + Ni) / (E * 2.0 * A);
  curvatura = -(Ms + Mi) / (E * 2.0 * I) * 100.0;
}

void calcula_deformaciones_termicas(bool por_tipo) {
  const std::string ruta_res = CarpetaProyecto + "HIPTEMP.RES";
  const std::string ruta_aux = CarpetaProyecto + "HIPTEMP.AUX";
  // The tables of an earlier run must not outlive a run that stops half-way.
  borra_fichero(ruta_res);
  borra_fichero(ruta_aux);
  // Rows are held in memory and written only once every bar is done, so a run that stops midway
  // leaves no partial table.
  std::vector<std::string> res, aux;
  for (int i = 1; i <= NumeroVanos; ++i) {
    for (int j = 1; j <= DivisionesVano; ++j) {
      const int barra = (i - 1) * DivisionesVano + j;
      lineas_hiptemp lineas;
      seccion_mixta inicio = lee_seccion_barra(por_tipo, i, j, true);
      calcula_deformacion_termica_seccion(inicio, CurvaturaTermicaInicio[i][j],
                                          DeformacionTermicaInicio[i][j], barra, &lineas);
      // Stored before the end section is worked out because `lineas` is reused. Each bar therefore
      // gives two rows with the same number, start first.
      res.push_back(lineas.res);
      aux.push_back(lineas.aux);
      seccion_mixta fin = lee_seccion_barra(por_tipo, i, j, false);
      calcula_deformacion_termica_seccion(fin, CurvaturaTermicaFin[i][j],
                                          DeformacionTermicaFin[i][j], barra, &lineas);
      res.push_back(lineas.res);
      aux.push_back(lineas.aux);
    }
  }
  escribe_tabla(ruta_aux, kCabezaHiptempAux, aux);
  escribe_tabla(ruta_res, kCabezaHiptempRes, res);
}

// Fills its tables only, with no listing, and does not depend on the thermal run.
void calcula_deformaciones_reologicas(bool por_tipo) {
  for (int i = 1; i <= NumeroVanos; ++i) {
    for (int j = 1; j <= DivisionesVano; ++j) {
      seccion_mixta inicio = lee_seccion_barra(por_tipo, i, j, true);
      calcula_deformacion_reologica_seccion(inicio, CurvaturaReologicaInicio[i][j],
                                            DeformacionReologicaInicio[i][j]);
      seccion_mixta fin = lee_seccion_barra(por_tipo, i, j, false);
      calcula_deformacion_reologica_seccion(fin, CurvaturaReologicaFin[i][j],
                                            DeformacionReologicaFin[i][j]);
    }
  }
}
