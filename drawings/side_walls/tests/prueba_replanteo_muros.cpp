// The setting-out of the side walls: corner shifts of L and U bars on both points lines against
// hand geometry (the moved corner is the meeting point of the two segments moved by the cover),
// the special lines (tag alone, trailing polar step, repeated points, the distribution line),
// and the whole file step: progress and "No existe" memo lines, the wall's own cover, bad input.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/replanteo_muros.hpp"

namespace {

using rpm_Puntos = std::vector<PuntoDespiece>;

// One points line set out on the first and on the second points line of a position.
struct rpm_Caso {
  const char* nombre;
  std::string linea;
  const char* lado_1;        // field 14
  const char* lado_2;        // field 15
  std::string esperada_1;    // setting-out of the first line
  std::string esperada_2;    // setting-out of the second line
};

class ReplanteoMuros : public PruebaDespiece {
 protected:
  // Writes wall n's bar definitions, one position per case (numbered from 10, so no progress
  // line), runs the setting-out and checks both setting-out lines of every position.
  void rpm_comprueba(int n, const std::vector<rpm_Caso>& casos) {
    std::vector<std::string> def = {"[nro_posi]", titulos_definicion_barras()};
    for (std::size_t k = 0; k < casos.size(); ++k) {
      DatosBarraDespiece datos;
      datos.phi1 = 12;
      datos.s1 = 0.2;
      datos.lado_inicial = casos[k].lado_1;
      datos.lado_final = casos[k].lado_2;
      const auto p = posicion_despiece(
          10 + static_cast<int>(k), datos,
          {{linea_puntos_despiece({{0, 0}, {3, 0}}), casos[k].linea, casos[k].linea,
            linea_patillas_despiece()}});
      def.insert(def.end(), p.begin(), p.end());
    }
    escribe_definicion_despiece(n, def);
    genera_replanteo_barras_muroest(n, muros);

    EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
    EXPECT_TRUE(LineasMenu.empty());
    const std::vector<std::string> tmp = lineas_despiece(n, ".tmp");
    ASSERT_EQ(tmp.size(), 2 + 9 * casos.size());
    for (std::size_t k = 0; k < casos.size(); ++k) {
      const std::size_t t = 2 + 9 * k;
      SCOPED_TRACE(casos[k].nombre);
      EXPECT_EQ(tmp[t + 3], casos[k].esperada_1);
      EXPECT_EQ(tmp[t + 4], casos[k].linea);
      EXPECT_EQ(tmp[t + 5], casos[k].esperada_2);
      EXPECT_EQ(tmp[t + 6], casos[k].linea);
    }
    EXPECT_FALSE(std::filesystem::exists(host("obraMed" + std::to_string(n) + ".aux")));
  }

  MURO_armadura muros;  // every cover 0: the side walls then take 0.05 m
};

const auto rpm_l = linea_puntos_despiece;

TEST_F(ReplanteoMuros, LasEsquinasDeBarrasEnLYEnUSeMuevenElRecubrimientoHaciaSuLado) {
  // Up then east: "+" on the first line (and "-" on the second) moves the corner out to the
  // left of the way, the other sign in to the right.
  const rpm_Puntos sube_y_gira = {{0, 0}, {0, 1}, {1, 1}};
  // East then up: "-" moves the corner out, opposite to "+" (a mid-direction rule for "-" once
  // moved it inwards too, so that the bar crossed its own line).
  const rpm_Puntos avanza_y_sube = {{0, 0}, {1, 0}, {1, 1}};
  // East then down: both rules hold their sides.
  const rpm_Puntos avanza_y_baja = {{0, 0}, {1, 0}, {1, -1}};
  // West then up: the back direction of the first segment is 360 on the first line and 0 on the
  // second; "-" keeps its side on both.
  const rpm_Puntos oeste_y_sube = {{1, 0}, {0, 0}, {0, 1}};
  // U bar: down, across, up. "+" keeps both bottom corners inside the U, "-" both outside.
  // Stairs: east, up, east, up; "-" keeps every corner on its side.
  const rpm_Puntos escalera = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}};
  const rpm_Puntos u = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  const std::vector<rpm_Caso> casos = {
      {"L sube +, -", rpm_l(sube_y_gira, 1), "+", "-", rpm_l({{0, 0}, {-0.05, 1.05}, {1, 1}}, 1),
       rpm_l({{0, 0}, {-0.05, 1.05}, {1, 1}}, 1)},
      {"L sube -, +", rpm_l(sube_y_gira, 1), "-", "+", rpm_l({{0, 0}, {0.05, 0.95}, {1, 1}}, 1),
       rpm_l({{0, 0}, {0.05, 0.95}, {1, 1}}, 1)},
      {"L avanza +, -", rpm_l(avanza_y_sube, 1), "+", "-",
       rpm_l({{0, 0}, {0.95, 0.05}, {1, 1}}, 1), rpm_l({{0, 0}, {0.95, 0.05}, {1, 1}}, 1)},
      {"L avanza -, +", rpm_l(avanza_y_sube, 1), "-", "+",
       rpm_l({{0, 0}, {1.05, -0.05}, {1, 1}}, 1), rpm_l({{0, 0}, {1.05, -0.05}, {1, 1}}, 1)},
      {"L baja +, -", rpm_l(avanza_y_baja, 1), "+", "-",
       rpm_l({{0, 0}, {1.05, 0.05}, {1, -1}}, 1), rpm_l({{0, 0}, {1.05, 0.05}, {1, -1}}, 1)},
      {"L baja -, +", rpm_l(avanza_y_baja, 1), "-", "+",
       rpm_l({{0, 0}, {0.95, -0.05}, {1, -1}}, 1), rpm_l({{0, 0}, {0.95, -0.05}, {1, -1}}, 1)},
      {"L oeste +, -", rpm_l(oeste_y_sube, 1), "+", "-",
       rpm_l({{1, 0}, {-0.05, -0.05}, {0, 1}}, 1), rpm_l({{1, 0}, {-0.05, -0.05}, {0, 1}}, 1)},
      {"L oeste -, +", rpm_l(oeste_y_sube, 1), "-", "+",
       rpm_l({{1, 0}, {0.05, 0.05}, {0, 1}}, 1), rpm_l({{1, 0}, {0.05, 0.05}, {0, 1}}, 1)},
      {"U +, -", rpm_l(u, 1), "+", "-", rpm_l({{0, 1}, {0.05, 0.05}, {0.95, 0.05}, {1, 1}}, 1),
       rpm_l({{0, 1}, {0.05, 0.05}, {0.95, 0.05}, {1, 1}}, 1)},
      {"U -, +", rpm_l(u, 1), "-", "+", rpm_l({{0, 1}, {-0.05, -0.05}, {1.05, -0.05}, {1, 1}}, 1),
       rpm_l({{0, 1}, {-0.05, -0.05}, {1.05, -0.05}, {1, 1}}, 1)},
      {"escalera +, -", rpm_l(escalera, 1), "+", "-",
       rpm_l({{0, 0}, {0.95, 0.05}, {0.95, 1.05}, {1.95, 1.05}, {2, 2}}, 1),
       rpm_l({{0, 0}, {0.95, 0.05}, {0.95, 1.05}, {1.95, 1.05}, {2, 2}}, 1)},
      {"escalera -, +", rpm_l(escalera, 1), "-", "+",
       rpm_l({{0, 0}, {1.05, -0.05}, {1.05, 0.95}, {2.05, 0.95}, {2, 2}}, 1),
       rpm_l({{0, 0}, {1.05, -0.05}, {1.05, 0.95}, {2.05, 0.95}, {2, 2}}, 1)},
      {"sin lado", rpm_l(sube_y_gira, 1), "x", "x", rpm_l({{0, 0}, {0.05, 1.05}, {1, 1}}, 1),
       rpm_l({{0, 0}, {0.05, 1.05}, {1, 1}}, 1)},
  };
  rpm_comprueba(1, casos);
}

TEST_F(ReplanteoMuros, LineasEspeciales) {
  const std::vector<rpm_Caso> casos = {
      // The tag alone is an empty line.
      {"solo marca", "    1", "+", "+", "    1", "    1"},
      // The step ends the line at (2, 1): the corner before it moves, the end stays, and no
      // closing point is added.
      {"paso polar final", rpm_l({{-1, 0}, {0, 0}, {2, 0}, {1, 90, true}}, 1), "+", "-",
       rpm_l({{-1, 0}, {0, 0.05}, {1.95, 0.05}, {2, 1}}, 1),
       rpm_l({{-1, 0}, {0, 0.05}, {1.95, 0.05}, {2, 1}}, 1)},
      // A repeated point goes and the tag drops; the straight run moves square to itself.
      {"punto repetido", rpm_l({{0, 0}, {1, 0}, {1, 0}, {2, 0}}, 1), "+", "+",
       rpm_l({{0, 0}, {1, 0.05}, {2, 0}}, 0), rpm_l({{0, 0}, {1, -0.05}, {2, 0}}, 0)},
      // A last field repeating the point before moves that point too and writes it twice.
      {"ultimo repetido", rpm_l({{-1, 0}, {0, 0}, {2, 0}, {2, 0}}, 1), "+", "-",
       rpm_l({{-1, 0}, {0, 0.05}, {2, 0.05}, {2, 0.05}}, 1),
       rpm_l({{-1, 0}, {0, 0.05}, {2, 0.05}, {2, 0.05}}, 1)},
      // The distribution line of the bar definitions: the repeat and its step go.
      {"reparto", rpm_l({{0, 0}, {0, 0}, {12.5, 0, true}, {12.5, 0}, {0, 0}}, 1), "+", "+",
       rpm_l({{0, 0}, {12.5, 0}, {0, 0}}, -1), rpm_l({{0, 0}, {12.5, 0}, {0, 0}}, -1)},
  };
  rpm_comprueba(2, casos);
}

TEST_F(ReplanteoMuros, AvisaLas3Y51LasPosicionesSinBarrasYTomaElRecubrimientoDelMuro) {
  DatosBarraDespiece vacia;  // PHI1, S1 and N1 not given
  DatosBarraDespiece recta;
  recta.phi1 = 16;
  recta.s1 = 0.2;
  const std::vector<std::string> grupo = {
      rpm_l({{0, 0}, {3, 0}}, 1), rpm_l({{-1, 0}, {0, 0}, {15, 0}, {16, 0}}, 1),
      linea_final_repetida_despiece(), linea_patillas_despiece()};
  std::vector<std::string> def = {"[nro_posi]", titulos_definicion_barras()};
  for (const auto& p :
       {posicion_despiece(3, recta, {grupo}), posicion_despiece(50, vacia, {grupo}),
        posicion_despiece(51, recta, {grupo, grupo}), posicion_despiece(81, recta, {grupo})})
    def.insert(def.end(), p.begin(), p.end());
  escribe_definicion_despiece(7, def);
  muros.armadura[7].recubrimiento = 0.1;
  int n = 7;
  genera_replanteo_barras_muroest(n, muros);

  EXPECT_EQ(LineasMenu, (std::vector<std::string>{"Generando replanteo #3", "No existe #50",
                                                  "Generando replanteo #51"}));
  const std::vector<std::string> tmp = lineas_despiece(7, ".tmp");
  // #3: one group; #50: its two lines only; #51: two groups; #81: one group.
  ASSERT_EQ(tmp.size(), 2u + 9u + 2u + (2u + 12u + 1u) + 9u);
  EXPECT_EQ(tmp[0], "[nro_posi]");
  EXPECT_EQ(tmp[1], def[1]);
  const std::string moved = rpm_l({{-1, 0}, {0, 0.1}, {15, 0.1}, {16, 0}}, 1);
  EXPECT_EQ(tmp[5], moved);
  EXPECT_EQ(tmp[7], rpm_l({{0, 0}, {1000, 0}, {0, 0}}, -1));
  EXPECT_EQ(tmp[10], ".");
  EXPECT_EQ(tmp[11], "#50");
  EXPECT_EQ(tmp[12], def[10]);
  EXPECT_EQ(tmp[13], "#51");
  EXPECT_EQ(tmp[22], moved);  // the second group of #51
  EXPECT_EQ(tmp[27], ".");
  EXPECT_EQ(tmp[28], "#81");
  EXPECT_FALSE(std::filesystem::exists(host("obraMed7.aux")));
}

TEST_F(ReplanteoMuros, SinDefinicionOSinTemporalNoEscribeReplanteo) {
  int n = 4;
  genera_replanteo_barras_muroest(n, muros);
  EXPECT_EQ(LineasMenu,
            (std::vector<std::string>{"Error", "Fichero " + BaseObra + "Med4.tMp1 No existe"}));
  EXPECT_FALSE(std::filesystem::exists(host("obraMed4.tmp")));
  EXPECT_FALSE(std::filesystem::exists(host("obraMed4.aux")));

  n = 1;
  escribe_definicion_despiece();
  std::filesystem::create_directories(host("obraMed1.aux"));  // a folder in the file's place
  genera_replanteo_barras_muroest(n, muros);
  EXPECT_EQ(avisos().avisos, (std::vector<Aviso>{{TipoAviso::ErrorOk,
                                                  "File access error; Asignando Archivo .aux"}}));
  EXPECT_FALSE(std::filesystem::exists(host("obraMed1.tmp")));
}

}  // namespace
