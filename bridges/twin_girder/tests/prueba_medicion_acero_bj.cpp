// Structural-steel quantities on the section fixture job: one span of 40 m in 4 divisions
// (stations at 0, 10, 20, 30, 40 m), a deck 12 m wide with 3 m cantilevers (6 m between the
// outer girders), top slab a 0.20 + b 0.10, two intermediate-diaphragm profiles, three
// diaphragms in the span and one support-diaphragm profile 400x12 + 300x15 mm (0.0093 m2).
// The area and centroid tables are written here with the table rows of the section step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridges/twin_girder/medicion_acero_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_modelo_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"

namespace {

// Steel areas of the area table (m2): girders, then the diaphragm profiles at the interior
// stations and at the supports (the support values must not be counted).
struct MedAreas {
  double izquierda = 0.05;
  double derecha = 0.07;
  double central = 0.08;
  double perfil_1 = 0.004;
  double perfil_2 = 0.003;
  double perfil_apoyo = 0.5;
};

// A table: its title, an empty line, the bracketed header, five head lines and one row per
// station (Windows-1252, CR LF).
std::string med_tabla(const std::string& titulo, const std::string& cab,
                      const std::vector<std::string>& filas) {
  std::vector<std::string> l = {titulo,      "", cab, "     ____", "", "     Sección     pK",
                                "     ____", ""};
  l.insert(l.end(), filas.begin(), filas.end());
  std::string bytes;
  for (const std::string& t : l) bytes += t + "\r\n";
  return utf8_a_cp1252(bytes);
}

class MedicionAceroBJ : public PruebaSeccionesBJ {
 protected:
  // The area and centroid tables of the 5 stations (girder depth 2.0 m); `fila` may replace the
  // area row of a station.
  void escribe_tablas(int num_vigas, const MedAreas& a = {},
                      const std::function<std::string(int, const std::string&)>& fila = {}) {
    std::vector<std::string> areas, cdg;
    for (int s = 1; s <= 5; ++s) {
      const double pk = 1000.0 + 10.0 * (s - 1);
      const bool apoyo = s == 1 || s == 5;
      FilaAreaBJ v;
      v.vigas[1] = a.izquierda;
      v.vigas[2] = a.derecha;
      v.vigas[3] = a.central;
      v.losa_superior = 1.0;
      v.diafragma_1 = apoyo ? a.perfil_apoyo : a.perfil_1;
      v.diafragma_2 = apoyo ? a.perfil_apoyo : a.perfil_2;
      const std::string f = fila_area_bj(s, pk, num_vigas, false, true, v);
      areas.push_back(fila ? fila(s, f) : f);
      FilaCdgBJ c;
      c.canto = 2.0;
      cdg.push_back(fila_cdg_bj(s, pk, num_vigas, false, true, c));
    }
    escribe_bytes("obra.ARE",
                  med_tabla("     Área de la sección transversal", "[ÁREA DE LA SECCIÓN]", areas));
    escribe_bytes("obra.CDG", med_tabla("     Centro de gravedad de las secciones",
                                        "[CENTROS DE GRAVEDAD]", cdg));
  }

  std::vector<std::string> medicion() {
    std::vector<std::string> l;
    escribe_medicion_acero_bj([&](const std::string& t) { l.push_back(t); });
    return l;
  }

  // Uprights of 1000x20 + 500x20 mm (0.03 m2): the intermediate ones doubled (five numbers),
  // support 1 doubled (four numbers), support 2 as `apoyo_2` says.
  void montantes(const std::string& apoyo_2) {
    cambia({{"[DIAFRAGMA INTERMEDIO BJ mm]", 7, "1000 20 500 20 5"},
            {"[DIAFRAGMA APOYOS BJ mm]", 4, "1000 20 500 20"},
            {"[DIAFRAGMA APOYOS BJ mm]", 8, apoyo_2}});
  }
};

// Worked by hand (deck area 40 x 12 = 480 m2, upright height 2.0 - (0.20 + 0.10) = 1.70 m):
//   girders      7850 x 40 x (0.05 + 0.07)                                 = 37680 kg
//   diaphragms   3 x 6 x (0.004 + 0.003) x 7850 + 2 x 6 x 0.0093 x 7850    = 989.10 + 876.06
//   uprights     intermediate 2 x 3 x (3/4) x 1.70 x 7850 x 0.03           = 1801.575
//                support 1 (double) 2 x 1.70 x 7850 x 0.03                 = 800.70
//                support 2 single 400.35, double 800.70
TEST_F(MedicionAceroBJ, DiezLineasDeUnTableroCalculadoAMano) {
  struct Caso {
    std::string apoyo_2;
    std::string montantes_t, montantes_kg, total_t, total_kg;
  };
  const std::vector<Caso> casos = {
      // uprights 3002.625 kg: 6.2555 kg/m2; total 45550.41 kg, 94.8967 kg/m2
      {"1000 20 500 20 N", "   3.00", "   6.26", "  45.55", "  94.90"},
      // uprights 3402.975 kg: 7.0895 kg/m2; total 46351.11 kg, 96.5647 kg/m2
      {"1000 20 500 20 S", "   3.40", "   7.09", "  46.35", "  96.56"},
  };
  const std::string b(43, ' ');
  for (const Caso& c : casos) {
    montantes(c.apoyo_2);
    escribe_obra();
    escribe_tablas(2);
    const std::vector<std::string> esperado = {
        "Vigas longitudinales (incluye rigid long):   37.68 toneladas",
        b + "  78.50 kg/m2",
        "Diafragmas intermedios y de apoyo:            1.87 toneladas",  // 1865.16 kg
        b + "   3.89 kg/m2",                                             // 3.88575
        "Montantes (sin rigidizadores verticales)   " + c.montantes_t + " toneladas",
        b + c.montantes_kg + " kg/m2",
        "Rigidizadores verticales (estimado)        " + c.montantes_t + " toneladas",
        b + c.montantes_kg + " kg/m2",
        "-----------------TOTAL---------------------" + c.total_t + " toneladas",
        b + c.total_kg + " kg/m2",
        "",
    };
    EXPECT_EQ(medicion(), esperado) << c.apoyo_2;
  }
}

// The central girders count (g - 2) times their area; with two girders the central column holds
// no number and is not read.
TEST_F(MedicionAceroBJ, VigasCentralesSegunElNumeroDeVigas) {
  struct Caso {
    int vigas;
    std::string toneladas, kg;  // 7850 x 40 x (0.05 + 0.07 + (g - 2) 0.08), / 480
  };
  for (const Caso& c : std::vector<Caso>{
           {2, "  37.68", "  78.50"}, {3, "  62.80", " 130.83"}, {4, "  87.92", " 183.17"}}) {
    cambia({{"[TABLERO VIGAS BJ m]", 1, std::to_string(c.vigas)}});
    escribe_obra();
    escribe_tablas(c.vigas);
    const std::vector<std::string> l = medicion();
    ASSERT_EQ(l.size(), 11u) << c.vigas;
    EXPECT_EQ(l[0], "Vigas longitudinales (incluye rigid long): " + c.toneladas + " toneladas");
    EXPECT_EQ(l[1], std::string(43, ' ') + c.kg + " kg/m2");
  }
}

// Widths of 0 in the setting-out: the tonnes are written and the area is reported, no kg/m2.
TEST_F(MedicionAceroBJ, SuperficieNulaDaToneladasYLaSuperficie) {
  escribe_obra();
  std::string re1 = replanteo_secciones_bj(5);
  for (std::size_t p = re1.find(" 12.000 "); p != std::string::npos; p = re1.find(" 12.000 "))
    re1.replace(p, 8, " 0.000 ");
  escribe_bytes("obra.RE1", re1);
  escribe_tablas(2);
  const std::vector<std::string> l = medicion();
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[0], "Vigas longitudinales (incluye rigid long):   37.68 toneladas");
  EXPECT_EQ(l[5], "Superficie del tablero:    0.00 m2. No se calculan los kg/m2");
  EXPECT_EQ(l[6], "");
  for (const std::string& t : l) EXPECT_EQ(t.find("nan"), std::string::npos) << t;
  for (const std::string& t : l) EXPECT_EQ(t.find("inf"), std::string::npos) << t;
}

// A value that does not read names its station and column; a station outside every top-slab
// stretch has no upright height.
TEST_F(MedicionAceroBJ, DatosErroneosDetienenConSuMensaje) {
  struct Caso {
    int vigas;
    int estacion;
    std::string campo;  // the area that is replaced by "abc"
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {2, 3, "izquierda", "Error al leer el área de la sección 3 en viga izquierda"},
      {2, 2, "derecha", "Error al leer el área de la sección 2 en viga derecha"},
      {3, 4, "central", "Error al leer el área de la sección 4 en viga central"},
      {2, 2, "perfil", "Error al leer el área de la sección 2 en perfil 2 de diafragma"},
  };
  for (const Caso& c : casos) {
    cambia({{"[TABLERO VIGAS BJ m]", 1, std::to_string(c.vigas)}});
    escribe_obra();
    MedAreas a;
    // Recognisable values to replace in the row.
    a.izquierda = 0.0511;
    a.derecha = 0.0722;
    a.central = 0.0833;
    a.perfil_2 = 0.0044;
    const std::string buscado = c.campo == "izquierda" ? "0.0511"
                                : c.campo == "derecha" ? "0.0722"
                                : c.campo == "central" ? "0.0833"
                                                       : "0.0044";
    escribe_tablas(c.vigas, a, [&](int s, const std::string& f) {
      std::string r = f;
      if (s == c.estacion) r.replace(r.find(buscado), buscado.size(), "   abc");
      return r;
    });
    EXPECT_EQ(detencion([&] { medicion(); }), c.mensaje) << c.campo;
  }

  cambia({{"[TABLERO VIGAS BJ m]", 1, "2"},
          {"[LOSA SUPERIOR BJ m]", 2, "0.20 0.10 0.50 0.80 0.10 0 15"}});
  escribe_obra();
  escribe_tablas(2);
  EXPECT_EQ(detencion([&] { medicion(); }), "No se ha definido losa superior en sección 3");
}

// The section step and the quantities on the two-span job of the model fixture (6 m between the
// outer girders), its second span without intermediate diaphragms. Intermediate profiles of
// 300 x 10 + 200 x 12 mm (0.0054 m2; 3 diaphragms over 3 division bars keep the widths), two of
// them at stations 2, 3 and 4 of span 1 only; one support profile of 0.0093 m2 at each of the
// three supports:
//   3 x 2 x 6 x 0.0054 x 7850 + 3 x 6 x 0.0093 x 7850 = 1526.04 + 1314.09 = 2840.13 kg.
// The interior stations of span 2 count nothing (never span 1's profiles: 4366.17 kg).
class MedicionAceroObraBJ : public PruebaModeloBJ {};

TEST_F(MedicionAceroObraBJ, VanoSinDiafragmasCuentaSusPropiosPerfiles) {
  dos_vanos();
  cambia({{"[DIAFRAGMA INTERMEDIO BJ mm]", 5, "3 0"}});
  escribe_obra(estaciones_);
  std::string estado;
  preproceso_secciones_bj(estado);
  std::vector<std::string> l;
  escribe_medicion_acero_bj([&](const std::string& t) { l.push_back(t); });
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(l[2], "Diafragmas intermedios y de apoyo:            2.84 toneladas");
}

}  // namespace
