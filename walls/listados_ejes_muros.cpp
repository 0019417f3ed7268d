// Listings of the road axes of the walls program.

#include "walls/listados_ejes_muros.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/listados.hpp"
#include "common/numeros.hpp"
#include "geometry/ejes_alzado.hpp"
#include "geometry/lectura_ejes_planta.hpp"
#include "walls/dxf_muros.hpp"
#include "walls/ejes_muros.hpp"
#include "walls/listados_muros.hpp"

namespace walls {

namespace {

// A form feed, written as a line of its own to start a new page.
const std::string kSaltoPagina(1, '\f');

// The callback may be empty, in which case the message is dropped.
void avisa_listado(const AvisoTexto& aviso, const std::string& texto) {
  if (aviso) aviso(texto);
}

// Takes the width before the decimals, the reverse of formatea_fijo, so the arguments must not be
// copied across unchanged.
std::string fijo(double x, int ancho, int decimales) { return formatea_fijo(x, decimales, ancho); }

std::string rotulo_eje(bool superior, int n, const std::string& nombre) {
  return (superior ? "Eje sup no. " : "Eje inf no. ") + std::to_string(n) + ": " + nombre;
}

// ---- Plan singular points ------------------------------------------------------------------

void escribe_eje_planta(TArchivoTexto& f, const eje_planta& eje, int n, bool superior,
                        const std::string& descripcion_obra) {
  escribe_cabecera_muros(f, descripcion_obra, kProgramaMuros, kTituloMuros);
  f.escribe_linea();
  escribe_linea_margen(f, "LISTADO DE PUNTOS SINGULARES EJES EN PLANTA");
  f.escribe_linea();
  escribe_raya_muros(f);
  escribe_linea_margen(f, "  Pk        Long.      x1          y1         Az1         R       A_ant ");
  escribe_linea_margen(
      f,
      "                       x2          y2         Az2                 A_post                  ");
  escribe_linea_margen(f, "                       xc          yc                                                ");
  escribe_linea_margen(f, "  [m]        [m]      [m]         [m]         [g]        [m]       [m]    ");
  escribe_raya_muros(f);
  f.escribe_linea();
  escribe_linea_margen(f, rotulo_eje(superior, n, eje.nombre));
  f.escribe_linea();

  // The printed chainages are rebuilt by adding transitions and lengths to the axis start. With a
  // start at 100, a first element of 20, a transition of 60 and a second element of 40, the second
  // one runs from 180 to 220.
  double pk = eje.pk_inicial;
  for (int i = 1; i <= eje.num_tramos; ++i) {
    const tramo_eje& t = eje.tramos[i];
    // A zero radius marks an element without curvature, which gets neither clothoid parameters nor
    // a centre.
    const bool arco = t.radio != 0.0;
    // The transition is the gap between the end of the previous element and the start of this one.
    // The first element has no predecessor to compare with, so its transition is zero.
    const double transicion = i == 1 ? 0.0 : t.pk_inicio - eje.tramos[i - 1].pk_fin;
    pk += transicion;
    const double pk_inicio = pk;
    const double longitud = t.pk_fin - t.pk_inicio;
    pk += longitud;
    const double pk_fin = pk;

    double x = 0.0, y = 0.0, az = 0.0;
    evalua_eje_planta(eje, pk_inicio, x, y, az);
    std::string l1 = fijo(pk_inicio, 8, 3) + fijo(transicion, 9, 3) + fijo(x, 13, 3) +
                     fijo(y, 13, 3) + fijo(az, 9, 4) + fijo(t.radio, 9, 2);
    if (arco) l1 += fijo(t.a_entrada, 9, 2);
    escribe_linea_margen(f, l1);

    evalua_eje_planta(eje, pk_fin, x, y, az);
    std::string l2 = fijo(pk_fin, 8, 3) + fijo(longitud, 9, 3) + fijo(x, 13, 3) + fijo(y, 13, 3) +
                     fijo(az, 9, 4);
    // The width of 18 spans the radius column and the parameter column, 9 each, so the exit
    // parameter lands under the entry one.
    if (arco) l2 += fijo(t.a_salida, 18, 2);
    escribe_linea_margen(f, l2);

    if (arco) {
      // The centre lies at the radius from the axis, on the side the arc turns to.
      double xc = 0.0, yc = 0.0, azc = 0.0;
      // The radius carries the sign of the turn, so using it directly as the offset picks the
      // correct side.
      punto_desplazado_eje_planta(eje, t.radio, pk_inicio, xc, yc, azc);
      // The width of 30 equals the 8 + 9 + 13 of the columns above, which puts the centre under x
      // and y.
      escribe_linea_margen(f, fijo(xc, 30, 3) + fijo(yc, 13, 3));
    }
  }
}

void escribe_grupo_planta(TArchivoTexto& f, const TEjesPlanta& ejes, int num_ejes, bool superior,
                          const std::string& descripcion_obra) {
  for (int n = 1; n <= num_ejes; ++n) {
    // The break goes before each axis but the first, so a group does not end in an empty page; the
    // break between the two groups belongs to the caller.
    if (n > 1) f.escribe_linea(kSaltoPagina);
    escribe_eje_planta(f, ejes[n], n, superior, descripcion_obra);
  }
}

// ---- Elevation singular points -------------------------------------------------------------

void escribe_eje_alzado(TArchivoTexto& f, const eje_alzado& eje, int n, bool superior,
                        const std::string& descripcion_obra) {
  escribe_banner_muros(f, descripcion_obra);
  escribe_linea_margen(f, "LISTADO DE PUNTOS SINGULARES EJES EN ALZADO");
  f.escribe_linea();
  escribe_raya_muros(f);
  escribe_linea_margen(f, "  Nº      Pk          TE       Cota TE     pE[%]      Long       Kv            ");
  escribe_linea_margen(f,
        "          Cota        TS       Cota TS     pS[%]     Flecha     Theta[%]               ");
  escribe_raya_muros(f);
  f.escribe_linea();
  escribe_linea_margen(f, rotulo_eje(superior, n, eje.nombre));
  f.escribe_linea();

  const int nv = eje.num_vertices;
  for (int j = 1; j <= nv; ++j) {
    const vertice_alzado& v = eje.vertices[j];
    double cota = 0.0, pendiente = 0.0;
    // The end vertices have no vertical curve, so their tangent point is the vertex itself. The
    // first shows only the outgoing side, on its second line, and the last only the incoming side,
    // on its first line. An axis with a single vertex is treated as a first one.
    if (j == 1 || j == nv) {
      calcula_cota_pendiente_alzado(eje, v.pk, cota, pendiente);
      if (j == 1) {
        escribe_linea_margen(f, fijo(j, 3, 0) + fijo(v.pk, 13, 3));
        escribe_linea_margen(f, fijo(v.cota, 16, 3) + fijo(v.pk, 12, 3) + fijo(cota, 10, 3) +
                     fijo(pendiente * 100.0, 10, 4));
        f.escribe_linea();
      } else {
        escribe_linea_margen(f, fijo(j, 3, 0) + fijo(v.pk, 13, 3) + fijo(v.pk, 12, 3) + fijo(cota, 10, 3) +
                     fijo(pendiente * 100.0, 10, 4));
        escribe_linea_margen(f, fijo(v.cota, 16, 3));
      }
      continue;
    }
    const double l = v.longitud_acuerdo;
    // The curve is centred on its vertex: a length of 80 at chainage 500 gives tangent points at
    // 460 and 540.
    const double te = v.pk - l / 2.0;
    const double ts = v.pk + l / 2.0;
    // Going from a grade of +0.03 to -0.02 gives -0.05, printed as -5.0000, and makes the curve
    // parameter negative whatever sign was stored.
    const double cambio = v.pendiente_salida - v.pendiente_entrada;
    const double kv = cambio < 0.0 ? -std::fabs(v.kv) : std::fabs(v.kv);  // a crest is negative
    double cota_te = 0.0, pend_te = 0.0, cota_ts = 0.0, pend_ts = 0.0, cota_rasante = 0.0;
    calcula_cota_pendiente_alzado(eje, te, cota_te, pend_te);
    calcula_cota_pendiente_alzado(eje, ts, cota_ts, pend_ts);
    // Level of the road on the curve at the vertex chainage, as opposed to v.cota, the level where
    // the two grades meet.
    calcula_cota_pendiente_alzado(eje, v.pk, cota_rasante, pendiente);
    escribe_linea_margen(f, fijo(j, 3, 0) + fijo(v.pk, 13, 3) + fijo(te, 12, 3) + fijo(cota_te, 10, 3) +
                 fijo(pend_te * 100.0, 10, 4) + fijo(l, 10, 3) + fijo(kv, 12, 3));
    // The sagitta is vertex level minus road level, so it comes out positive on a crest, where the
    // curve passes below the vertex.
    escribe_linea_margen(f, fijo(v.cota, 16, 3) + fijo(ts, 12, 3) + fijo(cota_ts, 10, 3) +
                 fijo(pend_ts * 100.0, 10, 4) + fijo(v.cota - cota_rasante, 10, 3) +
                 fijo(cambio * 100.0, 12, 4));
    f.escribe_linea();
  }

  f.escribe_linea();
  escribe_linea_margen(f, "Peraltes: ");
  escribe_raya_muros(f);
  escribe_linea_margen(f, "   Peralte Izq                      Peralte Der");
  escribe_linea_margen(f, "   Tramo      Pk        Per[%]      Tramo      Pk        Per[%] ");
  escribe_raya_muros(f);
  f.escribe_linea();
  // The two tables may differ in length. Rows are paired by index, not by chainage, and a left row
  // without a partner is printed alone.
  for (int k = 1; k <= eje.num_peraltes_izq; ++k) {
    const auto& [pk_i, p_i] = eje.peraltes_izq[k];
    std::string l = fijo(k, 5, 0) + fijo(pk_i, 14, 3) + fijo(p_i, 10, 3);
    if (k <= eje.num_peraltes_der) {
      const auto& [pk_d, p_d] = eje.peraltes_der[k];
      l += fijo(k, 9, 0) + fijo(pk_d, 14, 3) + fijo(p_d, 10, 3);
    }
    escribe_linea_margen(f, l);
  }
  // Prints what is left of the right-hand table when it is the longer one; otherwise the loop does
  // not run.
  for (int k = eje.num_peraltes_izq + 1; k <= eje.num_peraltes_der; ++k) {
    const auto& [pk_d, p_d] = eje.peraltes_der[k];
    // Keeps the right-hand columns in place: a left half takes 5 + 14 + 10 = 29 characters and the
    // next number 9 more, which matches 33 blanks plus 5.
    escribe_linea_margen(f, std::string(33, ' ') + fijo(k, 5, 0) + "    " + fijo(pk_d, 10, 3) + fijo(p_d, 10, 3));
  }
}

void escribe_grupo_alzado(TArchivoTexto& f, const TEjesAlzado& ejes, int num_ejes, bool superior,
                          const std::string& descripcion_obra) {
  for (int n = 1; n <= num_ejes; ++n) {
    if (n > 1) f.escribe_linea(kSaltoPagina);
    escribe_eje_alzado(f, ejes[n], n, superior, descripcion_obra);
  }
}

// ---- Associated axes ------------------------------------------------------------------------

std::string texto_eje_asociado(bool superior, int num_eje, int num_asociado) {
  return "eje asociado " + std::to_string(num_asociado) +
         (superior ? " del eje sup. No. " : " del eje inf. No. ") + std::to_string(num_eje);
}

// Every listing name of the group once; a second axis with a name already taken stops the run.
void comprueba_nombres_asociados(const std::string& base_obra, const TEjesPlanta& ejes,
                                 int num_ejes, bool superior) {
  // Maps each listing name to the axis and associated axis that claimed it first, so that a clash
  // can name both.
  std::map<std::string, std::pair<int, int>> nombres;
  for (int n = 1; n <= num_ejes; ++n) {
    for (int k = 1; k <= ejes[n].num_ejes_asociados; ++k) {
      const std::string nombre = nombre_listado_eje_asociado(base_obra, superior, n, k);
      // emplace leaves an existing entry untouched and returns it, so on a clash `it` still
      // identifies the earlier owner.
      const auto [it, nuevo] = nombres.emplace(nombre, std::make_pair(n, k));
      if (!nuevo) {
        detiene_con_mensaje("Los listados del " +
                            texto_eje_asociado(superior, it->second.first, it->second.second) +
                            " y del " + texto_eje_asociado(superior, n, k) +
                            " tendrían el mismo nombre " + nombre);
      }
    }
  }
}

// Guards the lookup of the elevation axis when the listings are written. An axis without
// associated axes is exempt, since its elevation number is not used there.
void comprueba_alzados_asociados(const TEjesPlanta& ejes, int num_ejes, int num_alzados,
                                 bool superior) {
  for (int n = 1; n <= num_ejes; ++n) {
    const int a = ejes[n].alzado_asociado;
    if (ejes[n].num_ejes_asociados > 0 && (a < 1 || a > num_alzados)) {
      detiene_con_mensaje(std::string("El eje en planta ") +
                          (superior ? "sup. No. " : "inf. No. ") + std::to_string(n) +
                          " remite al eje en alzado " + std::to_string(a) +
                          ", que no está definido");
    }
  }
}

// Walks the reference axis every 10 m. The plan position comes from the offset d_as and the level
// from the elevation axis, both at the chainage of the reference axis, so the printed chainage is
// not measured along the associated axis.
void escribe_eje_asociado(const std::string& base_obra, const std::string& descripcion_obra,
                          const eje_planta& eje, int n, int k, const eje_alzado& alzado,
                          bool superior) {
  const double d_as = eje.d_as[k];
  const double d_pa = eje.d_pa[k];
  const char lado = eje.lado_peralte[k];

  TArchivoTexto f;
  crea_archivo_zir(f, nombre_listado_eje_asociado(base_obra, superior, n, k));
  escribe_cabecera_eje_asociado(f, descripcion_obra, k, n, superior, d_as, d_pa, lado);

  // An axis without elements has no last element to ask, so it ends at its starting chainage.
  const double pk_fin = eje.num_tramos > 0 ? eje.tramos[eje.num_tramos].pk_fin : eje.pk_inicial;
  // First multiple of 10 to be listed: a start at 100 gives 10 * 9 + 20 = 110, and one at 105
  // gives 10 * 10 + 20 = 120.
  const double pk_primero = 10.0 * std::trunc((eje.pk_inicial - 1.0) / 10.0) + 20.0;
  for (long long i = 0;; ++i) {
    // Each chainage is computed from the counter instead of being accumulated, so rounding does
    // not build up along a long axis.
    const double pk = pk_primero + 10.0 * static_cast<double>(i);
    // An end chainage that is itself a multiple of 10 is still listed. If the first chainage
    // already lies beyond the end, the file holds only its header.
    if (pk > pk_fin) break;
    double x = 0.0, y = 0.0, az = 0.0;
    punto_desplazado_eje_planta(eje, d_as, pk, x, y, az);
    double z = 0.0, pendiente = 0.0;
    calcula_cota_pendiente_alzado(alzado, pk, z, pendiente);
    // The -1000 marker must not be shifted by a superelevation, or it would no longer be
    // recognisable. With any other side letter the level of the elevation axis is kept as it is.
    if (z != -1000.0 && (lado == 'd' || lado == 'i')) {
      bool encontrado = false;
      const double s =
          lado == 'd'
              ? interpola_peralte(alzado.peraltes_der, alzado.num_peraltes_der, pk, encontrado)
              : interpola_peralte(alzado.peraltes_izq, alzado.num_peraltes_izq, pk, encontrado);
      // With z = 50, d_as = 6, d_pa = 1.5 and a superelevation of -0.02 the level is 50 - 0.09 =
      // 49.91. Without a superelevation at this chainage the level is unknown and is marked as
      // such.
      z = encontrado ? z + std::fabs(d_as - d_pa) * s : -1000.0;
    }
    escribe_linea_margen(f, fijo(pk, 10, 3) + fijo(x, 13, 3) + fijo(y, 13, 3) + fijo(z, 13, 3));
  }
  f.cierra();
}

// One road group as read from the input. The counts tell how many entries, from 1 on, are filled
// in each table; the tables are large, so create instances on the heap.
struct EjesLeidos {
  int num_planta = 0;
  TEjesPlanta planta;
  int num_alzado = 0;
  TEjesAlzado alzado;
};

}  // namespace

// ---- Public routines -------------------------------------------------------------------------

void escribe_banner_muros(TArchivoTexto& f, const std::string& descripcion_obra) {
  // escribe_blancos leaves the line open, so each call indents the text written right after it.
  constexpr int kSangria = 8;
  escribe_blancos(f, kSangria);
  f.escribe_linea(LineaOrganizacion);
  escribe_blancos(f, kSangria);
  f.escribe_linea(std::string("Programa ") + kProgramaMuros + " - " + kTituloMuros + " ");
  escribe_blancos(f, kSangria);
  f.escribe_linea();
  escribe_blancos(f, kSangria);
  f.escribe_linea(descripcion_obra);
  f.escribe_linea();
}

void escribe_cabecera_eje_asociado(TArchivoTexto& f, const std::string& descripcion_obra,
                                   int num_asociado, int num_eje, bool superior, double d_as,
                                   double d_pa, char lado) {
  escribe_cabecera_muros(f, descripcion_obra, kProgramaMuros, kTituloMuros);
  f.escribe_linea();
  escribe_linea_margen(f, "LISTADO EJE No. " + std::to_string(num_asociado) + " ASOCIADO AL EJE " +
               (superior ? "SUPERIOR" : "INFERIOR") + " No. " + std::to_string(num_eje));
  f.escribe_linea();
  escribe_linea_margen(f, "LEYENDA: d_as -> distancia del eje asociado al eje de referencia");
  escribe_linea_margen(f, "         d_pa -> distancia del eje en alzado al eje de ref. en planta");
  escribe_linea_margen(f, "         per  -> peralte (izq o der) que permite pasar del eje en alz.");
  escribe_linea_margen(f, "                 al eje asociado");
  f.escribe_linea();
  escribe_linea_margen(f, "d_as [m] = " + fijo(d_as, 1, 2));
  escribe_linea_margen(f, "d_pa [m] = " + fijo(d_pa, 1, 2));
  escribe_linea_margen(f, std::string("per = ") + lado);
  escribe_raya_muros(f);
  escribe_linea_margen(f, "     Pk           x            y             z");
  escribe_linea_margen(f, "    [m]          [m]          [m]           [m]");
  escribe_raya_muros(f);
  // Written without the margin of the lines above. It closes the header, and the caller's rows of
  // chainage, x, y and z follow directly.
  f.escribe_linea("**DATOS_X_Y_Z");
}

void genera_listado_puntos_singulares_planta(const std::string& base_obra,
                                             const std::string& descripcion_obra,
                                             const AvisoTexto& registro) {
  avisa_listado(registro, "Generando listado de puntos singulares en planta...");
  // The axis tables are large: on the heap, released on leaving.
  auto sup = std::make_unique<TEjesPlanta>();
  auto inf = std::make_unique<TEjesPlanta>();
  int num_sup = 0, num_inf = 0;
  lee_ejes_planta_muros("**DEF_EJES_PLANTA_SUP", num_sup, *sup);
  lee_ejes_planta_muros("**DEF_EJES_PLANTA_INF", num_inf, *inf);
  // Must come before the listing, which takes lengths and transitions from the element chainages
  // computed here.
  calcula_pk_ejes(num_sup, *sup);
  calcula_pk_ejes(num_inf, *inf);
  // With no axes in either group no file is created.
  if (num_sup + num_inf < 1) return;

  TArchivoTexto f;
  crea_archivo_zir(f, base_obra + ".P01");
  escribe_grupo_planta(f, *sup, num_sup, true, descripcion_obra);
  if (num_inf > 0) {
    f.escribe_linea(kSaltoPagina);
    escribe_grupo_planta(f, *inf, num_inf, false, descripcion_obra);
  }
  f.cierra();
}

void genera_listado_puntos_singulares_alzado(const std::string& base_obra,
                                             const std::string& descripcion_obra,
                                             const AvisoTexto& /*estado*/) {
  auto sup = std::make_unique<TEjesAlzado>();
  auto inf = std::make_unique<TEjesAlzado>();
  int num_sup = 0, num_inf = 0;
  lee_ejes_alzado("**TRAZADO_ALZADO_SUP", num_sup, *sup);
  lee_ejes_alzado("**TRAZADO_ALZADO_INF", num_inf, *inf);
  // The listing reads the grades and curve lengths of the vertices, so they have to be worked out
  // first.
  for (int n = 1; n <= num_sup; ++n) calcula_pendientes_alzado((*sup)[n]);
  for (int n = 1; n <= num_inf; ++n) calcula_pendientes_alzado((*inf)[n]);
  if (num_sup + num_inf < 1) return;

  TArchivoTexto f;
  crea_archivo_zir(f, base_obra + ".A01");
  escribe_grupo_alzado(f, *sup, num_sup, true, descripcion_obra);
  if (num_inf > 0) {
    f.escribe_linea(kSaltoPagina);
    escribe_grupo_alzado(f, *inf, num_inf, false, descripcion_obra);
  }
  f.cierra();
}

void genera_ejes_asociados(TArchivoTexto& dxf, const std::string& base_obra,
                           const std::string& descripcion_obra, const AvisoTexto& estado) {
  datos_plano_general plano;
  // Read at the start even though only the drawing uses it, so this input is needed for the
  // listings too.
  lee_datos_plano_general(plano);

  auto inf = std::make_unique<EjesLeidos>();
  auto sup = std::make_unique<EjesLeidos>();
  lee_ejes_planta_muros("**DEF_EJES_PLANTA_INF", inf->num_planta, inf->planta);
  lee_ejes_planta_muros("**DEF_EJES_PLANTA_SUP", sup->num_planta, sup->planta);
  lee_ejes_alzado("**TRAZADO_ALZADO_INF", inf->num_alzado, inf->alzado);
  lee_ejes_alzado("**TRAZADO_ALZADO_SUP", sup->num_alzado, sup->alzado);
  // Both groups get their element chainages and vertex grades before the checks and the listings.
  for (EjesLeidos* g : {inf.get(), sup.get()}) {
    calcula_pk_ejes(g->num_planta, g->planta);
    for (int n = 1; n <= g->num_alzado; ++n) calcula_pendientes_alzado(g->alzado[n]);
  }

  // Nothing is written unless every listing can be.
  comprueba_nombres_asociados(base_obra, inf->planta, inf->num_planta, false);
  comprueba_nombres_asociados(base_obra, sup->planta, sup->num_planta, true);
  // Each group is checked against its own count of elevation axes, because a plan axis refers to
  // an elevation axis of the same group.
  comprueba_alzados_asociados(inf->planta, inf->num_planta, inf->num_alzado, false);
  comprueba_alzados_asociados(sup->planta, sup->num_planta, sup->num_alzado, true);

  // The lower group is listed first, then the upper one.
  for (const bool superior : {false, true}) {
    const EjesLeidos& g = superior ? *sup : *inf;
    for (int n = 1; n <= g.num_planta; ++n) {
      const eje_planta& eje = g.planta[n];
      for (int k = 1; k <= eje.num_ejes_asociados; ++k) {
        avisa_listado(estado, "Generando listado " + texto_eje_asociado(superior, n, k));
        // The elevation number can index the table directly because comprueba_alzados_asociados
        // has already stopped the run on a number outside it.
        escribe_eje_asociado(base_obra, descripcion_obra, eje, n, k, g.alzado[eje.alzado_asociado],
                             superior);
      }
    }
  }
  // Without an open drawing only the listings are written.
  if (dxf.abierto()) {
    dibuja_ejes_muros(dxf, base_obra, plano, sup->planta, sup->num_planta, inf->planta,
                      inf->num_planta, estado);
  }
}

}  // namespace walls
