// The view builders of a pier. Each builder computes every face in the pier's own frame (outline,
// placement along x, level) and then projects it onto its view's drawing plane; the per-view
// differences (attributes, circular flags, projection, hidden points) are gathered in the few
// helpers at the top, so the five element builders are written once for the four views.

#include "drawings/piers/vistas_pilas.hpp"

#include <cmath>

#include "common/errores.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr int kCarasApoyo = 2;
constexpr int kCarasPilote = 2;

// The suffix of a view's builder names ("Armar_Fuste_" + suffix).
std::string sufijo_vista(VistaPila v) {
  switch (v) {
    case VistaPila::Tres_D: return "3d";
    case VistaPila::Planta: return "planta";
    case VistaPila::Frontal: return "Frontal";
    case VistaPila::Lateral: return "Lateral";
  }
  return "";
}

int capa_vista(VistaPila v) { return static_cast<int>(v); }

// Faces that are circles are flagged so only where they are seen from above or in 3D.
bool marca_circulos(VistaPila v) { return v == VistaPila::Tres_D || v == VistaPila::Planta; }

// The reinforcement program's plan: no progress or tracking lines, footing in colour 1, narrow
// faces dropped only among the shafts.
bool es_planta_armadura(VistaPila v) { return v == VistaPila::Planta && es_armadura_pilas(); }

// The reinforcement program's elevations: a circle (round shaft, pile) is drawn as the two ends
// of its diameter lying in the view plane, so the band it projects to is exactly 2r wide.
bool es_alzado_armadura(VistaPila v) {
  return es_armadura_pilas() && (v == VistaPila::Frontal || v == VistaPila::Lateral);
}

// The two ends of the diameter of radius r in the view plane: (r, 0), (-r, 0) for the frontal
// elevation, (0, r), (0, -r) for the lateral one (z 0, visible).
void diametro_en_vista(VistaPila v, double r, PuntosContornoPilas& p) {
  const bool lateral = v == VistaPila::Lateral;
  p[1] = Reg_Punto3d{};
  p[2] = Reg_Punto3d{};
  p[1].visible = 1;
  p[2].visible = 1;
  p[1].x = lateral ? 0.0 : r;
  p[1].y = lateral ? r : 0.0;
  p[2].x = lateral ? 0.0 : -r;
  p[2].y = lateral ? -r : 0.0;
}

void reporta(const std::string& texto) {
  if (es_geometria_pilas()) escribe_seguimiento(texto);
}
void dice(const std::string& texto) {
  if (es_geometria_pilas()) escribe_mensaje_menu(texto);
}
void reporta_paso(const std::string& elemento, VistaPila v) {
  reporta("    Procedimiento : Armar_" + elemento + "_" + sufijo_vista(v));
}

// The solid of a table slot; a slot without one gets a new solid.
Reg_SolidoPila& solido_de(std::int32_t& h) {
  if (h == 0) h = nuevo_solido_pila();
  return solido_pila(h);
}

void fija_atributos(Reg_SolidoPila& e, int caras, int tipo_linea, int color, int capa) {
  e.num_caras = caras;
  e.tipo_linea = tipo_linea;
  e.atributo_7 = color;
  e.color = color;
  e.capa = capa;
}

// Face j of a solid: the first n points of an outline, every point and the face visible.
void fija_cara(Reg_SolidoPila& e, int j, const PuntosContornoPilas& puntos, int n, bool circular,
               double z) {
  Reg_CaraSolido& c = e.caras[j];
  c.visible = 1;
  c.circular = circular ? 1 : 0;
  c.num_puntos = n;
  for (int i = 1; i <= n; ++i) {
    c.puntos[i] = puntos[i];
    c.puntos[i].visible = 1;
    c.puntos[i].z = z;
  }
  // Points left past the count by an earlier build must not join this face to its neighbours.
  for (int i = n + 1; i < PuntosContornoPilas::minimo + c.puntos.guardadas(); ++i)
    c.puntos[i] = Reg_Punto3d{};
}

// Projects every face of the solid onto the view's plane, then the view's pass over the faces.
void proyecta_solido(Reg_SolidoPila& e, VistaPila v, const std::string& vista,
                     bool descarta_estrechas) {
  for (int j = 1; j <= e.num_caras; ++j) {
    Reg_CaraSolido& c = e.caras[j];
    const int n = c.num_puntos;
    switch (v) {
      case VistaPila::Tres_D:
        break;
      case VistaPila::Planta:
        asigna_z_puntos(n, c.puntos, 0.0);
        break;
      case VistaPila::Frontal:
        anula_y_puntos(n, c.puntos);
        intercambia_y_z_puntos(n, c.puntos);
        break;
      case VistaPila::Lateral:
        anula_x_puntos(n, c.puntos);
        intercambia_y_z_puntos(n, c.puntos);
        intercambia_x_z_puntos(n, c.puntos);
        break;
    }
  }
  if (v == VistaPila::Planta) {
    if (descarta_estrechas) descarta_caras_estrechas(e.num_caras, e.caras);
  } else if (v != VistaPila::Tres_D) {
    oculta_puntos_vista(e.num_caras, e.caras, vista);
  }
}


// ---------------------------------------------------------------- element builders

void arma_fustes(int s, ListaFustesPila& fustes, int n, VistaPila v, const std::string& vista,
                 bool nuevos) {
  comprueba_limite_pila(s, "fustes", n, kMaxFustesPila);
  const int secciones = numero_secciones_pila(s);
  comprueba_limite_pila(s, "secciones del fuste", secciones, kMaxCarasSolido);
  // The scale of the levels: from the foundation level up to the lowest bearing over the sum of
  // the section values (not needed in the plan, where every face lies at 0).
  double h = 0.0;
  double suma = 0.0;
  if (v != VistaPila::Planta) {
    h = cota_minima_apoyos(s) - cota_cimentacion_pila(s);
    suma = suma_alturas_pila(s, secciones);
  }
  for (int k = 1; k <= n; ++k) {
    if (nuevos) fustes[k] = 0;
    Reg_SolidoPila& e = solido_de(fustes[k]);
    fija_atributos(e, secciones, 1, 1, capa_vista(v));
    const double o = calcula_posicion_fuste(s, k, n);
    for (int j = 1; j <= secciones; ++j) {
      const int t = tipo_seccion_pila(s, j);
      const int tipo = tipo_fuste_seccion(t);
      int puntos_cara = puntos_contorno_seccion(t);
      comprueba_limite_pila(s, "puntos del contorno", puntos_cara, kMaxPuntosContorno);
      PuntosContornoPilas p;
      double xr = 0.0;
      double yr = 0.0;
      bool circular = false;
      if (tipo == 0) {
        genera_contorno_fuste_circular(t, puntos_cara, p);
        circular = marca_circulos(v);
        // The reinforcement program's two points lie along x: the lateral elevation takes the
        // diameter along y instead, which its projection keeps.
        if (es_alzado_armadura(v)) diametro_en_vista(v, std::fabs(p[1].x), p);
      } else if (tipo == 1) {
        contorno_rectangular_seccion(t, p);
      } else if (tipo == 2) {
        puntos_cara = contorno_poligonal_seccion(t, p);
        // The accessor gives the line's second value first.
        caracteristicas_seccion_poligonal(t, yr, xr);
      }
      traslada_contorno(p, puntos_cara, xr, yr, o);
      double z = 0.0;
      if (v != VistaPila::Planta && suma != 0.0) z = h * altura_seccion_pila(s, j) / suma;
      fija_cara(e, j, p, puntos_cara, circular, z);
    }
    proyecta_solido(e, v, vista, true);
  }
}

// Plinths (cama) and bearings: two faces each, from the support's NEOP record.
void arma_apoyos(int s, ListaApoyosPila& lista, int n, VistaPila v, const std::string& vista,
                 bool cama, bool nuevos) {
  comprueba_limite_pila(s, "apoyos", n, kMaxApoyosElementos);
  const RegistroNEOP r = registro_neop(s);
  const double margen = cama ? kMargenCamaApoyo : 0.0;
  const bool redondo = r.dimension_c == 0.0;
  const double zc = cota_cimentacion_pila(s);
  for (int i = 1; i <= n; ++i) {
    if (nuevos) lista[i] = 0;
    Reg_SolidoPila& e = solido_de(lista[i]);
    fija_atributos(e, kCarasApoyo, 1, 1, capa_vista(v));
    double z_inferior = 0.0;
    double z_superior = 0.0;
    if (v != VistaPila::Planta) {
      const double tope = ordenada_apoyo(s, i) - zc;
      if (cama) {
        z_inferior = cota_apoyo(s, i) - zc;
        z_superior = tope - r.dimension_a;
      } else {
        z_inferior = tope - r.dimension_a;
        z_superior = tope;
      }
    }
    const double p = posicion_transversal_apoyo(s, i);
    for (int f = 1; f <= kCarasApoyo; ++f) {
      PuntosContornoPilas puntos;
      int m = 4;
      if (redondo) {
        m = kPuntosCirculoPilas;
        contorno_circular_neopreno(s, m, puntos, margen);
      } else {
        contorno_rectangular_neopreno(s, puntos, margen);
      }
      desplaza_contorno(puntos, m, p, 0.0);
      fija_cara(e, f, puntos, m, redondo && marca_circulos(v), f == 1 ? z_inferior : z_superior);
    }
    proyecta_solido(e, v, vista, !es_planta_armadura(v));
  }
}

void arma_zapata(int s, std::int32_t& zapata, VistaPila v, const std::string& vista, bool nuevo) {
  const int k = numero_escalones_zapata(s);
  comprueba_limite_pila(s, "escalones de la zapata", k, kMaxEscalonesSZ);
  if (nuevo) zapata = 0;
  Reg_SolidoPila& e = solido_de(zapata);
  // Colour 6 in every view of the geometry program and in the reinforcement program's 3D model;
  // the reinforcement program's plan and elevations draw it in colour 1.
  const bool color_6 = es_geometria_pilas() || v == VistaPila::Tres_D;
  // In elevation the footing is its section: each step a face at its top and one at its bottom,
  // the first step's top at the foundation level (0), each next step below the one before; its
  // edges join them. The plan and the 3D model keep one face a step.
  const bool alzado = v == VistaPila::Frontal || v == VistaPila::Lateral;
  fija_atributos(e, alzado ? 2 * k : k, 1, color_6 ? 6 : 1, capa_vista(v));
  double techo = 0.0;
  for (int j = 1; j <= k; ++j) {
    PuntosContornoPilas p;
    contorno_zapata_tipo(tipo_escalon_zapata(s, j), p);
    if (alzado) {
      const double fondo = techo + profundidad_escalon_zapata(s, j);
      fija_cara(e, 2 * j - 1, p, 4, false, techo);
      fija_cara(e, 2 * j, p, 4, false, fondo);
      techo = fondo;
      continue;
    }
    const double z = v == VistaPila::Planta ? 0.0 : profundidad_escalon_zapata(s, j);
    fija_cara(e, j, p, 4, false, z);
  }
  proyecta_solido(e, v, vista, !es_planta_armadura(v));
}

// The piles of the support's grid; returns how many were built.
int arma_pilotes(int s, ListaPilotesPila& pilotes, VistaPila v, const std::string& vista,
                 bool nuevos) {
  const RegistroPILOTCIM r = registro_pilotcim(s);
  if (r.tipo_cimentacion != 1) return 0;
  const int npy = r.pilotes_y;
  const int npz = r.pilotes_z;
  comprueba_limite_pila(s, "pilotes", npy * npz, kMaxPilotesPila);
  int tipo_linea = 1;
  int color = 1;
  int capa = capa_vista(v);
  if (v == VistaPila::Tres_D) {
    color = 2;
    capa = 1;
  } else if (v == VistaPila::Planta) {
    tipo_linea = 3;
    capa = 2;
  }
  double cabeza = 0.0;
  double punta = 0.0;
  if (v != VistaPila::Planta) {
    cabeza = suma_cotas_sz(s);
    const double l = calcula_profundidad_terreno(r.tipo_terreno, r.diametro);
    if (es_armadura_pilas()) {
      // The reinforcement program hangs the pile tip from the support's falsework level.
      punta = lee_cimbra(s) - cota_cimentacion_pila(s) - l;
    } else {
      punta = -l - std::fabs(cabeza);
    }
  }
  const bool diametro = es_alzado_armadura(v);
  const int puntos_pilote = diametro ? 2 : kPuntosCirculoPilas;
  int q = 0;
  for (int m = 1; m <= npz; ++m) {
    for (int c = 1; c <= npy; ++c) {
      ++q;
      if (nuevos) pilotes[q] = 0;
      Reg_SolidoPila& e = solido_de(pilotes[q]);
      fija_atributos(e, kCarasPilote, tipo_linea, color, capa);
      const double x = centro_x_pilote(c, npy, r.separacion_y);
      const double y = centro_y_pilote(m, npz, r.separacion_z);
      for (int f = 1; f <= kCarasPilote; ++f) {
        PuntosContornoPilas p;
        if (diametro) {
          diametro_en_vista(v, r.diametro / 2.0, p);
        } else {
          contorno_pilote(s, p, kPuntosCirculoPilas);
        }
        desplaza_contorno(p, puntos_pilote, x, y);
        fija_cara(e, f, p, puntos_pilote, marca_circulos(v), f == 1 ? cabeza : punta);
      }
      proyecta_solido(e, v, vista, !es_planta_armadura(v));
    }
  }
  return q;
}

// ---------------------------------------------------------------- view builder

std::string nombre_vista_ocultos(VistaPila v) {
  if (v == VistaPila::Frontal) return "FRONTAL";
  if (v == VistaPila::Lateral) return "LATERAL";
  if (v == VistaPila::Planta) return "PLANTA";
  return "";
}

void arma_vista(int s, Reg_PilaDibujo& tabla, VistaPila v, const std::string& procedimiento) {
  const bool nuevos = v == VistaPila::Tres_D;
  const std::string vista = nombre_vista_ocultos(v);
  reporta("Procedimiento : " + procedimiento);

  dice("LEYENDO TOTAL DE FUSTES");
  const int n = numero_fustes_pila(s);
  dice(v == VistaPila::Planta ? "LEYENDO TOTAL NEOPRENOS" : "LEYENDO TOTAL DE NEOPRENOS");
  const int k = lee_numero_apoyos_definitivos_pilas(s);
  dice("LEYENDO TOTAL DE PILOTES");
  const int p = lee_pilotes_cimentacion_pilas(s);
  // Every count is checked before the table takes any of them.
  comprueba_limite_pila(s, "fustes", n, kMaxFustesPila);
  comprueba_limite_pila(s, "apoyos", k, kMaxApoyosElementos);
  comprueba_limite_pila(s, "pilotes", p, kMaxPilotesPila);

  if (v == VistaPila::Frontal) {
    reporta_paso("Fuste", v);
    dice("ARMAR FUSTE FRONTAL");
  } else {
    dice("ARMAR FUSTE");
    reporta_paso("Fuste", v);
  }
  tabla.num_fustes = n;
  arma_fustes(s, tabla.fustes, n, v, vista, nuevos);

  dice("ARMAR CAMA");
  reporta_paso("CamaFuste", v);
  tabla.num_apoyos = k;
  arma_apoyos(s, tabla.plintos, k, v, vista, true, nuevos);

  dice("ARMAR NEOPRENO");
  reporta_paso("Neop", v);
  arma_apoyos(s, tabla.apoyos, k, v, vista, false, nuevos);

  dice("ARMAR ZAPATA");
  reporta_paso("Zap", v);
  arma_zapata(s, tabla.zapata, v, vista, nuevos);

  dice("ARMAR PILOTES");
  reporta_paso("pilotes", v);
  tabla.num_pilotes = p;
  tabla.num_pilotes = arma_pilotes(s, tabla.pilotes, v, vista, nuevos);
}

void libera(std::int32_t& h) {
  if (h != 0) libera_solido_pila(h);
  h = 0;
}

// Writes the two centre lines of a plan box, overhanging it at both ends.
void escribe_ejes(TArchivoTexto& f, Reg_AtribDXF& atrib, double x_min, double y_min,
                  double x_max, double y_max) {
  const double xc = (x_min + x_max) / 2.0;
  const double yc = (y_min + y_max) / 2.0;
  escribe_linea_cdl_pilas(f, atrib, x_min - kVueloEjesPlanta, yc, 0.0, x_max + kVueloEjesPlanta,
                          yc, 0.0);
  escribe_linea_cdl_pilas(f, atrib, xc, y_min - kVueloEjesPlanta, 0.0, xc,
                          y_max + kVueloEjesPlanta, 0.0);
}

}  // namespace

double centro_x_pilote(int c, int npy, double sx) {
  return (c - 1) * sx - (npy - 1) * sx / 2.0;
}
double centro_y_pilote(int m, int npz, double sy) {
  return (m - 1) * sy - (npz - 1) * sy / 2.0;
}

void Armar_Pila_3d(int s, Reg_PilaDibujo& tabla) {
  arma_vista(s, tabla, VistaPila::Tres_D, "Armar_Pila_3d");
}
void Armar_Planta(int s, Reg_PilaDibujo& tabla) {
  arma_vista(s, tabla, VistaPila::Planta, "Armar_Planta");
}
void Armar_Frontal(int s, Reg_PilaDibujo& tabla) {
  arma_vista(s, tabla, VistaPila::Frontal, "Armar_Frontal");
}
void Armar_Lateral(int s, Reg_PilaDibujo& tabla) {
  arma_vista(s, tabla, VistaPila::Lateral, "Armar_Lateral");
}

void Armar_Fuste_3d(int s, ListaFustesPila& fustes, int n) {
  arma_fustes(s, fustes, n, VistaPila::Tres_D, "", true);
}
void Armar_CamaFuste_3d(int s, ListaApoyosPila& camas, int n) {
  arma_apoyos(s, camas, n, VistaPila::Tres_D, "", true, true);
}
void Armar_Neop_3d(int s, ListaApoyosPila& apoyos, int n) {
  arma_apoyos(s, apoyos, n, VistaPila::Tres_D, "", false, true);
}
void Armar_Zap_3d(int s, std::int32_t& zapata) {
  arma_zapata(s, zapata, VistaPila::Tres_D, "", true);
}
void Armar_pilotes_3d(int s, ListaPilotesPila& pilotes) {
  arma_pilotes(s, pilotes, VistaPila::Tres_D, "", true);
}

void Armar_Fuste_planta(int s, ListaFustesPila& fustes, int n) {
  arma_fustes(s, fustes, n, VistaPila::Planta, "PLANTA", false);
}
void Armar_CamaFuste_planta(int s, ListaApoyosPila& camas, int n) {
  arma_apoyos(s, camas, n, VistaPila::Planta, "PLANTA", true, false);
}
void Armar_Neop_planta(int s, ListaApoyosPila& apoyos, int n) {
  arma_apoyos(s, apoyos, n, VistaPila::Planta, "PLANTA", false, false);
}
void Armar_Zap_planta(int s, std::int32_t& zapata) {
  arma_zapata(s, zapata, VistaPila::Planta, "PLANTA", false);
}
void Armar_pilotes_planta(int s, ListaPilotesPila& pilotes) {
  arma_pilotes(s, pilotes, VistaPila::Planta, "PLANTA", false);
}

void Armar_Fuste_Frontal(int s, ListaFustesPila& fustes, int n, const std::string& vista) {
  arma_fustes(s, fustes, n, VistaPila::Frontal, vista, false);
}
void Armar_CamaFuste_Frontal(int s, ListaApoyosPila& camas, int n, const std::string& vista) {
  arma_apoyos(s, camas, n, VistaPila::Frontal, vista, true, false);
}
void Armar_Neop_Frontal(int s, ListaApoyosPila& apoyos, int n, const std::string& vista) {
  arma_apoyos(s, apoyos, n, VistaPila::Frontal, vista, false, false);
}
void Armar_Zap_Frontal(int s, std::int32_t& zapata, const std::string& vista) {
  arma_zapata(s, zapata, VistaPila::Frontal, vista, false);
}
void Armar_pilotes_Frontal(int s, ListaPilotesPila& pilotes, const std::string& vista) {
  arma_pilotes(s, pilotes, VistaPila::Frontal, vista, false);
}

void Armar_Fuste_Lateral(int s, ListaFustesPila& fustes, int n, const std::string& vista) {
  arma_fustes(s, fustes, n, VistaPila::Lateral, vista, false);
}
void Armar_CamaFuste_Lateral(int s, ListaApoyosPila& camas, int n, const std::string& vista) {
  arma_apoyos(s, camas, n, VistaPila::Lateral, vista, true, false);
}
void Armar_Neop_Lateral(int s, ListaApoyosPila& apoyos, int n, const std::string& vista) {
  arma_apoyos(s, apoyos, n, VistaPila::Lateral, vista, false, false);
}
void Armar_Zap_Lateral(int s, std::int32_t& zapata, const std::string& vista) {
  arma_zapata(s, zapata, VistaPila::Lateral, vista, false);
}
void Armar_pilotes_Lateral(int s, ListaPilotesPila& pilotes, const std::string& vista) {
  arma_pilotes(s, pilotes, VistaPila::Lateral, vista, false);
}

void extension_zapata_alzado(int s, const Reg_PilaDibujo& tabla, ExtremosElementoPila& extremos) {
  extremos = ExtremosElementoPila{};
  if (tabla.zapata != 0) extension_objeto(solido_pila(tabla.zapata), extremos);
  extremos.y_max = 0.0;
  extremos.y_min = suma_cotas_sz(s);
}

void Ejes_cent_Planta(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib) {
  (void)s;
  atrib.Entero4 = 3;
  atrib.Entero9 = -3;
  fija_color_pilas(atrib, 1);
  atrib.FactorAncho = 1.0;
  atrib.AlturaTexto = 0.18;
  atrib.AnguloTexto = 0.0;
  atrib.Entero3 = 2;
  reporta("Procedimiento : Ejes_cent_Planta");

  if (tabla.zapata != 0) {
    const Reg_SolidoPila& zapata = solido_pila(tabla.zapata);
    if (zapata.num_caras > 0) {
      Reg_ExtremosCotaPila extremos;
      calcula_extremos_zapata(zapata, extremos);
      escribe_ejes(f, atrib, extremos.zapata.x_min, extremos.zapata.y_min, extremos.zapata.x_max,
                   extremos.zapata.y_max);
    }
  }
  for (int i = 1; i <= tabla.num_pilotes; ++i) {
    const Reg_SolidoPila& pilote = solido_pila(tabla.pilotes[i]);
    const Reg_CaraSolido& cara = pilote.caras[1];
    const int n = cara.num_puntos;
    escribe_ejes(f, atrib, calcula_x_minima(n, cara.puntos), calcula_y_minima(n, cara.puntos),
                 calcula_x_maxima(n, cara.puntos), calcula_y_maxima(n, cara.puntos));
  }
}

void Lib_pila_3d(int s, Reg_PilaDibujo& tabla) {
  (void)s;
  reporta("Procedimiento: Lib_pila_3d");
  for (int i = 1; i <= kMaxPilotesPila; ++i) libera(tabla.pilotes[i]);
  libera(tabla.zapata);
  for (int i = 1; i <= kMaxApoyosElementos; ++i) {
    libera(tabla.apoyos[i]);
    libera(tabla.plintos[i]);
  }
  for (int i = 1; i <= kMaxFustesPila; ++i) libera(tabla.fustes[i]);
  tabla.num_pilotes = 0;
  tabla.num_apoyos = 0;
  tabla.num_fustes = 0;
}
