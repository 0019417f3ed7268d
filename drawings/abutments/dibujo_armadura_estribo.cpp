/*
 * Builds the list of drawing steps for one abutment's bars and runs it into the entity file. The
 * foundation steps are chosen here from the foundation, body and wing types, and the body and wing
 * lists are appended behind them. The runner turns each step's point references into coordinates,
 * sets the layer and face text, and hands every position of the step to the drawer it names
 * through a table of replaceable functions. Drawing attributes, face text and options pass from
 * one step to the next, so the order of the list is part of the result.
 */
#include "drawings/abutments/dibujo_armadura_estribo.hpp"

#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/abutments/barras_corte_estribo.hpp"
#include "drawings/abutments/distribucion_barras_estribo.hpp"
#include "drawings/abutments/pasos_dibujo_armadura_est.hpp"
#include "drawings/detailing/dibujo_barras_esquema.hpp"
#include "drawings/detailing/posicion_des.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using D = DibujanteArmaduraEst;

// Layer of the position and scheme drawers in the foundation steps; the bars drawn in section go
// to the other one. The runner copies the name into the attributes before each drawer call.
const char* const kCapaLongitudinal = "Def_Longitudinal";
const char* const kCapaTransversal = "Def_Transversal";

// Whether abutment n's bar schedule (BaseObra + "Med" + n + ".des") holds position `posicion`. A
// schedule that does not open counts as holding it: the drawer reports that itself.
bool posicion_en_despiece_est(int posicion, int n) {
  // Kept without the extension because the position lookup takes the bare name, while the
  // existence test needs ".des" added.
  const std::string despiece = BaseObra + "Med" + std::to_string(n);
  // The existence test comes first, so the lookup is not tried on a schedule that is not there.
  return !existe_archivo(despiece + ".des") ||
         despiece_tiene_posicion(despiece, std::to_string(posicion));
}

// A position drawer that passes over, without a memo line, a position the generator did not write
// for this abutment: the steps of a body list every position its arrangements may have, and those
// of another wing or foundation arrangement are not this abutment's. What the drawer leaves when it
// finds no position is left the same way.
DibujantesArmaduraEst::Posicion solo_posiciones_del_despiece_est(
    void (*dibuja)(TArchivoTexto&, int, int, Reg_AtribDXF&, double, double, const std::string&,
                   OpcionesDibujoBarra&),
    bool inicial) {
  // The drawer pointer and the flag are captured by value, because the returned function is stored
  // and called long after this one has ended.
  return [dibuja, inicial](TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double dx,
                           double dy, const std::string& cara, OpcionesDibujoBarra& opciones) {
    if (posicion_en_despiece_est(posicion, n)) {
      dibuja(f, posicion, n, atrib, dx, dy, cara, opciones);
      return;
    }
    // Passing over a position still has to reset the shared state. The options arrive by reference
    // and belong to the whole run, so without the reset the next position would be drawn with
    // whatever an earlier one left in them.
    atrib.Entero2 = 5;
    // Only the wrapper of posicion_des sets the title; the one of posicion_des_final leaves it as
    // it was.
    if (inicial) TituloObra = BaseObra + "Med" + std::to_string(n);
    opciones = OpcionesDibujoBarra{};
    EscalaDibujo = 1.0;
  };
}

// A coordinate names one or two table entries. Index 0 means "none" and must be tested before the
// table is read, since its entries start at 1; with a at 0, b is ignored. With both set the result
// is the midpoint: entries of 2.0 and 5.0 give 3.5.
double coordenada_est(const TablaFija<double, 1, 2000>& tabla, const CoordenadaPtoEst& c) {
  if (c.a == 0) return 0.0;
  if (c.b == 0) return tabla[c.a];
  return (tabla[c.a] + tabla[c.b]) / 2.0;
}

// A step of the given drawer on one layer, face text empty, without points.
PasoArmaduraEst paso_fijo_est(std::vector<int> posiciones, D dibujante, const char* capa,
                              D segundo = D::solo_anuncio) {
  PasoArmaduraEst p;
  p.posiciones = std::move(posiciones);
  p.dibujante = dibujante;
  p.segundo = segundo;
  p.tipo_capa = CapaPasoEst::fija;
  p.capa = capa;
  return p;
}

// A row of bars in section along the segment Pi-Pj.
PasoArmaduraEst paso_tramo_est(int posicion, int i, int j) {
  PasoArmaduraEst p = paso_fijo_est({posicion}, D::corte_tramo, kCapaTransversal);
  // Without this flag the runner would ignore the points and pass both ends of the row as (0, 0).
  p.con_puntos = true;
  // Two points are enough: the corte_tramo call takes only the first four of the eight
  // coordinates.
  p.puntos[0] = pto_est(i);
  p.puntos[1] = pto_est(j);
  return p;
}

// The wing footing rows of a footing on ground, by wing type.
void agrega_zapata_aleta_est(PasosArmaduraEst& pasos, bool derecha, const std::string& tipo) {
  // The left wing gets just two opposite sides of its footing, both with position 5. A wing type
  // not named here adds no rows, on either side.
  if (!derecha) {
    if (tipo == "ALE" || tipo == "A+M") {
      pasos.push_back(paso_tramo_est(5, 46, 47));
      pasos.push_back(paso_tramo_est(5, 59, 60));
    } else if (tipo == "MVL") {
      pasos.push_back(paso_tramo_est(5, 45, 46));
      pasos.push_back(paso_tramo_est(5, 59, 60));
    }
    return;
  }
  // For each right wing type the four segments close a quadrilateral: "ALE" runs 77-76-79-78-77.
  // Position 5 lies on two opposite sides, 4 and 3 on the other two. When changing a point number,
  // change it in both segments that share it, or the outline opens.
  if (tipo == "ALE") {
    pasos.push_back(paso_tramo_est(5, 77, 76));
    pasos.push_back(paso_tramo_est(5, 79, 78));
    pasos.push_back(paso_tramo_est(4, 76, 79));
    pasos.push_back(paso_tramo_est(3, 78, 77));
  } else if (tipo == "MVL") {
    pasos.push_back(paso_tramo_est(5, 89, 88));
    pasos.push_back(paso_tramo_est(5, 76, 75));
    pasos.push_back(paso_tramo_est(4, 88, 76));
    pasos.push_back(paso_tramo_est(3, 75, 89));
  } else if (tipo == "A+M") {
    pasos.push_back(paso_tramo_est(5, 79, 78));
    pasos.push_back(paso_tramo_est(5, 76, 75));
    pasos.push_back(paso_tramo_est(4, 78, 76));
    pasos.push_back(paso_tramo_est(3, 75, 79));
  }
}

// The wing pile rows of a pile cap, by wing type; abutment 1's left "ALE" wing has two more.
void agrega_pilotes_aleta_est(PasosArmaduraEst& pasos, int n, bool derecha,
                              const std::string& tipo) {
  // Position 7 takes the segments that position 5 has in the footing on ground, for both wings and
  // all three types.
  if (!derecha) {
    if (tipo == "ALE" || tipo == "A+M") {
      pasos.push_back(paso_tramo_est(7, 46, 47));
      pasos.push_back(paso_tramo_est(7, 59, 60));
      // These two rows join the ends of the pair above and close the outline 46-47-59-60-46.
      if (tipo == "ALE" && n == 1) {
        pasos.push_back(paso_tramo_est(3, 46, 60));
        pasos.push_back(paso_tramo_est(5, 59, 47));
      }
    } else if (tipo == "MVL") {
      pasos.push_back(paso_tramo_est(7, 45, 46));
      pasos.push_back(paso_tramo_est(7, 59, 60));
    }
    return;
  }
  if (tipo == "ALE") {
    pasos.push_back(paso_tramo_est(7, 77, 76));
    pasos.push_back(paso_tramo_est(7, 79, 78));
  } else if (tipo == "MVL") {
    pasos.push_back(paso_tramo_est(7, 89, 88));
    pasos.push_back(paso_tramo_est(7, 76, 75));
  } else if (tipo == "A+M") {
    pasos.push_back(paso_tramo_est(7, 79, 78));
    pasos.push_back(paso_tramo_est(7, 76, 75));
  }
}

// The wing lists of abutments 1 (left, then right) and 2 (right, then left); none for the others.
template <typename Agrega>
void agrega_aletas_cimentacion_est(int n, const datos_ARMADURA& datos, Agrega agrega) {
  // Both foundation kinds share this order and differ only in the callback, whose first argument
  // is true for the right wing. Abutments from 3 on get no wing rows in the foundation, but their
  // wing wall lists are still added by pasos_armadura_estribo.
  if (n == 1) {
    agrega(false, datos.tipo_aleta_izquierda);
    agrega(true, datos.tipo_aleta_derecha);
  } else if (n == 2) {
    agrega(true, datos.tipo_aleta_derecha);
    agrega(false, datos.tipo_aleta_izquierda);
  }
}

// Calls the one drawer that `dibujante` selects, adapting the common arguments to its signature.
// Each entry is tested first because calling an empty std::function throws.
void llama_dibujante_est(D dibujante, TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                         const double (&c)[8], const TArmadurasEstribos& armaduras,
                         const PasoArmaduraEst& paso, const DibujantesArmaduraEst& d,
                         EstadoArmaduraEst& estado) {
  // A reference to the run's state, so it shows the text the runner set just before this call.
  const std::string& cara = estado.texto_cara;
  // Only the position drawers receive the options, and what one of them leaves there is what the
  // next one starts from.
  auto posicion_des = [&](const DibujantesArmaduraEst::Posicion& g) {
    if (g) g(f, posicion, n, atrib, 0.0, 0.0, cara, estado.opciones);
  };
  auto esquema = [&](const DibujantesArmaduraEst::Esquema& g) {
    if (g) g(f, posicion, n, atrib, 0.0, 0.0, cara);
  };
  // The eight coordinates are points A, B, C and D as x, y pairs; the three factors come straight
  // from the step.
  auto cuatro = [&](const DibujantesArmaduraEst::CuatroPuntos& g) {
    if (g)
      g(f, posicion, n, atrib, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], armaduras, paso.r1,
        paso.r2, paso.r3, cara);
  };
  switch (dibujante) {
    case D::solo_anuncio: break;
    case D::posicion_des: posicion_des(d.posicion_des); break;
    case D::posicion_des_final: posicion_des(d.posicion_des_final); break;
    case D::esquema_final_ultimo_punto: esquema(d.esquema_final_ultimo_punto); break;
    case D::esquema_inicial_ultimo_punto: esquema(d.esquema_inicial_ultimo_punto); break;
    case D::esquema_final_primer_punto: esquema(d.esquema_final_primer_punto); break;
    case D::corte_despiece:
      if (d.corte_despiece) d.corte_despiece(f, posicion, n, atrib, armaduras, cara);
      break;
    case D::corte_tramo:
      if (d.corte_tramo)
        d.corte_tramo(f, posicion, n, atrib, c[0], c[1], c[2], c[3], armaduras, cara);
      break;
    case D::distribucion_barra: cuatro(d.distribucion_barra); break;
    case D::distribucion_barra_abajo: cuatro(d.distribucion_barra_abajo); break;
    case D::distribucion_barra_fraccion: cuatro(d.distribucion_barra_fraccion); break;
    case D::linea_distribucion: cuatro(d.linea_distribucion); break;
    case D::linea_distribucion_abajo: cuatro(d.linea_distribucion_abajo); break;
  }
}

}  // namespace

DibujantesArmaduraEst dibujantes_armadura_est() {
  DibujantesArmaduraEst d;
  // Only these two entries check the schedule before drawing. The others are called for every
  // position their steps list, whether the schedule holds it or not.
  d.posicion_des = solo_posiciones_del_despiece_est(dibuja_posicion_des, true);
  d.posicion_des_final = solo_posiciones_del_despiece_est(dibuja_posicion_des_final, false);
  d.esquema_final_ultimo_punto = dibuja_esquema_final_ultimo_punto;
  d.esquema_inicial_ultimo_punto = dibuja_esquema_inicial_ultimo_punto;
  d.esquema_final_primer_punto = dibuja_esquema_final_primer_punto;
  d.corte_despiece = dibuja_barras_en_corte_despiece;
  d.corte_tramo = dibuja_barras_en_corte_tramo;
  d.distribucion_barra = dibuja_distribucion_barra;
  d.distribucion_barra_abajo = dibuja_distribucion_barra_abajo;
  d.distribucion_barra_fraccion = dibuja_distribucion_barra_fraccion;
  d.linea_distribucion = dibuja_linea_distribucion;
  d.linea_distribucion_abajo = dibuja_linea_distribucion_abajo;
  return d;
}

void ejecuta_pasos_armadura_est(TArchivoTexto& entidades, int n, Reg_AtribDXF& atributos,
                                const Ptos& puntos, const TArmadurasEstribos& armaduras,
                                const PasosArmaduraEst& pasos, const DibujantesArmaduraEst& d,
                                EstadoArmaduraEst& estado) {
  for (const PasoArmaduraEst& paso : pasos) {
    // Worked out once per step and shared by all its positions; a step without points passes
    // zeros.
    double c[8] = {};
    if (paso.con_puntos) {
      for (int i = 0; i < 4; ++i) {
        // x and y have their own references, so a point may combine the x of one table point with
        // the y of another. Point 1 lands in c[2] and c[3].
        c[2 * i] = coordenada_est(puntos.Ptos_x, paso.puntos[i].x);
        c[2 * i + 1] = coordenada_est(puntos.Ptos_y, paso.puntos[i].y);
      }
    }
    auto llama = [&](D dibujante, int posicion) {
      // An announcement alone leaves layer and face text untouched for later steps. A step with
      // neither kind of layer below draws on the one already in the attributes, and cara_vigente
      // keeps the face text of an earlier step.
      if (dibujante != D::solo_anuncio) {
        // The line drawers read the layer name: it is in place before the call.
        if (paso.tipo_capa == CapaPasoEst::fija)
          atributos.Capa = paso.capa;
        else if (paso.tipo_capa == CapaPasoEst::texto_posicion)
          atributos.Capa = std::to_string(posicion);
        if (!paso.cara_vigente) estado.texto_cara = paso.texto_cara;
      }
      // Written before the drawer is looked up, so a position with an empty entry is announced
      // too.
      escribe_mensaje_menu("Dibujando Barra  :  " + std::to_string(posicion));
      llama_dibujante_est(dibujante, entidades, posicion, n, atributos, c, armaduras, paso, d,
                          estado);
    };
    for (const int posicion : paso.posiciones) {
      llama(paso.dibujante, posicion);
      // Both drawers finish one position before the next begins: positions {1, 2} give first 1,
      // second 1, first 2, second 2, with four memo lines.
      if (paso.segundo != D::solo_anuncio) llama(paso.segundo, posicion);
    }
  }
}

PasosArmaduraEst pasos_cimentacion_armadura_est(int n, const datos_ARMADURA& datos) {
  PasosArmaduraEst pasos;
  const std::string& cuerpo = datos.tipo_estribo;
  const bool ec1_ec2 = cuerpo == "EC1" || cuerpo == "EC2";
  const bool eab_sab = cuerpo == "EAB" || cuerpo == "SAB";
  if (datos.tipo_cimentacion == "DIR") {
    pasos.push_back(paso_fijo_est({1, 2}, D::posicion_des, kCapaLongitudinal,
                                  D::esquema_final_ultimo_punto));
    pasos.push_back(paso_fijo_est({3, 4, 5}, D::posicion_des, kCapaLongitudinal));
    pasos.push_back(paso_fijo_est({1, 2, 3, 4}, D::corte_despiece, kCapaTransversal));
    agrega_aletas_cimentacion_est(n, datos, [&](bool derecha, const std::string& tipo) {
      agrega_zapata_aleta_est(pasos, derecha, tipo);
    });
    // The body rows depend only on the body type and follow the wing rows; a body outside both
    // groups, such as "EFL", adds none.
    if (ec1_ec2) {
      pasos.push_back(paso_tramo_est(5, 1038, 1039));
      pasos.push_back(paso_tramo_est(5, 1036, 1037));
    }
    if (eab_sab) {
      pasos.push_back(paso_tramo_est(5, 1018, 1019));
      pasos.push_back(paso_tramo_est(5, 1016, 1017));
    }
  } else if (datos.tipo_cimentacion == "PIL") {
    // The list may name more positions than an abutment has: the real position drawer passes over
    // those its schedule lacks.
    pasos.push_back(
        paso_fijo_est({1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, D::posicion_des, kCapaLongitudinal));
    pasos.push_back(paso_tramo_est(2, 587, 588));
    if (cuerpo == "EC1") pasos.push_back(paso_tramo_est(4, 1037, 1038));
    if (cuerpo == "EC2" || eab_sab) pasos.push_back(paso_tramo_est(4, 1017, 1018));
    pasos.push_back(paso_fijo_est({5, 6}, D::corte_despiece, kCapaTransversal));
    agrega_aletas_cimentacion_est(n, datos, [&](bool derecha, const std::string& tipo) {
      agrega_pilotes_aleta_est(pasos, n, derecha, tipo);
    });
    if (ec1_ec2) {
      pasos.push_back(paso_tramo_est(7, 1038, 1039));
      pasos.push_back(paso_tramo_est(7, 1036, 1037));
    }
    if (eab_sab) {
      pasos.push_back(paso_tramo_est(7, 1018, 1019));
      pasos.push_back(paso_tramo_est(7, 1016, 1017));
    }
  }
  return pasos;
}

PasosArmaduraEst pasos_armadura_estribo(int n, const TArmadurasEstribos& armaduras) {
  const datos_ARMADURA& datos = armaduras[n];
  // An unknown foundation code gives an empty list here, and the drawing then starts with the
  // body.
  PasosArmaduraEst pasos = pasos_cimentacion_armadura_est(n, datos);
  auto agrega = [&pasos](const PasosArmaduraEst& otros) {
    pasos.insert(pasos.end(), otros.begin(), otros.end());
  };
  // Steps that keep the face text in force depend on what ran before them, so moving one of these
  // groups can change the text of its bars.
  agrega(pasos_cuerpo_armadura_est(datos.tipo_estribo));
  agrega(pasos_aleta_armadura_est(true, datos.tipo_aleta_derecha));
  agrega(pasos_aleta_armadura_est(false, datos.tipo_aleta_izquierda));
  return pasos;
}

void dibuja_armadura_estribo(TArchivoTexto& entidades, int n, Reg_AtribDXF& atributos,
                             const Ptos& puntos, const TArmadurasEstribos& armaduras,
                             const DibujantesArmaduraEst& d) {
  // The drawing options start at their defaults, so the first position is drawn like the rest.
  EstadoArmaduraEst estado;
  // The state is local to this call: face text and options do not reach the next abutment, whereas
  // the caller's attributes keep what the last step left.
  ejecuta_pasos_armadura_est(entidades, n, atributos, puntos, armaduras,
                             pasos_armadura_estribo(n, armaduras), d, estado);
}

void dibuja_armadura_estribo(TArchivoTexto& entidades, int n, Reg_AtribDXF& atributos,
                             const Ptos& puntos, const TArmadurasEstribos& armaduras) {
  dibuja_armadura_estribo(entidades, n, atributos, puntos, armaduras, dibujantes_armadura_est());
}
