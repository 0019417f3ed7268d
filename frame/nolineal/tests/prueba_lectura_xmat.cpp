// Readers of the non-linear model file, on small model files written by the tests and the
// rectangular concrete section of the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Homogenising weight of the section's concrete (E = 28576790 kN/m2).
constexpr double kPeso = 28576790.0 / 3e7;

using Lineas = std::vector<std::string>;

// A four-node, three-bar beam with a comment line in the node table and a node after the end of
// that table, two supports, the rectangular section on slots A and E only, three load phases of bar
// loads and node loads.
Lineas modelo_base() {
  return {"Viga de prueba",
          "",
          "[NUDOS M]",
          "K 0.000 0.000 K 1",
          "K 4.000 0.000 K 2",
          "* comentario",
          "K 8.000 0.000 K 3",
          "K 12.000 0.000 K 4",
          "",
          "K 16.000 0.000 K 5",
          "[BARRAS]",
          "I 1 2 S 1",
          "I 2 3 S 2",
          "I 3 4 S 3",
          "",
          "[APOYOS]",
          "L B B L K 1",
          "L L 2500.5 L K 4",
          "",
          "[SECCIONES]",
          "Q Rect A 1 - 3",
          "Q Rect E 2 - 3",
          "",
          "[CARGAS kN m]",
          "2",
          "5 -1 S 1 - 3",
          "5 -2 S 1 - 3",
          "1",
          "4 -3 S 1 - 1",
          "5",
          "5 -10 S 1 - 3 F|1.35",
          "4 -2 S 2 - 2 F|abc",
          "99 1 2 3",
          "40 25 S 1 - 3",
          "6 -7 1.5 S 3 - 3",
          "",
          "[CARGAS NUDOS kN m]",
          "1",
          "2 5 0 0",
          "0",
          "3",
          "3 1 -2 0.5 F|2",
          "-3 0 -0.01 0",
          "-4 0.0000005 0 0",
          ""};
}

class PruebaLecturaXmat : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    const auto datos = std::filesystem::path(DATOS_PRUEBA) / "xmat";
    std::filesystem::create_directories(host("secciones"));
    std::filesystem::create_directories(host("materiales"));
    std::filesystem::copy_file(datos / "Rect.sec", host("secciones/Rect.sec"));
    std::filesystem::copy_file(datos / "HA-30.MAT", host("materiales/HA-30.MAT"));
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // Writes `lineas` (CR LF) as the file `nombre`.
  void escribe(const std::string& nombre, const Lineas& lineas) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  // The base model with whole lines replaced (`de` must be a line of it) and lines appended.
  void escribe_modelo(const std::vector<std::pair<std::string, std::string>>& cambios = {},
                      const Lineas& anadidas = {}) {
    Lineas l = modelo_base();
    for (const auto& [de, a] : cambios) {
      bool hecho = false;
      for (std::string& x : l)
        if (!hecho && x == de) {
          x = a;
          hecho = true;
        }
      EXPECT_TRUE(hecho) << de;
    }
    l.insert(l.end(), anadidas.begin(), anadidas.end());
    escribe("modelo.xmat", l);
  }
  std::string base() const { return sistema("modelo"); }
  std::string archivo() const { return sistema("modelo.xmat"); }
  void lee_estructura(int fase = 1) {
    lee_estructura_xmat(base(), sistema("secciones"), sistema("materiales"), true, fase);
  }
};

TEST_F(PruebaLecturaXmat, EstructuraNudosBarrasApoyosYSecciones) {
  escribe_modelo();
  // What a former job left in the slots no section line of this model sets.
  Barras[1].Ah[2] = 99.0;
  Barras[1].nombres[3] = "Vieja";
  lee_titulo_xmat(base());
  lee_estructura();
  EXPECT_EQ(TituloTrabajo, "Viga de prueba");

  ASSERT_EQ(NumNudos,
            4);  // the comment is skipped, the empty line ends the table
  EXPECT_DOUBLE_EQ(Nudos[3].x, 8.0);
  EXPECT_EQ(Nudos[4].numero, 4);
  ASSERT_EQ(NumBarras, 3);
  EXPECT_EQ(Barras[2].nudo1, 2);
  EXPECT_EQ(Barras[2].numero_propio, 2);
  EXPECT_DOUBLE_EQ(Barras[2].t_ini, 0.0);
  EXPECT_DOUBLE_EQ(Barras[2].t_fin, 1000.0);

  ASSERT_EQ(NumApoyos, 2);
  EXPECT_EQ(Apoyos[2].nudo, 4);
  EXPECT_DOUBLE_EQ(Apoyos[1].Cx, 1e30);
  EXPECT_DOUBLE_EQ(Apoyos[1].CTheta, 0.0);
  EXPECT_DOUBLE_EQ(Apoyos[2].Cx, 0.0);
  EXPECT_DOUBLE_EQ(Apoyos[2].Cy, 2500.5);

  const barra& b = Barras[2];
  for (int s : {1, 3}) {
    EXPECT_NEAR(b.Ah[s], 0.15 * kPeso, 1e-12) << s;
    EXPECT_DOUBLE_EQ(b.Bh[s], 0.0);
    EXPECT_NEAR(b.Ih[s], 0.3 * 0.125 / 12.0 * kPeso, 1e-12) << s;
    EXPECT_NEAR(b.ycdg[s], 0.25, 1e-12) << s;
    EXPECT_EQ(b.nombres[s], "Rect");
  }
  EXPECT_DOUBLE_EQ(b.Ecref, 3e7);
  EXPECT_EQ(b.texto1, sistema("secciones"));
  EXPECT_EQ(b.texto2, sistema("materiales"));
  // Slots set by no line are empty, whatever a former job left there.
  EXPECT_DOUBLE_EQ(Barras[1].Ah[2], 0.0);
  EXPECT_EQ(Barras[1].nombres[3], "");
  EXPECT_DOUBLE_EQ(Barras[1].Ah[3], 0.0);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaLecturaXmat, SeccionGiradaCodigoErroneoYSeccionAusente) {
  escribe_modelo({{"Q Rect A 1 - 3", "Q Rect A 1 - 1 G"}, {"Q Rect E 2 - 3", "Q Rect B 2 - 3"}});
  lee_estructura();
  EXPECT_NEAR(Barras[1].Ah[1], 0.15 * kPeso, 1e-12);
  EXPECT_NEAR(Barras[1].Ih[1], 0.5 * 0.027 / 12.0 * kPeso,
              1e-12);  // about the vertical axis
  EXPECT_EQ(ultimo_aviso(),
            "Error en la especificación de las secciones - el "
            "código no es ni A ni I ni E");
  for (int i = 2; i <= 3; ++i)
    for (int s = 1; s <= 3; ++s) {
      EXPECT_DOUBLE_EQ(Barras[i].Ah[s], 0.0);
      EXPECT_EQ(Barras[i].nombres[s], "");
    }

  // The same rectangle with its outline run the other way: the same values.
  std::string inversa = lee_bytes("secciones/Rect.sec");
  inversa.replace(inversa.find("0.000      0.500"), 16, "0.300      0.000");
  inversa.replace(inversa.rfind("0.300      0.000"), 16, "0.000      0.500");
  escribe_bytes("secciones/Inversa.sec", inversa);
  escribe_modelo({{"Q Rect A 1 - 3", "Q Inversa A 1 - 3"}});
  lee_estructura();
  EXPECT_NEAR(Barras[1].Ah[1], 0.15 * kPeso, 1e-12);
  EXPECT_NEAR(Barras[1].Ih[1], 0.3 * 0.125 / 12.0 * kPeso, 1e-12);
  EXPECT_NEAR(Barras[1].ycdg[1], 0.25, 1e-12);

  escribe_modelo({{"Q Rect E 2 - 3", "Q Nada E 2 - 3"}});
  lee_estructura();
  EXPECT_EQ(ultimo_aviso(), "No se encuentra la sección Nada");
  EXPECT_DOUBLE_EQ(Barras[2].Ah[3], 0.0);
  EXPECT_NEAR(Barras[2].Ah[1], 0.15 * kPeso, 1e-12);
}

// The rectangle with a centred 0.1 x 0.3 hole 'H' (the rectangle's file with a second part), its
// points run like the rectangle's or the other way: the hole takes its area away either way.
// By hand, A = 0.3 x 0.5 - 0.1 x 0.3 = 0.12, centroid at mid-depth 0.25, I = (0.3 x 0.5^3 -
// 0.1 x 0.3^3) / 12 = 0.0029 about the horizontal axis and (0.5 x 0.3^3 - 0.3 x 0.1^3) / 12 =
// 0.0011 about the vertical one (the section turned, "G").
TEST_F(PruebaLecturaXmat, UnHuecoQuitaSuAreaSeaCualSeaElSentidoDeSusPuntos) {
  const std::string rect = lee_bytes("secciones/Rect.sec");
  for (const bool al_reves : {false, true}) {
    SCOPED_TRACE(al_reves ? "al revés" : "como el rectángulo");
    const std::string puntos =
        al_reves ? "     0.100      0.100\r\n     0.200      0.100\r\n"
                   "     0.200      0.400\r\n     0.100      0.400\r\n"
                 : "     0.100      0.100\r\n     0.100      0.400\r\n"
                   "     0.200      0.400\r\n     0.200      0.100\r\n";
    std::string hueca = rect;
    hueca.replace(hueca.find("1 Numero de partes"), 18, "2 Numero de partes");
    const std::string fin_parte = "HA-30\r\n";
    hueca.insert(hueca.find(fin_parte) + fin_parte.size(),
                 "H 0.00\r\n4 hueco 1\r\n" + puntos + " 0   0   Predeformaciones\r\nHA-30\r\n");
    escribe_bytes("secciones/Hueca.sec", hueca);
    escribe_modelo(
        {{"Q Rect A 1 - 3", "Q Hueca A 1 - 3"}, {"Q Rect E 2 - 3", "Q Hueca E 1 - 3 G"}});
    lee_estructura();
    EXPECT_TRUE(avisos().avisos.empty());
    const barra& b = Barras[1];
    EXPECT_NEAR(b.Ah[1], 0.12 * kPeso, 1e-12);
    EXPECT_NEAR(b.ycdg[1], 0.25, 1e-12);
    EXPECT_NEAR(b.Ih[1], 0.0029 * kPeso, 1e-12);
    EXPECT_NEAR(b.Ah[3], 0.12 * kPeso, 1e-12);
    EXPECT_NEAR(b.Ih[3], 0.0011 * kPeso, 1e-12);
  }
}

// A section whose outline encloses nothing (its four points on one line) gives its bars no area:
// the reading ends naming the section and its file, and no bar takes a zero area.
TEST_F(PruebaLecturaXmat, UnaSeccionSinAreaSeNombraConSuArchivo) {
  std::string plana = lee_bytes("secciones/Rect.sec");
  for (const char* alto : {"     0.000      0.500\r\n", "     0.300      0.500\r\n"}) {
    const std::size_t p = plana.find(alto);
    ASSERT_NE(p, std::string::npos);
    plana.replace(p + 16, 5, "0.000");
  }
  escribe_bytes("secciones/Plana.sec", plana);
  escribe_modelo({{"Q Rect A 1 - 3", "Q Plana A 1 - 3"}});
  try {
    lee_estructura();
    ADD_FAILURE() << "a section without area was read";
  } catch (const ErrorCalculo& e) {
    EXPECT_NE(std::string(e.what()).find("no tiene área"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Plana.sec"), std::string::npos) << e.what();
  }
}

TEST_F(PruebaLecturaXmat, ApoyosDeLaFaseYApoyoSinNudo) {
  escribe_modelo({{"L L 2500.5 L K 4", "L L B L K 9"}});
  escribe("modelo.FASE2.XMAT", {"Apoyos de la fase 2", "", "[APOYOS]", "l b b b k 2", ""});
  lee_estructura(2);
  ASSERT_EQ(NumApoyos, 1);
  EXPECT_EQ(Apoyos[1].nudo, 2);
  EXPECT_DOUBLE_EQ(Apoyos[1].CTheta, 1e30);
  EXPECT_TRUE(avisos().avisos.empty());

  // Phase 1 has no file of its own; its line for node 9 names no node and is refused.
  lee_estructura(1);
  ASSERT_EQ(NumApoyos, 1);
  EXPECT_EQ(Apoyos[1].nudo, 1);
  EXPECT_EQ(ultimo_aviso(),
            "El nudo 9 del apoyo no existe; se descarta el "
            "apoyo. Linea: L L B L K 9");
}

// The frame example as exported (frame/tests/data/xmat), whose section files are not there: the
// missing sections of one reading, of a longer section block and of a run that reads the
// structure twice are one message each, the first name and how many more; a support on a missing
// node is a kind of its own.
TEST_F(PruebaLecturaXmat, SeccionesAusentesEnUnSoloMensaje) {
  std::filesystem::copy_file(
      std::filesystem::path(RAIZ_FUENTES) / "frame/tests/data/xmat/VigaBiApoyada.XMAT",
      host("ejemplo.xmat"));
  const std::string ejemplo = lee_bytes("ejemplo.xmat");
  const std::string fin_secciones = "Q LE-Sec1V E   5 -   5\r\n";
  ASSERT_NE(ejemplo.find(fin_secciones), std::string::npos);
  std::string mas_lineas;  // 16 more lines: 31 section lines in all
  for (int i = 0; i < 16; ++i) mas_lineas += "Q LE-SecBase A   2 -   2\r\n";
  std::string largo = ejemplo;
  largo.insert(largo.find(fin_secciones) + fin_secciones.size(), mas_lineas);
  std::string sin_nudo = ejemplo;
  const std::string apoyo = "L  B  B  L  K          ";
  sin_nudo.replace(sin_nudo.find(apoyo + "1"), apoyo.size() + 1, apoyo + "9");
  struct Caso {
    const char* nombre;
    const std::string& modelo;
    int lecturas;  // readings inside one run's gathering
    std::vector<std::string> esperados;
  };
  const Caso casos[] = {
      {"una lectura", ejemplo, 1, {"No se encuentra la sección LE-Sec1V (y 14 más)"}},
      {"31 secciones", largo, 1, {"No se encuentra la sección LE-Sec1V (y 30 más)"}},
      {"dos lecturas de un cálculo", ejemplo, 2,
       {"No se encuentra la sección LE-Sec1V (y 29 más)"}},
      {"apoyo sin nudo", sin_nudo, 1,
       {"El nudo 9 del apoyo no existe; se descarta el apoyo. Linea: " + apoyo + "9",
        "No se encuentra la sección LE-Sec1V (y 14 más)"}},
  };
  for (const Caso& c : casos) {
    avisos_registrados().limpia();
    escribe_bytes("modelo.xmat", c.modelo);
    {
      AvisosAgrupados calculo;
      for (int i = 0; i < c.lecturas; ++i) lee_estructura();
    }
    EXPECT_EQ(avisos().textos(), c.esperados) << c.nombre;
    EXPECT_EQ(Barras[1].nombres[1], "") << c.nombre;  // the missing section sets no slot
  }
}

TEST_F(PruebaLecturaXmat, BloquesOpcionalesPorDefecto) {
  escribe_modelo();
  lee_estructura();
  Barras[2].marca = 1;
  int fases = 0;
  bool esf_tot = true;
  lee_fases_carga_xmat(archivo(), fases, esf_tot);
  EXPECT_EQ(fases, 1);
  EXPECT_FALSE(esf_tot);
  tolerancias_xmat t;
  t.curvaturas = 7.0;
  t.divisor_inercia[2] = 4.0;
  lee_tolerancias_xmat(archivo(), t);
  EXPECT_DOUBLE_EQ(t.curvaturas, 0.005);
  EXPECT_DOUBLE_EQ(t.deformaciones, 1e-6);
  EXPECT_EQ(t.iteraciones, 50);
  EXPECT_FALSE(t.no_lineal);
  EXPECT_DOUBLE_EQ(t.divisor_inercia[2], 1.0);
  lee_elementos_lineales_xmat(archivo());
  EXPECT_EQ(Barras[2].marca, 0);
  for (int i = 1; i <= 3; ++i)
    for (int g = 1; g <= 3; ++g) {
      EXPECT_FALSE(Barras[i].articulacion_nudo1[g]);
      EXPECT_FALSE(Barras[i].articulacion_nudo2[g]);
    }
}

TEST_F(PruebaLecturaXmat, BloquesOpcionalesLeidos) {
  escribe_modelo({}, {"[NFASES CARGA]", "3 EsfTot", "", "[ELEMENTOS CON COMPORTAMIENTO LINEAL]",
                      "1", "S 2 - 3", "", "[TOLERANCIAS CONVERGENCIA]", "0.001 0.0002 80.0 NL", "1",
                      "2.5 S 1 - 2", "H 4 0.02", ""});
  lee_estructura();
  int fases = 0;
  bool esf_tot = false;
  lee_fases_carga_xmat(archivo(), fases, esf_tot);
  EXPECT_EQ(fases, 3);
  EXPECT_TRUE(esf_tot);
  lee_elementos_lineales_xmat(archivo());
  EXPECT_EQ(Barras[1].marca, 0);
  EXPECT_EQ(Barras[2].marca, 1);
  EXPECT_EQ(Barras[3].marca, 1);
  tolerancias_xmat t;
  lee_tolerancias_xmat(archivo(), t);
  EXPECT_DOUBLE_EQ(t.curvaturas, 0.001);
  EXPECT_DOUBLE_EQ(t.deformaciones, 0.0002);
  EXPECT_EQ(t.iteraciones, 80);
  EXPECT_TRUE(t.no_lineal);
  EXPECT_DOUBLE_EQ(t.geometria, 1e-5);
  EXPECT_DOUBLE_EQ(t.divisor_inercia[2], 2.5);
  EXPECT_DOUBLE_EQ(t.divisor_inercia[3], 1.0);
  EXPECT_EQ(t.hipotesis_predeformacion, 4);
  EXPECT_DOUBLE_EQ(t.magnitud_predeformacion, 0.02);
}

TEST_F(PruebaLecturaXmat, ArticulacionesPorGrupo) {
  escribe_modelo({},
                 {"[ARTICULACIONES", "G A R - S 2", "G E V X S 1 - 3", "G A R", "", "G A R - S 1"});
  lee_estructura();
  EXPECT_TRUE(Barras[2].articulacion_nudo1[3]);
  EXPECT_FALSE(Barras[1].articulacion_nudo1[3]);  // after the end of the block
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Barras[i].articulacion_nudo2[1]) << i;
  EXPECT_FALSE(Barras[1].articulacion_nudo2[2]);
  EXPECT_EQ(ultimo_aviso(), "Error leyendo las articulaciones de la estructura. Linea: G A R");
}

TEST_F(PruebaLecturaXmat, CargasDeLaTerceraFase) {
  escribe_modelo();
  lee_estructura();
  lee_cargas_barras_xmat(archivo(), 3);
  lee_cargas_nudos_xmat(archivo(), 3);

  // Five lines, then two entries a bar of the self-weight line.
  ASSERT_EQ(NumCargasTipo, 11);
  EXPECT_EQ(CargasTipo[1].tipo, 5);
  EXPECT_DOUBLE_EQ(CargasTipo[1].valores[1], -13.5);  // F|1.35
  EXPECT_DOUBLE_EQ(CargasTipo[2].valores[1], -2.0);   // malformed factor ignored
  EXPECT_EQ(CargasTipo[3].tipo, 99);
  EXPECT_DOUBLE_EQ(CargasTipo[3].valores[1], 0.0);
  EXPECT_EQ(CargasTipo[5].tipo, 6);
  EXPECT_DOUBLE_EQ(CargasTipo[5].valores[1], -7.0);
  EXPECT_DOUBLE_EQ(CargasTipo[5].valores[2], 0.0);
  EXPECT_DOUBLE_EQ(CargasTipo[5].valores[3], 1.5);
  // Bar 2: slot 1 and slot 3 both hold the section; bar 1 has no end section.
  const double a = 25.0 * 0.15 * kPeso;
  EXPECT_EQ(CargasTipo[6].tipo, 10);
  EXPECT_NEAR(CargasTipo[6].valores[1], a, 1e-9);
  EXPECT_DOUBLE_EQ(CargasTipo[6].valores[2], 0.0);
  EXPECT_DOUBLE_EQ(CargasTipo[6].valores[4], 4.0);
  EXPECT_EQ(CargasTipo[9].tipo, 5);
  EXPECT_NEAR(CargasTipo[8].valores[2], a, 1e-9);
  EXPECT_DOUBLE_EQ(CargasTipo[9].valores[1], 0.0);
  EXPECT_DOUBLE_EQ(CargasTipo[9].valores[3], 2.0);
  EXPECT_DOUBLE_EQ(CargasTipo[9].valores[4], 4.0);

  ASSERT_EQ(NumBarrasCargadas, 3);
  const std::vector<std::vector<int>> esperadas = {{1, 6, 7}, {1, 2, 8, 9}, {1, 5, 10, 11}};
  for (int r = 1; r <= 3; ++r) {
    const carga_barra& cb = CargasBarra[r];
    EXPECT_EQ(cb.barra, r);
    ASSERT_EQ(cb.num_cargas, static_cast<int>(esperadas[r - 1].size())) << r;
    for (int j = 1; j <= cb.num_cargas; ++j) EXPECT_EQ(cb.cargas[j], esperadas[r - 1][j - 1]);
  }

  // Node loads of phase 3: the factor doubles the three values; node 3 gets its y fixed with an
  // imposed displacement on a new support; 0.0000005 fixes nothing.
  ASSERT_EQ(NumCargasNudo, 1);
  EXPECT_EQ(CargasNudo[1].nudo, 3);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fx, 2.0);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fy, -4.0);
  EXPECT_DOUBLE_EQ(CargasNudo[1].M, 1.0);
  EXPECT_TRUE(HayDesplazamientosImpuestos);
  ASSERT_EQ(NumApoyos, 3);
  EXPECT_EQ(Apoyos[3].nudo, 3);
  EXPECT_DOUBLE_EQ(Apoyos[3].Cx, 0.0);
  EXPECT_DOUBLE_EQ(Apoyos[3].Cy, 1e30);
  EXPECT_DOUBLE_EQ(Apoyos[3].CTheta, 0.0);
  EXPECT_DOUBLE_EQ(DesplazamientoImpuestoY[3], -0.01);
  EXPECT_DOUBLE_EQ(Apoyos[2].Cx, 0.0);
  EXPECT_DOUBLE_EQ(DesplazamientoImpuestoX[4], 0.0);
  aplica_desplazamientos_impuestos();
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][3], -0.01);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][1], 0.0);

  // Phase 1 empties the tables first.
  lee_cargas_barras_xmat(archivo(), 1);
  lee_cargas_nudos_xmat(archivo(), 1);
  EXPECT_EQ(NumCargasTipo, 2);
  EXPECT_DOUBLE_EQ(CargasTipo[2].valores[1], -2.0);
  EXPECT_EQ(NumBarrasCargadas, 3);
  EXPECT_EQ(CargasBarra[3].num_cargas, 2);
  ASSERT_EQ(NumCargasNudo, 1);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fx, 5.0);
  EXPECT_FALSE(HayDesplazamientosImpuestos);
}

// A prestress line reads the families of the model file's own block; the loads of a family are
// generated after the table, for the lines whose family range holds it.
TEST_F(PruebaLecturaXmat, PretensadoDelModelo) {
  const Lineas bloque = {"[PRETENSADO kN m]",
                         "1",
                         "0.0",
                         "0.19 0.002 6",
                         "28",
                         "195000",
                         "1",
                         "3",
                         "1 2 3",
                         "1 4",
                         "3",
                         "0 0 -0.1",
                         "6 -0.2 0",
                         "12 0 0.1",
                         "1000 1000 10",
                         ""};
  TituloObra = base();
  for (const auto& [linea, genera] :
       std::vector<std::pair<std::string, bool>>{{"21 F 1 - 1", true}, {"21 F 2 - 3", false}}) {
    reinicia_modelo_vasmo();
    escribe_modelo({{"4 -3 S 1 - 1", linea}}, bloque);
    lee_estructura();
    lee_cargas_barras_xmat(archivo(), 2);
    EXPECT_EQ(NumFamilias, 1) << linea;
    EXPECT_EQ(CargasTipo[1].tipo, 21);
    EXPECT_EQ(NumCargasTipo > 1, genera) << linea;
    EXPECT_EQ(NumBarrasCargadas > 0, genera) << linea;
  }
}

// A malformed field halts the reader with the field's message.
TEST_F(PruebaLecturaXmat, MensajesDeCamposErroneos) {
  struct Caso {
    std::string de, a, mensaje;
  };
  const std::vector<Caso> casos = {
      {"K 4.000 0.000 K 2", "K 4,0 0.000 K 2", "Error Leyendo coordenada X del nudo 2"},
      {"I 2 3 S 2", "I 2 3 S", "Error Leyendo el numero de la barra 2"},
      {"L B B L K 1", "L B Q L K 1", "Error convirtiendo condiciones de apoyo: Q"},
      {"Q Rect E 2 - 3", "Q Rect E 2 - ?",
       "Error Leyendo el número de la barra final de la seccion Rect"},
      {"5 -10 S 1 - 3 F|1.35", "5 -10 S uno - 3",
       "Error Leyendo el número de la barra inicial de la carga 1"},
      {"6 -7 1.5 S 3 - 3", "6 -7 b S 3 - 3", "Error leyendo el inicio de la carga número 5"},
      {"99 1 2 3", "9x 1 2 3", "Error leyendo el tipo de la carga número 3"},
      {"[ARTICULACIONES", "G A V Z S 3 - x",
       "Error leyendo las articulaciones. Linea: G A V Z S 3 - x"},
      {"-3 0 -0.01 0", "-3 0 -0,01 0",
       "Error leyendo el desplazamiento impuesto en Y en [CARGAS NUDOS kN m]. "
       "Linea:-3 0 -0,01 0"},
      {"3 1 -2 0.5 F|2", "3 1 -2 M", "Error leyendo el momento en [CARGAS NUDOS kN m]"},
  };
  for (const Caso& c : casos) {
    if (c.de.starts_with("["))
      escribe_modelo({}, {c.de, c.a});
    else
      escribe_modelo({{c.de, c.a}});
    EXPECT_EQ(detencion([&] {
                reinicia_modelo_vasmo();
                lee_estructura();
                lee_cargas_barras_xmat(archivo(), 3);
                lee_cargas_nudos_xmat(archivo(), 3);
              }),
              c.mensaje)
        << c.a;
  }
  escribe_modelo({}, {"[TOLERANCIAS CONVERGENCIA]", "0.001 x 80", "0"});
  EXPECT_EQ(detencion([&] {
              tolerancias_xmat t;
              lee_tolerancias_xmat(archivo(), t);
            }),
            "Error leyendo tolerancia frente a deformaciones en [TOLERANCIAS "
            "CONVERGENCIA]:0.001 "
            "x 80");
}

// A model beyond an engine table is refused with a message naming the table, before any write past
// it.
TEST_F(PruebaLecturaXmat, ModelosMayoresQueLasTablas) {
  auto lineas = [](int n, const std::string& linea) { return Lineas(n, linea); };
  Lineas nudos = {"T", "", "[NUDOS M]"};
  for (int i = 1; i <= 551; ++i) nudos.push_back("K 0 0 K " + std::to_string(i));
  escribe("nudos.xmat", nudos);
  EXPECT_EQ(detencion([&] {
              lee_estructura_xmat(sistema("nudos"), sistema("secciones"), sistema("materiales"),
                                  true, 1);
            }),
            "El modelo supera el máximo de 550 nudos de la tabla [NUDOS M]. Se "
            "interrumpe la "
            "ejecución");

  escribe_modelo();
  lee_estructura();
  Lineas cargas = {"T", "", "[CARGAS kN m]", "21"};
  const Lineas veintiuna = lineas(21, "5 -1 S 2 - 2");
  cargas.insert(cargas.end(), veintiuna.begin(), veintiuna.end());
  escribe("cargas.xmat", cargas);
  EXPECT_EQ(detencion([&] { lee_cargas_barras_xmat(sistema("cargas.xmat"), 1); }),
            "El modelo supera el máximo de 20 cargas en la barra 2 de la tabla de "
            "cargas de "
            "barras. Se interrumpe la ejecución");
  EXPECT_EQ(CargasBarra[1].num_cargas, 20);

  Lineas peso = {"T", "", "[CARGAS kN m]", "51"};
  const Lineas cincuenta_y_una = lineas(51, "40 25 S 1 - 1");
  peso.insert(peso.end(), cincuenta_y_una.begin(), cincuenta_y_una.end());
  escribe("peso.xmat", peso);
  EXPECT_EQ(detencion([&] { lee_cargas_barras_xmat(sistema("peso.xmat"), 1); }),
            "El modelo supera el máximo de 50 líneas de peso propio de la "
            "tabla [CARGAS kN m]. "
            "Se interrumpe la ejecución");

  escribe("tipos.xmat", {"T", "", "[CARGAS kN m]", "1801"});
  EXPECT_EQ(detencion([&] { lee_cargas_barras_xmat(sistema("tipos.xmat"), 1); }),
            "El modelo supera el máximo de 1800 cargas de la tabla [CARGAS kN m]. Se "
            "interrumpe "
            "la ejecución");
}

// Every count of the file is checked when read: a negative one gets the count's message, one above
// its table's size the table's message, and an earlier phase's table shorter than its count ends at
// the end of the file; none of them is used first (a count of two thousand million lines to skip
// once held the reader for seconds, and the node number of the smallest int was negated).
TEST_F(PruebaLecturaXmat, CuentasFueraDeSusLimites) {
  using Lector = void (*)(const std::string&);
  const Lector cargas_fase_2 = [](const std::string& a) { lee_cargas_barras_xmat(a, 2); };
  const Lector nudos_fase_2 = [](const std::string& a) { lee_cargas_nudos_xmat(a, 2); };
  const Lector nudos_fase_1 = [](const std::string& a) { lee_cargas_nudos_xmat(a, 1); };
  const Lector fases = [](const std::string& a) {
    int n = 0;
    bool esf_tot = false;
    lee_fases_carga_xmat(a, n, esf_tot);
  };
  const Lector lineales = [](const std::string& a) { lee_elementos_lineales_xmat(a); };
  const Lector tolerancias = [](const std::string& a) {
    tolerancias_xmat t;
    lee_tolerancias_xmat(a, t);
  };
  const std::string cargas = "Error leyendo el número de cargas tipo";
  const std::string nudos = "Error leyendo el número de nudos cargados en [CARGAS NUDOS kN m]";
  const std::string iteraciones =
      "Error leyendo el número máximo de iteraciones [TOLERANCIAS CONVERGENCIA]:";
  struct Caso {
    Lineas bloque;
    Lector lector;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {{"[CARGAS kN m]", "-1", "1", "5 -1 S 1 - 1"}, cargas_fase_2, cargas},
      {{"[CARGAS kN m]", "1801"}, cargas_fase_2,
       "El modelo supera el máximo de 1800 cargas de la tabla [CARGAS kN m]. Se interrumpe la "
       "ejecución"},
      {{"[CARGAS kN m]", "2000000000"}, cargas_fase_2,
       "El modelo supera el máximo de 1800 cargas de la tabla [CARGAS kN m]. Se interrumpe la "
       "ejecución"},
      {{"[CARGAS kN m]", "3", "5 -1 S 1 - 1"}, cargas_fase_2,
       "Final inesperado del archivo en [CARGAS kN m]: la tabla de la fase 1 anuncia 3 líneas y "
       "tiene 1. Se interrumpe la ejecución"},
      {{"[CARGAS NUDOS kN m]", "-2147483648"}, nudos_fase_2, nudos},
      {{"[CARGAS NUDOS kN m]", "736"}, nudos_fase_2,
       "El número de nudos cargados en [CARGAS NUDOS kN m] supera el máximo de 735 (550 cargas "
       "en nudos y 185 nudos con desplazamientos impuestos). Se interrumpe la ejecución"},
      {{"[CARGAS NUDOS kN m]", "1800000000"}, nudos_fase_2,
       "El número de nudos cargados en [CARGAS NUDOS kN m] supera el máximo de 735 (550 cargas "
       "en nudos y 185 nudos con desplazamientos impuestos). Se interrumpe la ejecución"},
      {{"[CARGAS NUDOS kN m]", "700"}, nudos_fase_2,
       "Final inesperado del archivo en [CARGAS NUDOS kN m]: la tabla de la fase 1 anuncia 700 "
       "líneas y tiene 0. Se interrumpe la ejecución"},
      {{"[CARGAS NUDOS kN m]", "1", "-2147483648 0 0.5 0"}, nudos_fase_1,
       "El nudo 2147483648 con desplazamientos impuestos supera el máximo de 185 nudos de la "
       "tabla de desplazamientos impuestos de [CARGAS NUDOS kN m]. Se interrumpe la ejecución"},
      {{"[NFASES CARGA]", "-2"}, fases,
       "Error Leyendo el número de fases de carga en " + sistema("c.xmat") + " Linea: -2"},
      {{"[ELEMENTOS CON COMPORTAMIENTO LINEAL]", "-1"}, lineales,
       "Error Leyendo el número de bloques de Elementos Lineales"},
      {{"[TOLERANCIAS CONVERGENCIA]", "0.001 0.001 50", "-1"}, tolerancias,
       "Error leyendo nGruposInerciasMod [TOLERANCIAS CONVERGENCIA]:-1"},
      {{"[TOLERANCIAS CONVERGENCIA]", "0.001 0.001 -5", "0"}, tolerancias,
       iteraciones + "0.001 0.001 -5"},
      {{"[TOLERANCIAS CONVERGENCIA]", "0.001 0.001 1e12", "0"}, tolerancias,
       iteraciones + "0.001 0.001 1e12"},
  };
  for (const Caso& c : casos) {
    Lineas l = {"T", ""};
    l.insert(l.end(), c.bloque.begin(), c.bloque.end());
    escribe("c.xmat", l);
    reinicia_modelo_vasmo();
    EXPECT_EQ(detencion([&] { c.lector(sistema("c.xmat")); }), c.mensaje) << c.bloque[1];
    EXPECT_EQ(NumCargasTipo, 0) << c.bloque[1];
    EXPECT_EQ(NumApoyos, 0) << c.bloque[1];
  }

  // The counts at their limits are read: the earlier phase's table skipped, the next one read.
  escribe("c.xmat", {"T", "", "[CARGAS NUDOS kN m]", "0", "1", "-185 0 0.5 0"});
  lee_cargas_nudos_xmat(sistema("c.xmat"), 2);
  EXPECT_DOUBLE_EQ(DesplazamientoImpuestoY[185], 0.5);
  EXPECT_TRUE(HayDesplazamientosImpuestos);
}

}  // namespace
