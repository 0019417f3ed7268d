// The longitudinal bars of a reinforcement block in the deck face plans.

#include "drawings/decks/armadura_longitudinal_planta_tablero.hpp"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/barras_planta_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// Heading of the two-line block that lee_entrega_mas_junta splits into six values.
const std::string kEntregaMasJuntaLp = "**ENTREGA_MAS_JUNTA";
const std::string kEntregaLp = "**ENTREGA";

// The layer of the first pass; the second pass comes with 2 (top face) or 3 (bottom face).
constexpr int kCapaPrimeraPasadaLp = 20;

// Layers 2 and 3 mark the second pass, in which labels also carry the cut length; any other
// incoming layer is treated as the first pass.
bool es_segunda_pasada_lp(int capa) { return capa == 2 || capa == 3; }

// The stretch count of line 1: leading blanks skipped, the digits that follow (0 for none).
int cuenta_tramos_lp(const Reg_ListaBarras& lista) {
  const std::string& s = lista[1];
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  int n = 0;
  // The bound on n stops the reading once the value reaches 100000, so the result can't pass
  // 999999 and the int can't overflow. A line such as "  12 x" gives 12.
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0 && n < 100000) {
    n = n * 10 + (s[i] - '0');
    ++i;
  }
  return n;
}

// The first five characters of a data line as a real; anything else ends the run with the
// conversion error.
double real_cinco_caracteres_lp(const std::string& linea) {
  // Only the first five characters count, so "12.345" is read as 12.34. A shorter line is taken
  // whole, and trimming lets a padded field convert.
  const std::string texto = recorta(linea.substr(0, 5));
  double v = 0.0;
  if (!convierte_real(texto, v)) {
    throw ErrorConversion("'" + texto + "' no es un valor real válido");
  }
  return v;
}

// Sets only these three attributes; they stay in the record for later commands until another call
// changes them, which is why the callers set them again before each group of lines.
void fija_trazo_lp(Reg_AtribDXF& atrib, int color) {
  atrib.Entero7 = color;
  atrib.Entero4 = 1;
  atrib.Entero2 = color;
}

}  // namespace

void lee_entrega_mas_junta(const std::string& cabecera, double& v1, double& v2, double& v3,
                           double& v4, double& v5, double& v6) {
  TArchivoTexto f;
  abre_lectura_halt_tablero(f, "", ArchivoDatos);
  busca_cabecera_tablero_planos(cabecera, f);
  double a = 0.0;
  double b = 0.0;
  // A missing block has already been reported by the search; its values are not needed to go on.
  if (!f.fin_archivo()) {
    const std::string linea_a = f.lee_linea();
    const std::string linea_b = f.lee_linea();
    a = real_cinco_caracteres_lp(linea_a);
    b = real_cinco_caracteres_lp(linea_b);
  }
  f.cierra();
  v1 = b;
  v2 = b;
  v3 = a - b;
  v4 = b;
  v5 = b;
  v6 = a - b;
}

// Opens the data file afresh on each call, so the search does not depend on where an earlier read
// stopped.
void lee_valor_entrega(const std::string& cabecera, double& entrega) {
  TArchivoTexto f;
  abre_lectura_halt_tablero(f, "", ArchivoDatos);
  busca_cabecera_tablero_planos(cabecera, f);
  // At the end of the file (missing block) the read finds 0.
  entrega = f.lee_real();
  f.cierra();
}

// Lengthens a stretch by its anchorage at both ends, along the axis direction of the section at
// that end. Section 1 and the last section are deck ends, where no neighbouring bar exists to lap
// with, so nothing is drawn there.
void dibuja_prolongaciones_solape(TArchivoTexto& f, int ia, int ib, PuntoPlantaTablero inicio,
                                  PuntoPlantaTablero fin, double anclaje, Reg_AtribDXF& atrib,
                                  const Reg_SeccionesTablero& secciones,
                                  PuntoPlantaTablero& inicio_prolongado,
                                  PuntoPlantaTablero& fin_prolongado) {
  // Both outputs start as the plain ends, so the caller gets usable points even where an end is
  // not extended.
  inicio_prolongado = inicio;
  fin_prolongado = fin;
  if (ia != 1) {
    inicio_prolongado =
        mueve_planta_tablero(inicio, -anclaje, direccion_eje_planta_tablero(secciones, ia));
    linea_planta_tablero(f, atrib, inicio, inicio_prolongado);
  }
  if (ib != secciones.numero_secciones) {
    fin_prolongado =
        mueve_planta_tablero(fin, anclaje, direccion_eje_planta_tablero(secciones, ib));
    linea_planta_tablero(f, atrib, fin, fin_prolongado);
  }
}

// Dimensions the lap between a stretch and the one before it. The start point must already be
// moved back by this stretch's anchorage: going forward by the sum of both anchorages then reaches
// the end of the previous bar's extension. With a joint at 12.00, a previous anchorage of 0.50 and
// a current one of 0.60, the dimension runs from 11.40 to 12.50 and reads 1.10.
void acota_solape_planta(TArchivoTexto& f, int ia, const Reg_SeccionesTablero& secciones,
                         double anclaje_anterior, double anclaje,
                         PuntoPlantaTablero inicio_prolongado, Reg_AtribDXF& atrib) {
  const Reg_SeccionTablero& s = secciones.secciones[ia];
  const double az = direccion_eje_planta_tablero(secciones, ia);
  const double m = calcula_angulo_relativo_rad(s.acimut_seccion, s.acimut_eje);
  // The 0.45 offset grows with the angle between section and axis: 0.45 at zero angle, 0.90 at 60
  // degrees. The cosine must not be zero.
  const double g = 0.45 / std::cos(m);
  const double solape = anclaje_anterior + anclaje;

  const PuntoPlantaTablero fin = mueve_planta_tablero(inicio_prolongado, solape, az);
  const PuntoPlantaTablero d1 = mueve_normal_planta_tablero(fin, g, az);
  const PuntoPlantaTablero d2 = mueve_normal_planta_tablero(inicio_prolongado, g, az);
  const double normal = az + std::numbers::pi / 2.0;
  dibuja_trazo_cota(f, atrib, d1.x, d1.y, normal, 1.0);
  dibuja_trazo_cota(f, atrib, d2.x, d2.y, normal, 1.0);
  // The caller arrives with the value 5 used for bar lines, so the dimension line sets its own.
  atrib.Entero2 = 1;
  atrib.Entero7 = 1;
  linea_planta_tablero(f, atrib, d2, d1);

  const std::string texto = formatea_fijo(solape, 2);
  atrib.AlturaTexto = 0.2;
  atrib.FactorAncho = 1.0;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = convierte_acimut_a_grados(s.acimut_eje);
  atrib.Entero7 = 1;
  atrib.Entero2 = 1;
  const PuntoPlantaTablero medio{(d1.x + d2.x) / 2.0, (d1.y + d2.y) / 2.0};
  // Each character is taken as wide as the text height of 0.2, so "1.10" has a half width of 0.40.
  // The insertion point is moved back by that much to centre the text, then 0.07 off the line.
  const double media_anchura = static_cast<double>(texto.size()) * 0.2 / 2.0;
  const PuntoPlantaTablero p =
      mueve_normal_planta_tablero(mueve_planta_tablero(medio, -media_anchura, az), 0.07, az);
  escribe_texto_cdl(f, texto, atrib, p.x, p.y);
}

void dibuja_armadura_longitudinal_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                         Reg_AtribDXF& atrib, bool esviaje_copia,
                                         double /*longitud_tablero*/, bool esviaje,
                                         int indicador_codigo, char clase,
                                         const std::string& zona, const std::string& cara,
                                         int& tipo, Reg_AnchosPlanta& anchos, double entrega,
                                         const Reg_ListaBarras& lista,
                                         const std::string& posicion_anclaje) {
  // The incoming layer selects the pass and is put back at the end, because the loop switches
  // Entero3 several times.
  const int capa_guardada = atrib.Entero3;
  const bool segunda_pasada = es_segunda_pasada_lp(capa_guardada);
  // The layer of the stretch lines, laps and their dimensions.
  const int capa_tramos = segunda_pasada ? capa_guardada : kCapaPrimeraPasadaLp;
  atrib.Entero3 = kCapaPrimeraPasadaLp;
  const bool codigo = indicador_codigo != 0;

  // Stretches lie end to end from abscissa 0: lengths 12 and 10 cover 0 to 12 and 12 to 22. An
  // error in one length therefore shifts every later stretch.
  double xa = 0.0;
  double anclaje_anterior = 0.0;
  const int n = cuenta_tramos_lp(lista);
  for (int p = 2; p <= n + 1; ++p) {
    const double longitud = obten_longitud_barra_lista(lista, p);
    const double xb = xa + longitud;

    std::int32_t ia = 0;
    std::int32_t ib = 0;
    PuntoPlantaTablero pa;
    PuntoPlantaTablero pb;
    // The results for the far end are passed before those for the near end; swapping them would
    // exchange the two deck-end tests made later with ia and ib.
    situa_abscisas_eje_planta(xa, xb, secciones, ib, ia, pb.x, pb.y, pa.x, pa.y);
    std::int32_t i_medio = 0;
    std::int32_t i_medio2 = 0;
    PuntoPlantaTablero eje_medio;
    PuntoPlantaTablero eje_medio2;
    const double xm = (xa + xb) / 2.0;
    // The same abscissa is passed twice to locate a single point, the middle of the stretch; only
    // eje_medio is used, to place the label.
    situa_abscisas_eje_planta(xm, xm, secciones, i_medio2, i_medio, eje_medio2.x, eje_medio2.y,
                              eje_medio.x, eje_medio.y);
    // One section stands for the whole stretch: widths, skew and label all come from im, even when
    // the deck varies between ia and ib.
    const int im = calcula_seccion_media_planta(ia, ib);

    std::string descripcion;
    std::string marca;
    obten_descripcion_barra_lista(lista, p, descripcion);
    obten_marca_barra_lista(lista, p, marca);
    const int diametro = obten_diametro_barra_lista(lista, p);
    lee_anchos_planta_seccion(codigo, im, secciones, anchos);
    const double k = esviaje ? coseno_esviaje_planta_tablero(secciones, im) : 1.0;

    // tipo is a reference, so the 5 set here holds for the remaining stretches and is also seen by
    // the caller.
    if (!codigo && zona == "LAT" && posicion_anclaje == "INF") tipo = 5;

    // Offsets across the deck: start w, end s, label t.
    double w = 0.0;
    double s = 0.0;
    double t = 0.0;
    // The bar line goes midway between the two widths: with 4.0 and 6.0, s is 5.0.
    if (tipo == 5 && !codigo && posicion_anclaje == "INF") {
      w = anchos[1];
      t = anchos[2];
      s = (anchos[1] + anchos[2]) / 2.0;
    } else if ((tipo < 5 && codigo) || (!codigo && (tipo == 1 || tipo == 3))) {
      calcula_ext_barra_a_pinf(secciones, im, w, s, t, esviaje, anchos);
    } else if ((codigo && (tipo == 5 || tipo == 6)) || (!codigo && (tipo == 2 || tipo == 4))) {
      calcula_ext_barra_c_pinf(secciones, im, w, s, t, esviaje, anchos);
      // Type 4 gets here only without the section code, since with it the types accepted by this
      // branch are 5 and 6.
      if (posicion_anclaje == "INF" && tipo == 4) w = anchos[3];
    }
    // Consecutive stretches and their labels are staggered.
    if (p % 2 == 1) {
      s -= 0.1;
      if (esviaje) s -= 0.1 / k;
    }

    fija_trazo_lp(atrib, 1);
    const bool en_cara_inf = cara == "INF";
    const bool dibuja_tramo = codigo ? !((tipo == 5 || tipo == 6) && en_cara_inf)
                                     : !(tipo == 0 && en_cara_inf);
    // The central block is drawn once per side: its stretch lines only on the first. With the
    // section code set that is the type 5/6 rule above; types 2 and 4 on side "INF" are then the
    // right cantilever, whose stretches are drawn.
    const bool repetido = !codigo && (tipo == 2 || tipo == 4) && en_cara_inf;
    if (dibuja_tramo && !repetido) {
      fija_trazo_lp(atrib, 5);
      // The anchorage is recomputed for each stretch because the diameter may change from one to
      // the next, which makes the two parts of a lap unequal.
      const double a = obten_anclaje_tablero(diametro, posicion_anclaje);
      PuntoPlantaTablero inicio_prolongado = pa;
      if (tipo != 0) {
        // The stretch layer is set just around these calls and then returned to the first-pass
        // layer, so later drawing does not inherit it.
        atrib.Entero3 = capa_tramos;
        dibuja_linea_tramo_planta(f, ia, ib, n, p - 1, esviaje_copia, entrega, cara, s, pa.x,
                                  pa.y, pb.x, pb.y, atrib, secciones);
        PuntoPlantaTablero fin_prolongado;
        dibuja_prolongaciones_solape(f, ia, ib, pa, pb, a, atrib, secciones, inicio_prolongado,
                                     fin_prolongado);
        atrib.Entero3 = kCapaPrimeraPasadaLp;
      }
      // The first stretch, p = 2, has no predecessor to lap with. From p = 3 on, anclaje_anterior
      // holds the previous stretch's anchorage.
      if (p > 2 && tipo != 0) {
        atrib.Entero3 = capa_tramos;
        acota_solape_planta(f, ia, secciones, anclaje_anterior, a, inicio_prolongado, atrib);
        atrib.Entero3 = kCapaPrimeraPasadaLp;
      }
      // Must follow the lap dimension, which still needs the previous value.
      anclaje_anterior = a;
    }

    fija_trazo_lp(atrib, 1);
    if (tipo != 0) {
      std::string rotulo = descripcion;
      if (segunda_pasada) {
        const double a = obten_anclaje_tablero(diametro, posicion_anclaje);
        double v1 = 0.0, v2 = 0.0, v3 = 0.0, v4 = 0.0, v5 = 0.0, v6 = 0.0;
        lee_entrega_mas_junta(kEntregaMasJuntaLp, v1, v2, v3, v4, v5, v6);
        double e2 = 0.0;
        lee_valor_entrega(kEntregaLp, e2);
        // An anchorage at each end; an end on a deck end runs over the bearing seat to 0.05
        // short of the deck end instead (both ends for a stretch covering the deck).
        double L = longitud + 2.0 * a;
        // With a length of 12.00, an anchorage of 0.50 and a seat of 0.40, an inner stretch gives
        // 13.00, the first or last of several 12.85, and a single stretch, which meets both
        // conditions, 12.70.
        if (p == 2) L += e2 - 0.05 - a;
        if (p == n + 1) L += e2 - 0.05 - a;
        rotulo = descripcion + "-" + formatea_fijo(L, 2);
        // In the second pass the label goes on the caller's layer; in the first it stays on the
        // first-pass layer.
        atrib.Entero3 = capa_guardada;
      }
      dibuja_barra_planta(f, im, secciones, esviaje_copia, marca, rotulo, clase, zona, cara, w, s,
                          t, 0.0, atrib, eje_medio.x, eje_medio.y, entrega, indicador_codigo);
      atrib.Entero3 = kCapaPrimeraPasadaLp;
    }
    xa = xb;
  }
  atrib.Entero3 = capa_guardada;
}
