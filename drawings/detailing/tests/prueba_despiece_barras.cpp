// The cutting schedule: a setting-out file written by hand (so that the expected schedule does not
// depend on the setting-out step) with the shared fixture's project tables, against a hand count
// of bars, pieces and laps, the block layout byte for byte, the piece letters, and the failures
// (missing file, malformed number, a schedule that cannot be created, pieces past the last letter).
//
// Laps from the fixture's tables (twice the anchorage): Ø16 CIM INF 1.30, Ø12 CIM INF 0.98,
// Ø12 EST SUP 1.26, Ø8 EST SUP 0.84, Ø10 EST INF 0.74. Cutting a straight bar of 15 m with hooks
// of 0.30 into 12 m stock: piece A = 0.30 + 11.70 = 12.00; piece B = the remaining 3.30 plus the
// lap, plus hook 2: 3.30 + 1.30 + 0.30 = 4.90 (Ø16) or 3.30 + 0.98 + 0.30 = 4.58 (Ø12).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using Lineas = std::vector<std::string>;

// The setting-out line of the 1000 m placeholder, as the setting-out writes it.
std::string dsp_final_marcador() { return linea_puntos_despiece({{0, 0}, {1000, 0}, {0, 0}}, -1); }

// One group of a setting-out file: transversal, initial setting-out and geometry, final
// setting-out and geometry, hooks.
Lineas dsp_grupo(const std::string& transversal, const std::string& ini_rep,
                 const std::string& ini_geo, const std::string& fin_rep,
                 const std::string& fin_geo, const std::string& patillas) {
  return {transversal, ini_rep, ini_geo, fin_rep, fin_geo, patillas};
}

// A position of a setting-out file: "#" line, bar data line, groups, "." (a position without bars
// has only its first two lines).
Lineas dsp_posicion(int numero, const DatosBarraDespiece& d, const std::vector<Lineas>& grupos) {
  Lineas l = {"#" + std::to_string(numero), d.linea()};
  for (const auto& g : grupos) l.insert(l.end(), g.begin(), g.end());
  l.push_back(".");
  return l;
}

// #1: straight 15 m, Ø16 at 0.20 and Ø12 at 0.40 over 3 m, CIM INF, hooks 0.30 at 90 and 270.
DatosBarraDespiece dsp_datos_recta() {
  DatosBarraDespiece d;
  d.phi1 = 16;
  d.s1 = 0.20;
  d.l = 15.0;
  d.phi2 = 12;
  d.s2 = 0.40;
  d.h = "CIM";
  return d;
}
Lineas dsp_grupo_recta() {
  return dsp_grupo(linea_puntos_despiece({{0, 0}, {3, 0}}),
                   linea_puntos_despiece({{-1, 0}, {0, 0.05}, {15, 0.05}, {16, 0}}),
                   linea_puntos_despiece({{-1, 0}, {0, 0}, {15, 0}, {16, 0}}), dsp_final_marcador(),
                   linea_final_repetida_despiece(), linea_patillas_despiece(0.3, 90, 0.3, 270));
}

// #2: L bar 1 m up then 4 m along, Ø12 at 0.25 over 2 m, EST SUP; family 2 Ø8 at 0.50.
DatosBarraDespiece dsp_datos_ele() {
  DatosBarraDespiece d;
  d.phi1 = 12;
  d.s1 = 0.25;
  d.inf = "SUP";
  d.phi2 = 8;
  d.s2 = 0.50;
  return d;
}
Lineas dsp_grupo_ele() {
  const std::string ele = linea_puntos_despiece({{0, -1}, {0, 0}, {0, 1}, {4, 1}, {5, 1}});
  return dsp_grupo(linea_puntos_despiece({{0, 0}, {2, 0}}), ele, ele, dsp_final_marcador(),
                   linea_final_repetida_despiece(), linea_patillas_despiece());
}

// #3: one bar given (taken as two), Ø10 EST INF, 3 m on the first bar and 6 m on the last.
DatosBarraDespiece dsp_datos_variable() {
  DatosBarraDespiece d;
  d.phi1 = 10;
  d.n1 = 1;
  return d;
}
Lineas dsp_grupo_variable(double largo_final) {
  return dsp_grupo(linea_puntos_despiece({{0, 0}, {1, 0}}),
                   linea_puntos_despiece({{-1, 0}, {0, 0}, {3, 0}, {4, 0}}),
                   linea_puntos_despiece({{-1, 0}, {0, 0}, {3, 0}, {4, 0}}),
                   linea_puntos_despiece({{-1, 0}, {0, 0}, {largo_final, 0}, {largo_final + 1, 0}}),
                   linea_puntos_despiece({{-1, 0}, {0, 0}, {largo_final, 0}, {largo_final + 1, 0}}),
                   linea_patillas_despiece());
}

Lineas dsp_archivo(const std::vector<Lineas>& posiciones) {
  Lineas l = {"[nro_posi]", titulos_definicion_barras()};
  for (const auto& p : posiciones) l.insert(l.end(), p.begin(), p.end());
  return l;
}

std::string dsp_e5(int v) { return alinea_derecha(std::to_string(v), 5); }

// The segment records and the piece record of one piece.
Lineas dsp_pieza(int pos, const std::string& letra, int piezas, int b, int phi, int n,
                 const std::vector<std::pair<double, double>>& tramos, double total) {
  Lineas l;
  for (const auto& [lon, dir] : tramos) {
    l.push_back(dsp_e5(pos) + " " + alinea_derecha(letra, 5) + " " + dsp_e5(piezas) + " " +
                dsp_e5(b) + " " + dsp_e5(phi) + " " + dsp_e5(n) + " " + formatea_fijo(lon, 3, 10) +
                " " + formatea_fijo(dir, 3, 10));
  }
  l.push_back("MED," + std::to_string(pos) + "," + alinea_derecha(letra, 5) + "," +
              formatea_fijo(total, 3, 10));
  return l;
}

std::string dsp_resumen(const std::string& marca, int n, int phi, double media) {
  return "AEH500        ," + alinea_derecha(marca, 5) + "," + dsp_e5(n) + "," + dsp_e5(phi) +
         " ," + formatea_fijo(media, 3, 10) + ",";
}

// Lines 1 to 22 of a family block.
Lineas dsp_cabecera(const std::string& pos, const std::string& datos, const Lineas& g,
                    const std::string& lista_ini, const std::string& fin_rep,
                    const std::string& fin_geo, const std::string& lista_fin) {
  std::string titulos = " PHI1";
  for (const char* t : {"S1", "N1", "L", "CAPAS", "SEP_V"}) titulos += " " + alinea_derecha(t, 20);
  titulos += " " + alinea_derecha("INF/SUP", 15);
  for (const char* t : {"PHI2", "S2", "N2", "VECES", "H"}) titulos += " " + alinea_derecha(t, 20);
  return {"BARRA", "#" + pos, "DATOS", titulos, datos, "DATOS TRANSVERSALES", g[0],
          "PTOS LONGITUDINALES INICIALES, REPLANTEO", g[1],
          "PTOS LONGITUDINALES INICIALES, GEOMETRIA", g[2],
          "DISTANCIAS Y PENDIENTES DEFINIDAS GEOMETRICAMENTE", lista_ini,
          "PTOS LONGITUDINALES FINALES, REPLANTEO", fin_rep,
          "PTOS LONGITUDINALES FINALES, GEOMETRIA", fin_geo,
          "DISTANCIAS Y PENDIENTES DEFINIDAS GEOMETRICAMENTE", lista_fin,
          "  LONGITUD PATILLA 1     ANGULO PATILLA 1   LONGITUD PATILLA 2     ANGULO PATILLA 2",
          g[5], "MED"};
}

std::string dsp_tramo(double l, double a) {
  return formatea_fijo(l, 3, 20) + " " + formatea_fijo(a, 3, 20) + ",";
}

class DespieceBarras : public PruebaDespiece {
 protected:
  void escribe_replanteo(const Lineas& l) { escribe_lineas_despiece("obraMed1.tmp", l); }
  Lineas des() const { return lineas_despiece(1, ".des"); }
};

TEST_F(DespieceBarras, LaRectaSeCortaEnDosPiezasPorFamiliaYLaSegundaSigueLasLetras) {
  const Lineas g = dsp_grupo_recta();
  escribe_replanteo(dsp_archivo({dsp_posicion(1, dsp_datos_recta(), {g})}));
  genera_despiece_des(1);

  // Family 1: 3 m / 0.20 + 1 = 16, bars 0..16; family 2: trunc(3 / 0.40) + 1 = 8, bars 0..8.
  Lineas esperado = dsp_cabecera("1", dsp_datos_recta().linea(), g, dsp_tramo(15, 0), g[1], g[2],
                                 dsp_tramo(15, 0));
  for (int b = 0; b <= 16; ++b) {
    for (const auto& l : dsp_pieza(1, "A", 2, b, 16, 16, {{0.3, 90}, {11.7, 0}}, 12.0))
      esperado.push_back(l);
    for (const auto& l : dsp_pieza(1, "B", 2, b, 16, 16, {{4.6, 0}, {0.3, 270}}, 4.9))
      esperado.push_back(l);
  }
  esperado.push_back(dsp_resumen("1A", 16, 16, 12.0));
  esperado.push_back(dsp_resumen("1B", 16, 16, 4.9));
  for (const auto& l : dsp_cabecera("1", dsp_datos_recta().linea(), g, dsp_tramo(15, 0), g[1],
                                    g[2], dsp_tramo(15, 0)))
    esperado.push_back(l);
  for (int b = 0; b <= 8; ++b) {
    for (const auto& l : dsp_pieza(1, "C", 2, b, 12, 8, {{0.3, 90}, {11.7, 0}}, 12.0))
      esperado.push_back(l);
    for (const auto& l : dsp_pieza(1, "D", 2, b, 12, 8, {{4.28, 0}, {0.3, 270}}, 4.58))
      esperado.push_back(l);
  }
  esperado.push_back(dsp_resumen("1C", 8, 12, 12.0));
  esperado.push_back(dsp_resumen("1D", 8, 12, 4.58));
  esperado.push_back("0");
  esperado.push_back("fin");
  EXPECT_EQ(des(), esperado);

  // Windows-1252 with CR LF on every line.
  const std::string bytes = lee_bytes("obraMed1.des");
  EXPECT_EQ(bytes.substr(bytes.size() - 10), "\r\n0\r\nfin\r\n");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
            std::count(bytes.begin(), bytes.end(), '\r'));
  EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(),
                      "Generando corte de barras de la posición :1"),
            LineasMenu.end());
  EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(), "Despiece de la barra 16 de 16"),
            LineasMenu.end());
  EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(), "corte de barras de 8de 8"),
            LineasMenu.end());
}

TEST_F(DespieceBarras, PiezasUnicasCuentasInterpoladasGruposYPosicionesVacias) {
  DatosBarraDespiece vacia;  // PHI1, S1 and N1 not given
  DatosBarraDespiece variable = dsp_datos_variable();
  escribe_replanteo(dsp_archivo({dsp_posicion(2, dsp_datos_ele(), {dsp_grupo_ele()}),
                                 dsp_posicion(3, variable, {dsp_grupo_variable(6)}),
                                 Lineas{"#4", vacia.linea()},
                                 dsp_posicion(5, variable,
                                              {dsp_grupo_variable(3), dsp_grupo_variable(3)})}));
  genera_despiece_des(1);
  const Lineas l = des();

  Lineas med;  // every MED and summary record, in file order
  for (const auto& x : l)
    if (x.rfind("MED,", 0) == 0 || x.rfind("AEH500", 0) == 0) med.push_back(x);
  Lineas esperado;
  // #2 Ø12: 2 / 0.25 + 1 = 9 bars 0..9 of one piece of 1 + 4 m; Ø8: trunc(2 / 0.5) + 1 = 5, one
  // piece lettered after family 1's "A".
  for (int b = 0; b <= 9; ++b) esperado.push_back("MED,2,    A,     5.000");
  esperado.push_back(dsp_resumen("2", 9, 12, 5.0));
  for (int b = 0; b <= 5; ++b) esperado.push_back("MED,2,    B,     5.000");
  esperado.push_back(dsp_resumen("2B", 5, 8, 5.0));
  // #3: one bar is two (bars 0, 1, 2) from 3 m to 6 m: 3, 4.5, 6, mean 4.5.
  for (const char* x : {"     3.000", "     4.500", "     6.000"})
    esperado.push_back(std::string("MED,3,    A,") + x);
  esperado.push_back(dsp_resumen("3", 2, 10, 4.5));
  // #5 and its second group, #6.
  for (int pos : {5, 6}) {
    for (int b = 0; b <= 2; ++b) {
      esperado.push_back("MED," + std::to_string(pos) + ",    A,     3.000");
    }
    esperado.push_back(dsp_resumen(std::to_string(pos), 2, 10, 3.0));
  }
  EXPECT_EQ(med, esperado);

  // The segments of the L bar, one of the records of #2: 1 m up, 4 m along.
  EXPECT_NE(std::find(l.begin(), l.end(),
                      "    2     A     1     0    12     9      1.000     90.000"),
            l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), dsp_tramo(1, 90) + dsp_tramo(4, 0)), l.end());
  // A "0" after each group and each position; #4 has none.
  Lineas cierres;
  for (const auto& x : l)
    if (x == "0" || x.rfind("#", 0) == 0 || x == "fin") cierres.push_back(x);
  EXPECT_EQ(cierres, (Lineas{"#2", "#2", "0", "#3", "0", "0", "#5", "0", "#6", "0", "fin"}));
  EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(), "No existe #4"), LineasMenu.end());
}

TEST_F(DespieceBarras, SolapeNuloDelElementoDesconocidoUsaCincoCentimetros) {
  DatosBarraDespiece d = dsp_datos_variable();
  d.h = "OTR";  // no table: the lap of the run so far, 0
  escribe_replanteo(dsp_archivo({dsp_posicion(1, d, {dsp_grupo_variable(14)})}));
  genera_despiece_des(1);
  EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(), "Longitud de solape = 0 para Ø=10"),
            LineasMenu.end());
  // The last bar, 14 m: 12.00 and the remaining 2.00 with the 0.05 lap.
  const Lineas l = des();
  EXPECT_NE(std::find(l.begin(), l.end(), "MED,1,    B,     2.050"), l.end());
}

TEST_F(DespieceBarras, MasPiezasQueLetrasAvisaYNoEscribeRegistros) {
  DatosBarraDespiece d = dsp_datos_variable();
  d.h = "OTR";
  d.phi2 = 8;
  d.n2 = 1;
  // 900 m with laps of 0.05: 1 + ceil(888 / 11.95) = 76 pieces, past the 74 letters.
  escribe_replanteo(dsp_archivo({dsp_posicion(1, d, {dsp_grupo_variable(900)}),
                                 dsp_posicion(2, dsp_datos_variable(), {dsp_grupo_variable(3)})}));
  genera_despiece_des(1);
  EXPECT_EQ(avisos().textos(),
            (Lineas{"El despiece requiere mas de 26 barras, revisa la geometría , define diferentes "
                    "tramos o designa diferentes posiciones"}));
  const Lineas l = des();
  int bloques = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] == "#1" && l[i - 1] == "BARRA") ++bloques;
    EXPECT_FALSE(l[i].rfind("MED,1,", 0) == 0 || l[i].rfind("AEH500        ,    1", 0) == 0) << l[i];
  }
  EXPECT_EQ(bloques, 2);
  // The next position is cut as usual.
  EXPECT_NE(std::find(l.begin(), l.end(), "MED,2,    A,     3.000"), l.end());
}

TEST_F(DespieceBarras, FallosDejanElMensajeYNingunDespieceAMedias) {
  // Missing setting-out file: the opener's dialog, no schedule.
  genera_despiece_des(7);
  EXPECT_EQ(avisos().textos(),
            (Lineas{"Error 2 (no existe el fichero) en la apertura del fichero " +
                    host("obraMed7.tmp").string()}));
  EXPECT_FALSE(std::filesystem::exists(host("obraMed7.des")));

  // A malformed number in the bar data: the format lines on the memo, the request ends, no file.
  DatosBarraDespiece d = dsp_datos_recta();
  Lineas malo = dsp_archivo({dsp_posicion(1, dsp_datos_recta(), {dsp_grupo_recta()}),
                             dsp_posicion(2, d, {dsp_grupo_recta()})});
  malo[malo.size() - 8].replace(0, 5, "  1x6");
  escribe_replanteo(malo);
  EXPECT_THROW(genera_despiece_des(1), ErrorES);
  EXPECT_EQ(LineasMenu, (Lineas{"Formato numerico no valido", "En " + sistema("obraMed1.tmp")}));
  EXPECT_FALSE(std::filesystem::exists(host("obraMed1.des")));

  // A malformed hook line likewise.
  Lineas gancho = dsp_archivo({dsp_posicion(1, dsp_datos_recta(), {dsp_grupo_recta()})});
  gancho[gancho.size() - 2] = "0.3 90 0.3";
  escribe_replanteo(gancho);
  EXPECT_THROW(genera_despiece_des(1), ErrorES);
  EXPECT_FALSE(std::filesystem::exists(host("obraMed1.des")));

  // A schedule that cannot be created (a folder of that name).
  avisos_registrados().limpia();
  escribe_replanteo(dsp_archivo({dsp_posicion(1, dsp_datos_recta(), {dsp_grupo_recta()})}));
  std::filesystem::create_directory(host("obraMed1.des"));
  genera_despiece_des(1);
  EXPECT_EQ(avisos().textos(), (Lineas{"Error en archivo *.des"}));

  // A file that ends inside a group: what precedes is written, the cut group is not, no loop.
  std::filesystem::remove(host("obraMed1.des"));
  Lineas corto = dsp_archivo({dsp_posicion(2, dsp_datos_ele(), {dsp_grupo_ele()})});
  corto.resize(corto.size() - 4);
  escribe_replanteo(corto);
  genera_despiece_des(1);
  EXPECT_EQ(des(), (Lineas{"0", "fin"}));
}

// Bars with hooks that are no whole number of centimetres, each in three frames of the job's
// coordinates (levels near 0, near 100 and near 1000 m): Ø16 (CIM INF, lap 1.30) at 0.20 over a
// transversal line 0.90 long, 5 bars in every frame (0.90 / 0.20 = 4.5, a tie decided to the even
// 4 spaces). A hook takes its design length raised to the centimetre (0.084 to 0.09, 0.112 to
// 0.12, 1.125 to 1.13) and the piece is the sum of its listed segments, by hand:
// - 1.00 + 2.50 with hooks 0.084: 0.09 + 1.00 + 2.50 + 0.09 = 3.68, one piece;
// - 4.90 with hooks 0.112: 0.12 + 4.90 + 0.12 = 5.14, one piece;
// - 15.00 with hooks 1.125: piece A 1.13 + 10.87 = 12.00, the stock bar; piece B the remaining
//   4.13 with the lap, 5.43, and hook 2: 5.43 + 1.13 = 6.56.
// In every case and frame the segment records of a piece add up to its MED record and no piece
// is longer than the 12 m stock.
TEST_F(DespieceBarras, LasPiezasSumanSusTramosListadosYNoDependenDelMarco) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<double, double>> puntos;  // the bar's polyline at the origin
    double gancho;
    Lineas resumen;
  };
  const Caso casos[] = {
      {"ele", {{0, 0}, {1.0, 0}, {1.0, 2.5}}, 0.084, {dsp_resumen("1", 5, 16, 3.68)}},
      {"recta 4.90", {{0, 0}, {4.9, 0}}, 0.112, {dsp_resumen("1", 5, 16, 5.14)}},
      {"recta 15", {{0, 0}, {15, 0}}, 1.125,
       {dsp_resumen("1A", 5, 16, 12.0), dsp_resumen("1B", 5, 16, 6.56)}},
  };
  const std::pair<double, double> marcos[] = {{0.0, -0.5}, {100.0, -111.33}, {1093.5, 104.575}};
  for (const Caso& c : casos) {
    for (const auto& [dx, dy] : marcos) {
      SCOPED_TRACE(std::string(c.nombre) + " en " + std::to_string(dx) + ", " +
                   std::to_string(dy));
      DatosBarraDespiece d = dsp_datos_recta();
      d.phi2 = -1000;
      d.s2 = -1000.0;
      // The bar with its guide points: one metre before the first point and after the last.
      std::vector<PuntoDespiece> linea = {{dx - 1.0, dy}};
      for (const auto& [x, y] : c.puntos) linea.push_back({dx + x, dy + y});
      const auto& ultimo = c.puntos.back();
      linea.push_back({dx + ultimo.first, dy + ultimo.second + 1.0});
      const Lineas g = dsp_grupo(
          linea_puntos_despiece({{dx, dy}, {dx, dy - 0.90}}), linea_puntos_despiece(linea),
          linea_puntos_despiece(linea), dsp_final_marcador(), linea_final_repetida_despiece(),
          linea_patillas_despiece(c.gancho, 90, c.gancho, 270));
      escribe_replanteo(dsp_archivo({dsp_posicion(1, d, {g})}));
      genera_despiece_des(1);
      Lineas resumen;
      double tramos = 0.0;
      int piezas = 0;
      for (const auto& x : des()) {
        if (x.rfind("AEH500", 0) == 0) resumen.push_back(x);
        if (x.rfind("    1 ", 0) == 0) tramos += std::stod(x.substr(36, 10));
        if (x.rfind("MED,", 0) != 0) continue;
        ++piezas;
        const double pieza = std::stod(x.substr(x.rfind(',') + 1));
        EXPECT_LE(pieza, 12.0) << x;
        EXPECT_NEAR(pieza, tramos, 1e-9) << x;
        tramos = 0.0;
      }
      // The records of bars b = 0 … 5 of a count of 5.
      EXPECT_EQ(piezas, 6 * static_cast<int>(c.resumen.size()));
      EXPECT_EQ(resumen, c.resumen);
    }
  }
}

TEST(LetrasPieza, LasSetentaYCuatroLetrasEnSuOrdenYSusIndices) {
  const struct {
    int indice;
    const char* letra;
  } casos[] = {{1, "A"}, {26, "Z"}, {27, "Ñ"}, {32, "Ú"}, {37, "Ü"}, {38, "@"}, {41, "#"},
               {43, "ç"}, {44, "Â"}, {48, "Û"}, {49, "a"}, {74, "z"}};
  for (const auto& c : casos) {
    std::string letra = "?";
    obten_letra_pieza(c.indice, letra);
    EXPECT_EQ(letra, c.letra) << c.indice;
    int i = 0;
    obten_numero_letra(i, c.letra);
    EXPECT_EQ(i, c.indice) << c.letra;
    i = 0;
    obten_numero_ultima_letra(i, std::string("12") + c.letra);
    EXPECT_EQ(i, c.indice) << c.letra;
    EXPECT_TRUE(es_letra_pieza(c.letra));
  }
  std::string letra = "?";
  obten_letra_pieza(75, letra);
  obten_letra_pieza(0, letra);
  EXPECT_EQ(letra, "?");
  int i = 9;
  obten_numero_letra(i, "AB");
  obten_numero_ultima_letra(i, "12");
  EXPECT_EQ(i, 9);
  EXPECT_FALSE(es_letra_pieza("1"));
  EXPECT_FALSE(es_letra_pieza(""));
}

}  // namespace

namespace {

// The shared fixture's three positions through the setting-out and the schedule: the hand count of
// bars, pieces and laps of each (summary records), the number of MED records per letter.
TEST_F(DespieceBarras, ElDespieceDeLasTresPosicionesDelFixtureCuadraConLaCuentaAMano) {
  escribe_definicion_despiece();
  genera_replanteo_estribo(1, armaduras);
  genera_despiece_des(1);
  const auto l = lineas_despiece(1, ".des");
  std::vector<std::string> resumen;
  std::map<std::string, int> piezas;  // "position,letter" -> MED piece records
  for (const auto& x : l) {
    if (x.rfind("AEH500", 0) == 0) resumen.push_back(x);
    if (x.rfind("MED,", 0) == 0) ++piezas[x.substr(4, x.rfind(',') - 4)];
  }
  // #1: 15 m, Ø16 at 0.20 over 3 m (17 bars, lap 1.30: 12.00 + 3.00 + 1.30) and Ø12 at 0.40
  // (9 bars, lap 0.98: 12.00 + 3.98), letters after family 1's. #2: the L bar moved to the inside
  // of its corner, 0.95 + 3.95 m, 10 bars of one piece. #3: 2 × (1.5 / 0.15 + 1) = 22, 23 stirrups.
  EXPECT_EQ(resumen, (std::vector<std::string>{
                         "AEH500        ,   1A,   16,   16 ,    12.000,",
                         "AEH500        ,   1B,   16,   16 ,     4.300,",
                         "AEH500        ,   1C,    8,   12 ,    12.000,",
                         "AEH500        ,   1D,    8,   12 ,     3.980,",
                         "AEH500        ,    2,    9,   12 ,     4.900,",
                         "AEH500        ,    3,   22,    8 ,     1.700,"}));
  EXPECT_EQ(piezas, (std::map<std::string, int>{{"1,    A", 17},
                                                 {"1,    B", 17},
                                                 {"1,    C", 9},
                                                 {"1,    D", 9},
                                                 {"2,    A", 10},
                                                 {"3,    A", 23}}));
}

}  // namespace

// Counts and lengths that no real structure has end the request before the cut runs, naming the
// setting-out file and the position; no schedule is left. A bar of 1e6 m kept the cut busy
// without end; a spacing of 0.20 over 1,000 km, or 2,147,483,647 layers, ran past the count.
TEST_F(DespieceBarras, BarrasDeLongitudOCuentaFueraDeLimitesDetienenSinDespiece) {
  const auto grupo_largo = [](double largo) {
    const std::string l = linea_puntos_despiece({{-1, 0}, {0, 0}, {largo, 0}, {largo + 1, 0}});
    return dsp_grupo(linea_puntos_despiece({{0, 0}, {1, 0}}), l, l, dsp_final_marcador(),
                     linea_final_repetida_despiece(), linea_patillas_despiece());
  };
  Lineas ancho = dsp_grupo_recta();
  ancho[0] = linea_puntos_despiece({{0, 0}, {1e6, 0}});
  // 10,000 bars: once within the bound, and the cut of every one took seconds.
  Lineas diez_mil = dsp_grupo_recta();
  diez_mil[0] = linea_puntos_despiece({{0, 0}, {2000, 0}});
  DatosBarraDespiece capas = dsp_datos_recta();
  capas.capas = 2147483647;
  DatosBarraDespiece directa = dsp_datos_variable();
  directa.n1 = 2147483647;
  const struct {
    DatosBarraDespiece datos;
    Lineas grupo;
    std::string motivo;
  } casos[] = {
      {dsp_datos_variable(), grupo_largo(1e6), "longitud de barra = 1000000 m, máximo 1200 m"},
      {dsp_datos_recta(), ancho, "número de barras = 5000000, máximo 5000"},
      {dsp_datos_recta(), diez_mil, "número de barras = 10000, máximo 5000"},
      {capas, dsp_grupo_recta(), "número de barras = 34359738352, máximo 5000"},
      {directa, dsp_grupo_variable(3), "número de barras = 2147483647, máximo 5000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    std::filesystem::remove(host("obraMed1.des"));
    escribe_replanteo(dsp_archivo({dsp_posicion(1, c.datos, {c.grupo})}));
    try {
      genera_despiece_des(1);
      ADD_FAILURE() << "sin detención";
    } catch (const Detencion& e) {
      EXPECT_EQ(std::string(e.what()).find("Posición #1: " + c.motivo + " en " +
                                           host("obraMed1.tmp").string()),
                0u)
          << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(host("obraMed1.des")));
  }
  // The longest bar the cut holds is still cut (into more pieces than letters: the warning).
  escribe_replanteo(dsp_archivo({dsp_posicion(1, dsp_datos_variable(), {grupo_largo(1200)})}));
  genera_despiece_des(1);
  EXPECT_TRUE(std::filesystem::exists(host("obraMed1.des")));
}
