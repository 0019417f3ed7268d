// The reinforcement of a side wall: the whole-wall schedule gathered from the kept piece listings
// (both sides, a missing listing, none at all), a piece of no length, a "Med" folder that cannot
// be made, the bars seen in section with the wall's cover, and the whole run answered "Yes" to
// reinforcement (the chain's files, the listing against the schedule, the sheet audited and
// rendered).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"
#include "drawings/side_walls/armadura_muros.hpp"
#include "drawings/side_walls/crea_muros.hpp"
#include "drawings/side_walls/dibujo_barras_muro_izq.hpp"
#include "drawings/side_walls/importa_muros.hpp"
#include "drawings/side_walls/secciones_muro.hpp"
#include "drawings/side_walls/tests/ayuda_muros.hpp"
#include "ui/servicios.hpp"

namespace {

// Two lines of a bar listing (the chain's ".txt"): the record of mark `marca` and its length.
std::vector<std::string> am_registro(int marca, int cantidad, int diametro, double largo) {
  const std::string m = std::to_string(marca) + "A";
  return {m + " " + std::to_string(cantidad) + " " + std::to_string(diametro) + " " +
              formatea_fijo(largo, 2, 0) + " " + formatea_fijo(largo * cantidad, 2, 0) +
              " 100 0.00  1 0 0 0.00 0.00 0.00",
          formatea_fijo(largo, 2, 0)};
}

// Answers "Yes" to wall 1 and to its reinforcement, "No" to every other question.
class am_Respuestas : public ui::ServiciosRegistrados {
 public:
  int dialogo_mensaje(const std::string& texto, ui::TipoMensaje, ui::BotonesMensaje b) override {
    return responde(texto, b);
  }
  int caja_mensaje(const std::string&, const std::string& texto, ui::BotonesMensaje b,
                   ui::TipoMensaje, int) override {
    return responde(texto, b);
  }
  std::vector<std::string> textos;
  bool geo = false;  // wall 1 from the walls program's table

 private:
  int responde(const std::string& texto, ui::BotonesMensaje b) {
    textos.push_back(texto);
    if ((b & ui::mbNo) == 0) return (b & ui::mbOK) ? ui::mrOk : ui::mrYes;
    if (texto == "Quieres hacer el muro = 1" || texto == "Quieres hacer la armadura del muro  = 1")
      return ui::mrYes;
    if (texto == "Quieres hacer el muro = 1 a partir del programa MUROS, ARCHIVO *.GEO?")
      return geo ? ui::mrYes : ui::mrNo;
    return ui::mrNo;
  }
};

class ArmaduraMuros : public PruebaMuros {
 protected:
  void SetUp() override {
    PruebaMuros::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    escribe_lineas_muros("obra.cpa", lineas_tablas_despiece());
    ArchivoCpa = sistema("obra.cpa");
    NombreObra = "obra";
    PasosArmaduraMuroIzq = PasosArmaduraMuro{};
    PasosArmaduraMuroDer = PasosArmaduraMuro{};
  }
  void TearDown() override {
    ui::instala_servicios(nullptr);
    PasosArmaduraMuroIzq = PasosArmaduraMuro{};
    PasosArmaduraMuroDer = PasosArmaduraMuro{};
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaMuros::TearDown();
  }
  std::vector<std::string> lineas(const std::string& nombre) const {
    return lineas_host(host(nombre));
  }
  // Runs one of the per-wall routines with the list of the section drawer.
  template <class F>
  void corre(F rutina, TArchivoTexto& f, int n, int k, double d = 10.0) {
    int contador = 220, i1 = k, i2 = 200, i3 = 0, tipo = 1;
    double z1 = 8.0, z2 = 5.0, x = 0.0, y = -92.0;
    rutina(f, tabla_puntos_muro, contador, i1, i2, i3, armadura, n, muro, z1, z2, d, tipo, x, y, k);
  }
  MURO muro;
  MURO_armadura armadura;
};

// The kept listings of pieces 1 and 2 (piece 3 has none) make the wall's schedule: two empty
// lines, then each listing without its two head lines; the table file merges the marks and the
// two tables are drawn from it at the side's origins.
TEST_F(ArmaduraMuros, TheWallScheduleGathersThePieceListingsAndDrawsItsTables) {
  struct Caso {
    const char* lado;
    void (*rutina)(TArchivoTexto&, puntos_muro&, int&, int&, int&, int&, MURO_armadura&, int,
                   MURO&, double&, double&, double&, int&, double&, double&, int&);
    double x_medicion;
  };
  const Caso casos[] = {{"IZQ", genera_cuadros_muro_izq, -50.0},
                        {"DER", genera_cuadros_muro_der, 50.0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lado);
    const std::string lado = c.lado;
    std::filesystem::create_directories(host("Med"));
    std::vector<std::string> p1 = {"N_posi,cant", ""}, p2 = p1;
    for (const auto& l : am_registro(1, 10, 16, 4.5)) p1.push_back(l);
    for (const auto& l : am_registro(2, 20, 12, 3.0)) p1.push_back(l);
    for (const auto& l : am_registro(1, 6, 16, 4.5)) p2.push_back(l);
    escribe_lineas_muros("Med/obra1" + lado + "Med2.txt", p1);
    escribe_lineas_muros("Med/obra2" + lado + "Med2.txt", p2);
    // Another wall's listing is not gathered.
    escribe_lineas_muros("Med/obra3" + lado + "Med1.txt", p2);

    TArchivoTexto f;
    f.asigna(sistema("hoja.ent"));
    ASSERT_TRUE(f.crea());
    corre(c.rutina, f, 2, 3);
    f.cierra();

    std::vector<std::string> esperado = {"", ""};
    esperado.insert(esperado.end(), p1.begin() + 2, p1.end());
    esperado.insert(esperado.end(), p2.begin() + 2, p2.end());
    EXPECT_EQ(lineas("Med/despieceMuro" + lado + "2.txt"), esperado);
    const auto gr = lineas("Med/despieceMuro" + lado + "2gr.txt");
    // Mark 1 merged: 16 bars, 72 m.
    ASSERT_GE(gr.size(), 3u);
    EXPECT_EQ(gr[2].rfind("1 16 16 4.50 72.00 ", 0), 0u) << gr[2];
    EXPECT_TRUE(memo_tiene_muros("No existe el archivo :" + CarpetaProyecto + "\\Med\\obra3" +
                                 lado + "Med2.txt"));
    // Both tables drawn, the quantity table last.
    const auto e = lee_entidades_dxf(lineas_host(host("hoja.ent")));
    const bool con_total = std::any_of(e.begin(), e.end(), [](const EntidadDxfLeida& u) {
      return u.tipo == "TEXT" && u.texto.find("72") != std::string::npos;
    });
    EXPECT_TRUE(con_total);
    EXPECT_EQ(TipoCuadro, "MEDICIONES");
    EXPECT_EQ(XOrigenCuadro, c.x_medicion);
    std::filesystem::remove_all(host("Med"));
  }
  // No listing at all: only the two empty lines.
  TArchivoTexto f;
  f.asigna(sistema("hoja.ent"));
  ASSERT_TRUE(f.crea());
  corre(genera_cuadros_muro_izq, f, 4, 2);
  f.cierra();
  EXPECT_EQ(lineas("Med/despieceMuroIZQ4.txt"), (std::vector<std::string>{"", ""}));
}

// A piece of no length makes the "Med" folder and nothing else; a listing an earlier run kept for
// that piece is dropped so that it cannot reach this run's schedule.
TEST_F(ArmaduraMuros, APieceOfNoLengthOnlyMakesTheFolder) {
  TArchivoTexto f;
  f.asigna(sistema("hoja.ent"));
  ASSERT_TRUE(f.crea());
  corre(crea_armadura_muro_izq, f, 1, 1);  // makes the folder (and fails later, no matter)
  memo_muros.clear();
  escribe_lineas_muros("Med/obra2IZQMed1.txt", {"x", "", "1,1,16,1.00"});
  for (double d : {0.0, -3.0}) corre(crea_armadura_muro_izq, f, 1, 2, d);
  f.cierra();
  EXPECT_TRUE(std::filesystem::is_directory(host("Med")));
  EXPECT_FALSE(std::filesystem::exists(host("Med/obra2IZQMed1.txt")));
  EXPECT_TRUE(memo_muros.empty());
}

TEST_F(ArmaduraMuros, AMedFolderThatCannotBeMadeEndsTheRun) {
  escribe_bytes("Med", "un archivo\r\n");
  TArchivoTexto f;
  f.asigna(sistema("hoja.ent"));
  ASSERT_TRUE(f.crea());
  try {
    corre(crea_armadura_muro_der, f, 1, 1);
    ADD_FAILURE() << "no error";
  } catch (const ErrorPeticion& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create " + ruta_pantalla(CarpetaProyecto + "\\Med"));
  }
  f.cierra();
}

// The wrapper takes the cover of the wall's own entry, draws on "Def_Transversal" with an empty
// face text and empties its text argument.
TEST_F(ArmaduraMuros, BarsInSectionTakeTheWallsCover) {
  DatosBarraDespiece d;
  d.phi1 = 16;
  d.s1 = 0.20;
  escribe_lineas_muros("obraMed2.des",
                       {"BARRA", "#1", "DATOS", titulos_definicion_barras(), d.linea(),
                        "DATOS TRANSVERSALES", linea_puntos_despiece({{0, 0}, {3, 0}}),
                        "LONGITUDINALES", "MED",
                        "    1     A     1     0    16     0      3.000     0.000", "0", "fin"});
  armadura.armadura[1].recubrimiento = 0.10;
  armadura.armadura[2].recubrimiento = 0.04;
  TArchivoTexto f;
  f.asigna(sistema("corte.ent"));
  ASSERT_TRUE(f.crea());
  Reg_AtribDXF atrib;
  atrib.Capa = "CONTORNO";
  std::string texto = "cara";
  bool izquierda = true, f2 = false, sin_descripcion = false, arriba = false;
  dibuja_barras_en_corte_muro(f, 1, 2, atrib, 0, 0, 3, 0, armadura, texto, izquierda, f2,
                              sin_descripcion, arriba);
  f.cierra();
  EXPECT_TRUE(texto.empty());
  EXPECT_TRUE(memo_tiene_muros("Dibujando Barra  :  1"));
  std::vector<EntidadDxfLeida> circulos;
  for (const auto& u : lee_entidades_dxf(lineas_host(host("corte.ent"))))
    if (u.tipo == "CIRCLE" && std::abs(u.altura - 0.008) < 1e-9) circulos.push_back(u);
  // D = 3 - 0.08 - 0.016 = 2.904: trunc(14.52) + 2 = 16 bars, the row at 0.04 + 0.008.
  ASSERT_EQ(circulos.size(), 16u);
  EXPECT_NEAR(circulos.front().y1, 0.048, 1e-9);
  EXPECT_EQ(circulos.front().capa, "Def_Transversal");
  EXPECT_FALSE(izquierda);
  EXPECT_TRUE(f2);
}

// The whole run of the left wall answered "Yes" to reinforcement: every file of the chain for its
// piece, the piece's listing kept and gathered into the wall's schedule, the sheet audited and
// rendered; with "CREAR ARMADO TIPO2" ticked the type-2 definitions (no position 6).
TEST_F(ArmaduraMuros, TheWholeRunGivesEveryFileTableAndDrawing) {
  std::vector<std::string> dat = lineas_puntos_muros();
  dat.insert(dat.end() - 1, {"**CARACTERISTICAS_MATERIALES", "HA EST HA CIM ACERO", "1 300 300 250",
                             "5100"});
  escribe_lineas_muros("obra.dat", dat);
  am_Respuestas respuestas;
  ui::instala_servicios(&respuestas);
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  instala_pasos_armadura_muros();
  crea_muros_estribo(BaseObra, CarpetaProyecto, "", sistema(), 104);

  for (const char* e : {".tMp1", ".tmp", ".des", ".med", ".txt"})
    EXPECT_FALSE(lineas(std::string("obraMed1") + e).empty()) << e;
  // The bars along the 20 m piece against a hand count: trunc((20 - 2 x 0.05 - Ø/1000) / s) + 2.
  struct Cuenta {
    const char* marca;
    int cantidad, diametro;
  };
  const Cuenta cuentas[] = {{"1", 101, 16}, {"1B", 101, 12}, {"2", 101, 20},
                            {"3", 101, 20}, {"4", 101, 25},  {"5", 101, 20},
                            {"6", 101, 25}, {"7", 134, 20},  {"8", 134, 20}};
  std::vector<std::vector<std::string>> med;
  for (const std::string& l : lineas("obraMed1.med")) {
    if (l.rfind("AEH500", 0) != 0) continue;
    std::vector<std::string> c;
    for (std::size_t i = 0; i <= l.size();) {
      const std::size_t j = std::min(l.find(',', i), l.size());
      c.push_back(recorta(l.substr(i, j - i)));
      i = j + 1;
    }
    med.push_back(c);
  }
  for (const Cuenta& c : cuentas) {
    SCOPED_TRACE(c.marca);
    const auto r = std::find_if(med.begin(), med.end(), [&](const auto& v) {
      return v.size() > 3 && v[1] == c.marca;
    });
    ASSERT_NE(r, med.end());
    EXPECT_EQ((*r)[2], std::to_string(c.cantidad));
    EXPECT_EQ((*r)[3], std::to_string(c.diametro));
  }

  const auto listado = lineas("obraMed1.txt");
  EXPECT_EQ(lineas("Med/obra1IZQMed1.txt"), listado);
  std::vector<std::string> esperado = {"", ""};
  esperado.insert(esperado.end(), listado.begin() + 2, listado.end());
  EXPECT_EQ(lineas("Med/despieceMuroIZQ1.txt"), esperado);
  EXPECT_GT(lineas("Med/despieceMuroIZQ1gr.txt").size(), 2u);
  // The piece's steps in order (other lines of the chain in between).
  const std::vector<std::string> pasos = {
      "Generando Armadura 1", "Generando Armadura ",           "Generando Replanteo",
      "Generando Despiece",   "Generando Medición",            "Generando Archivos auxiliares",
      "Generando Cuadros",    "Generando Cuadros",             "Generando Cuadros",
      "Generando Cuadros"};
  std::size_t k = 0;
  for (const std::string& l : memo_muros)
    if (k < pasos.size() && l == pasos[k]) ++k;
  EXPECT_EQ(k, pasos.size()) << "missing in order: " << (k < pasos.size() ? pasos[k] : "");

  // Position 8 is labelled on its own layer, not on the arrows' one.
  int rotulos8 = 0;
  for (const auto& u : lee_entidades_dxf(lineas("obra1izq2d.dxf"))) {
    if (u.tipo != "TEXT" || u.texto.rfind("8 ", 0) != 0) continue;
    ++rotulos8;
    EXPECT_EQ(u.capa, "Def_Longitudinal") << u.texto;
  }
  EXPECT_GT(rotulos8, 0);
  const AuditoriaDxf a = audita_dxf(host("obra1izq2d.dxf"));
  if (a.disponible) {
    EXPECT_TRUE(a.limpio()) << a.informe;
    EXPECT_TRUE(a.capas_usadas.count("Def_Longitudinal")) << a.informe;
    EXPECT_TRUE(a.capas_usadas.count("CUADRO_DE_DESPIECE")) << a.informe;
    EXPECT_GT(pinta_dxf(host("obra1izq2d.dxf"), host("obra1izq2d.png")), 500);
  }

  // The right wall: its own piece listing and schedule, the single memo line of the piece.
  memo_muros.clear();
  crea_muros_estribo(BaseObra, CarpetaProyecto, "", sistema(), 106);
  const auto listado_der = lineas("obraMed1.txt");
  EXPECT_EQ(lineas("Med/obra1DERMed1.txt"), listado_der);
  std::vector<std::string> esperado_der = {"", ""};
  esperado_der.insert(esperado_der.end(), listado_der.begin() + 2, listado_der.end());
  EXPECT_EQ(lineas("Med/despieceMuroDER1.txt"), esperado_der);
  EXPECT_TRUE(memo_tiene_muros("Generando Armadura"));
  EXPECT_FALSE(memo_tiene_muros("Generando Armadura 1"));
  const AuditoriaDxf b = audita_dxf(host("obra1der2d.dxf"));
  if (b.disponible) {
    EXPECT_TRUE(b.limpio()) << b.informe;
  }

  AjustesDXF.FijaMarcada(4, true);
  crea_muros_estribo(BaseObra, CarpetaProyecto, "", sistema(), 104);
  const auto tipo2 = lineas("obraMed1.tMp1");
  EXPECT_EQ(std::count(tipo2.begin(), tipo2.end(), "#6"), 0);
  EXPECT_EQ(std::count(tipo2.begin(), tipo2.end(), "#7"), 1);
}

// Three pieces from the walls program's table: each piece runs the whole pipeline in turn, keeps
// its own listing, and the wall's schedule holds the three of them in order; the chain's files
// hold the third piece afterwards.
TEST_F(ArmaduraMuros, EveryPieceOfAWallReachesTheWallSchedule) {
  std::vector<std::string> dat = lineas_puntos_muros();
  dat.insert(dat.end() - 1, {"**CARACTERISTICAS_MATERIALES", "HA EST HA CIM ACERO", "1 300 300 250",
                             "5100"});
  escribe_lineas_muros("obra.dat", dat);
  {
    TArchivoTexto f;
    f.asigna(BaseObra + "1m.dto");
    ASSERT_TRUE(f.crea());
    escribe_cabecera_tabla_muro(f);
    // Pieces of 4, 6 and 8 m, 8 m high.
    double x = 5000.0;
    for (double d : {4.0, 6.0, 8.0}) {
      FilaTablaMuro a{"M1", 1, x, 7000.0, 108.0, 100.0, 8.0, 0.0, 5.0, 1.0, 0.3, 10.0, 1.5, 0.0};
      FilaTablaMuro b = a;
      b.X = x + d;
      b.d = d;
      f.escribe_linea(formatea_fila_tabla_muro(a));
      f.escribe_linea(formatea_fila_tabla_muro(b));
      x += d;
    }
    f.cierra();
  }
  am_Respuestas respuestas;
  respuestas.geo = true;
  ui::instala_servicios(&respuestas);
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  instala_pasos_armadura_muros();
  crea_muros_estribo(BaseObra, CarpetaProyecto, "", sistema(), 104);

  std::size_t k = 0;
  const std::vector<std::string> piezas = {"Generando Armadura 1", "Generando Armadura 2",
                                           "Generando Armadura 3"};
  for (const std::string& l : memo_muros)
    if (k < piezas.size() && l == piezas[k]) ++k;
  EXPECT_EQ(k, piezas.size());

  std::vector<std::string> esperado = {"", ""};
  std::vector<std::vector<std::string>> listados;
  for (int s = 1; s <= 3; ++s) {
    listados.push_back(lineas("Med/obra" + std::to_string(s) + "IZQMed1.txt"));
    ASSERT_GT(listados.back().size(), 2u) << s;
    esperado.insert(esperado.end(), listados.back().begin() + 2, listados.back().end());
  }
  // Different lengths, different listings; the chain's listing is the last piece's.
  EXPECT_NE(listados[0], listados[2]);
  EXPECT_EQ(lineas("obraMed1.txt"), listados[2]);
  EXPECT_EQ(lineas("Med/despieceMuroIZQ1.txt"), esperado);
}

}  // namespace
