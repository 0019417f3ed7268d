// The tables of the beam-bridge program filled from a hand-built deck of two bars and three
// nodes: the structure table (two rows a bar, second and last section entries), the forces as
// the solution gives them, the displacements in mm and mrad, the supported nodes with their sums,
// and the design moments per beam taken from an envelope table. The structure table's torsion
// column of read sections: the example deck's precast beam against data/README's constant and the
// hand estimate for thick open sections, and a 2 x 2 m hollow square with 0.5 m walls between
// Bredt's formula on the mid-line and the solid square (section/tests/ayuda_torsion.hpp).

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/beam/momentos_vigas.hpp"
#include "bridges/beam/tablas_puente_vigas.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/estructura.hpp"
#include "section/constructores_seccion.hpp"
#include "section/tests/ayuda_casos_torsion.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "section/tests/ayuda_torsion.hpp"
#include "ui/dataset.hpp"

using namespace bridges::beam;

namespace {

TNudo nudo(double x, double y, double z) {
  TNudo n;
  n.X = x;
  n.Y = y;
  n.Z = z;
  dimensiona_matriz(n.Desplazamientos, 6, 1, 0.0);
  return n;
}

TBarra barra(const TNudo& i, const TNudo& f, const std::string& nombre,
             const std::vector<std::string>& secciones, double base) {
  TBarra b;
  b.Inicializa(false);
  b.NudoI = i;
  b.NudoF = f;
  b.Nombre = nombre;
  b.E = 3e7;
  b.G = 1.25e7;
  for (const std::string& s : secciones) {
    b.Secciones.push_back(TSeccion());
    b.Secciones.back().nombre_archivo = s;
  }
  b.NumSecciones = static_cast<int>(secciones.size());
  // Station properties (what a section whose file was not read shows).
  for (int k = 0; k < 3; ++k) {
    b.Area[k] = base + k;
    b.InerciaTorsion[k] = base / 10 + k;
    b.InerciaY[k] = base / 100 + k;
    b.InerciaZ[k] = base / 1000 + k;
  }
  for (int k = 0; k < 12; ++k) b.Esfuerzos.datos[k][0] = base + k;
  b.CalculaGeometria();
  return b;
}

class TablasPuente : public ::testing::Test {
 protected:
  void SetUp() override {
    TNudo a = nudo(0, 0, 0), b = nudo(10, 0, 0), c = nudo(10, 0, 5);
    a.Muelles[0] = 1e30;
    a.Reacciones[0] = 1.25;
    a.Reacciones[4] = -2;
    b.Muelles[1] = b.Muelles[3] = b.Muelles[5] = 1e30;  // uy, about x, about z: no support
    b.Reacciones[1] = 99;
    c.Muelles[4] = 5;  // a spring about y
    c.Reacciones[0] = 0.5;
    c.Reacciones[2] = 3.0004;
    c.Desplazamientos.datos[2][0] = -0.0012345;
    c.Desplazamientos.datos[4][0] = 0.004;
    for (TNudo* n : {&a, &b, &c}) e.Nudos.push_back(*n);
    e.NumNudos = 3;
    TBarra b1 = barra(a, b, "V1-2", {"Viga1.sec", "Viga1b.sec", "Viga1c.sec"}, 0.5);
    b1.Grupo = "7";
    e.Barras.push_back(b1);
    e.Barras.push_back(barra(b, c, "R-3", {"RIG.sec"}, 2));
    e.NumBarras = 2;
  }
  static std::vector<std::string> filas(ui::DataSet& t, const std::vector<const char*>& campos) {
    std::vector<std::string> r;
    for (t.First(); !t.Eof(); t.Next()) {
      std::string s;
      for (const char* c : campos) s += (s.empty() ? "" : "|") + t.FieldByName(c).AsString();
      r.push_back(s);
    }
    return r;
  }
  TEstructura e;
};

TEST_F(TablasPuente, EstructuraDosFilasPorBarra) {
  ui::DataSet t;
  define_tabla_estructura(t);
  EXPECT_EQ(t.FieldCount(), 17);
  llena_tabla_estructura(e, t);
  llena_tabla_estructura(e, t);  // refilled, not appended
  EXPECT_EQ(filas(t, {"Barra", "Seccion", "X_m", "Z_m", "Area [m2]", "It [m4]", "Iy [m4]",
                      "Iz [m4]", "E [GPa]", "G [GPa]", "Nombre_Sec.", "TipoBarra", "Vano",
                      "NumViga", "L Barra [m]", "Angulo Barra [grd s.]"}),
            (std::vector<std::string>{
                "1|I|0.000|0.000|1.500|1.05000|1.00500|1.00050|30.000|12.500|Viga1.sec|Viga|2|1|"
                "10.000|0.000",
                "1|F|10.000|0.000|2.500|2.05000|2.00500|2.00050|30.000|12.500|Viga1c.sec|Viga|2|"
                "1|-|-",
                "2|I|10.000|0.000|3.000|1.20000|1.02000|1.00200|30.000|12.500|RIG.sec|Rig|3|-|"
                "5.000|90.000",
                "2|F|10.000|5.000|4.000|2.20000|2.02000|2.00200|30.000|12.500|RIG.sec|Rig|3|-|-|-",
            }));
}

TEST_F(TablasPuente, EsfuerzosDesplazamientosYReacciones) {
  ui::DataSet h;
  define_tabla_esfuerzos(h);
  llena_tabla_esfuerzos(e, h);
  EXPECT_EQ(filas(h, {"Barra", "Seccion", "N_kN", "Mx_kNm", "Mz_kNm", "Nombre_Sec", "X_m",
                      "TipoBarra", "Vano", "NumViga", "Grupo"}),
            (std::vector<std::string>{"1|1|0.500|3.500|5.500|Viga1.sec|0.000|Viga|2|1|7",
                                      "1|2|6.500|9.500|11.500|Viga1c.sec|10.000|Viga|2|1|7",
                                      "2|1|2.000|5.000|7.000|RIG.sec|10.000|Rig|3|-|0",
                                      "2|2|8.000|11.000|13.000|RIG.sec|10.000|Rig|3|-|0"}));
  // The rigid-link filter of the window hides the rigid bar.
  h.SetFilter("Nombre_Sec<>'RIG.sec'");
  h.SetFiltered(true);
  EXPECT_EQ(h.RecordCount(), 2);

  ui::DataSet d;
  define_tabla_desplazamientos(d);
  llena_tabla_desplazamientos(e, d);
  EXPECT_EQ(filas(d, {"Nudo", "X [m]", "Z [m]", "ux [mm]", "uz [mm]", "ThetaY [mrad]"}),
            (std::vector<std::string>{"1|0.00|0.00|0.00|0.00|0.00", "2|10.00|0.00|0.00|0.00|0.00",
                                      "3|10.00|5.00|0.00|-1.23|4.00"}));

  ui::DataSet r;
  define_tabla_reacciones(r);
  std::array<double, 6> sumas{9, 9, 9, 9, 9, 9};
  escribe_tabla_reacciones(e, r, sumas);
  EXPECT_EQ(filas(r, {"Apoyo", "Nudo", "X [m]", "Y [m]", "Fx [kN]", "Fz [kN]", "My [kNm]"}),
            (std::vector<std::string>{"1|0|0.00|0.000|1.250|0.000|-2.000",
                                      "2|2|10.00|0.000|0.500|3.000|0.000"}));
  EXPECT_EQ(sumas, (std::array<double, 6>{1.75, 0, 3.0004, 0, -2, 0}));
  escribe_tabla_reacciones(e, r, sumas);  // refilled, not appended
  EXPECT_EQ(r.RecordCount(), 2);
}

// The structure table's "It [m4]" of a bar whose section was read is the section's St Venant
// torsion constant, the one its stiffness takes, not the polar second moment Iy + Iz.
class TorsionTablaPuente : public PruebaConCarpeta {
 protected:
  // The value of a column in the row of bar `barra` (from 1) and end `extremo` ("I" or "F").
  static double columna(ui::DataSet& t, int barra, const char* extremo, const char* campo) {
    for (t.First(); !t.Eof(); t.Next())
      if (t.FieldByName("Barra").AsInteger() == barra && t.FieldByName("Seccion").AsString() == extremo)
        return std::stod(t.FieldByName(campo).AsString());
    ADD_FAILURE() << "no hay fila " << barra << extremo;
    return 0.0;
  }
  // A structure of one 4 m bar (E 3e7, G 1.25e7 kN/m2) of section `s`.
  static TEstructura una_barra(TSeccion s) {
    TBarra b;
    b.Inicializa(false);
    b.NudoF.X = 4;
    b.E = 3e7;
    b.G = 1.25e7;
    b.Secciones.push_back(std::move(s));
    b.NumSecciones = 1;
    b.CalculaGeometria();
    TEstructura e;
    e.Barras.push_back(b);
    e.NumBarras = 1;
    return e;
  }
};

// The example deck (data/ejemplos/puente-vigas): bars 1 to 18 are its three precast beams, 0.0250
// m4 in data/README (their polar moment is 0.636 m4); the hand estimate of the precast beam holds
// to about 10 %.
TEST_F(TorsionTablaPuente, LasVigasDelEjemploMuestranSuConstanteDeSaintVenant) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(RAIZ_FUENTES) / "data" / "ejemplos" / "puente-vigas", host("Obra"),
           fs::copy_options::recursive);
  TEstructura e;
  e.LeeEstructura(sistema("Obra") + "\\DATOS\\TableroV.eDAT", sistema("Obra") + "\\");
  ASSERT_GE(e.NumBarras, 18);
  ui::DataSet t;
  define_tabla_estructura(t);
  llena_tabla_estructura(e, t);
  for (int barra : {1, 9, 18}) {
    for (const char* extremo : {"I", "F"}) {
      SCOPED_TRACE(std::to_string(barra) + extremo);
      const double it = columna(t, barra, extremo, "It [m4]");
      EXPECT_NEAR(it, 0.0250, 0.00005);
      EXPECT_NEAR(it, torsion_viga_prefabricada_estimada(),
                  0.1 * torsion_viga_prefabricada_estimada());
      const double polar =
          columna(t, barra, extremo, "Iy [m4]") + columna(t, barra, extremo, "Iz [m4]");
      EXPECT_NEAR(polar, 0.636, 0.001);
      // What the bar's stiffness takes, to the table's five decimals.
      EXPECT_NEAR(it, e.Barras[barra - 1].InerciaTorsion[extremo[0] == 'I' ? 1 : 2], 0.000005);
    }
  }
}

// A square 2 x 2 m with a 1 x 1 m hole: Iy = Iz = (2^4 - 1^4) / 12 = 1.25 m4, polar 2.5 m4. Its
// torsion constant lies above Bredt's 4 Am^2 t / p on the mid-line (Am = 1.5^2, p = 6, t = 0.5:
// 1.6875 m4), which leaves out the thick walls' own stiffness, and below the solid square's
// 0.1406 x 2^4 = 2.25 m4; about 2.07 m4.
TEST_F(TorsionTablaPuente, UnCajonCuadradoMuestraSuConstanteYNoLaPolar) {
  using prueba_seccion::anade_parte;
  using prueba_seccion::anade_rectangulo;
  TSeccion s;
  s.nombre_archivo = "Cajon.sec";
  prueba_seccion::fija_ley(s, 1, 3e7);
  anade_rectangulo(s, 1, 0, 0, 2, 2);
  anade_parte(s, u'H', 1, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}, {0.5, 0.5}});
  TEstructura e = una_barra(s);
  ui::DataSet t;
  define_tabla_estructura(t);
  llena_tabla_estructura(e, t);
  for (const char* extremo : {"I", "F"}) {
    SCOPED_TRACE(extremo);
    EXPECT_DOUBLE_EQ(columna(t, 1, extremo, "Area [m2]"), 3.0);
    EXPECT_DOUBLE_EQ(columna(t, 1, extremo, "Iy [m4]"), 1.25);
    EXPECT_DOUBLE_EQ(columna(t, 1, extremo, "Iz [m4]"), 1.25);
    const double it = columna(t, 1, extremo, "It [m4]");
    EXPECT_GT(it, 4 * 2.25 * 2.25 * 0.5 / 6);
    EXPECT_LT(it, 2.25);
    EXPECT_NEAR(it, 2.07, 0.01);
  }
}

// A 2 x 2 m square read from its file, whose outline is then run the other way in memory (the
// reader refuses a file that holds it so): its area comes out at -4 m2. The table is not filled
// with negative properties: the message names the file and the cause.
TEST_F(TorsionTablaPuente, UnaSeccionDeAreaNegativaNombraSuArchivo) {
  namespace ct = casos_torsion;
  std::filesystem::copy_file(
      std::filesystem::path(RAIZ_FUENTES) / "section" / "tests" / "data" / "S355.MAT",
      host("S355.MAT"));
  TSeccion escrita = ct::seccion("Invertida");
  ct::anade(escrita, u'X', ct::rectangulo(0.0, 0.0, 2.0, 2.0));
  TSeccion leida = ct::escribe_y_lee(escrita, sistema() + "\\", sistema() + "\\");
  parte& p = leida.datos.partes[1];
  invierte_orden_puntos(p.num_puntos, p.y, p.z);
  TEstructura e = una_barra(leida);
  ui::DataSet t;
  define_tabla_estructura(t);
  try {
    llena_tabla_estructura(e, t);
    ADD_FAILURE() << "sin error";
  } catch (const ErrorCalculo& x) {
    EXPECT_EQ(std::string(x.what()),
              "La sección Invertida del archivo " + ruta_pantalla(sistema() + "\\Invertida.SEC") +
                  " tiene un área de -40000 cm2: sus contornos van en el sentido contrario al que "
                  "pide su tipo (\"GEN\"; \"Gen\" y \"Cir\" se dan con z hacia arriba), o no "
                  "encierran área.");
  }
}

TEST(MomentosVigas, UnaFilaPorExtremoHastaLaPrimeraVigaQueFalta) {
  ui::DataSet env, mom;
  define_tabla_envolvente(env);
  define_tabla_momentos_vigas(mom);
  struct Barra {
    const char* tipo;
    const char* viga;
    double xi, yi, xf, yf;
  };
  // Beams 1 (two bars), 2 and 4; a rigid bar numbered as beam 1 is not one of its bars.
  const std::vector<Barra> barras = {{"Viga", "1", 0, 0, 5, 0},
                                     {"Rig", "1", 5, 0, 5, 2},
                                     {"Viga", "1", 5, 0, 10, 0},
                                     {"Viga", "2", 0, 3, 3, 7},
                                     {"Viga", "4", 0, 9, 1, 9}};
  int n = 0;
  for (const Barra& b : barras) {
    ++n;
    for (int extremo = 0; extremo < 2; ++extremo) {
      for (const char* valor : {"Max", "Min"}) {
        env.Append();
        env.FieldByName("Barra").SetAsInteger(n);
        env.FieldByName("Seccion").SetAsString(extremo == 0 ? "I" : "F");
        env.FieldByName("Valor").SetAsString(valor);
        const int my = (valor[1] == 'a' ? 1 : -1) * (10 * n + extremo);
        env.FieldByName("My_kNm").SetAsString(std::to_string(my) + ".000");
        env.FieldByName("X_m").SetAsString(std::to_string(extremo == 0 ? b.xi : b.xf));
        env.FieldByName("Y_m").SetAsString(std::to_string(extremo == 0 ? b.yi : b.yf));
        env.FieldByName("TipoBarra").SetAsString(b.tipo);
        env.FieldByName("Vano").SetAsInteger(n);
        env.FieldByName("NumViga").SetAsString(b.viga);
        env.FieldByName("Grupo").SetAsString("1");
        env.Post();
      }
    }
  }
  env.SetFilter("Grupo=2");
  env.SetFiltered(false);
  mom.Append();
  mom.FieldByName("Viga").SetAsInteger(9);
  mom.Post();
  mom.SetFilter("Viga=2");
  mom.SetFiltered(true);

  calcula_momentos_vigas(env, mom);
  EXPECT_EQ(env.Filter(), "Grupo=2");
  EXPECT_TRUE(env.Filtered());
  EXPECT_TRUE(mom.Filtered());
  EXPECT_EQ(mom.RecordCount(), 2);
  mom.SetFiltered(false);
  std::vector<std::string> r;
  for (mom.First(); !mom.Eof(); mom.Next())
    r.push_back(mom.FieldByName("Viga").AsString() + "|" +
                std::to_string(mom.FieldByName("x [m]").AsFloat()) + "|" +
                mom.FieldByName("Md (+) [kNm]").AsString() + "|" +
                mom.FieldByName("Md (-) [kNm]").AsString() + "|" +
                mom.FieldByName("Vano").AsString());
  EXPECT_EQ(
      r, (std::vector<std::string>{"1|0.000000|10.000|-10.000|1", "1|5.000000|11.000|-11.000|1",
                                   "1|5.000000|30.000|-30.000|3", "1|10.000000|31.000|-31.000|3",
                                   "2|0.000000|40.000|-40.000|4", "2|5.000000|41.000|-41.000|4"}));
}

}  // namespace
