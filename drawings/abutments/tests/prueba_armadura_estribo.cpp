#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drawings/abutments/armadura_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "drawings/shell/tests/ayuda_auditoria_dxf.hpp"

namespace {

// The footing and wall bars of abutment 1 (EC1 on a footing, right wing ALE, left wing MVL).
const std::vector<std::string> kBarrasArmaduraEst = {
    "**ARMADURAS_ESTRIBOS",
    "*ZAPATA_E1", "Ø20a0.20", "Ø16a0.20", "Ø12a0.25", "Ø12a0.25", "4Ø16",
    "*MURO_E1", "Ø16a0.20", "Ø16a0.20", "3.25", "Ø16a0.20", "Ø20a0.20", "Ø12a0.20",
    "Ø12a0.20", "Ø10a0.15", "4Ø12",
    "**FIN_ARMADURAS"};

class PruebaArmaduraEstribo : public PruebaHojasEstribo {
 protected:
  // The project with the reinforcement blocks, read, and the sheets of abutment 1 drawn with
  // reinforcement, which fill the point table.
  void prepara_armadura_est() {
    std::vector<std::string> lineas = lineas_puntos_estribos();
    const auto fin = std::find(lineas.begin(), lineas.end(), "**FIN");
    lineas.insert(fin, kBarrasArmaduraEst.begin(), kBarrasArmaduraEst.end());
    escribe_lineas_estribos("obra.dat", lineas);
    lee_datos_hojas();
    bool encontrado = false;
    lee_datos_estribos(BaseObra, true, sistema(), *datos, encontrado);
    copia = std::make_unique<DatosEstribos>(*datos);
    ptos_est = Ptos{};
    dibuja_geometria_estribo(entidades, kOpcionPlanoEstribos, true, 1, 0.0, 0.0, sistema(),
                             *copia);
    memo_estribos.clear();
  }
};

TEST_F(PruebaArmaduraEstribo, CadenaCompletaYCuadros) {
  prepara_armadura_est();
  double x = 500.0, y = -100.0;
  genera_armadura_estribo(entidades, 1, copia->geometria, copia->aletas, x, y, copia->armadura);
  EXPECT_EQ(x, 700.0);

  for (const char* f : {"obra1Barra.Aux", "obraMed1.tMp1", "obraMed1.tmp", "obraMed1.des",
                        "obraMed1.med", "obraMed1.txt", "obra1.resum"})
    EXPECT_TRUE(std::filesystem::exists(host(f))) << f;

  // The listing against a hand count of the footing bars: the bottom main bars (20 mm at 0.20)
  // spread over the 6.364 m of the footing's width, 6.364 / 0.20 = 31.8, so 32 spaces and 33 bars,
  // lapped into a 12 m bar and the rest; the bottom distribution bars (12 mm at 0.25) over its
  // 18.852 m length, 18.852 / 0.25 = 75.4, so 75 spaces and 76 bars; the perimeter bars four of
  // each piece. Every total is the count times the bar length.
  struct FilaListadoArmaduraEst {
    const char* marca;
    int cantidad;
    int diametro;
  };
  const FilaListadoArmaduraEst filas[] = {
      {"1A", 33, 20}, {"1B", 33, 20}, {"3", 76, 12}, {"5A", 4, 16}, {"5E", 4, 16}};
  const std::string listado = lee_bytes("obraMed1.txt");
  for (const auto& f : filas) {
    SCOPED_TRACE(f.marca);
    const std::size_t i = listado.find(std::string("\r\n") + f.marca + " ");
    ASSERT_NE(i, std::string::npos);
    std::istringstream fila(listado.substr(i + 2, listado.find("\r\n", i + 2) - i - 2));
    std::string marca;
    int cantidad = 0, diametro = 0;
    double longitud = 0.0, total = 0.0;
    fila >> marca >> cantidad >> diametro >> longitud >> total;
    EXPECT_EQ(cantidad, f.cantidad);
    EXPECT_EQ(diametro, f.diametro);
    EXPECT_NEAR(total, cantidad * longitud, 0.01 * cantidad);
  }

  // The progress lines of the ten steps, in order.
  const std::vector<std::string> pasos = {
      "Generando armadura", "Generando ReplAnteo", "Generando Despiece", "Generando Medición",
      "Generando ArcHivos AuxiliAres", "Generando Cuadros de Despiece",
      "Generando Cuadros de Mediciones", "Generando Cuadros de Despiece",
      "Generando Cuadros de Mediciones"};
  std::vector<std::string> vistos;
  for (const std::string& l : memo_estribos)
    if (std::find(pasos.begin(), pasos.end(), l) != pasos.end()) vistos.push_back(l);
  EXPECT_EQ(vistos, pasos);

  // The four tables: rows at x 300 and 400 (every position), 600 and 700 (the foundation).
  const std::vector<EntidadDxfLeida> e = entidades_hoja();
  std::vector<double> columnas;
  for (const auto& ent : e)
    if (ent.capa == kCapaCuadroDespiece) columnas.push_back(ent.x1);
  ASSERT_FALSE(columnas.empty());
  for (double columna : {300.0, 400.0, 600.0, 700.0})
    EXPECT_TRUE(std::any_of(columnas.begin(), columnas.end(),
                            [&](double c) { return c >= columna && c < columna + 100.0; }))
        << columna;

  std::filesystem::copy_file(host("hoja.tmf"), host("obra-PLAArm.tmf"));
  completa_dxf_armadura_est(BaseObra);
  const AuditoriaDxf a = audita_dxf(host("obra-EstArm.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_TRUE(a.capas_usadas.count(kCapaCuadroDespiece));
  std::string informe;
  const int distintos = pinta_dxf(host("obra-EstArm.dxf"), host("armadura.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on is not installed";
  EXPECT_GT(distintos, 2000) << informe;
}

// An abutment whose wing type the families do not know is left out whole: a memo line names it,
// no file of the chain is written and no table is drawn.
TEST_F(PruebaArmaduraEstribo, TipoDeAletaDesconocidoOmiteElEstribo) {
  prepara_armadura_est();
  copia->armadura[1].tipo_aleta_izquierda = "AL";
  double x = 500.0, y = -100.0;
  genera_armadura_estribo(entidades, 1, copia->geometria, copia->aletas, x, y, copia->armadura);
  EXPECT_EQ(x, 500.0);
  EXPECT_EQ(y, -100.0);
  EXPECT_EQ(memo_estribos, std::vector<std::string>{
                               "Estribo 1: tipo de aleta izquierda \"AL\" no contemplado, no se "
                               "genera su armadura"});
  EXPECT_FALSE(std::filesystem::exists(host("obraMed1.tMp1")));
  EXPECT_FALSE(std::filesystem::exists(host("obra1Barra.Aux")));
  for (const auto& ent : entidades_hoja()) EXPECT_NE(ent.capa, kCapaCuadroDespiece);
}

}  // namespace
