#include "drawings/decks/armadura_planta_tablero.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/armadura_longitudinal_planta_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double kMedioPi = std::numbers::pi / 2.0;
// Layer of the transverse bars in plan.
constexpr int kCapaTransversalPlanta = 10;
// Name under which an over-long bar list is refused in the memo.
constexpr const char* kNombreListaBarrasPlanta = "Lista de barras";

// The count at the head of a list line: leading blanks skipped, digits read as far as they go.
int cuenta_linea_planta(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  long long n = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000000) {
    n = n * 10 + (s[i] - '0');
    ++i;
  }
  return static_cast<int>(n);
}

// Whether a bar line starts with a digit other than 0 (the family has a bar in this group).
bool empieza_por_digito_no_nulo(const std::string& s) {
  return !s.empty() && s[0] >= '1' && s[0] <= '9';
}

bool capa_rotulos(const Reg_AtribDXF& atrib) { return atrib.Entero3 == 2 || atrib.Entero3 == 3; }

double acimut_eje_rad(const Reg_SeccionesTablero& s, int i) {
  return convierte_acimut_a_radianes(s.secciones[i].acimut_eje);
}
double acimut_seccion_rad(const Reg_SeccionesTablero& s, int i) {
  return convierte_acimut_a_radianes(s.secciones[i].acimut_seccion);
}
double sesgo_seccion(const Reg_SeccionesTablero& s, int i) {
  return calcula_angulo_relativo_rad(s.secciones[i].acimut_seccion, s.secciones[i].acimut_eje);
}

// The label stagger along the deck of a position type.
double desfase_rotulo_planta(int tipo, int tipologia_puente, bool modo_esviado) {
  switch (tipo) {
    case 1:
    case 3:
      return 0.1;
    case 2:
    case 4:
      if (tipologia_puente != 0) return 0.2;
      return modo_esviado ? 0.0 : 0.3;
    case 5:
      return tipologia_puente != 0 ? 0.3 : 0.4;
    case 6:
      return 0.3;
    default:
      return 0.0;
  }
}

// One zone pass of a face.
struct PasadaZonaPlanta {
  const char* zona;
  const char* lado;
  int tipo;          // position type and bar group of the intermediate pass
  int tipo_riostra;  // the same in the diaphragm pass
  char clase;
  bool solo_losa;  // drawn only on a slab deck (tipologia_puente 0)
};

// One longitudinal block of a face.
struct BloqueLongitudinalPlanta {
  const char* cabecera;
  const char* zona;
  const char* lado;
  int tipo;
  bool solo_losa;
};

// The side to give the offsets taken normal to the axis so that they land on the side of the
// bars and of the plan's edges: the section-line routines put "SUP" on the right of the axis
// direction, the normal ones on its left.
const char* lado_normal_planta(const std::string& lado) { return lado == "INF" ? "SUP" : "INF"; }

// The end point on the skewed section line through P at distance b from the axis (outside skew
// mode, at a deck end); P moved normal to the axis when the section is square to it.
void punto_linea_esviada(const Reg_SeccionesTablero& s, int i, const std::string& lado, double b,
                         double px, double py, bool regla_esviada, double& x, double& y) {
  const double az = acimut_eje_rad(s, i);
  desplaza_punto_normal_cara(x, y, lado_normal_planta(lado), px, py, b, az);
  if (!regla_esviada) return;
  const double d = acimut_seccion_rad(s, i) - az;
  if (std::abs(std::abs(d) - 1.570796) <= 0.001) return;
  const double sg = lado == "INF" ? 1.0 : -1.0;
  const double a = b / std::tan(d);
  x = px + sg * (a * std::cos(az) - b * std::sin(az));
  y = py + sg * (a * std::sin(az) + b * std::cos(az));
}

void dibuja_bloques_longitudinales(TArchivoTexto& f, Reg_AtribDXF& atrib, bool superior,
                                   const Reg_LucesTablero& luces,
                                   const Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                                   Reg_ListaBarras& lista, double entrega, int tipologia_puente) {
  const int cf = tipologia_puente != 0 ? 1 : 0;
  const BloqueLongitudinalPlanta sup[] = {
      {"**VOLADIZO_IZQUIERDO_CARA_SUPERIOR_LONGITUDINAL_SUP", "VOL", "SUP", 1, false},
      {"**VOLADIZO_DERECHO_CARA_SUPERIOR_LONGITUDINAL_SUP", "VOL", "INF", cf ? 2 : 1, false},
      {"**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP", "CEN", "SUP", cf ? 5 : 2, false},
      {"**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP", "CEN", "INF", cf ? 5 : 2, false},
  };
  const BloqueLongitudinalPlanta inf[] = {
      {"**VOLADIZO_IZQUIERDO_CARA_INFERIOR_LONGITUDINAL_SUP", "VOL", "SUP", 3, false},
      {"**VOLADIZO_DERECHO_CARA_INFERIOR_LONGITUDINAL_SUP", "VOL", "INF", cf ? 4 : 3, false},
      {"**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "CEN", "SUP", cf ? 6 : 4, false},
      {"**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "CEN", "INF", cf ? 6 : 4, false},
      {"**TORSION_LATERAL_LONGITUDINAL_SUP", "LAT", "SUP", 4, true},
      {"**TORSION_LATERAL_LONGITUDINAL_SUP", "LAT", "INF", 4, true},
  };
  const std::string posicion = superior ? "SUP" : "INF";
  const auto dibuja = [&](const BloqueLongitudinalPlanta& b) {
    if (b.solo_losa && cf != 0) return;
    bool encontrada = false;
    existe_cabecera_en_fichero(b.cabecera, encontrada, ArchivoDatos);
    if (!encontrada) return;
    comprueba_bloque_armadura_longitudes(b.cabecera, luces);
    lee_lista_armaduras_bloque(b.cabecera, lista);
    int tipo = b.tipo;
    dibuja_armadura_longitudinal_planta(f, secciones, atrib, false, luces.longitud_total, false, cf,
                                        'S', b.zona, b.lado, tipo, anchos, entrega, lista,
                                        posicion);
    const int capa = atrib.Entero3;
    atrib.Entero3 = superior ? 2 : 3;
    tipo = b.tipo;
    dibuja_armadura_longitudinal_planta(f, secciones, atrib, false, luces.longitud_total, false, cf,
                                        'S', b.zona, b.lado, tipo, anchos, entrega, lista,
                                        posicion);
    atrib.Entero3 = capa;
  };
  if (superior) {
    for (const auto& b : sup) dibuja(b);
  } else {
    for (const auto& b : inf) dibuja(b);
  }
}

void dibuja_planta_paramento(bool superior, TArchivoTexto& f, Reg_AtribDXF& atrib, int vanos,
                             int divisiones, Reg_LucesTablero& luces,
                             Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                             Reg_ArmaduraPasivaTransversal& armadura, int familias_intermedias,
                             int familias_riostra, Reg_ListaBarras& lista, double entrega,
                             bool modo_esviado, int tipologia_puente) {
  const std::string posicion = superior ? "SUP" : "INF";
  const int cf = tipologia_puente != 0 ? 1 : 0;

  inicializa_secciones_tablero(secciones, vanos * divisiones + 1);
  inicializa_luces_tablero(luces, vanos);
  lee_secciones_tablero(vanos, divisiones, secciones);
  lee_fichero_cajon_tablero(cf != 0, anchos);
  lee_luces_tablero(vanos, divisiones, luces);
  lee_ancho_riostra_tablero(secciones);

  borra_memo_menu();
  escribe_mensaje_menu(superior ? "Planta Superior Paramento Superior"
                                : "Planta Superior Paramento Inferior");

  // Every family takes one line of the bar list after its count line.
  comprueba_limite_tablero(kNombreListaBarrasPlanta, familias_intermedias + familias_riostra,
                           kMaxLineasListaBarras - 1);

  const PasadaZonaPlanta pasadas_sup[] = {
      {"VOL", "SUP", 1, 1, 'S', false},
      {"VOL", "INF", cf ? 2 : 1, cf ? 2 : 1, 'S', false},
      {"CEN", "SUP", cf ? 5 : 2, cf ? 5 : 2, 'S', false},
      {"CEN", "INF", cf ? 5 : 2, cf ? 5 : 2, 'N', false},
  };
  const PasadaZonaPlanta pasadas_inf[] = {
      {"VOL", "SUP", 3, 3, 'S', false},
      {"VOL", "INF", cf ? 4 : 3, cf ? 4 : 3, 'S', false},
      {"CEN", "SUP", cf ? 6 : 4, cf ? 6 : 4, 'S', false},
      {"CEN", "INF", cf ? 6 : 4, cf ? 6 : 4, 'N', false},
      {"LAT", "SUP", 6, 4, 'S', true},
      {"LAT", "INF", 6, 4, 'S', true},
  };

  TMarcasFamiliasPlanta marcas_intermedias;
  TMarcasFamiliasPlanta marcas_riostra;
  for (int i = 1; i <= kMaxLineasListaBarras - 1; ++i) {
    marcas_intermedias[i] = false;
    marcas_riostra[i] = false;
  }
  // Records, family by family, whether the bar line of the list reads as a non-zero number.
  const auto anota_marcas = [&](TMarcasFamiliasPlanta& marcas, int familias) {
    for (int j = 1; j <= familias + 1 && j <= kMaxLineasListaBarras - 1; ++j) {
      marcas[j] = empieza_por_digito_no_nulo(lista[j + 1]);
    }
  };

  bool barras_voladizo = false;
  const PasadaZonaPlanta* pasadas = superior ? pasadas_sup : pasadas_inf;
  const int numero_pasadas = superior ? 4 : 6;
  for (int k = 0; k < numero_pasadas; ++k) {
    const PasadaZonaPlanta& z = pasadas[k];
    if (z.solo_losa && cf != 0) continue;
    const std::string zona = z.zona;
    if (zona == "VOL" || zona == "LAT") barras_voladizo = false;
    const bool primera = superior && k == 0;

    // Intermediate families.
    lista_barras_todas_familias(lista, armadura, familias_intermedias, z.tipo, familias_riostra);
    if (familias_riostra > 0) {
      lista[1] = std::to_string(cuenta_linea_planta(lista[1]) - familias_riostra);
    }
    if (primera) anota_marcas(marcas_intermedias, familias_intermedias);
    if (empieza_por_digito_no_nulo(lista[2])) {
      int tipo_posicion = z.tipo;
      char clase = z.clase;
      dibuja_armadura_transversal_planta(f, tipo_posicion, armadura, lista, marcas_intermedias,
                                         marcas_riostra, barras_voladizo, entrega, secciones,
                                         modo_esviado, false, tipologia_puente, atrib, anchos,
                                         clase, zona, z.lado, posicion);
      if (zona == "VOL") barras_voladizo = true;
    }

    // Diaphragm families.
    if (familias_riostra > 0) {
      lista_barras_todas_familias(lista, armadura, familias_intermedias, z.tipo_riostra,
                                  familias_riostra);
      descarta_lineas_lista_barras(lista, familias_intermedias, familias_riostra);
      if (primera) anota_marcas(marcas_riostra, familias_riostra);
      if (empieza_por_digito_no_nulo(lista[2])) {
        int tipo_posicion = z.tipo_riostra;
        char clase = z.clase;
        dibuja_armadura_transversal_planta(f, tipo_posicion, armadura, lista, marcas_intermedias,
                                           marcas_riostra, barras_voladizo, entrega, secciones,
                                           modo_esviado, true, tipologia_puente, atrib, anchos,
                                           clase, zona, z.lado, posicion);
        if (zona == "VOL") barras_voladizo = true;
      }
    }
  }

  if (!modo_esviado) {
    dibuja_bloques_longitudinales(f, atrib, superior, luces, secciones, anchos, lista, entrega,
                                  tipologia_puente);
  }

  borra_memo_menu();
  libera_secciones_tablero(secciones);
  libera_luces_tablero(luces);
}

}  // namespace

int calcula_seccion_media_planta(int ia, int ib) {
  if (ib - ia == 1) return ib;
  const int suma = ia + ib;
  if (suma % 2 == 0) return suma / 2;
  // A half: to the even one of its two neighbours.
  const int abajo = (suma - 1) / 2;
  return abajo % 2 == 0 ? abajo : abajo + 1;
}

void dibuja_planta_paramento_superior(TArchivoTexto& f, Reg_AtribDXF& atrib, int vanos,
                                      int divisiones, Reg_LucesTablero& luces,
                                      Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                                      Reg_ArmaduraPasivaTransversal& armadura,
                                      int familias_intermedias, int familias_riostra,
                                      Reg_ListaBarras& lista, double entrega, bool modo_esviado,
                                      int tipologia_puente) {
  dibuja_planta_paramento(true, f, atrib, vanos, divisiones, luces, secciones, anchos, armadura,
                          familias_intermedias, familias_riostra, lista, entrega, modo_esviado,
                          tipologia_puente);
}

void dibuja_planta_paramento_inferior(TArchivoTexto& f, Reg_AtribDXF& atrib, int vanos,
                                      int divisiones, Reg_LucesTablero& luces,
                                      Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                                      Reg_ArmaduraPasivaTransversal& armadura,
                                      int familias_intermedias, int familias_riostra,
                                      Reg_ListaBarras& lista, double entrega, bool modo_esviado,
                                      int tipologia_puente) {
  dibuja_planta_paramento(false, f, atrib, vanos, divisiones, luces, secciones, anchos, armadura,
                          familias_intermedias, familias_riostra, lista, entrega, modo_esviado,
                          tipologia_puente);
}

void dibuja_armadura_transversal_planta(
    TArchivoTexto& f, int& tipo_posicion, const Reg_ArmaduraPasivaTransversal& armadura,
    const Reg_ListaBarras& lista, const TMarcasFamiliasPlanta& marcas_intermedias,
    const TMarcasFamiliasPlanta& marcas_riostra, bool barras_voladizo, double entrega,
    const Reg_SeccionesTablero& secciones, bool modo_esviado, bool pasada_riostra,
    int tipologia_puente, Reg_AtribDXF& atrib, Reg_AnchosPlanta& anchos, char& tipo,
    const std::string& zona, const std::string& lado, const std::string& posicion_anclaje) {
  const int capa = atrib.Entero3;
  atrib.Entero3 = kCapaTransversalPlanta;
  if (!lista[2].empty() && lista[2][0] == '0') {
    atrib.Entero3 = capa;
    return;
  }
  const int n = cuenta_linea_planta(lista[1]);
  // The list holds 99 bar lines and each names a family of its table.
  comprueba_limite_tablero(kNombreListaBarrasPlanta, n, kMaxLineasListaBarras - 1);
  comprueba_limite_tablero(
      pasada_riostra ? kCabeceraSituacionRiostra : kCabeceraSituacionTransversal, n,
      pasada_riostra ? kMaxFamiliasRiostra : kMaxFamiliasIntermedias);
  const bool cf = tipologia_puente != 0;
  const int ultima = secciones.numero_secciones;
  const TMarcasFamiliasPlanta& marcas = pasada_riostra ? marcas_riostra : marcas_intermedias;

  for (int p = 2; p <= n + 1; ++p) {
    const int familia = p - 1;
    const Reg_ArmaduraPasivaTransversal::Tramo& tramo =
        pasada_riostra ? armadura.diafragmas[familia] : armadura.secciones_intermedias[familia];
    const double longitud = obten_longitud_barra_lista(lista, p);
    const double xa = tramo.abscisa_inicial;
    const double xb = xa + longitud;
    std::int32_t ia = 1;
    std::int32_t ib = 1;
    double pax = 0.0, pay = 0.0, pbx = 0.0, pby = 0.0;
    situa_abscisas_eje_planta(xa, xb, secciones, ib, ia, pbx, pby, pax, pay);

    // The bars of a skewed diaphragm are centred in it.
    if (modo_esviado && !cf) {
      const double h = std::abs(secciones.ancho_riostra_extremo - longitud - entrega) / 2.0;
      if (ia == 1) {
        const double az = acimut_eje_rad(secciones, ia);
        pax += h * std::cos(az);
        pay += h * std::sin(az);
      }
      if (ib == ultima) {
        const double az = acimut_eje_rad(secciones, ib);
        pbx -= h * std::cos(az);
        pby -= h * std::sin(az);
      }
    }

    if (!cf && zona == "LAT" && posicion_anclaje == "INF") tipo_posicion = 5;

    const double xm =
        (xa + xb) / 2.0 + desfase_rotulo_planta(tipo_posicion, tipologia_puente, modo_esviado);
    std::int32_t i0 = 1;
    std::int32_t i1 = 1;
    double x0 = 0.0, y0 = 0.0, xn = 0.0, yn = 0.0;
    situa_abscisas_eje_planta(xm, xm, secciones, i0, i1, x0, y0, xn, yn);

    const int im = calcula_seccion_media_planta(ia, ib);
    std::string descripcion;
    obten_descripcion_barra_lista(lista, p, descripcion);
    descripcion = copia(descripcion, 1, 20);
    std::string marca;
    obten_marca_barra_lista(lista, p, marca);
    const int d = obten_diametro_barra_lista(lista, p);
    double a = obten_anclaje_tablero(d, posicion_anclaje);

    atrib.Entero7 = 5;
    atrib.Entero4 = 1;
    atrib.Entero2 = 5;
    lee_anchos_planta_seccion(cf, im, secciones, anchos);

    double w = 0.0, s = 0.0, t = 0.0;
    const int tp = tipo_posicion;
    const bool central = (tp == 5 && cf) || (tp == 2 && !cf);
    const bool alma = (tp == 6 && cf) || (tp == 4 && !cf);
    if (tp == 5 && !cf && posicion_anclaje == "INF") {
      calcula_ext_barra_tipo5_psup(secciones, im, w, t, s, modo_esviado, anchos,
                                   obten_anclaje_tablero(d, "SUP"),
                                   obten_anclaje_tablero(d, "INF"));
      a = 0.0;
    } else if (((tp == 1 || tp == 2) && cf) || (tp == 1 && !cf)) {
      calcula_ext_barra_tipo1_psup(secciones, im, w, t, s, modo_esviado, anchos);
    } else if (tp == 3 || (tp == 4 && cf)) {
      calcula_ext_barra_tipo3_psup(secciones, im, w, t, s, modo_esviado, anchos);
    } else if (central) {
      if (lado == "SUP") {
        calcula_ext_barra_sup_psup(secciones, im, w, t, s, modo_esviado, tipologia_puente, anchos);
      } else {
        calcula_ext_barra_inf_psup(secciones, im, w, t, s, modo_esviado, tipologia_puente, anchos);
      }
      if (familia <= kMaxLineasListaBarras - 1 && marcas[familia]) {
        w = anchos[1] + a;
        s = anchos[1];
      }
      const double g1 = secciones.secciones[im].geometria[1];
      if (pasada_riostra && !marcas_riostra[familia] && g1 > 12.0) w = g1 / 2.0 - 0.05;
    } else if (alma) {
      if (lado == "SUP") {
        calcula_ext_barra_t6sup_psup(secciones, im, w, t, s, modo_esviado, tipologia_puente,
                                     anchos);
      } else {
        calcula_ext_barra_t6inf_psup(secciones, im, w, t, s, modo_esviado, tipologia_puente,
                                     anchos);
      }
      a = 0.0;
    }

    if (zona == "LAT" && s == 0.0) tipo_posicion = 0;

    if (tipo_posicion != 0) {
      if (!barras_voladizo) a = 0.0;
      const char guardado = tipo;
      tipo = 'N';
      dibuja_barra_planta(f, im, secciones, modo_esviado, marca, descripcion, tipo, zona, lado, w,
                          s, t, a, atrib, x0, y0, entrega, tipologia_puente);
      tipo = guardado;
    }

    if (tipo_posicion < 6 && tipo == 'S') {
      atrib.Entero7 = 1;
      atrib.Entero4 = 1;
      atrib.Entero2 = 1;
      f.escribe_linea("REM Longitudinal transversal");
      if (tipo_posicion != 0) {
        dibuja_linea_tramo_planta(f, ia, ib, n, familia, modo_esviado, entrega, lado, s, pax, pay,
                                  pbx, pby, atrib, secciones);
      }
      f.escribe_linea("REM Final Longitudinal transversal");
      if (tipo_posicion != 0) {
        dibuja_trazos_extremos_tramo(f, secciones, ia, atrib, pax, pay, pbx, pby, ib);
      }
    }
  }
  atrib.Entero3 = capa;
}

void dibuja_barra_planta(TArchivoTexto& f, int i, const Reg_SeccionesTablero& secciones,
                         bool modo_esviado, const std::string& marca,
                         const std::string& descripcion, char tipo, const std::string& zona,
                         const std::string& lado, double inicio, double fin, double rotulo,
                         double anclaje, Reg_AtribDXF& atrib, double x0, double y0, double entrega,
                         int tipologia_puente) {
  const double az = acimut_eje_rad(secciones, i);
  const double az2 = acimut_seccion_rad(secciones, i);
  const double ca = std::cos(az);
  const double sa = std::sin(az);
  if (tipologia_puente == 0 && i == 1) {
    x0 -= entrega / 2.0 * ca;
    y0 -= entrega / 2.0 * sa;
  }
  const double u = (zona == "CEN" && lado == "INF") ? 0.0 : 0.05;
  const auto punto = [&](double o, double& x, double& y) {
    if (modo_esviado) {
      desplaza_punto_seccion_planta(i, lado, secciones, x0, y0, o, x, y);
    } else {
      desplaza_punto_direccion_planta(i, lado, secciones, x0, y0, o, x, y);
    }
  };
  const bool solo_textos = capa_rotulos(atrib);
  double wx, wy, sx, sy, tx, ty, smx, smy, spx, spy;
  punto(inicio, wx, wy);
  punto(fin, sx, sy);
  punto(rotulo, tx, ty);
  punto(fin - u, smx, smy);
  punto(fin + u, spx, spy);

  if (!solo_textos) {
    escribe_linea_cdl(f, atrib, wx, wy, 0.0, spx, spy, 0.0);
    escribe_linea_cdl(f, atrib, smx, smy, 0.0, tx, ty, 0.0);
    atrib.Radio = u;
    escribe_circulo_cdl(f, atrib, sx, sy, 0.0);
  }
  if (zona == "VOL") {
    double ax, ay;
    punto(rotulo - anclaje, ax, ay);
    escribe_linea_cdl(f, atrib, tx, ty, 0.0, ax, ay, 0.0);
  } else if (zona == "CEN") {
    double ax, ay;
    punto(std::abs(anclaje) + inicio, ax, ay);
    escribe_linea_cdl(f, atrib, wx, wy, 0.0, ax, ay, 0.0);
  }

  if (u != 0.0) {
    const double q = secciones.secciones[i].geometria[1] / (zona == "CEN" ? 6.0 : 4.0);
    const double gx = sx - 10.0 * u * ca;
    const double gy = sy - 10.0 * u * sa;
    double hx, hy;
    if (comprueba_esviaje_re1_tablero()) {
      const double sg = lado == "INF" ? -1.0 : 1.0;
      hx = gx - sg * q * sa;
      hy = gy + sg * q * ca;
    } else {
      desplaza_punto_direccion_cara(hx, hy, lado, gx, gy, q, az2);
    }
    atrib.AlturaTexto = 0.2;
    atrib.FactorAncho = 1.0;
    atrib.Entero9 = -3;
    atrib.AnguloTexto = convierte_acimut_a_grados(secciones.secciones[i].acimut_eje);
    atrib.Entero7 = 1;
    atrib.Entero2 = 1;
    const double h = atrib.AlturaTexto * atrib.FactorAncho;
    if (!solo_textos) escribe_linea_cdl(f, atrib, spx, spy, 0.0, hx, hy, 0.0);
    const int nd = longitud(descripcion);
    const double xx = hx - nd * h * ca;
    const double xy = hy - nd * h * sa;
    if (!solo_textos) {
      escribe_texto_cdl(f, descripcion, atrib, xx - 0.05 * sa, xy + 0.05 * ca);
    } else {
      const double desvio = lado == "INF" ? 0.15 : 0.05;
      escribe_texto_cdl(f, descripcion, atrib, spx - 4.0 * h * ca - desvio * sa,
                        spy - 4.0 * h * sa + desvio * ca);
    }
    if (!solo_textos) escribe_linea_cdl(f, atrib, hx, hy, 0.0, xx, xy, 0.0);

    std::string m1 = marca;
    const int blanco = posicion(" ", m1);
    if (blanco > 0) m1 = copia(m1, 1, blanco - 1);
    m1 = copia(m1, 1, 20);
    const int k = longitud(m1);
    double mx, my;
    if (!solo_textos) {
      mx = xx - (k * h / 2.0 + 0.2) * ca;
      my = xy - (k * h / 2.0 + 0.2) * sa;
    } else {
      const double desvio = lado == "INF" ? 0.15 : 0.05;
      mx = spx - 3.0 * k * h * ca - desvio * sa;
      my = spy - 3.0 * k * h * sa + desvio * ca;
    }
    atrib.Radio = 0.22;
    escribe_texto_cdl(f, marca, atrib, mx, az < 0.0 ? my + 0.05 : my - 0.05);
    escribe_circulo_cdl(f, atrib, mx + k * h / 2.0 * ca - h / 2.0 * sa,
                        my + k * h / 2.0 * sa + h / 2.0 * ca, 0.0);
  }

  if (tipo == 'S' && !solo_textos) {
    dibuja_trazo_cota(f, atrib, wx, wy, az, 1);
    if (zona != "CEN") dibuja_trazo_cota(f, atrib, tx, ty, az, 1);
  }
}

void dibuja_linea_tramo_planta(TArchivoTexto& f, int ia, int ib, int numero_tramos, int tramo,
                               bool modo_esviado, double entrega, const std::string& lado, double b,
                               double& xa, double& ya, double& xb, double& yb, Reg_AtribDXF& atrib,
                               const Reg_SeccionesTablero& secciones) {
  const int ultima = secciones.numero_secciones;
  if (ia == 1) {
    const double az = acimut_eje_rad(secciones, ia);
    xa -= (entrega - 0.05) * std::cos(az);
    ya -= (entrega - 0.05) * std::sin(az);
  }
  if (ib == ultima) {
    const double az = acimut_eje_rad(secciones, ib);
    xb += (entrega - 0.05) * std::cos(az);
    yb += (entrega - 0.05) * std::sin(az);
  }

  // The two ends: along the skewed section line in skew mode (the offset stretched by the skew of
  // the end's own section), else normal to the axis or on the skewed line at a deck end.
  const auto extremo = [&](int i, double px, double py, bool regla_esviada, double& x, double& y) {
    if (modo_esviado) {
      desplaza_punto_direccion_cara(x, y, lado, px, py, b / std::cos(sesgo_seccion(secciones, i)),
                                    acimut_seccion_rad(secciones, i));
    } else {
      punto_linea_esviada(secciones, i, lado, b, px, py, regla_esviada, x, y);
    }
  };
  double vx, vy, ex, ey;
  extremo(ia, xa, ya, ia == 1, vx, vy);
  extremo(ib, xb, yb, ib == ultima || tramo == numero_tramos, ex, ey);

  if (ia == ib) {
    escribe_linea_cdl(f, atrib, vx, vy, 0.0, ex, ey, 0.0);
  } else {
    int k = 1;
    escribe_punto_polilinea_bloques(f, k, ib, 1, vx, vy, atrib);
    k = 1;
    const int tope = ib == ultima ? ib - 2 : ib - 1;
    const int total = ib == ultima ? ultima : ib + 1;
    for (int j = ia + 1; j <= tope; ++j) {
      double px, py;
      if (modo_esviado) {
        // The section routine stretches the offset by the skew itself.
        calcula_punto_seccion_planta(j, lado, secciones, b, px, py);
      } else {
        calcula_punto_normal_eje_planta(j, lado_normal_planta(lado), secciones, b, px, py);
      }
      if (std::abs(px) > std::abs(vx)) {
        ++k;
        escribe_punto_polilinea_bloques(f, k, j, total, px, py, atrib);
      }
    }
    ++k;
    escribe_punto_polilinea_bloques(f, k, k, k, ex, ey, atrib);
  }
  xa = vx;
  ya = vy;
  xb = ex;
  yb = ey;
}

void dibuja_trazos_extremos_tramo(TArchivoTexto& f, const Reg_SeccionesTablero& secciones, int ia,
                                  Reg_AtribDXF& atrib, double xa, double ya, double xb, double yb,
                                  int ib) {
  dibuja_trazo_cota(f, atrib, xa, ya, acimut_eje_rad(secciones, ia) + kMedioPi, 1);
  dibuja_trazo_cota(f, atrib, xb, yb, acimut_eje_rad(secciones, ib) + kMedioPi, 1);
}
