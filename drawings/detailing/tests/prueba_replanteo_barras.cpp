// The bar setting-out: single longitudinal lines set out by a cover of 0.05 m against corners
// and straight runs worked by hand (the offset polyline's corner is the meeting point of the two
// moved segments), the repeated-point and polar-step cases, and the whole file step on the
// three-position fixture: layout, memo lines, the temporary file removed, bad input.

#include <gtest/gtest.h>


#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using rpl_Puntos = std::vector<PuntoDespiece>;

struct rpl_Caso {
  const char* nombre;
  std::string linea;
  const char* lado;
  std::string esperada;
};

TEST(ReplanteoLinea, MueveCadaVerticeInteriorPorElRecubrimientoHaciaSuLado) {
  const std::vector<rpl_Caso> casos = {
      {"dos puntos: sin vertice", linea_puntos_despiece({{0, 0}, {5, 0}}), "+",
       linea_puntos_despiece({{0, 0}, {5, 0}})},
      {"L lado +: esquina exterior", linea_puntos_despiece({{0, 0}, {0, 1}, {1, 1}}), "+",
       linea_puntos_despiece({{0, 0}, {-0.05, 1.05}, {1, 1}})},
      {"L lado -: esquina interior", linea_puntos_despiece({{0, 0}, {0, 1}, {1, 1}}), "-",
       linea_puntos_despiece({{0, 0}, {0.05, 0.95}, {1, 1}})},
      {"recta horizontal +: los extremos suben",
       linea_puntos_despiece({{-1, 0}, {0, 0}, {15, 0}, {16, 0}}), "+",
       linea_puntos_despiece({{-1, 0}, {0, 0.05}, {15, 0.05}, {16, 0}})},
      {"recta horizontal -: los extremos bajan",
       linea_puntos_despiece({{-1, 0}, {0, 0}, {15, 0}, {16, 0}}), "-",
       linea_puntos_despiece({{-1, 0}, {0, -0.05}, {15, -0.05}, {16, 0}})},
      // Going up, "+" is the left (-x) and "-" the right (+x), on both straight ends.
      {"recta vertical +", linea_puntos_despiece({{0, -1}, {0, 0}, {0, 5}, {0, 6}}), "+",
       linea_puntos_despiece({{0, -1}, {-0.05, 0}, {-0.05, 5}, {0, 6}})},
      {"recta vertical -", linea_puntos_despiece({{0, -1}, {0, 0}, {0, 5}, {0, 6}}), "-",
       linea_puntos_despiece({{0, -1}, {0.05, 0}, {0.05, 5}, {0, 6}})},
      // Horizontal then rising at 45 degrees: y = 0.05 meets y = x + 0.05 sqrt 2 at x = -0.0207.
      {"horizontal e inclinado", linea_puntos_despiece({{-1, 0}, {0, 0}, {1, 1}}), "+",
       linea_puntos_despiece({{-1, 0}, {-0.021, 0.05}, {1, 1}})},
      // Up, then sharply back down to the right: "+" (the left of the way) is the outside of the
      // turn, up and to the left; the bisector comes out above 360 and is taken a turn lower.
      {"giro agudo", linea_puntos_despiece({{0, -1}, {0, 0}, {1, -1}}), "+",
       linea_puntos_despiece({{0, -1}, {-0.05, 0.05}, {1, -1}})},
      // Closed counter-clockwise: "+" moves every corner inwards.
      {"cerco",
       linea_puntos_despiece(
           {{-0.1, 0}, {0, 0}, {0.4, 0}, {0.4, 0.6}, {0, 0.6}, {0, 0}, {0, -0.1}}),
       "+",
       linea_puntos_despiece(
           {{-0.1, 0}, {0, 0.05}, {0.35, 0.05}, {0.35, 0.55}, {0.05, 0.55}, {0.05, 0}, {0, -0.1}})},
      {"otro lado: sin signos", linea_puntos_despiece({{0, 0}, {0, 1}, {1, 1}}), "x",
       linea_puntos_despiece({{0, 0}, {0.05, 1.05}, {1, 1}})},
      // The repeated point goes, the tag drops, and the rest of the line is still set out.
      {"punto repetido", linea_puntos_despiece({{0, -1}, {0, 0}, {0, 0}, {0, 1}, {1, 1}}), "-",
       linea_puntos_despiece({{0, -1}, {0.05, 0}, {0.05, 0.95}, {1, 1}}, 0)},
      // A last field without a point: the last point is written as read, then moved off the
      // segment. (A trailing comma gives no field at all.)
      {"ultimo campo sin punto", linea_puntos_despiece({{-1, 0}, {0, 0}, {2, 0}}) + ",-", "+",
       linea_puntos_despiece({{-1, 0}, {0, 0.05}, {2, 0}, {2, 0.05}})},
      // A final polar step: its end moved as a vertex (the step keeps the last slope, 0), then (0,
      // 0) as the closing guide point.
      {"paso polar final", linea_puntos_despiece({{-1, 0}, {0, 0}, {2, 0}, {1, 90, true}}), "+",
       linea_puntos_despiece({{-1, 0}, {0, 0.05}, {2, 0}, {2, 1.05}, {0, 0}})},
      {"barra de 1000 m", linea_final_repetida_despiece(), "+",
       linea_puntos_despiece({{0, 0}, {1000, 0}, {0, 0}}, -1)},
  };
  for (const rpl_Caso& c : casos)
    EXPECT_EQ(replantea_linea_longitudinal(c.linea, c.lado, 0.05), c.esperada) << c.nombre;
}

TEST(ReplanteoLinea, EscribeMarcaEnCincoYCadaPuntoComoComaYDosRealesDeVeinte) {
  EXPECT_EQ(
      replantea_linea_longitudinal("    1,  -1.000 0.000,0.00 0.00,15.0 0.0,16 0", "+", 0.05),
      "    1,              -1.000               0.000,               0.000               0.050,"
      "              15.000               0.050,              16.000               0.000");
}

// A polar step's direction kept to whole degrees, and a line that opens with a polar step taking
// the slope the run carries from the line before (here the vertical of its last segment): the
// vertex after the step then sits between two vertical slopes and moves in x only.
TEST(ReplanteoLinea, LasOpcionesDeDireccionPolarYPendienteArrastrada) {
  const std::string polar_04 = linea_puntos_despiece({{-1, 0}, {0, 0}, {2, 0}, {1, 0.4, true}});
  const std::string polar_0 = linea_puntos_despiece({{-1, 0}, {0, 0}, {2, 0}, {1, 0, true}});
  OpcionesReplanteo grados;
  grados.decimales_direccion_polar = 0;
  EXPECT_EQ(replantea_linea_longitudinal(polar_04, "+", 0.05, grados),
            replantea_linea_longitudinal(polar_0, "+", 0.05));
  EXPECT_NE(replantea_linea_longitudinal(polar_04, "+", 0.05),
            replantea_linea_longitudinal(polar_0, "+", 0.05));

  const std::string vertical = linea_puntos_despiece({{0, 0}, {0, 1}, {0, 2}});
  const std::string abre_polar = "    1,1.00>0.00," + formatea_fijo(3, 3, 20) +
                                 formatea_fijo(0, 3, 20) + "," + formatea_fijo(3, 3, 20) +
                                 formatea_fijo(1, 3, 20);
  OpcionesReplanteo arrastra;
  arrastra.pendientes_arrastradas = true;
  PendientesReplanteo pendientes;
  replantea_linea_longitudinal(vertical, "+", 0.05, arrastra, false, &pendientes);
  EXPECT_EQ(pendientes.actual, kPendienteVertical);
  EXPECT_EQ(replantea_linea_longitudinal(abre_polar, "+", 0.05, arrastra, false, &pendientes),
            linea_puntos_despiece({{0, 0}, {1, 0}, {2.95, 0}, {3, 1}}));
  PendientesReplanteo otra = {kPendienteVertical, kPendienteVertical};
  EXPECT_EQ(replantea_linea_longitudinal(abre_polar, "+", 0.05, {}, false, &otra),
            linea_puntos_despiece({{0, 0}, {1, 0}, {2.95, 0.05}, {3, 1}}));
}

// A polar step whose direction is a huge number of turns is set out as that direction reduced
// (1e15 took turns off one at a time, 3e12 of them): the line is set out, its step within a
// millimetre of one at 280 degrees (1e15 is 280 past whole turns). Larger ones and infinity end,
// at most with the suite's own error.
TEST(ReplanteoLinea, UnaDireccionPolarDeMuchasVueltasSeReduceSinBucle) {
  const auto linea = [](const std::string& angulo) {
    return "    1," + formatea_fijo(-1, 3, 20) + formatea_fijo(0, 3, 20) + "," +
           formatea_fijo(0, 3, 20) + formatea_fijo(0, 3, 20) + ",1.00>" + angulo + "," +
           formatea_fijo(5, 3, 20) + formatea_fijo(5, 3, 20);
  };
  const std::string vueltas = replantea_linea_longitudinal(linea("1e15"), "+", 0.05);
  const std::string recta = replantea_linea_longitudinal(linea("280"), "+", 0.05);
  ASSERT_EQ(vueltas.size(), recta.size());
  EXPECT_EQ(vueltas.substr(recta.size() - 84), recta.substr(recta.size() - 84));
  for (const char* angulo : {"1e300", "inf"}) {
    try {
      replantea_linea_longitudinal(linea(angulo), "+", 0.05);
    } catch (const ErrorPeticion&) {
    }
  }
}

class ReplanteoBarras : public PruebaDespiece {};

TEST_F(ReplanteoBarras, ElFixtureDaSeisLineasPorGrupoYBorraElTemporal) {
  escribe_definicion_despiece();
  genera_replanteo_estribo(1, armaduras);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();

  const std::vector<std::string> def = lineas_definicion_despiece();
  const std::vector<std::string> tmp = lineas_despiece(1, ".tmp");
  // Per position: "#", data, six lines, "."; the two title lines first.
  ASSERT_EQ(tmp.size(), 2u + 3u * 9u);
  EXPECT_EQ(tmp[0], "[nro_posi]");
  EXPECT_EQ(tmp[1], def[1]);
  const std::vector<std::vector<PuntoDespiece>> replanteos = {
      {{-1, 0}, {0, 0.05}, {15, 0.05}, {16, 0}},
      {{0, -1}, {0.05, 0}, {0.05, 0.95}, {4, 0.95}, {5, 1}},
      {{-0.1, 0}, {0, 0.05}, {0.35, 0.05}, {0.35, 0.55}, {0.05, 0.55}, {0.05, 0}, {0, -0.1}}};
  for (int p = 0; p < 3; ++p) {
    const std::size_t t = 2 + 9 * p;  // the position's lines in .tmp
    const std::size_t d = 2 + 7 * p;  // and in .tMp1
    SCOPED_TRACE(def[d]);
    EXPECT_EQ(tmp[t], "#" + std::to_string(p + 1));
    EXPECT_EQ(tmp[t + 1], def[d + 1]);
    EXPECT_EQ(tmp[t + 2], def[d + 2]);  // transversal
    EXPECT_EQ(tmp[t + 3], linea_puntos_despiece(replanteos[p]));
    EXPECT_EQ(tmp[t + 4], def[d + 3]);  // initial geometry
    EXPECT_EQ(tmp[t + 5], linea_puntos_despiece({{0, 0}, {1000, 0}, {0, 0}}, -1));
    EXPECT_EQ(tmp[t + 6], def[d + 4]);  // final geometry
    EXPECT_EQ(tmp[t + 7], def[d + 5]);  // hooks
    EXPECT_EQ(tmp[t + 8], ".");
  }
  EXPECT_EQ(lee_bytes("obraMed1.tmp").substr(0, 12), "[nro_posi]\r\n");
  EXPECT_FALSE(std::filesystem::exists(host("obraMed1.aux")));
  EXPECT_TRUE(LineasMenu.empty());
}

TEST_F(ReplanteoBarras, AvisaLasPosicionesSinBarrasYLas81Y51ConDosGrupos) {
  DatosBarraDespiece vacia;  // PHI1, S1 and N1 not given
  DatosBarraDespiece recta;
  recta.phi1 = 16;
  recta.s1 = 0.2;
  const std::vector<std::string> grupo = {
      linea_puntos_despiece({{0, 0}, {3, 0}}),
      linea_puntos_despiece({{-1, 0}, {0, 0}, {15, 0}, {16, 0}}), linea_final_repetida_despiece(),
      linea_patillas_despiece()};
  std::vector<std::string> def = {"[nro_posi]", titulos_definicion_barras()};
  for (const auto& p :
       {posicion_despiece(50, vacia, {grupo}), posicion_despiece(51, recta, {grupo, grupo}),
        posicion_despiece(81, recta, {grupo})})
    def.insert(def.end(), p.begin(), p.end());
  escribe_definicion_despiece(2, def);
  genera_replanteo_estribo(2, armaduras);

  EXPECT_EQ(LineasMenu, (std::vector<std::string>{"No existe #50", "Generando replanteo #51",
                                                  "Generando replanteo #81"}));
  const std::vector<std::string> tmp = lineas_despiece(2, ".tmp");
  // #50: its two lines only; #51: two groups of six and "."; #81: one group and ".".
  ASSERT_EQ(tmp.size(), 2u + 2u + (2u + 12u + 1u) + (2u + 6u + 1u));
  EXPECT_EQ(tmp[2], "#50");
  EXPECT_EQ(tmp[4], "#51");
  EXPECT_EQ(tmp[12], grupo[0]);  // the second group's transversal line
  EXPECT_EQ(tmp[18], ".");
  EXPECT_EQ(tmp[19], "#81");
}

TEST_F(ReplanteoBarras, UnArchivoQueAcabaDentroDeUnaPosicionTerminaSinBucle) {
  std::vector<std::string> def = lineas_definicion_despiece();
  def.resize(2 + 7 + 4);  // position 2 cut after its initial line
  escribe_definicion_despiece(3, def);
  genera_replanteo_estribo(3, armaduras);
  const std::vector<std::string> tmp = lineas_despiece(3, ".tmp");
  ASSERT_EQ(tmp.size(), 2u + 9u + 2u);  // position 1 whole, position 2's "#" and data lines
  EXPECT_EQ(tmp.back(), def[10]);
}

TEST_F(ReplanteoBarras, SinDefinicionDeBarrasSoloAvisaYNoEscribeNada) {
  genera_replanteo_estribo(4, armaduras);
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_NE(avisos().avisos[0].texto.find("en la apertura del fichero"), std::string::npos);
  EXPECT_NE(avisos().avisos[0].texto.find("obraMed4.tMp1"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(host("obraMed4.tmp")));
  EXPECT_FALSE(std::filesystem::exists(host("obraMed4.aux")));
}

TEST_F(ReplanteoBarras, UnReplanteoQueNoSePuedeCrearLoDiceYNoDejaTemporal) {
  escribe_definicion_despiece();
  std::filesystem::create_directories(host("obraMed1.tmp"));  // a folder in the file's place
  genera_replanteo_estribo(1, armaduras);
  ASSERT_FALSE(avisos().avisos.empty());
  EXPECT_EQ(avisos().avisos.back(),
            (Aviso{TipoAviso::ErrorOk, "Archivo NO encontrado :" + ruta_pantalla(BaseObra + "Med1.tmp")}));
  EXPECT_FALSE(std::filesystem::exists(host("obraMed1.aux")));
}

}  // namespace
