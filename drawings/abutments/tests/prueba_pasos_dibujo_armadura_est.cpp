// The body and wing-wall step lists run through recording drawers: for each body type and wing
// type, every drawer call in order (drawer, position, layer in the record, face text, r1 and the
// points handed over) and the memo lines, against the step tables of the abutment bar drawing.
// The point table holds Pk = (k, -k), so a point (xi, yj) shows as (i,-j) and a mean coordinate
// as a half.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "drawings/abutments/dibujo_armadura_estribo.hpp"
#include "drawings/abutments/pasos_dibujo_armadura_est.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Default stream formatting drops trailing zeros and keeps six significant digits, so 1016 prints
// as "1016", 0.8 as "0.8" and a mean such as -1022.5 in full. The expected strings below are typed
// in this form, so a change of precision or of fixed notation here would break them.
std::string numero_pda(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Runs the steps with drawers that record one line per call:
//   "<drawer> <position> <layer> [<face>]" and, for the four-point drawers, " r1=<r1>" and the
//   points " A(x,y) B(x,y) C(x,y) D(x,y)" unless all eight coordinates are 0.
struct RegistroPda {
  // Grows with each drawer call and is not emptied by ejecuta, unlike memo, which is overwritten.
  // Use one recorder per list, or a second run is appended to the first.
  std::vector<std::string> llamadas;
  std::vector<std::string> memo;
  // The layer standing in the attribute record after the last step. The steps write it there as
  // they go, and whatever is drawn next would start from it.
  std::string capa_final;
  std::vector<std::string> anomalias;  // offsets not 0, r2 or r3 not 1

  // The starting layer "CONTORNO" appears in none of the expected lines, so a step that drew
  // before a layer was set would stand out in the trace.
  void ejecuta(const PasosArmaduraEst& pasos, std::string capa_inicial = "CONTORNO") {
    Ptos puntos;
    // With x = k and y = -k, a recorded coordinate gives away the index it came from, and its sign
    // says whether it was an x or a y. The range has to reach the 1016 to 1022 region that
    // position 33 of the EC bodies uses.
    for (int k = 1; k <= 2000; ++k) {
      puntos.Ptos_x[k] = k;
      puntos.Ptos_y[k] = -k;
    }
    TArmadurasEstribos armaduras;
    TArchivoTexto entidades;
    Reg_AtribDXF atributos;
    atributos.Capa = std::move(capa_inicial);
    // A new state for each run, so nothing held in it passes from one step list to another.
    EstadoArmaduraEst estado;
    // LineasMenu is shared by the whole program, so it is emptied before the run and copied
    // straight after it. Otherwise the announcements of an earlier test would be counted here.
    borra_memo_menu();
    ejecuta_pasos_armadura_est(entidades, 1, atributos, puntos, armaduras, pasos, dibujantes(),
                               estado);
    memo = LineasMenu;
    capa_final = atributos.Capa;
  }

  // Reads the layer at the moment of the call, not at the end of the run, so the trace shows which
  // layer was in force for each bar. An empty face adds nothing, not even a space, and `resto`
  // must bring its own leading space.
  void anota(const std::string& nombre, int posicion, const Reg_AtribDXF& a,
             const std::string& cara, std::string resto = "") {
    std::string l = nombre + " " + std::to_string(posicion) + " " + a.Capa;
    if (!cara.empty()) l += " " + cara;
    llamadas.push_back(l + resto);
  }

  // Builds one recording drawer per entry from three small factories, one for each drawer
  // signature. The returned functions hold `this`, so the recorder must outlive them, and all of
  // them write to the same `llamadas`, which is what keeps the order between different drawers.
  DibujantesArmaduraEst dibujantes() {
    DibujantesArmaduraEst d;
    // The outer lambda runs at once and the inner one is stored. `nombre` is kept as a bare
    // pointer, which works because string literals are passed; a temporary string's c_str() would
    // dangle by the time the drawer is called.
    auto posicion = [this](const char* nombre) {
      return [this, nombre](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double dx, double dy,
                            const std::string& cara, OpcionesDibujoBarra&) {
        // Offsets should be 0 in each step, so only a departure is noted, by drawer name. This
        // keeps a constant out of the expected lines while still checking it.
        if (dx != 0.0 || dy != 0.0) anomalias.push_back(nombre);
        anota(nombre, p, a, cara);
      };
    };
    // Same recording as above, but these drawers take no options argument, hence a separate
    // lambda.
    auto esquema = [this](const char* nombre) {
      return [this, nombre](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double dx, double dy,
                            const std::string& cara) {
        if (dx != 0.0 || dy != 0.0) anomalias.push_back(nombre);
        anota(nombre, p, a, cara);
      };
    };
    auto cuatro = [this](const char* nombre) {
      return [this, nombre](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double xa, double ya,
                            double xb, double yb, double xc, double yc, double xd, double yd,
                            const TArmadurasEstribos&, double r1, double r2, double r3,
                            const std::string& cara) {
        // r1 changes from step to step and goes into the trace; r2 and r3 should stay at 1 and are
        // only reported when they do not.
        if (r2 != 1.0 || r3 != 1.0) anomalias.push_back(nombre);
        std::string resto = " r1=" + numero_pda(r1);
        // Flattened as x, y pairs, so letter i reads c[2i] and c[2i+1]: for i = 2 that is c[4] and
        // c[5], the xc and yc printed as "C(".
        const double c[8] = {xa, ya, xb, yb, xc, yc, xd, yd};
        bool alguno = false;
        // One nonzero value is enough to print all four points. The filled points start at (1,
        // -1), so a coordinate taken from them is never 0, and eight zeros mean that the step
        // handed over no points.
        for (double v : c) alguno = alguno || v != 0.0;
        if (alguno) {
          const char* letras = "ABCD";
          for (int i = 0; i < 4; ++i)
            resto += std::string(" ") + letras[i] + "(" + numero_pda(c[2 * i]) + "," +
                     numero_pda(c[2 * i + 1]) + ")";
        }
        anota(nombre, p, a, cara, resto);
      };
    };
    d.posicion_des = posicion("posicion_des");
    d.posicion_des_final = posicion("posicion_des_final");
    d.esquema_final_ultimo_punto = esquema("esquema_final_ultimo_punto");
    d.esquema_inicial_ultimo_punto = esquema("esquema_inicial_ultimo_punto");
    d.esquema_final_primer_punto = esquema("esquema_final_primer_punto");
    // No expected list contains either cut drawer. They are recorded so that a step calling one
    // would show up as an extra line.
    d.corte_despiece = [this](TArchivoTexto&, int p, int, Reg_AtribDXF& a,
                              const TArmadurasEstribos&, const std::string& cara) {
      anota("corte_despiece", p, a, cara);
    };
    d.corte_tramo = [this](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double, double, double,
                           double, const TArmadurasEstribos&, const std::string& cara) {
      anota("corte_tramo", p, a, cara);
    };
    // The five four-point drawers share one signature, so the name given here is the only thing
    // that tells them apart in the trace.
    d.distribucion_barra = cuatro("distribucion_barra");
    d.distribucion_barra_abajo = cuatro("distribucion_barra_abajo");
    d.distribucion_barra_fraccion = cuatro("distribucion_barra_fraccion");
    d.linea_distribucion = cuatro("linea_distribucion");
    d.linea_distribucion_abajo = cuatro("linea_distribucion_abajo");
    return d;
  }
};

// The memo as position numbers; every line must carry the announcement's text.
std::vector<int> posiciones_memo_pda(const std::vector<std::string>& memo) {
  // The blanks on both sides of the colon are part of the announced text, and the number is read
  // from right behind them.
  const std::string prefijo = "Dibujando Barra  :  ";
  std::vector<int> v;
  for (const std::string& l : memo) {
    // A wrong prefix is reported without stopping the loop. A line shorter than the prefix makes
    // substr throw on the next statement, and a tail that is no number makes stoi throw; gtest
    // reports either as a failure of the test.
    EXPECT_EQ(l.substr(0, prefijo.size()), prefijo) << l;
    v.push_back(std::stoi(l.substr(prefijo.size())));
  }
  return v;
}

// One call line per position of `posiciones`.
void serie_pda(std::vector<std::string>& v, const std::string& dibujante,
               std::vector<int> posiciones, const std::string& capa, const std::string& resto) {
  // An empty `capa` stands for a layer named after the position itself: position 25 with " EXT
  // r1=0.8" gives "distribucion_barra 25 25 EXT r1=0.8". The EC2 body needs this.
  for (int p : posiciones)
    v.push_back(dibujante + " " + std::to_string(p) + " " + (capa.empty() ? std::to_string(p) : capa) +
                resto);
}

// Both ends are included: (36, 43) gives eight positions. If `desde` is above `hasta` the result
// is empty.
std::vector<int> rango_pda(int desde, int hasta) {
  std::vector<int> v;
  for (int p = desde; p <= hasta; ++p) v.push_back(p);
  return v;
}

// Layer names as the steps write them into the record, so they must change together with the step
// lists. They stand above the instantiation so that they are constructed before casos_pda can read
// them.
const std::string kLongPda = "Def_Longitudinal";
const std::string kVIntPda = "Def_Dis_Vertical_Interior";
const std::string kVExtPda = "Def_Dis_Vertical_Exterior";
const std::string kHIntPda = "Def_Dis_Horizontal_Interior";
const std::string kHExtPda = "Def_Dis_Horizontal_Exterior";

// The cases are filled by position in braces, so a field added or moved here must be followed in
// each initializer of casos_pda.
struct CasoPda {
  // Also becomes the suffix of the gtest name, which allows only letters, digits and underscores
  // and must be unique. That is why it says "derecha_AM" where `tipo` says "A+M".
  std::string nombre;
  bool cuerpo;       // body type, else a wing
  // Read only when `cuerpo` is false; the body cases put false as a filler.
  bool derecha;      // the wing's side
  std::string tipo;
  // Position numbers in the order announced. Announcements and drawer calls are compared as two
  // separate lists, so how they interleave is not checked.
  std::vector<int> memo;
  std::vector<std::string> llamadas;
  std::string capa_final;
};

std::vector<CasoPda> casos_pda() {
  std::vector<CasoPda> casos;

  {  // Body "EC1".
    CasoPda c{"EC1", true, false, "EC1", {}, {}, kHExtPda};
    // One position at a time, because the two drawers alternate: 21, 21, 22, 22 and so on. Passing
    // the whole range to each drawer would expect all the bars first and all the schemes after.
    for (int p : {21, 22, 23, 24}) {
      serie_pda(c.llamadas, "posicion_des", {p}, kLongPda, "");
      serie_pda(c.llamadas, "esquema_final_primer_punto", {p}, kLongPda, "");
    }
    serie_pda(c.llamadas, "posicion_des", {33}, kLongPda, "");
    for (int p : {34, 35}) {
      serie_pda(c.llamadas, "posicion_des", {p}, kLongPda, "");
      serie_pda(c.llamadas, "esquema_final_ultimo_punto", {p}, kLongPda, "");
    }
    serie_pda(c.llamadas, "posicion_des", rango_pda(36, 43), kLongPda, "");
    serie_pda(c.llamadas, "distribucion_barra_abajo", rango_pda(21, 24), kVIntPda, " INT r1=1");
    serie_pda(c.llamadas, "distribucion_barra", {25, 26}, kVExtPda, " EXT r1=0.8");
    // Position 27 has its own r1 of 0.9, which splits the run from 25 to 32 into three groups.
    serie_pda(c.llamadas, "distribucion_barra", {27}, kVExtPda, " EXT r1=0.9");
    serie_pda(c.llamadas, "distribucion_barra", rango_pda(28, 32), kVExtPda, " EXT r1=0.8");
    // B and D are points 1016 and 1019 themselves. A and C keep those x values and share a mean y
    // of -1022.5, that is, the mean of two points whose indexes add up to 2045.
    serie_pda(c.llamadas, "distribucion_barra_fraccion", {33}, kHIntPda,
              " INT r1=0.8 A(1016,-1022.5) B(1016,-1016) C(1019,-1022.5) D(1019,-1019)");
    serie_pda(c.llamadas, "distribucion_barra", {34, 35}, kHExtPda, " EXT r1=1");
    serie_pda(c.llamadas, "distribucion_barra", {36}, kHExtPda, " EXT r1=0.3");
    // Longer than the call list: 45 announcements against 37 calls. The difference is 25 to 32,
    // which the first pass announces without calling a drawer.
    c.memo = {21, 21, 22, 22, 23, 23, 24, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 34, 35, 35};
    for (int p : rango_pda(36, 43)) c.memo.push_back(p);
    for (int p : rango_pda(21, 36)) c.memo.push_back(p);
    casos.push_back(c);
  }
  {  // Body "EC2": from the second step on, each position on a layer of its own number.
    CasoPda c{"EC2", true, false, "EC2", {}, {}, "44"};
    serie_pda(c.llamadas, "posicion_des", rango_pda(21, 44), kLongPda, "");
    serie_pda(c.llamadas, "distribucion_barra", rango_pda(21, 24), "", " EXT r1=0.3");
    serie_pda(c.llamadas, "distribucion_barra", rango_pda(25, 32), "", " EXT r1=0.8");
    serie_pda(c.llamadas, "distribucion_barra_fraccion", {33}, "",
              " INT r1=0.8 A(1016,-1022.5) B(1016,-1016) C(1019,-1022.5) D(1019,-1019)");
    serie_pda(c.llamadas, "distribucion_barra", rango_pda(34, 37), "", " EXT r1=0.8");
    serie_pda(c.llamadas, "distribucion_barra", {41, 42}, "", " EXT r1=0.3");
    serie_pda(c.llamadas, "distribucion_barra_fraccion", {43, 44}, "", " EXT r1=0.3");
    c.memo = rango_pda(21, 44);
    for (int p : rango_pda(21, 37)) c.memo.push_back(p);
    // Position 40 is announced here but has no distribution call, and 38 and 39 appear only in the
    // first pass.
    for (int p : {40, 41, 42, 43, 44}) c.memo.push_back(p);
    casos.push_back(c);
  }
  {  // Body "EFL".
    CasoPda c{"EFL", true, false, "EFL", {}, {}, kLongPda};
    serie_pda(c.llamadas, "posicion_des", rango_pda(28, 36), kLongPda, "");
    serie_pda(c.llamadas, "distribucion_barra", rango_pda(21, 27), kVExtPda, " EXT r1=0.6");
    serie_pda(c.llamadas, "distribucion_barra", {31, 32, 33}, kHExtPda, " EXT r1=0.3");
    serie_pda(c.llamadas, "posicion_des", {80, 84}, kLongPda, "");
    // Here each announcement matches one drawer call, 21 of each.
    c.memo = rango_pda(28, 36);
    for (int p : rango_pda(21, 27)) c.memo.push_back(p);
    for (int p : {31, 32, 33, 80, 84}) c.memo.push_back(p);
    casos.push_back(c);
  }
  {  // Right wing "A+M"; xm = (x72 + x93) / 2 = 82.5.
    CasoPda c{"derecha_AM", false, true, "A+M", {}, {}, kLongPda};
    // The corners mix indexes: A(94,-80) takes x from point 94 and y from point 80. `bajo` runs
    // from y80 to y92 and `alto` from y92 to y93, so the two bands meet at y92, while `alto` stops
    // at the mean xm instead of x72.
    const std::string bajo = " A(94,-80) B(94,-92) C(72,-80) D(72,-92)";
    const std::string alto = " A(94,-92) B(94,-93) C(82.5,-92) D(82.5,-93)";
    const std::string frente = " A(80,-80) B(80,-85) C(94,-80) D(94,-85)";
    serie_pda(c.llamadas, "posicion_des", {51, 52}, kLongPda, "");
    serie_pda(c.llamadas, "linea_distribucion", {51}, kHIntPda, " r1=0.7" + bajo);
    serie_pda(c.llamadas, "linea_distribucion", {52}, kHIntPda, " r1=0.7" + alto);
    // Expected on the layer of the distribution just before, not on the longitudinal one. The same
    // holds for 55 and 56, and kLongPda returns only with 62 and 63.
    serie_pda(c.llamadas, "posicion_des", {53, 54}, kHIntPda, "");
    serie_pda(c.llamadas, "linea_distribucion_abajo", {53}, kHExtPda, " r1=0.5" + bajo);
    serie_pda(c.llamadas, "linea_distribucion_abajo", {54}, kHExtPda, " r1=0.5" + alto);
    serie_pda(c.llamadas, "posicion_des", {55, 56}, kHExtPda, "");
    serie_pda(c.llamadas, "linea_distribucion", {55}, kHIntPda, " r1=0.7" + frente);
    serie_pda(c.llamadas, "linea_distribucion_abajo", {56}, kHExtPda, " r1=0.5" + frente);
    serie_pda(c.llamadas, "distribucion_barra", {57, 58}, kVIntPda, " r1=0.7");
    serie_pda(c.llamadas, "distribucion_barra_abajo", {59, 60}, kVExtPda, " r1=0.5");
    serie_pda(c.llamadas, "posicion_des_final", {61}, kVExtPda, "");
    serie_pda(c.llamadas, "esquema_inicial_ultimo_punto", {61}, kVExtPda, "");
    serie_pda(c.llamadas, "distribucion_barra_abajo", {61}, kVExtPda, " r1=0.5");
    serie_pda(c.llamadas, "posicion_des", {62, 63}, kLongPda, "");
    // 25 announcements for 21 calls: 57 to 60 are announced twice but drawn once, while 61 has
    // three calls and three lines.
    c.memo = {51, 52, 51, 52, 53, 54, 53, 54, 55, 56, 55, 56, 57,
              58, 57, 58, 59, 60, 59, 60, 61, 61, 61, 62, 63};
    casos.push_back(c);
  }
  {  // Right wing "ALE"; xm = (x72 + x74) / 2 = 73.
    CasoPda c{"derecha_ALE", false, true, "ALE", {}, {}, kLongPda};
    const std::string bajo = " A(85,-85) B(85,-73) C(72,-85) D(72,-73)";
    // The 73 in C and D is the mean xm, not x73; it only happens to equal that index. The y values
    // are those of points 73 and 74.
    const std::string alto = " A(85,-73) B(85,-74) C(73,-73) D(73,-74)";
    serie_pda(c.llamadas, "posicion_des", {51, 52}, kLongPda, "");
    serie_pda(c.llamadas, "linea_distribucion", {51}, kHIntPda, " r1=0.7" + bajo);
    serie_pda(c.llamadas, "linea_distribucion", {52}, kHIntPda, " r1=0.7" + alto);
    serie_pda(c.llamadas, "posicion_des", {53, 54}, kHIntPda, "");
    serie_pda(c.llamadas, "linea_distribucion_abajo", {53}, kHExtPda, " r1=0.5" + bajo);
    serie_pda(c.llamadas, "linea_distribucion_abajo", {54}, kHExtPda, " r1=0.5" + alto);
    serie_pda(c.llamadas, "posicion_des", {55}, kVExtPda, "");
    serie_pda(c.llamadas, "esquema_final_ultimo_punto", {55}, kVExtPda, "");
    serie_pda(c.llamadas, "distribucion_barra_abajo", {55}, kVExtPda, " r1=0.5");
    serie_pda(c.llamadas, "posicion_des", {56, 57}, kLongPda, "");
    c.memo = {51, 52, 51, 52, 53, 54, 53, 54, 55, 55, 55, 56, 57};
    casos.push_back(c);
  }
  {  // Right wing "MVL".
    CasoPda c{"derecha_MVL", false, true, "MVL", {}, {}, kLongPda};
    // Both faces get the same rectangle, so what sets 51 and 52 apart is the drawer, the layer,
    // the face text and r1, 0.8 inside against 0.2 outside.
    const std::string p = " A(80,-80) B(80,-85) C(72,-80) D(72,-85)";
    serie_pda(c.llamadas, "posicion_des", {51, 52}, kLongPda, "");
    serie_pda(c.llamadas, "linea_distribucion", {51}, kHIntPda, " INT r1=0.8" + p);
    serie_pda(c.llamadas, "linea_distribucion_abajo", {52}, kHExtPda, " EXT r1=0.2" + p);
    serie_pda(c.llamadas, "distribucion_barra", {53, 54}, kVIntPda, " INT r1=0.8");
    serie_pda(c.llamadas, "distribucion_barra_abajo", {55, 56}, kVExtPda, " EXT r1=0.2");
    serie_pda(c.llamadas, "posicion_des", {57}, kLongPda, "");
    c.memo = {51, 52, 51, 52, 53, 54, 53, 54, 55, 56, 55, 56, 57};
    casos.push_back(c);
  }
  {  // Left wing "A+M": 65 and 66 only announced, then drawn by the line drawer.
    CasoPda c{"izquierda_AM", false, false, "A+M", {}, {}, kLongPda};
    const std::string bajo = " A(41,-41) B(41,-62) C(63,-41) D(63,-62)";
    const std::string alto = " A(63,-62) B(63,-63) C(62,-62) D(63,-63)";
    // A and C lie level at y41, while B and D are points 64 and 58 themselves, so the far edge
    // follows the two points instead of a common y.
    const std::string frente = " A(64,-41) B(64,-64) C(58,-41) D(58,-58)";
    serie_pda(c.llamadas, "linea_distribucion", {65}, kHIntPda, " r1=0.7" + bajo);
    serie_pda(c.llamadas, "linea_distribucion", {66}, kHIntPda, " r1=0.7" + alto);
    serie_pda(c.llamadas, "linea_distribucion", {67}, kHIntPda, " r1=0.7" + frente);
    serie_pda(c.llamadas, "posicion_des", {68, 69}, kHIntPda, "");
    serie_pda(c.llamadas, "linea_distribucion_abajo", {68}, kHExtPda, " r1=0.7" + bajo);
    serie_pda(c.llamadas, "linea_distribucion_abajo", {69}, kHExtPda, " r1=0.7" + alto);
    serie_pda(c.llamadas, "posicion_des", {70}, kHExtPda, "");
    serie_pda(c.llamadas, "linea_distribucion_abajo", {70}, kHExtPda, " r1=0.7" + frente);
    serie_pda(c.llamadas, "distribucion_barra", {71, 72}, kVIntPda, " r1=0.7");
    serie_pda(c.llamadas, "distribucion_barra_abajo", {73, 74}, kVExtPda, " r1=0.7");
    // Position 75 starts on the longitudinal layer and only its distribution moves to the vertical
    // exterior one, with r1 0.5 where the other bars of this wing have 0.7.
    serie_pda(c.llamadas, "posicion_des_final", {75}, kLongPda, "");
    serie_pda(c.llamadas, "esquema_inicial_ultimo_punto", {75}, kLongPda, "");
    serie_pda(c.llamadas, "distribucion_barra_abajo", {75}, kVExtPda, " r1=0.5");
    serie_pda(c.llamadas, "posicion_des", {76, 77}, kLongPda, "");
    // Seven more lines than calls: 65, 66, 67 and 71 to 74 are each announced once without a
    // drawer call. From 70 to 74 the repeats come position by position, not in pairs such as 68,
    // 69, 68, 69.
    c.memo = {65, 66, 65, 66, 67, 67, 68, 69, 68, 69, 70, 70, 71,
              71, 72, 72, 73, 73, 74, 74, 75, 75, 75, 76, 77};
    casos.push_back(c);
  }
  {  // Left wing "ALE": 69 three times in a row.
    CasoPda c{"izquierda_ALE", false, false, "ALE", {}, {}, kLongPda};
    const std::string alto = " A(63,-62) B(63,-63) C(62,-62) D(63,-63)";
    // The interior band ends at x53, while the exterior one of position 67 goes on to x63 over the
    // same heights.
    serie_pda(c.llamadas, "linea_distribucion", {65}, kHIntPda,
              " r1=0.7 A(41,-41) B(41,-62) C(53,-41) D(53,-62)");
    serie_pda(c.llamadas, "linea_distribucion", {66}, kHIntPda, " r1=0.7" + alto);
    serie_pda(c.llamadas, "posicion_des", {67, 68}, kHIntPda, "");
    serie_pda(c.llamadas, "linea_distribucion_abajo", {67}, kHExtPda,
              " r1=0.2 A(41,-41) B(41,-62) C(63,-41) D(63,-62)");
    serie_pda(c.llamadas, "linea_distribucion_abajo", {68}, kHExtPda, " r1=0.5" + alto);
    serie_pda(c.llamadas, "posicion_des", {69}, kLongPda, "");
    serie_pda(c.llamadas, "esquema_final_ultimo_punto", {69}, kLongPda, "");
    serie_pda(c.llamadas, "distribucion_barra_abajo", {69}, kVExtPda, " r1=0.5");
    serie_pda(c.llamadas, "posicion_des", {70, 71}, kLongPda, "");
    c.memo = {65, 66, 65, 66, 67, 68, 67, 68, 69, 69, 69, 70, 71};
    casos.push_back(c);
  }
  {  // Left wing "MVL": 66 and 71 keep the face text of the step before.
    CasoPda c{"izquierda_MVL", false, false, "MVL", {}, {}, kLongPda};
    serie_pda(c.llamadas, "linea_distribucion", {65}, kHIntPda,
              " INT r1=0.8 A(43,-41) B(43,-43) C(57,-41) D(57,-57)");
    serie_pda(c.llamadas, "posicion_des", {66}, kHIntPda, " INT");
    serie_pda(c.llamadas, "linea_distribucion_abajo", {66}, kHExtPda,
              " EXT r1=0.2 A(41,-41) B(43,-43) C(52,-41) D(52,-57)");
    serie_pda(c.llamadas, "distribucion_barra", {67, 68}, kVIntPda, " INT r1=0.8");
    serie_pda(c.llamadas, "distribucion_barra_abajo", {69}, kVExtPda, " EXT r1=0.5");
    // Kept apart from 69 because r1 changes from 0.5 to 0.8 on the same drawer, layer and face.
    serie_pda(c.llamadas, "distribucion_barra_abajo", {70}, kVExtPda, " EXT r1=0.8");
    serie_pda(c.llamadas, "posicion_des", {71}, kLongPda, " EXT");
    c.memo = {65, 65, 66, 66, 67, 67, 68, 68, 69, 69, 70, 70, 71};
    casos.push_back(c);
  }
  return casos;
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of CasoPda.
// Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const CasoPda& c, std::ostream* os) { *os << c.nombre; }

class PruebaPasosDibujoArmaduraEst : public ::testing::TestWithParam<CasoPda> {};

// Each case gets a fresh recorder, and the checks do not stop at the first failure, so one run
// shows the differences in calls, memo and final layer together.
TEST_P(PruebaPasosDibujoArmaduraEst, CadaLlamadaYCadaLineaDelMemoSiguenLaTablaDelTipo) {
  const CasoPda& c = GetParam();
  RegistroPda r;
  r.ejecuta(c.cuerpo ? pasos_cuerpo_armadura_est(c.tipo)
                     : pasos_aleta_armadura_est(c.derecha, c.tipo));
  EXPECT_EQ(r.llamadas, c.llamadas);
  EXPECT_EQ(posiciones_memo_pda(r.memo), c.memo);
  EXPECT_EQ(r.capa_final, c.capa_final);
  EXPECT_EQ(r.anomalias, std::vector<std::string>{}) << "offsets not 0 or r2, r3 not 1";
}

// The names come from the case and not from its index, so a case keeps its test name when others
// are inserted before it.
INSTANTIATE_TEST_SUITE_P(Tipos, PruebaPasosDibujoArmaduraEst, ::testing::ValuesIn(casos_pda()),
                         [](const auto& parametro) { return parametro.param.nombre; });

// Codes are matched exactly: lower case, a trailing blank or an empty string gives an empty list,
// not a near match and not an exception.
TEST(PruebaPasosDibujoArmaduraEstCodigos, UnCodigoDesconocidoODeOtraCajaNoDaPasos) {
  for (const char* codigo : {"", "EAB", "SAB", "ec1", "EC1 ", "efl", "ale", "A+m", "mvl", "DIR"}) {
    EXPECT_TRUE(pasos_cuerpo_armadura_est(codigo).empty()) << codigo;
    EXPECT_TRUE(pasos_aleta_armadura_est(true, codigo).empty()) << codigo;
    EXPECT_TRUE(pasos_aleta_armadura_est(false, codigo).empty()) << codigo;
  }
  // A body code is no wing code and the reverse.
  EXPECT_TRUE(pasos_aleta_armadura_est(true, "EC1").empty());
  EXPECT_TRUE(pasos_cuerpo_armadura_est("ALE").empty());
}

// Abutment 3 with no foundation code: a body "EAB" and empty wing codes give neither a memo line
// nor a drawer call; an "EFL" body with both wings runs body, right wing, left wing in that order.
TEST(PruebaPasosDibujoArmaduraEstCodigos, ElDibujoDeUnEstriboCorreCuerpoAletaDerechaEIzquierda) {
  // Used here only for its drawers; ejecuta is not called, so this test prepares the memo and the
  // records itself.
  RegistroPda r;
  Ptos puntos;
  TArmadurasEstribos armaduras;
  TArchivoTexto entidades;
  Reg_AtribDXF atributos;
  armaduras[3].tipo_estribo = "EAB";
  // Emptied once for both halves. The second comparison therefore relies on the first drawing
  // having announced nothing.
  borra_memo_menu();
  dibuja_armadura_estribo(entidades, 3, atributos, puntos, armaduras, r.dibujantes());
  EXPECT_TRUE(LineasMenu.empty());
  EXPECT_TRUE(r.llamadas.empty());

  armaduras[1].tipo_estribo = "EFL";
  armaduras[1].tipo_aleta_derecha = "MVL";
  armaduras[1].tipo_aleta_izquierda = "ALE";
  dibuja_armadura_estribo(entidades, 1, atributos, puntos, armaduras, r.dibujantes());
  // Body EFL gives 21 numbers and each wing 13, 47 in all. The body uses 21 to 36 with 80 and 84,
  // the right wing 51 to 57 and the left 65 to 71, so a change in the order of the three parts
  // shows in the numbers alone.
  std::vector<int> esperado = rango_pda(28, 36);
  for (int p : rango_pda(21, 27)) esperado.push_back(p);
  for (int p : {31, 32, 33, 80, 84}) esperado.push_back(p);
  for (int p : {51, 52, 51, 52, 53, 54, 53, 54, 55, 56, 55, 56, 57}) esperado.push_back(p);
  for (int p : {65, 66, 65, 66, 67, 68, 67, 68, 69, 69, 69, 70, 71}) esperado.push_back(p);
  EXPECT_EQ(posiciones_memo_pda(LineasMenu), esperado);
}

}  // namespace
