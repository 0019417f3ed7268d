// Hypothesis results and envelopes: a table of combinations worked by hand (each load character,
// sub-cases, groups with their concomitant forces, the admitted set), the four envelope records of
// each bar, the classification of bars by their section and bar names, and the load-family factors
// of the keyword blocks of a fixture (defaults, and blocks lacking a factor line before blocks
// that have it). Forces in kN and kN·m; one bar's twelve end forces are written start end first.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/estructura.hpp"
#include "frame/resultados_hip.hpp"
#include "ui/dataset.hpp"

namespace {

using Fuerzas = std::array<double, 12>;
using ui::TipoCampo;

// One result: hypothesis, sub-case and the twelve end forces of each bar.
struct Resultado {
  int hipotesis;
  int caso;
  std::vector<Fuerzas> barras;
};

// One row of the definition table.
struct Fila {
  int alt;
  int id;
  const char* gf;
  const char* gd;
  const char* tipo;
};

TResultadosHips resultados(const std::vector<Resultado>& lista) {
  TResultadosHips r;
  int orden = 0;
  for (const Resultado& d : lista) {
    TResultadosHip h;
    h.Nombre = "H" + std::to_string(d.hipotesis);
    h.NumHipotesis = d.hipotesis;
    h.Orden = ++orden;
    h.Caso = d.caso;
    h.NumBarras = static_cast<int>(d.barras.size());
    h.Create();
    for (int i = 0; i < h.NumBarras; ++i)
      for (int j = 0; j < 12; ++j) h.Esfuerzos[i].datos[j][0] = d.barras[i][j];
    r.Resultados.push_back(h);
  }
  return r;
}

// The definition table, its field names in another letter case than the routine asks for.
void crea_definicion(ui::DataSet& ds, const std::vector<Fila>& filas) {
  ds.FieldDefs.Add("ALT.", TipoCampo::ftInteger);
  ds.FieldDefs.Add("idnum", TipoCampo::ftInteger);
  ds.FieldDefs.Add("Hipotesis", TipoCampo::ftString, 40);
  ds.FieldDefs.Add("psixgf", TipoCampo::ftString, 20);
  ds.FieldDefs.Add("PSIXGD", TipoCampo::ftString, 20);
  ds.FieldDefs.Add("TIPO CARGA", TipoCampo::ftString, 20);
  ds.CreateDataSet();
  for (const Fila& f : filas) {
    ds.Append();
    ds.Fields[0].SetAsInteger(f.alt);
    ds.Fields[1].SetAsInteger(f.id);
    ds.Fields[2].SetAsString("Hipótesis " + std::to_string(f.id));
    ds.Fields[3].SetAsString(f.gf);
    ds.Fields[4].SetAsString(f.gd);
    ds.Fields[5].SetAsString(f.tipo);
    ds.Post();
  }
}

THipotesisAdmitidas todas() { return THipotesisAdmitidas().set(); }

Fuerzas fila_matriz(const TMatriz& m, int i) {
  Fuerzas f{};
  for (int j = 0; j < 12; ++j) f[j] = m.datos[i][j];
  return f;
}

void espera_fuerzas(const Fuerzas& obtenidas, const Fuerzas& esperadas, const char* que) {
  for (int j = 0; j < 12; ++j)
    EXPECT_NEAR(obtenidas[j], esperadas[j], 1e-9) << que << ", columna " << j;
}

// Start end with N and Mz, end end with N and Mz; the other forces 0.
Fuerzas nm(double n1, double m1, double n2, double m2) {
  return {n1, 0, 0, 0, 0, m1, n2, 0, 0, 0, 0, m2};
}

struct CasoEnvolvente {
  const char* nombre;
  std::vector<Resultado> resultados;
  std::vector<Fila> filas;
  int grupos;
  int componente;
  int num_casos;
  THipotesisAdmitidas admitidas;
  Fuerzas maxima, minima;  // of the only bar
};

TEST(Envolvente, CombinacionesCalculadasAMano) {
  THipotesisAdmitidas sin_la_2 = todas();
  sin_la_2.reset(2);
  // Sub-cases of hypothesis 3: sub-case 1 gives N 5; sub-case 2 gives N 8 and N -3 from two
  // positions; sub-case 3 (N 20) lies beyond nC = 2.
  const std::vector<Resultado> con_casos = {{3, 1, {nm(5, 1, 0, 0)}},
                                            {3, 2, {nm(8, 2, 0, 0)}},
                                            {3, 2, {nm(-3, -1, 0, 0)}},
                                            {3, 3, {nm(20, 9, 0, 0)}}};
  const std::vector<CasoEnvolvente> casos = {
      // N = +10 at the start: γd to the maximum, γf to the minimum; N = -10 at the end: the
      // reverse. The moments follow as concomitant forces.
      {"permanente con ambos signos",
       {{1, 1, {nm(10, 2, -10, 4)}}},
       {{1, 1, "1", "1.35", "Permanente"}},
       1,
       1,
       1,
       todas(),
       nm(13.5, 2.7, -10, 4),
       nm(10, 2, -13.5, 5.4)},
      // Mz = -4 at the start: +6 to the maximum, -6 to the minimum; Mz = +2 at the end.
      {"reversible sobre el momento",
       {{2, 1, {nm(3, -4, 1, 2)}}},
       {{1, 2, "0", "1.5", "reversible"}},
       1,
       6,
       1,
       todas(),
       nm(-4.5, 6, 1.5, 3),
       nm(4.5, -6, -1.5, -3)},
      // γd = 1.5: sub-case 1 gives 7.5 to the maximum; sub-case 2 gives 12 (the greater) and -4.5
      // to the minimum; the end end of the bar, all zeros, gives 0 to both.
      {"subcasos hasta nC",
       con_casos,
       {{1, 3, "0", "1.5", "C"}},
       1,
       1,
       2,
       todas(),
       nm(12, 3, 0, 0),
       nm(-4.5, -1.5, 0, 0)},
      {"subcasos con nC < 1: solo el subcaso 1",
       con_casos,
       {{1, 3, "0", "1.5", "c"}},
       1,
       1,
       0,
       todas(),
       nm(7.5, 1.5, 0, 0),
       nm(0, 0, 0, 0)},
      // All negative: the least negative to the maximum, the most negative to the minimum, each
      // with its own moment.
      {"exclusiva con todos los resultados negativos",
       {{4, 1, {nm(-2, 1, 0, 0)}}, {4, 1, {nm(-7, 2, 0, 0)}}, {4, 1, {nm(-5, 3, 0, 0)}}},
       {{1, 4, "0", "1.2", "Exclusiva"}},
       1,
       1,
       1,
       todas(),
       nm(-2.4, 1.2, 0, 0),
       nm(-8.4, 2.4, 0, 0)},
      // Group 1 gives N 10 at the start and 2 at the end; group 2 gives 4 and 6. Each end keeps its
      // extreme group with that group's moment.
      {"dos grupos con sus fuerzas concomitantes",
       {{1, 1, {nm(10, 1, 2, 9)}}, {2, 1, {nm(4, 7, 6, -3)}}},
       {{1, 1, "1", "1", "P"}, {2, 2, "1", "1", "P"}},
       2,
       1,
       1,
       todas(),
       nm(10, 1, 6, -3),
       nm(4, 7, 2, 9)},
      // Rows 1 and 5 of one group add up (10 + 5); 256 lies outside the admitted set, 2 is left
      // out of it, and a letter that is no load character adds nothing.
      {"números fuera del conjunto admitido",
       {{1, 1, {nm(10, 0, 0, 0)}},
        {256, 1, {nm(100, 0, 0, 0)}},
        {2, 1, {nm(50, 0, 0, 0)}},
        {5, 1, {nm(5, 0, 0, 0)}}},
       {{1, 1, "1", "1", "P"},
        {1, 256, "1", "1", "P"},
        {1, 2, "1", "1", "P"},
        {1, 5, "1", "1", "P"},
        {1, 1, "1", "1", "Q"}},
       1,
       1,
       1,
       sin_la_2,
       nm(15, 0, 0, 0),
       nm(15, 0, 0, 0)},
  };
  for (const CasoEnvolvente& c : casos) {
    SCOPED_TRACE(c.nombre);
    ui::DataSet definicion;
    crea_definicion(definicion, c.filas);
    TMatriz maxima, minima;
    resultados(c.resultados)
        .CalculaEnvolvente(c.componente, definicion, c.grupos, maxima, minima, c.num_casos,
                           c.admitidas);
    ASSERT_EQ(maxima.filas, 1);
    ASSERT_EQ(minima.filas, 1);
    espera_fuerzas(fila_matriz(maxima, 0), c.maxima, "máxima");
    espera_fuerzas(fila_matriz(minima, 0), c.minima, "mínima");
    EXPECT_FALSE(definicion.Filtered());
    EXPECT_EQ(definicion.RecordCount(), static_cast<int>(c.filas.size()));
  }
}

TEST(Envolvente, SinGruposLasEnvolventesGuardanLosExtremosIniciales) {
  ui::DataSet definicion;
  crea_definicion(definicion, {{1, 1, "1", "1", "P"}});
  TMatriz maxima, minima;
  resultados({{1, 1, {nm(1, 0, 0, 0), nm(2, 0, 0, 0)}}})
      .CalculaEnvolvente(1, definicion, 0, maxima, minima, 1, todas());
  ASSERT_EQ(maxima.filas, 2);
  ASSERT_EQ(maxima.columnas, 12);
  EXPECT_EQ(maxima.datos[1][7], -1e10);
  EXPECT_EQ(minima.datos[0][0], 1e10);
}

TEST(Envolvente, SinResultadosDevuelveEnvolventesVacias) {
  ui::DataSet definicion;
  crea_definicion(definicion, {{1, 1, "1", "1.35", "P"}});
  TMatriz maxima, minima;
  dimensiona_matriz(maxima, 3, 12, 7.0);
  TResultadosHips().CalculaEnvolvente(1, definicion, 1, maxima, minima, 1, todas());
  EXPECT_EQ(maxima.filas, 0);
  EXPECT_EQ(minima.filas, 0);
}

TEST(Envolvente, EntradasIncoherentesTerminanLaPeticionSinTocarLasSalidas) {
  ui::DataSet definicion;
  crea_definicion(definicion, {{1, 1, "1", "no es un número", "P"}});
  TMatriz maxima, minima;
  dimensiona_matriz(maxima, 1, 12, 7.0);
  // A factor that is not a number: the request ends and the table is left unfiltered.
  EXPECT_THROW(resultados({{1, 1, {nm(1, 0, 0, 0)}}})
                   .CalculaEnvolvente(1, definicion, 1, maxima, minima, 1, todas()),
               ErrorPeticion);
  EXPECT_FALSE(definicion.Filtered());
  // A component outside 1 to 6.
  EXPECT_THROW(resultados({{1, 1, {nm(1, 0, 0, 0)}}})
                   .CalculaEnvolvente(7, definicion, 1, maxima, minima, 1, todas()),
               ErrorRango);
  // Results of models with different numbers of bars.
  EXPECT_THROW(resultados({{1, 1, {nm(1, 0, 0, 0)}}, {2, 1, {nm(1, 0, 0, 0), nm(1, 0, 0, 0)}}})
                   .CalculaEnvolvente(1, definicion, 1, maxima, minima, 1, todas()),
               ErrorRango);
  EXPECT_EQ(maxima.filas, 1);
  EXPECT_EQ(maxima.datos[0][0], 7.0);
}

// ---------------------------------------------------------------------------------------------
// Envelope records

TBarra barra_nombrada(double x1, double z1, double x2, double z2, const char* nombre,
                      const char* seccion, const char* grupo) {
  TBarra b;
  b.NudoI.X = x1;
  b.NudoI.Y = 0.5;
  b.NudoI.Z = z1;
  b.NudoF.X = x2;
  b.NudoF.Y = 0.5;
  b.NudoF.Z = z2;
  b.Nombre = nombre;
  b.NumSecciones = 1;
  b.Secciones.resize(1);
  b.Secciones[0].nombre_archivo = seccion;
  b.Grupo = grupo;
  return b;
}

void crea_dataset_resultados(ui::DataSet& ds) {
  for (const char* nombre : CamposResultadosEnvolvente)
    ds.FieldDefs.Add(nombre,
                     std::string(nombre) == "Barra" ? TipoCampo::ftInteger : TipoCampo::ftString);
  ds.CreateDataSet();
}

std::vector<std::vector<std::string>> registros(ui::DataSet& ds) {
  std::vector<std::vector<std::string>> r;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::vector<std::string> fila;
    for (const char* nombre : CamposResultadosEnvolvente)
      fila.push_back(ds.FieldByName(nombre).AsString());
    r.push_back(fila);
  }
  return r;
}

TEST(Envolvente, CuatroRegistrosPorBarra) {
  TEstructura e;
  e.Barras.push_back(barra_nombrada(0, 0, 4, 0, "7-2", "Viga12-x.sec", "1"));
  // A section of no known kind after a beam: no kind, not the beam's.
  e.Barras.push_back(barra_nombrada(4, 0, 4, -3.25, "8", "Pila.sec", "2"));
  e.NumBarras = 2;

  TMatriz maxima, minima;
  dimensiona_matriz(maxima, 2, 12, 0.0);
  dimensiona_matriz(minima, 2, 12, 0.0);
  for (int j = 0; j < 12; ++j) {
    maxima.datos[0][j] = j + 1;        // bar 1: 1 .. 12
    minima.datos[0][j] = -(j + 1);     // bar 1: -1 .. -12
    maxima.datos[1][j] = 0.5 * j;      // bar 2: 0, 0.5 .. 5.5
    minima.datos[1][j] = -0.0001 * j;  // bar 2: 0.000 without sign up to -0.0004, then -0.001
  }

  ui::DataSet ds;
  crea_dataset_resultados(ds);
  ds.Append();
  ds.FieldByName("Valor").SetAsString("antiguo");
  ds.Post();
  ds.SetFilter("Valor='Nada'");
  ds.SetFiltered(true);

  TResultadosHips().EscribeEnvolvente(e, maxima, minima, ds);
  EXPECT_FALSE(ds.Filtered());
  using R = std::vector<std::string>;
  const std::vector<R> esperados = {
      R{"1", "I", "Max", "1.000", "2.000", "3.000", "4.000", "5.000", "6.000", "Viga12-x.sec",
        "0.000", "0.500", "0.000", "Viga", "2", "12", "1"},
      R{"1", "I", "Min", "-1.000", "-2.000", "-3.000", "-4.000", "-5.000", "-6.000", "Viga12-x.sec",
        "0.000", "0.500", "0.000", "Viga", "2", "12", "1"},
      R{"1", "F", "Max", "7.000", "8.000", "9.000", "10.000", "11.000", "12.000", "Viga12-x.sec",
        "4.000", "0.500", "0.000", "Viga", "2", "12", "1"},
      R{"1", "F", "Min", "-7.000", "-8.000", "-9.000", "-10.000", "-11.000", "-12.000",
        "Viga12-x.sec", "4.000", "0.500", "0.000", "Viga", "2", "12", "1"},
      R{"2", "I", "Max", "0.000", "0.500", "1.000", "1.500", "2.000", "2.500", "Pila.sec", "4.000",
        "0.500", "0.000", "", "8", "", "2"},
      R{"2", "I", "Min", "0.000", "0.000", "0.000", "0.000", "0.000", "-0.001", "Pila.sec", "4.000",
        "0.500", "0.000", "", "8", "", "2"},
      R{"2", "F", "Max", "3.000", "3.500", "4.000", "4.500", "5.000", "5.500", "Pila.sec", "4.000",
        "0.500", "-3.250", "", "8", "", "2"},
      R{"2", "F", "Min", "-0.001", "-0.001", "-0.001", "-0.001", "-0.001", "-0.001", "Pila.sec",
        "4.000", "0.500", "-3.250", "", "8", "", "2"},
  };
  EXPECT_EQ(registros(ds), esperados);
}

TEST(Envolvente, EscrituraSinEnvolventeOIncoherente) {
  TEstructura e;
  e.Barras.push_back(barra_nombrada(0, 0, 4, 0, "1", "Rect.sec", "1"));
  e.NumBarras = 1;
  ui::DataSet ds;
  crea_dataset_resultados(ds);
  ds.Append();
  ds.FieldByName("Valor").SetAsString("antiguo");
  ds.Post();

  // Envelopes of two bars for a frame of one: refused, the dataset untouched.
  TMatriz dos;
  dimensiona_matriz(dos, 2, 12, 0.0);
  EXPECT_THROW(TResultadosHips().EscribeEnvolvente(e, dos, dos, ds), ErrorRango);
  EXPECT_EQ(ds.RecordCount(), 1);
  // A dataset without one of the fields: refused before anything is deleted.
  ui::DataSet incompleto;
  incompleto.FieldDefs.Add("Barra", TipoCampo::ftInteger);
  incompleto.CreateDataSet();
  incompleto.Append();
  incompleto.Fields[0].SetAsInteger(9);
  incompleto.Post();
  TMatriz una;
  dimensiona_matriz(una, 1, 12, 0.0);
  EXPECT_THROW(TResultadosHips().EscribeEnvolvente(e, una, una, incompleto), ui::ErrorDatos);
  EXPECT_EQ(incompleto.RecordCount(), 1);
  // No results, so empty envelopes: an empty dataset.
  TMatriz maxima, minima;
  ui::DataSet definicion;
  crea_definicion(definicion, {});
  TResultadosHips().CalculaEnvolvente(1, definicion, 1, maxima, minima, 1, todas());
  TResultadosHips().EscribeEnvolvente(e, maxima, minima, ds);
  EXPECT_EQ(ds.RecordCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// Classification

TEST(ClasificaBarra, PorNombresDeSeccionYBarra) {
  struct Caso {
    const char* seccion;
    const char* barra;
    const char *tipo, *vano, *viga;  // expected; the previous values are "Viga" and "5"
  };
  const std::vector<Caso> casos = {
      {"Viga3.sec", "7-2", "Viga", "2", "3"},
      {"Viga3.sec", "7-2|G4", "Viga", "2", "3"},  // the group part is not the span's
      {"Viga12-x.sec", "7", "Viga", "7", "12"},
      {"Viga3b.SEC", "10-11-3", "Viga", "3", "3"},
      {"Viga1.2.sec", "4", "Viga", "4", "1"},
      {"Viga.sec", "4", "Viga", "4", ""},
      {"LosaRect.sec", "x-y", "Losa", "1", "-"},
      {"VigaRect.sec", "3-", "Losa", "1", "-"},
      {"RIG_1.sec", "2- 6", "Rig", "6", "-"},
      {"Pila.sec", "9-1", "Viga", "1", "5"},  // no kind: the previous values stay
      {"rect_rig_viga.sec", "", "Viga", "1", "5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.seccion) + " / " + c.barra);
    std::string tipo = "Viga", vano = "?", viga = "5";
    clasifica_barra_por_seccion(c.seccion, c.barra, tipo, vano, viga);
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_EQ(vano, c.vano);
    EXPECT_EQ(viga, c.viga);
  }
}

// ---------------------------------------------------------------------------------------------
// Load-family factors

class Coeficientes : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    copia_fixture("envolventes/coeficientes.dat");
  }
  std::string datos() const { return sistema("coeficientes.dat"); }
};

TEST_F(Coeficientes, DefectosYBloquesQueNoTomanLosFactoresDelSiguiente) {
  const ConDepuracion depuracion;  // the header searches are traced
  using C = TCoeficientesCarga;
  struct Caso {
    const char* cabecera;
    const char* nombre;
    C esperados;
  };
  // Each block lacking a line comes before one that has it: the defaults, never its factors.
  const std::vector<Caso> casos = {
      {"**PERMANENTES", "Cargas permanentes", C{1, 1.35, 0, 0, 0, 0, 1, 1, 1, 1}},
      {"**SIN_ELU", "Familia sin ELU", C{1, 1.35, 0.6, 0.5, 0.2, 0.2, 0.9, 1.1, 0.8, 1.2}},
      {"**SIN_ELS", "Familia sin ELS", C{0.9, 1.5, 0.7, 0.6, 0.3, 0.4, 1, 1, 0.8, 1.2}},
      {"**SIN_ACC", "Familia sin ACC", C{0.9, 1.5, 0.7, 0.6, 0.3, 0.4, 0.9, 1.1, 1, 1}},
      {"**COMPLETO", "Familia completa", C{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      // "a", "b" and "x" are no numbers; missing values and the "*ACC" line that ends its block
      // keep the defaults.
      {"**TEXTO", "Factores que no son numeros", C{1, 1.5, 0.6, 0.5, 0.2, 0.2, 1, 1, 1, 1}},
      {"**ULTIMO", "Familia sin factores", CoeficientesCargaDefecto},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cabecera);
    std::string nombre;
    TCoeficientesCarga coef{};
    coef.fill(-99.0);
    lee_coeficientes_log(datos(), c.cabecera, nombre, coef);
    EXPECT_EQ(nombre, c.nombre);
    for (int j = 0; j < 10; ++j) EXPECT_DOUBLE_EQ(coef[j], c.esperados[j]) << "factor " << j;
  }
  EXPECT_NE(lee_bytes("RUd.LOG").find("Buscando cabecera **SIN_ELS..."), std::string::npos);
}

TEST_F(Coeficientes, CabeceraOArchivoQueFaltanDetienen) {
  std::string nombre;
  TCoeficientesCarga coef{};
  EXPECT_EQ(detencion([&] { lee_coeficientes_log(datos(), "**NINGUNA", nombre, coef); }),
            "No se encontró **NINGUNA en " + ruta_pantalla(datos()));
  EXPECT_NE(detencion([&] {
              lee_coeficientes_log(sistema("no_existe.dat"), "**PERMANENTES", nombre, coef);
            }).find("en la apertura del fichero"),
            std::string::npos);
}

}  // namespace
