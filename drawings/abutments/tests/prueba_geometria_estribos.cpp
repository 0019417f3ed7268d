// The body and wing-wall blocks of the point file: each body type's fields with their defaults
// and normalised forms, every abutment taking its own group of lines, the wing lines with empty
// lines and a short block, a missing header, and the grids of the data window.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/geometria_estribos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Records what the readers mirror into the data window.
class geo_VentanaFalsa : public VentanaDatosEstribos {
 public:
  std::map<std::pair<std::string, int>, std::string> celdas;  // (grid, row) of column 1
  void pon_celda(const std::string& rejilla, int columna, int fila,
                 const std::string& valor) override {
    if (columna == 1) celdas[{rejilla, fila}] = valor;
  }
  void pon_texto(const std::string& control, const std::string& valor) override {
    textos[control] = valor;
  }
  std::map<std::string, std::string> textos;
};

class GeometriaEstribos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    VentanaEstribos = &ventana;
  }
  void TearDown() override {
    VentanaEstribos = nullptr;
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  // Writes the point file from its lines (CR LF) and names it the project data file.
  void geo_escribe(const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const auto& l : lineas) bytes += l + "\r\n";
    escribe_bytes("PUNTOS.DAT", bytes);
    ArchivoDatos = sistema("PUNTOS.DAT");
  }
  bool geo_en_memo(const std::string& linea) const {
    return std::find(LineasMenu.begin(), LineasMenu.end(), linea) != LineasMenu.end();
  }
  geo_VentanaFalsa ventana;
  TGeometriaEstribos geo;
  TAletasEstribos aletas;
};

const std::vector<std::string> kCuerpos = {
    "**ESTRIBOS",
    "4",
    "**GEOMETRIA_ESTRIBOS_EST",
    "EC1 1 DIR 2",
    "10 8 1.5 CPA",
    "1.2 0.8",
    "0.6 2 2.5",
    "SAB 2 PIL 1",
    "12 9 2 6.5 @x",
    "1 2 3 4 5",
    "0.5 x 30",
    "0.7 1.1",
    "0.4 0.25 3",
    "EFL 3 DIR 1",
    "1.5 0.2",
    "0.8 2.25",
    "EX1 4 DIR 1",
    "**ALETAS",
};

TEST_F(GeometriaEstribos, CadaEstriboTomaSuGrupoConDefectosYFormatos) {
  geo_escribe(kCuerpos);
  geo[1].numero_apoyos = 7;
  lee_geometria_estribos(geo, "**GEOMETRIA_ESTRIBOS_EST", 4);

  const struct {
    int estribo;
    std::string datos_geometria::*campo;
    const char* esperado;
  } casos[] = {
      {1, &datos_geometria::tipo, "EC1"},        {1, &datos_geometria::numero_estribo, "1"},
      {1, &datos_geometria::cimentacion, "DIR"}, {1, &datos_geometria::terreno, "2"},
      {1, &datos_geometria::Lt, "10"},           {1, &datos_geometria::Hz, "1.500"},
      {1, &datos_geometria::Bz, "CPA"},          {1, &datos_geometria::Bi, "1.200"},
      {1, &datos_geometria::Bs, "0.800"},        {1, &datos_geometria::angulo_inf, "45"},
      {1, &datos_geometria::Bt, "0.600"},        {1, &datos_geometria::Hl1, "2"},
      {1, &datos_geometria::Hl2, "2.500"},       {1, &datos_geometria::bl, "0.300"},
      {1, &datos_geometria::total_pilotes, "0"}, {1, &datos_geometria::Hl, "0"},
      // SAB: Bz kept as written, arroba not normalised, an absent param_inf is "0".
      {2, &datos_geometria::tipo, "SAB"},        {2, &datos_geometria::cimentacion, "PIL"},
      {2, &datos_geometria::Lt, "12"},           {2, &datos_geometria::Bz, "6.5"},
      {2, &datos_geometria::arroba, "@x"},       {2, &datos_geometria::NF, "1"},
      {2, &datos_geometria::CF, "5"},            {2, &datos_geometria::Hc, "0.500"},
      {2, &datos_geometria::param_inf, "0"},     {2, &datos_geometria::angulo_inf, "30"},
      {2, &datos_geometria::Bt, "0.700"},        {2, &datos_geometria::Hl, "1.100"},
      {2, &datos_geometria::Pt, "0.400"},        {2, &datos_geometria::anch_muro, "0.250"},
      {2, &datos_geometria::alt_muro, "3"},      {2, &datos_geometria::bl, "0.300"},
      // Abutment 3 reads its own group, not abutment 1's.
      {3, &datos_geometria::tipo, "EFL"},        {3, &datos_geometria::numero_estribo, "3"},
      {3, &datos_geometria::Hc, "1.500"},        {3, &datos_geometria::param_inf, "0.200"},
      {3, &datos_geometria::angulo_inf, "45"},   {3, &datos_geometria::Bt, "0.800"},
      {3, &datos_geometria::Hl, "2.250"},        {3, &datos_geometria::Hl1, "2.25"},
      {3, &datos_geometria::Lt, "0"},            {3, &datos_geometria::Bz, "0"},
      // A type line of no known code keeps only its tipo.
      {4, &datos_geometria::tipo, "EX1"},        {4, &datos_geometria::numero_estribo, "0"},
      {5, &datos_geometria::tipo, "0"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(geo[c.estribo].*c.campo, c.esperado) << "estribo " << c.estribo;
  }
  EXPECT_EQ(geo[1].numero_apoyos, 7);
  EXPECT_TRUE(geo_en_memo("dato ;angulo inf: 45"));
  EXPECT_TRUE(geo_en_memo("dato ;anch_muro: 0.250"));

  // The grids of abutments 1 and 2, rows in their titles' order.
  EXPECT_EQ((ventana.celdas[{"StringGrid1", 1}]), "EC1");
  EXPECT_EQ((ventana.celdas[{"StringGrid1", 8}]), "CPA");
  EXPECT_EQ((ventana.celdas[{"StringGrid2", 21}]), "@x");
  EXPECT_EQ((ventana.celdas[{"StringGrid2", 33}]), "3");
  // The header is mirrored in the toolbar's hidden edit, where the body readers take it from.
  EXPECT_EQ(ventana.textos["Edit1"], "**GEOMETRIA_ESTRIBOS_EST");
  EXPECT_EQ(cabecera_pasada_est, "**GEOMETRIA_ESTRIBOS_EST");
}

TEST_F(GeometriaEstribos, CuentaMayorQueLosGruposOQueDiezTerminaAlFinal) {
  // Ten groups are read at most; a count beyond the groups stops at the end of the file.
  for (int cuenta : {6, 12}) {
    geo_escribe({"**GEOMETRIA_ESTRIBOS_EST", "EFL 1 DIR 1", "1 2", "3 4", "EFL 2 DIR 1", "5 6",
                 "7 8"});
    lee_geometria_estribos(geo, "**GEOMETRIA_ESTRIBOS_EST", cuenta);
    EXPECT_EQ(geo[1].Hc, "1");
    EXPECT_EQ(geo[2].Hc, "5");
    EXPECT_EQ(geo[2].Hl, "8");
    EXPECT_EQ(geo[3].tipo, "0");
  }
}

// A million front columns used to reach the drawings, which drew every one (minutes and a plan of
// gigabytes): a count out of 0..50 ends the reading naming the value, the block and the file.
TEST_F(GeometriaEstribos, ColumnasFrontalesFueraDeRangoDetienenLaLectura) {
  for (const char* nf : {"51", "1000000", "-1"}) {
    SCOPED_TRACE(nf);
    geo_escribe({"**GEOMETRIA_ESTRIBOS_EST", "EAB 1 DIR 1", "12 9 2 6.5 @x",
                 std::string(nf) + " 2 3 4 5", "0.5 x 30", "0.7 1.1", "0.4"});
    EXPECT_EQ(detencion([&] { lee_geometria_estribos(geo, "**GEOMETRIA_ESTRIBOS_EST", 1); }),
              std::string("NF ") + nf + " fuera de rango en **GEOMETRIA_ESTRIBOS_EST de " +
                  ruta_pantalla(ArchivoDatos) + " (de 0 a 50 columnas frontales)");
  }
}

TEST_F(GeometriaEstribos, PrimeraLineaQueNoEsDeTipo) {
  // Abutment 1 takes its tipo but no values; abutment 2 still reads its own group.
  geo_escribe({"**GEOMETRIA_ESTRIBOS_EST", "comentario", "EFL 1 DIR 1", "1 2", "3 4",
               "EFL 2 DIR 1", "5 6", "7 8"});
  lee_geometria_estribos(geo, "**GEOMETRIA_ESTRIBOS_EST", 2);
  EXPECT_EQ(geo[1].tipo, "EFL");
  EXPECT_EQ(geo[1].Hc, "0");
  EXPECT_EQ(geo[2].numero_estribo, "2");
  EXPECT_EQ(geo[2].Hc, "5");
}

TEST_F(GeometriaEstribos, SinCabeceraQuedanLosCerosYSeAvisa) {
  geo_escribe({"**ESTRIBOS", "2"});
  geo[1].tipo = "EC1";
  geo[2].entrega = 3.0;
  aletas[1].L = "9";
  lee_geometria_estribos(geo, "**GEOMETRIA_ESTRIBOS_EST", 2);
  lee_aletas_estribos(aletas, "**ALETAS");
  EXPECT_EQ(geo[1].tipo, "0");
  EXPECT_EQ(geo[2].entrega, 0.0);
  EXPECT_EQ(aletas[1].L, "0");
  EXPECT_TRUE(geo_en_memo("No existe la cabecera **GEOMETRIA_ESTRIBOS_EST"));
  EXPECT_TRUE(geo_en_memo("No existe la cabecera **ALETAS"));
  EXPECT_EQ((ventana.celdas[{"StringGrid1", 1}]), "0");
  EXPECT_EQ((ventana.celdas[{"StringGrid6", 15}]), "0");
}

TEST_F(GeometriaEstribos, AletasSaltanLineasVaciasYParanEnLaCabecera) {
  geo_escribe({"**ALETAS", "3.5 4", "5 6.25", "ALE 1 2 0.5", "A+M 1 2 0.4 3 0.8", "",
               "MVL 0.3 0.1", "A+M 1 2 0.4 3 E2", "ALE 9 9 9", "**TIPO_PERALTE_LOSA", "1"});
  lee_aletas_estribos(aletas, "**ALETAS");
  struct Aleta {
    const char *L, *tipo, *Ca, *Cp, *Cf, *ba, *p, *ly;
  };
  const Aleta esperadas[] = {
      {"3.500", "ALE", "1", "2", "2", "0.500", "0", "0"},
      {"4", "A+M", "1", "2", "2", "0.400", "0.800", "3"},
      {"5", "MVL", "0", "0", "0", "0.300", "0.100", "0"},
      {"6.250", "A+M", "1", "2", "2", "0.400", "0", "3"},
      {"0", "0", "0", "0", "0", "0", "0", "0"},
  };
  for (int k = 1; k <= 5; ++k) {
    const auto& a = aletas[k];
    const auto& e = esperadas[k - 1];
    EXPECT_EQ((std::vector<std::string>{a.L, a.tipo, a.Ca, a.Cp, a.Cf, a.ba, a.p, a.ly}),
              (std::vector<std::string>{e.L, e.tipo, e.Ca, e.Cp, e.Cf, e.ba, e.p, e.ly}))
        << "aleta " << k;
  }
  EXPECT_EQ((ventana.celdas[{"StringGrid3", 1}]), "ALE");
  EXPECT_EQ((ventana.celdas[{"StringGrid4", 6}]), "0.800");
  EXPECT_EQ((ventana.celdas[{"StringGrid6", 8}]), "6.250");
  EXPECT_EQ(ventana.textos["Edit1"], "**ALETAS");
}

TEST_F(GeometriaEstribos, AletasCortasSinBlancoYAlFinalDelArchivo) {
  // Two wing lines before the header: wings 3 and 4 keep "0"; a line without a blank gives an
  // empty code; an "A+M" with four values has p "0". The second file ends without a header.
  for (bool con_cabecera : {true, false}) {
    std::vector<std::string> lineas = {"**ALETAS", "1 2", "3 4", "A+M 1 2 0.4 3", "XYZ"};
    if (con_cabecera) lineas.push_back("**TIPO_PERALTE_LOSA");
    geo_escribe(lineas);
    lee_aletas_estribos(aletas, "**ALETAS");
    EXPECT_EQ(aletas[1].tipo, "A+M");
    EXPECT_EQ(aletas[1].p, "0");
    EXPECT_EQ(aletas[1].ly, "3");
    EXPECT_EQ(aletas[2].tipo, "");
    EXPECT_EQ(aletas[2].Ca, "0");
    EXPECT_EQ(aletas[2].L, "2");
    EXPECT_EQ(aletas[3].tipo, "0");
    EXPECT_EQ(aletas[4].tipo, "0");
    EXPECT_EQ(aletas[4].L, "4");
  }
}

}  // namespace
