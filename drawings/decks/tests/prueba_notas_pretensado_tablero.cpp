// The prestress notes sheet, checked against values worked by hand: the strand type and the
// texts chosen from each family's area and cable count (with the memo lines of the areas that do
// not divide), then a whole sheet written from a small job (data file and elongation listing) and
// read back from the script: its texts at their places, the tensioning order, the table, the
// scratch file gone, and the texts of a second run that no family sets left empty.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/notas_pretensado_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// One TEXT line of the script: its place and its text.
struct TextoNotasPrueba {
  double x = 0.0, y = 0.0;
  std::string texto;
};

std::vector<TextoNotasPrueba> textos_notas_prueba(const std::vector<std::string>& lineas) {
  std::vector<TextoNotasPrueba> r;
  for (const std::string& l : lineas) {
    TextoNotasPrueba t;
    if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &t.x, &t.y) != 2) continue;
    const auto a = l.find('"');
    const auto b = l.find('"', a + 1);
    t.texto = l.substr(a + 1, b - a - 1);
    r.push_back(t);
  }
  return r;
}

// The first text that starts with `inicio` (empty text when none does).
TextoNotasPrueba busca_texto_notas_prueba(const std::vector<TextoNotasPrueba>& ts,
                                          const std::string& inicio) {
  for (const auto& t : ts)
    if (t.texto.rfind(inicio, 0) == 0) return t;
  return {};
}

class NotasPretensadoTablero : public PruebaTablero {
 protected:
  // One family of `cables` cables and area `area` (cm²), with 2 tensioning phases, the friction
  // values 0.19, 0.002 and 6.0, a duct of 0.082 m and a modulus of 1 950 000 (1.95 once read).
  void escribe_obra_notas(const std::string& area, const std::string& cables) {
    escribe_lineas_tablero(
        "obra.dat",
        {"**PRETENSADO", "1", "0.00 1.20 0.00", "1", "1 0.50 20.00", "0.30 0.10",
         "1500.0 0.0 " + area + " 2", "0.19 0.002 6.0", "*ASIGNACION_CABLES_A_TIPOS",
         cables + " 1", "A", "B", "C", "**ORDEN_TESADO", "1 2 3 4", "**CARACTERISTICAS_MATERIALES",
         "350 kp/cm2 hormigon", "1 2.1 2.2 2.3 2.4", "250 7.5", "1.1 1.2 1950000",
         "**DIAMETRO_VAINA", "0.082", "**FIN"});
    escribe_lineas_tablero("obraR.Alg", {"l1", "l2", "l3", "l4", "l5", "CABLE  ALARGAMIENTO",
                                         "       (mm)", "  1    120.5", "  2    118.0"});
  }
  // Draws the sheet into "<BaseObra>-D1.CDL" and returns its texts.
  std::vector<TextoNotasPrueba> dibuja_hoja_notas() {
    TArchivoTexto f;
    abre_archivo_cdl(f, "-D1");
    auto familias = std::make_unique<Reg_FamiliasCables>();
    std::unique_ptr<Reg_MaterialesTablero> materiales;
    Reg_AtribDXF atrib;
    dibuja_notas_pretensado(f, atrib, *familias, materiales, 1, 17);
    cierra_archivo_cdl(f);
    lineas = lineas_host(host("obra-D1.CDL"));
    return textos_notas_prueba(lineas);
  }
  std::vector<std::string> lineas;
};

struct CasoTextosNotas {
  double area;
  int cables;
  std::string cordones, diametro, area_texto, carga;
  std::string memo;  // the one memo line, "" for none
};

TEST_F(NotasPretensadoTablero, TiposDeCordonYCordonesPorTendon) {
  const std::vector<CasoTextosNotas> casos = {
      {22.4, 4, "4", "15.24", "140.0", "26.6", ""},
      {12.0, 3, "4", "12.70", "100.0", "19.0", ""},
      // 4.2 / 1.4 is not exactly 3 in binary arithmetic: still the 1.4 type, 3 strands.
      {4.2, 1, "3", "15.24", "140.0", "26.6", ""},
      {25.2, 4, "4", "15.24", "140.0", "26.6",
       "Losa superior est\u00A0 mal definida,[B3 debe ser <> 0]"},
      {3.0, 2, "1", "12.70", "100.0", "19.0", "El Nro. de Torones 1.5 No es entero"},
      {13.3, 2, "", "", "", "", "Error el \u00A0rea 13.3/1.0 de la familia 1 no es entero"},
      // No cables: the strand data without a strand count, and the family named in the memo.
      {22.4, 0, "", "15.24", "140.0", "26.6",
       "La familia 1 no tiene cables: no se indican los cordones por tendón"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.area);
    auto familias = std::make_unique<Reg_FamiliasCables>();
    Reg_MaterialesTablero materiales;
    familias->cables_familia[1] = c.cables;
    familias->total_cables = c.cables;
    materiales.areas_tendon[1] = c.area;
    materiales.numero_tendones[1] = 2;
    materiales.diametro_vaina = 0.082;
    materiales.cierre_valor1 = 0.19;
    materiales.cierre_valor2 = 0.002;
    materiales.cierre_valor3 = 6.0;
    materiales.real_material = 1.95;
    memo_tablero.clear();
    const TextosNotasPretensado v = calcula_textos_notas_pretensado(*familias, materiales, 1);
    EXPECT_EQ(v.cordones, c.cordones);
    EXPECT_EQ(v.diametro, c.diametro);
    EXPECT_EQ(v.area, c.area_texto);
    EXPECT_EQ(v.carga, c.carga);
    EXPECT_EQ(v.tendones, std::to_string(c.cables));
    EXPECT_EQ(v.vaina, "8");
    EXPECT_EQ(v.penetracion, "6");
    EXPECT_EQ(v.fases, "2");
    EXPECT_EQ(v.mu, "0.19");
    EXPECT_EQ(v.k, "0.002");
    EXPECT_EQ(v.modulo, "1.95");
    EXPECT_EQ(memo_tablero, c.memo.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{c.memo});
  }
  // The no-break space reaches the memo as its own byte.
  EXPECT_NE(utf8_a_cp1252("Error el \u00A0rea ").find('\xA0'), std::string::npos);
}

TEST_F(NotasPretensadoTablero, DosFamiliasMuestranLaSegundaYSumanLosTendones) {
  auto familias = std::make_unique<Reg_FamiliasCables>();
  Reg_MaterialesTablero materiales;
  familias->cables_familia[1] = 4;
  familias->cables_familia[2] = 2;
  familias->total_cables = 6;
  materiales.areas_tendon[1] = 22.4;
  materiales.numero_tendones[1] = 1;
  materiales.areas_tendon[2] = 12.0;
  materiales.numero_tendones[2] = 3;
  const TextosNotasPretensado v = calcula_textos_notas_pretensado(*familias, materiales, 2);
  EXPECT_EQ(v.tendones, "6");
  EXPECT_EQ(v.cordones, "6");
  EXPECT_EQ(v.diametro, "12.70");
  EXPECT_EQ(v.fases, "3");
}

TEST_F(NotasPretensadoTablero, HojaCompletaConOrdenDeTesadoYCuadroDeAlargamientos) {
  escribe_obra_notas("22.4", "4");
  const auto ts = dibuja_hoja_notas();
  ASSERT_GE(lineas.size(), 4u);
  EXPECT_EQ(lineas[1], "REM NOTAS.PRETENSADO");
  EXPECT_EQ(lineas[lineas.size() - 3], "REM FINAL.NOTAS.PRETENSADO");

  const auto titulo = busca_texto_notas_prueba(ts, "NOTAS DE PRETENSADO");
  EXPECT_DOUBLE_EQ(titulo.x, 150.0);
  EXPECT_DOUBLE_EQ(titulo.y, 70.0);
  EXPECT_EQ(busca_texto_notas_prueba(ts, "EL PRETENSADO").texto,
            "EL PRETENSADO DE LA LOSA SE EFECTUARA MEDIANTE 4 TENDONES FORMADOS POR 4");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "CORDONES DE").texto,
            "CORDONES DE ACERO SUPERESTABILIZADO DE 15.24 MM DE DIAMETRO NOMINAL Y DE AREA 140.0");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "MM2 POR").texto,
            "MM2 POR CORDON SEGUN NORMA ASTM A-416, CON UNA CARGA DE ROTURA DE 26.6 Mp/CORDON");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "EN VAINAS").texto, "EN VAINAS DE 8 CM DE DIAMETRO");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "LOS TENDONES SE TESARAN EN 2").texto,
            "LOS TENDONES SE TESARAN EN 2 FASES, SEGUN LA TABLA SIGUIENTE");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "CON LA PENETRACION").texto,
            "CON LA PENETRACION DE CUNA CONSIDERADA EN LOS CALCULOS (6 MM) LA TENSION TRAS");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "ELASTICO").texto,
            "ELASTICO DEL ACERO ACTIVO DE Ep = 1.95 10");

  // Line 9 stands at 70 - 0.8 (title) - 3 x 0.4 - 0.8 - 0.8 - 3 x 0.4 - 0.8 = 64.8, the order
  // beside it at 150 + 46 x 0.2.
  const auto orden = busca_texto_notas_prueba(ts, "LOS TENDONES SE TESARAN EN EL");
  EXPECT_NEAR(orden.y, 64.8, 1e-9);
  const auto lista = busca_texto_notas_prueba(ts, "1,2,3 y 4");
  EXPECT_NEAR(lista.x, 159.2, 1e-9);
  EXPECT_NEAR(lista.y, 64.8, 1e-9);
  EXPECT_FALSE(std::filesystem::exists(host("Tesado.txt")));

  // The elongation table: two heading lines 0.4 apart, the line under them 0.4 lower, the first
  // row 0.2 under that line.
  const auto c1 = busca_texto_notas_prueba(ts, "CABLE  ALARGAMIENTO");
  const auto f1 = busca_texto_notas_prueba(ts, "  1    120.5");
  const auto f2 = busca_texto_notas_prueba(ts, "  2    118.0");
  EXPECT_DOUBLE_EQ(c1.x, 150.0);
  EXPECT_NEAR(c1.y - f1.y, 0.4 + 0.4 + 0.2, 1e-9);
  EXPECT_NEAR(f1.y - f2.y, 0.4, 1e-9);
  EXPECT_EQ(busca_texto_notas_prueba(ts, "6").x, 150.0 + 41 * 0.2);
}

TEST_F(NotasPretensadoTablero, UnaSegundaHojaNoHeredaLosTextosDeLaPrimera) {
  escribe_obra_notas("22.4", "4");
  dibuja_hoja_notas();
  escribe_obra_notas("13.3", "4");
  memo_tablero.clear();
  const auto ts = dibuja_hoja_notas();
  EXPECT_EQ(busca_texto_notas_prueba(ts, "EL PRETENSADO").texto,
            "EL PRETENSADO DE LA LOSA SE EFECTUARA MEDIANTE 4 TENDONES FORMADOS POR ");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "CORDONES DE").texto,
            "CORDONES DE ACERO SUPERESTABILIZADO DE  MM DE DIAMETRO NOMINAL Y DE AREA ");
  EXPECT_TRUE(memo_tiene_tablero("Error el \u00A0rea 13.3/1.0 de la familia 1 no es entero"));
}

TEST_F(NotasPretensadoTablero, SinListadoDeAlargamientosSeDetiene) {
  escribe_obra_notas("22.4", "4");
  std::filesystem::remove(host("obraR.Alg"));
  const std::string aviso = detencion([&] { dibuja_hoja_notas(); });
  EXPECT_NE(aviso.find("en la apertura del fichero"), std::string::npos) << aviso;
}

}  // namespace

namespace {

class NotasPretensadoObraTablero : public PruebaObraTablero {};

// The joined project: 12 + 10 cables of 19 strands 1.4 (areas 319.2 and 266.0, whose quotients by
// 1.4 are not exact in binary), duct 0.10, wedge draw-in 6, friction 0.21 and 0.002, modulus
// 1 900 000, tensioning order 1 ... 22, 22 elongation rows.
TEST_F(NotasPretensadoObraTablero, HojaDeLaObraConjunta) {
  prepara_obra_tablero();
  TArchivoTexto f;
  abre_archivo_cdl(f, "-D1");
  auto familias = std::make_unique<Reg_FamiliasCables>();
  std::unique_ptr<Reg_MaterialesTablero> materiales;
  Reg_AtribDXF atrib;
  dibuja_notas_pretensado(f, atrib, *familias, materiales, 2, 17);
  cierra_archivo_cdl(f);
  const auto ts = textos_notas_prueba(lineas_host(host("obra-D1.CDL")));

  EXPECT_EQ(busca_texto_notas_prueba(ts, "EL PRETENSADO").texto,
            "EL PRETENSADO DE LA LOSA SE EFECTUARA MEDIANTE 22 TENDONES FORMADOS POR 19");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "CORDONES DE").texto,
            "CORDONES DE ACERO SUPERESTABILIZADO DE 15.24 MM DE DIAMETRO NOMINAL Y DE AREA 140.0");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "EN VAINAS").texto, "EN VAINAS DE 10 CM DE DIAMETRO");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "ELASTICO").texto,
            "ELASTICO DEL ACERO ACTIVO DE Ep = 1.90 10");
  EXPECT_EQ(busca_texto_notas_prueba(ts, "0.21").x, 150.0 + 17 * 0.2);
  EXPECT_EQ(busca_texto_notas_prueba(ts, "1,2,3,").texto,
            "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21 y 22");
  int filas = 0;
  for (const auto& t : ts) filas += t.texto.find("INICIAL") != std::string::npos ||
                                            t.texto.find("FINAL") != std::string::npos
                                        ? 1
                                        : 0;
  EXPECT_EQ(filas, 22);
  EXPECT_FALSE(memo_tiene_tablero("Error"));
  EXPECT_FALSE(std::filesystem::exists(host("Tesado.txt")));
}

}  // namespace
